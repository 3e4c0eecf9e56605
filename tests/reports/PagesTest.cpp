// Every report page over its current record: each data component is bound to a member or
// position its record has; filled with a distinct value in every field, each page prints
// each value inside its own box (rendered to PDF and read back with pdftotext -bbox); the
// fill rules, the print font and the shading; the preview of the pages as one document.

#include "PageTesting.h"
#include "ReportPdf.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/CompositeReport.h"
#include "reports/vat/Vat7Pages.h"
#include "support/QtPrinters.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace pdf_reading;

// GoogleTest builds a new fixture for each test, so a test may change the print settings freely:
// the destructor of `settings_` puts the earlier ones back.
class ReportPageTest : public ::testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

// Draws one page without a printer. 2000 dots per metre is 2 pixels per mm, so 420 by 594 pixels
// are the 210 by 297 mm of A4; code that looks up a place in mm on this image must multiply by 2.
QImage Rendered(TQuickRep& report) {
    QImage image(420, 594, QImage::Format_RGB32); // A4 at about 50 dpi
    image.setDotsPerMeterX(2000);
    image.setDotsPerMeterY(2000);
    // A new QImage holds undefined pixels; without the fill, the white checks would read whatever
    // was there.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without smoothing, so that only the shaded parts are grey.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PainterCanvas canvas(painter);
    report.PrintPage(canvas);
    return image;
}

// Counts exact matches of the shade colour only, which is why the image must be drawn without
// smoothing: blended edge pixels could match by chance.
int ShadedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == ShadeColor ? 1 : 0;
    return count;
}

} // namespace

TEST_F(ReportPageTest, EveryDataComponentIsBoundToItsRecord) {
    for (const PageCase& c : AllPageCases()) {
        const auto page = c.Make();
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the sources that have no field.
        EXPECT_EQ(page->UnboundSources(), QStringList()) << c.Name;
        for (const PageComponent& d : page->Description().Components) {
            if (d.IsData()) {
                // The name is what identifies a component in the expected texts and in failure
                // messages.
                EXPECT_FALSE(d.Name.isEmpty()) << c.Name;
            }
        }
    }
}

TEST_F(ReportPageTest, EveryValuePrintsInsideItsBox) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int index = 0;
    for (const PageCase& c : AllPageCases()) {
        const auto page = c.Make();
        // The record must be filled before the page is printed, and the texts returned belong to
        // this fill alone.
        const std::vector<ExpectedText> expected = c.FillDistinct(*page);
        // A file for each case, so that no reading can come from an earlier page.
        const QString pdf = dir.filePath(QStringLiteral("page%1.pdf").arg(++index));
        PrintToPdf(page->Report, QString::fromStdString(c.Name), pdf);
        // Line by line, each from the left: pdftotext's own order follows the columns it
        // guesses on the page, which may split the cells of one date or number.
        std::vector<Word> words = WordsOf(pdf);
        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
            return std::tie(a.Top, a.Left) < std::tie(b.Top, b.Left);
        });
        // Without this a missing pdftotext would show up as a failure of each value. ASSERT ends
        // the whole test here, not just this case.
        ASSERT_FALSE(words.empty()) << c.Name << ": pdftotext read nothing";
        ASSERT_FALSE(expected.empty()) << c.Name;
        const PageMargins& m = page->Report.Margins;
        for (const ExpectedText& e : expected) {
            // Places are relative to the margins, words to the paper's edge, so the margins are
            // added. Half a millimetre of slack goes on each side: margin 10, left 20 and width 40
            // accept 29.5 to 70.5 mm.
            const double left = m.Left + e.Place.Left - 0.5, top = m.Top + e.Place.Top - 0.5;
            const double right = m.Left + e.Place.Left + e.Place.Width + 0.5;
            const double bottom = m.Top + e.Place.Top + e.Place.Height + 0.5;
            QString inside;
            for (const Word& w : words) {
                // A word belongs to the box that holds its centre, so one that sticks out a little
                // still counts.
                const double x = (w.Left + w.Right) / 2, y = (w.Top + w.Bottom) / 2;
                if (x >= left && x <= right && y >= top && y <= bottom)
                    inside += w.Text;
            }
            // Contains, not equals, because the box's caption may lie inside too. Blanks are
            // dropped on both sides since the words were joined without any, and a value may be
            // split into several words.
            EXPECT_TRUE(WithoutBlanks(inside).contains(WithoutBlanks(e.Text)))
                << c.Name << ", " << e.Component.toStdString() << ": \"" << e.Text.toStdString()
                << "\" not in \"" << inside.toStdString() << '"';
        }
    }
}

TEST_F(ReportPageTest, ShadingGreysTheFormsPartsOnlyWhenSet) {
    Vat7EditionPages<&CurrentVat7_9, Vat7_9Sheet>::Page<1> page;
    // The middle of the grey bar where row 1 has no tax, and of the legal basis box.
    std::vector<QPoint> probes;
    for (const PageComponent& d : page.Description().Components)
        if (d.Shaded && (d.Kind == PartKind::Shape || d.Kind == PartKind::MemoBox))
            probes.emplace_back(qRound((page.Report.Margins.Left + d.Place.Left + d.Place.Width * 0.9) * 2),
                                qRound((page.Report.Margins.Top + d.Place.Top + d.Place.Height / 2) * 2));
    // With no probes the loop below would pass without checking anything.
    ASSERT_GE(probes.size(), 2u);
    PrintShading = true;
    const QImage shaded = Rendered(page.Report);
    // The same page object is drawn again, so the setting has to take effect at drawing time and
    // not only when the page is built.
    PrintShading = false;
    const QImage white = Rendered(page.Report);
    for (const QPoint& p : probes) {
        EXPECT_EQ(QColor(shaded.pixel(p)), ShadeColor) << p.x() << ',' << p.y();
        EXPECT_EQ(QColor(white.pixel(p)), QColor(Qt::white)) << p.x() << ',' << p.y();
    }
    // The factor leaves room for stray pixels of the same grey: 3 on the white page demand more
    // than 60 on the shaded one. Two zero counts fail as well.
    EXPECT_GT(ShadedPixels(shaded), 20 * ShadedPixels(white));
}

TEST_F(ReportPageTest, Vat7HeaderAndTextsFromTheRecord) {
    TVat7_9& r = *CurrentVat7_9;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P6 = QStringLiteral("Urząd Skarbowy w Łodzi");
    r.P17 = QStringLiteral("łódź");
    r.P14 = QStringLiteral("Straße");
    r.Mies = 3;
    r.Rok = 2006;
    r.P7_2 = true;
    PrintFontName = QStringLiteral("Courier");
    PrintFontSize = 9;
    Vat7EditionPages<&CurrentVat7_9, Vat7_9Sheet>::Page<1> page;
    // Called directly, this moves the record's values into the components, so they can be checked
    // without drawing. Changes to the record or the font must come before it.
    page.ReportBeforePrint();
    const TQuickRep& rep = page.Report;
    EXPECT_EQ(rep.Find<TQRNIP>(QStringLiteral("FNIP"))->NIP, QStringLiteral("526-000-12-46"));
    EXPECT_EQ(rep.Find<TQRTextBox>(QStringLiteral("FUrzad"))->Text, QStringLiteral("URZĄD SKARBOWY W ŁODZI"));
    EXPECT_EQ(rep.Find<TQRTextBox>(QStringLiteral("FMiasto"))->Text, QStringLiteral("ŁÓDŹ"));
    // The sharp s has to stay: QString::toUpper would turn it into "SS" and lengthen the text.
    EXPECT_EQ(rep.Find<TQRTextBox>(QStringLiteral("FUlica"))->Text, QStringLiteral("STRAßE"));
    EXPECT_EQ(rep.Find<TQRMonth>(QStringLiteral("FMies"))->Month(), 3);
    EXPECT_EQ(rep.Find<TQRYear>(QStringLiteral("FRok"))->Year(), 2006);
    EXPECT_TRUE(rep.Find<TQRCheckBox>(QStringLiteral("F7_2"))->Checked);
    EXPECT_FALSE(rep.Find<TQRCheckBox>(QStringLiteral("F7_1"))->Checked);
    // The data take the print font; the captions keep theirs.
    const auto* urzad = rep.Find<TQRTextBox>(QStringLiteral("FUrzad"));
    EXPECT_EQ(urzad->Font.Name, QStringLiteral("Courier"));
    EXPECT_EQ(urzad->Font.Size, 9);
    EXPECT_EQ(urzad->CaptionFont.Size, 7);
    EXPECT_EQ(rep.Find<TQRCurrBox>(QStringLiteral("F20"))->Font.Size, 9);
    EXPECT_EQ(rep.Find<TQRMonth>(QStringLiteral("FMies"))->Font.Name, QStringLiteral("Courier"));
    // Edition 8 keeps the design font of the period.
    Vat7EditionPages<&CurrentVat7, Vat7_8Sheet>::Page<1> older;
    // The settings are still Courier 9 here, so Arial and size 11 below come from the page's
    // design, while the text box's 9 is the print setting.
    older.ReportBeforePrint();
    EXPECT_EQ(older.Report.Find<TQRMonth>(QStringLiteral("FMies"))->Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(older.Report.Find<TQRYear>(QStringLiteral("FRok"))->Font.Size, 11);
    EXPECT_EQ(older.Report.Find<TQRTextBox>(QStringLiteral("FUrzad"))->Font.Size, 9);
}

TEST_F(ReportPageTest, AmountsPrintAsTheRecordAsks) {
    // A new declaration: zero everywhere; the totals print 0, the entered amounts nothing.
    Vat7EditionPages<&CurrentVat7_9, Vat7_9Sheet>::Page<2> page;
    page.ReportBeforePrint();
    struct Case {
        const char* Box;
        QString Text;
    };
    // An empty text and "0" both stand for a zero amount; which one prints depends on the
    // position, 42 being entered and 50, 53 and 59 totals.
    for (const Case& c : {Case{"F42", ""}, Case{"F50", "0"}, Case{"F53", "0"}, Case{"F59", "0"}}) {
        const auto* box = page.Report.Find<TQRCurrBox>(QString::fromLatin1(c.Box));
        ASSERT_NE(box, nullptr) << c.Box;
        EXPECT_EQ(box->ValueText(), c.Text) << c.Box;
    }
    // A date not yet entered reaches its box as an invalid QDate.
    EXPECT_FALSE(page.Report.Find<TQRDate>(QStringLiteral("F70"))->Date.isValid());

    // Edition 8 prints 54 only with 53; a non-zero 54 alone is printed all the same by
    // its page, and left blank where the page asks the record first.
    TVat7& r = *CurrentVat7;
    r.Slot(54) = Currency::FromZloty(5);
    // Makes sure the record really refuses 54 while 53 is zero; otherwise the two pages below
    // could not differ.
    ASSERT_FALSE(r.PrintCheck(54));
    Vat7EditionPages<&CurrentVat7, Vat7_8Sheet>::Page<2> older;
    older.ReportBeforePrint();
    EXPECT_EQ(older.Report.Find<TQRCurrBox>(QStringLiteral("F54"))->ValueText(), QStringLiteral("5"));
    // A page made by hand with the one amount box, over the same record as `older`, so that the
    // fill rule alone explains why one prints 5 and the other nothing.
    PageDescription checkFirst;
    checkFirst.Amounts = AmountFill::CheckFirst;
    checkFirst.Add(page::Amount(54, 0, 0, 40, 8, QStringLiteral("54.")));
    ReportPage<TVat7> gated(checkFirst, &CurrentVat7);
    gated.ReportBeforePrint();
    EXPECT_EQ(gated.Report.Find<TQRCurrBox>(QStringLiteral("F54"))->ValueText(), QString());
}

TEST_F(ReportPageTest, PreviewShowsThePagesAsOneDocument) {
    QString title;
    std::vector<TQuickRep*> shown;
    // Stands in for the preview window and notes what it is given. It captures locals by
    // reference, so the previous function must be back in place before this test returns.
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        title = report.ReportTitle;
        shown = report.Reports();
    });
    // Kept in a local because `shown` holds plain pointers into these pages, compared further
    // down.
    const ReportPages pages = Vat7Preview<&CurrentVat7_9, Vat7_9Sheet>();
    PreviewPages(QStringLiteral("VAT-7"), pages);
    TQRCompositeReport::SetPreviewFunction(previous);
    EXPECT_EQ(title, QStringLiteral("VAT-7"));
    ASSERT_EQ(shown.size(), 2u);
    // Addresses are compared, which proves both the order and that the pages themselves are shown,
    // not copies.
    EXPECT_EQ(shown[0], &pages[0]->Report);
    EXPECT_EQ(shown[1], &pages[1]->Report);
    EXPECT_EQ(pages[0]->Report.ReportTitle, QStringLiteral("VAT-7"));
    EXPECT_TRUE(pages[1]->Report.Duplex);
}

TEST_F(ReportPageTest, PrintingWritesEveryPageInOrder) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vat7.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The printer is set up in full beforehand, since the output format and file must be known
    // when printing starts.
    PrintPages(QStringLiteral("VAT-7"), Vat7Preview<&CurrentVat7, Vat7_8Sheet>(), printer);
    QProcess process;
    // The last "-" sends the text to standard output, where pdftotext closes each page with a form
    // feed.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Two pages split into three parts, the last one empty, hence at least 2. If pdftotext did not
    // run, the empty output gives a single part and the test stops before indexing.
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("B.1. DANE IDENTYFIKACYJNE")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("I. ADNOTACJE URZĘDU SKARBOWEGO")));
    // The footer of the older edition.
    const QRegularExpression footer(QStringLiteral("VAT-7\\s*\\(8\\)"));
    EXPECT_TRUE(pages[0].contains(footer));
    EXPECT_TRUE(pages[1].contains(footer));
    EXPECT_EQ(printer.docName(), QStringLiteral("VAT-7"));
}
