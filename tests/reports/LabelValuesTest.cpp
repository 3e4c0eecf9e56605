// A value a report page writes on its own line rather than in a box (the tax office's name
// of NIP-2 edition 3 and of IFT-1) is written whole at every print font the font dialog
// offers, set smaller and onto more lines where it must; a value too long even for that is
// cut at the line's end and the cut noted with its position, so the clerk is told.

#include "PageTesting.h"
#include "RecordingCanvas.h"
#include "core/CutValues.h"
#include "records/CurrentRecords.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString Letters(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

const PageCase& CaseNamed(const std::string& name) {
    for (const PageCase& c : AllPageCases())
        if (c.Name == name)
            return c;
    throw std::logic_error("no page named " + name);
}

TEST(LabelValuesTest, AValueOnItsLineIsWrittenWholeOrItsCutIsNoted) {
    const QString office = QStringLiteral("Pierwszy Urząd Skarbowy w Piotrkowie Trybunalskim");
    QString eighty =
        QStringLiteral("Drugi Mazowiecki Urząd Skarbowy w Warszawie, Wydział Obsługi Podatników");
    eighty += QString(80 - eighty.size(), u'x');
    const QString longest(100, u'W');
    struct Case {
        const char* Page;
        int Pole;
        QString Value;
        int Size;   // the print font
        bool Whole; // else cut and noted
    };
    const Case cases[] = {
        {"NIP-2 (3) page 2", 31, office, 11, true},
        {"NIP-2 (3) page 2", 31, office, 15, true},
        // The most a text of a declaration holds.
        {"NIP-2 (3) page 2", 31, longest, 15, true},
        {"IFT-1/IFT-1R page 1", 6, eighty, 11, true},
        {"IFT-1/IFT-1R page 1", 6, eighty, 15, true},
        {"IFT-1/IFT-1R page 1", 6, longest + longest, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Page) + " at " + std::to_string(c.Size) + " pt: " + c.Value.toStdString());
        page_testing::DefaultPrintSettings settings;
        CurrentRecords records;
        PrintFontSize = c.Size;
        const PageCase& pageCase = CaseNamed(c.Page);
        const std::unique_ptr<TReportPage> page = pageCase.Make();
        const auto& parts = page->Description().Components;
        const auto at = std::ranges::find_if(parts, [&](const PageComponent& p) {
            return p.Kind == PartKind::Label && p.IsData() && p.Member == QStringLiteral("P%1").arg(c.Pole);
        });
        ASSERT_NE(at, parts.end()) << "no label of position " << c.Pole;
        pageCase.Fill(*page, [&](page_testing::FillTarget& r) { r.SetMember(at->Member, c.Value); });
        page->ReportBeforePrint();

        const auto i = static_cast<std::size_t>(at - parts.begin());
        TQRPrintable& label = *page->Report.Components()[i];
        const QString shown = dynamic_cast<const TQRLabel&>(label).Caption;
        MeasuringCanvas canvas;
        const CutValues cut;
        label.Print(canvas, page->Report.Margins.Left, page->Report.Margins.Top);
        QString drawn;
        const int lineHeight = canvas.Texts.empty() ? 0 : MeasuringCanvas::LineHeight(canvas.Texts[0].Font);
        const int bottom =
            static_cast<int>((page->Report.Margins.Top + at->Place.Top + at->Place.Height) * 10) + 1;
        for (const DrawnText& t : canvas.Texts) {
            drawn += t.Text;
            EXPECT_LE(t.Y + lineHeight, bottom) << '"' << t.Text.toStdString() << "\" below the label";
        }
        if (c.Whole) {
            EXPECT_EQ(Letters(drawn), Letters(shown));
            EXPECT_TRUE(cut.Values().empty());
            continue;
        }
        ASSERT_EQ(cut.Values().size(), 1u);
        const CutValue noted = cut.Values()[0];
        EXPECT_EQ(noted.Position, c.Pole);
        EXPECT_EQ(noted.Total, shown.size());
        EXPECT_EQ(Letters(shown.left(noted.Shown)), Letters(drawn));
        for (const DrawnText& t : canvas.Texts)
            EXPECT_EQ(t.Font.Size, TQRLabel::MinFontSize) << "cut before it was set at the smallest size";
    }
}

} // namespace
