// The VAT-Z page drawn: the period of 23 stands in its box clear of the caption above or
// beside it and of the box's bottom line, under which heading D follows.

#include "../PageTesting.h"
#include "../RecordingCanvas.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "records/vat/TVatZ_4.h"
#include "reports/vat/VatRPages.h"

#include <QRect>
#include <gtest/gtest.h>

namespace {

constexpr int PxPerMm = 10;    // the recording canvas draws at 254 dpi
constexpr int Clear = PxPerMm; // a millimetre: nearer, a comb reads as touching the text or line

// What a part drew: the ink of its texts and the extent of its lines and frames.
struct Drawn {
    QRect Texts, Lines;
};

class VatZPageTest : public ::testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_F(VatZPageTest, ThePeriodOf23StandsClearOfItsCaptionAndOfItsBottomLine) {
    CurrentVatZ_4->P23Mies = 6;
    CurrentVatZ_4->P23Rok = 2006;
    SheetEdition<&CurrentVatZ_4, &VatZPage, VatZ_4Sheet, 1>::Page<1> page;
    page.ReportBeforePrint();
    const PageDescription& d = page.Description();
    const auto& built = page.Report.Components();
    const PageMargins& m = page.Report.Margins;

    MeasuringCanvas canvas;
    std::vector<Drawn> drawn;
    for (std::size_t i = 0; i < d.Components.size(); ++i) {
        const std::size_t texts = canvas.Texts.size(), lines = canvas.Lines.size(),
                          rects = canvas.Rects.size();
        built[i]->PrintFill(canvas, m.Left, m.Top);
        built[i]->PrintDrawing(canvas, m.Left, m.Top);
        Drawn part;
        for (std::size_t k = texts; k < canvas.Texts.size(); ++k)
            if (!canvas.Texts[k].Text.trimmed().isEmpty())
                part.Texts |= MeasuringCanvas::InkBox(canvas.Texts[k]);
        for (std::size_t k = lines; k < canvas.Lines.size(); ++k) {
            const DrawnLine& l = canvas.Lines[k];
            part.Lines |= QRect(QPoint(std::min(l.X1, l.X2), std::min(l.Y1, l.Y2)),
                                QPoint(std::max(l.X1, l.X2), std::max(l.Y1, l.Y2)));
        }
        for (std::size_t k = rects; k < canvas.Rects.size(); ++k)
            if (canvas.Rects[k].Framed)
                part.Lines |= QRect(QPoint(canvas.Rects[k].Left, canvas.Rects[k].Top),
                                    QPoint(canvas.Rects[k].Right, canvas.Rects[k].Bottom));
        drawn.push_back(part);
    }
    const auto named = [&](const char* name) -> const Drawn& {
        for (std::size_t i = 0; i < d.Components.size(); ++i)
            if (d.Components[i].Name == QLatin1String(name))
                return drawn[i];
        ADD_FAILURE() << "no part " << name;
        return drawn.front();
    };
    const auto captioned = [&](const char* start) -> const Drawn& {
        for (std::size_t i = 0; i < d.Components.size(); ++i)
            if (d.Components[i].Caption.startsWith(QLatin1String(start)))
                return drawn[i];
        ADD_FAILURE() << "no part captioned " << start;
        return drawn.front();
    };

    const Drawn& box = captioned("23. ");
    const Drawn& heading = captioned("D. ");
    for (const char* cells : {"F23a", "F23b"}) {
        const QRect comb = named(cells).Lines | named(cells).Texts;
        ASSERT_FALSE(comb.isNull()) << cells;
        // The caption's lines stand above the cells or left of them.
        EXPECT_TRUE(comb.top() - box.Texts.bottom() >= Clear || comb.left() - box.Texts.right() >= Clear)
            << cells << ": at the caption of 23";
        EXPECT_GE(box.Lines.bottom() - comb.bottom(), Clear) << cells << ": over the bottom line of 23";
        EXPECT_GT(heading.Texts.top(), box.Lines.bottom()) << "heading D under the box of 23";
    }
}

} // namespace
