// The report pages of PIT-8A, PIT-11/8B and PIT-13: what each data component shows of its
// record (bases in whole zloty beside taxes and rates with grosze, a rate or an amount the
// record does not print left empty, name and decision lists upper-cased line by line, dates
// and squares), and the uncaptioned box of PIT-13 page 1, which shows its design value.

#include "reports/pit/Pit8APages.h"

#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "reports/ReportCanvas.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace currency_literals;

namespace {

// Page n of PIT-8A, PIT-11/8B and PIT-13.
template <int N> using Pit8APage = Pit8AEditionPages<&CurrentPit8A, Pit8A_11Sheet>::Page<N>;
template <int N> using Pit11Page = Pit8AEditionPages<&CurrentPit11, Pit11_12Sheet>::Page<N>;
template <int N> using Pit13Page = Pit8AEditionPages<&CurrentPit13, Pit13_10Sheet>::Page<N>;

class Pit8APagesTest : public ::testing::Test {
protected:
    CurrentRecords records_;
};

template <class Page> std::unique_ptr<TReportPage> Make() {
    return std::make_unique<Page>();
}

// What a filled data component shows, blanks of every kind as plain blanks; squares as
// "X" or "", cells as their text.
QString Shown(const TReportPage& page, const char* name) {
    const QString n = QString::fromLatin1(name);
    QString text;
    if (const auto* amount = page.Report.Find<TQRCurrBox>(n))
        text = amount->ValueText();
    else if (const auto* box = page.Report.Find<TQRTextBox>(n))
        text = box->Text;
    else if (const auto* memo = page.Report.Find<TQRMemo>(n))
        text = memo->Lines;
    else if (const auto* date = page.Report.Find<TQRDate>(n))
        text = date->Date.isValid() ? date->Date.toString(QStringLiteral("ddMMyyyy")) : QString();
    else if (const auto* nip = page.Report.Find<TQRNIP>(n))
        text = nip->NIP;
    else if (const auto* check = page.Report.Find<TQRCheckBox>(n))
        text = check->Checked ? QStringLiteral("X") : QString();
    else
        ADD_FAILURE() << "no component " << name;
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

struct Shows {
    const char* Case;
    std::function<std::unique_ptr<TReportPage>()> Page;
    std::function<void()> Set; // what the current record holds
    const char* Box;
    const char* Text;
};

void ExpectShown(std::initializer_list<Shows> cases) {
    for (const Shows& c : cases) {
        const auto page = c.Page();
        c.Set();
        page->ReportBeforePrint();
        EXPECT_EQ(Shown(*page, c.Box), QString::fromUtf8(c.Text)) << c.Case;
    }
}

TEST_F(Pit8APagesTest, Pit8AShowsBasesRatesAndTaxesAsTheFormDoes) {
    TPit8A& r = *CurrentPit8A;
    const auto none = [] {};
    ExpectShown({
        {"an entered rate as typed, no percent", Make<Pit8APage<2>>,
         [&] {
             r.Slot(27) = 1000_zl;
             r.Slot(28) = 15_zl;
         },
         "F28", "15"},
        {"a rate's decimals as typed", Make<Pit8APage<2>>, [&] { r.Slot(49) = 0.5_zl; }, "F49", "0,5"},
        {"a rate of a row the record does not print", Make<Pit8APage<2>>, none, "F31", ""},
        {"a base in whole zloty", Make<Pit8APage<2>>, [&] { r.Slot(19) = 1234.56_zl; }, "F19", "1 235"},
        {"its tax with grosze", Make<Pit8APage<2>>, [&] { r.Slot(20) = 123.46_zl; }, "F20", "123,46"},
        {"the amount due always", Make<Pit8APage<2>>, none, "F53", "0,00"},
        {"the fee only when not zero", Make<Pit8APage<2>>, none, "F52", ""},
        {"two name lines, upper-cased", Make<Pit8APage<1>>,
         [&] {
             r.P8 = QStringList{QStringLiteral("Zakład Usług"), QStringLiteral("Różnych")};
         },
         "FNazwa", "ZAKŁAD USŁUG\nRÓŻNYCH"},
        {"the NIP upper-cased", Make<Pit8APage<1>>, [&] { r.P1 = QStringLiteral("526-000-12-46"); }, "FNIP",
         "526-000-12-46"},
        {"the signer", Make<Pit8APage<2>>, [&] { r.P55 = QStringLiteral("Łoś"); }, "F55", "ŁOŚ"},
    });
}

TEST_F(Pit8APagesTest, Pit11ShowsDatesSquaresAndPrintedAmounts) {
    TPit11& r = *CurrentPit11;
    const auto none = [] {};
    ExpectShown({
        {"no birth date, no cells", Make<Pit11Page<1>>, none, "F22", ""},
        {"the first day of the period", Make<Pit11Page<1>>, [&] { r.P4 = QDate(2006, 1, 1); }, "F4",
         "01012006"},
        {"two squares of 33 both shown (1)", Make<Pit11Page<1>>, [&] { r.P33_1 = r.P33_3 = true; }, "F33_1",
         "X"},
        {"two squares of 33 both shown (3)", Make<Pit11Page<1>>, [&] { r.P33_1 = r.P33_3 = true; }, "F33_3",
         "X"},
        {"an income the record does not print", Make<Pit11Page<2>>,
         [&] {
             r.Slot(38) = 300_zl;
             r.Recalc();
         },
         "F36", ""},
        {"three name lines, upper-cased", Make<Pit11Page<1>>,
         [&] {
             r.P8 = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ć")};
         },
         "F8", "A\nB\nĆ"},
        {"the payer's NIP as stored", Make<Pit11Page<1>>, [&] { r.P1 = QStringLiteral("526-000-12-46"); },
         "FNIP", "526-000-12-46"},
        {"a contribution with grosze", Make<Pit11Page<2>>, [&] { r.Slot(75) = 12.5_zl; }, "F75", "12,50"},
    });
    EXPECT_EQ(CurrentPit11->GetValue(36), 300_zl);
}

TEST_F(Pit8APagesTest, Pit13ShowsDecisionsDatesAndItsUncaptionedBox) {
    TPit13& r = *CurrentPit13;
    const auto none = [] {};
    ExpectShown({
        {"no birth date", Make<Pit13Page<1>>, none, "FDataUr", ""},
        {"no date of filling", Make<Pit13Page<2>>, none, "F43", ""},
        {"two decisions on two lines", Make<Pit13Page<2>>,
         [&] {
             r.P37 = QStringList{QStringLiteral("de/1/06"), QStringLiteral("de/2/06")};
         },
         "F37", "DE/1/06\nDE/2/06"},
        {"an amount not printed", Make<Pit13Page<1>>, none, "F20", ""},
        {"the uncaptioned box, empty record", Make<Pit13Page<1>>, none, "QRCurrBox2", "0"},
        {"the uncaptioned box, filled record", Make<Pit13Page<1>>, [&] { r.SetValue(20, 1000_zl); },
         "QRCurrBox2", "0"},
        {"the revenue with grosze", Make<Pit13Page<1>>, [&] { r.SetValue(20, 1000_zl); }, "F20", "1 000,00"},
    });
}

// Neighbouring boxes draw the line between them once: down the base column of part C the
// line between the head and the first row, the lines between the thirteen rows and the last
// row's bottom line are all single lines.
TEST_F(Pit8APagesTest, Pit8ARowsOfPartCShareOneLine) {
    constexpr double Dpi = 150;
    QImage image(static_cast<int>(210 / 25.4 * Dpi), static_cast<int>(297 / 25.4 * Dpi),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(Dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(Dpi / 0.0254));
    image.fill(Qt::white);
    Pit8APage<2> page;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        PainterCanvas canvas(painter);
        page.Report.PrintPage(canvas);
    }
    // The rows reach from 44 to 154.5 mm on the sheet, under the head's words; 125 mm from
    // the left lies inside every base box, right of its number and left of its (empty) value.
    const int x = static_cast<int>(125 / 25.4 * Dpi);
    std::vector<int> lines; // the thickness of each run of ink, top down
    for (int y = static_cast<int>(42 / 25.4 * Dpi), run = 0; y < static_cast<int>(160 / 25.4 * Dpi); ++y) {
        const bool ink = qGray(image.pixel(x, y)) < 128;
        if (ink)
            ++run;
        else if (run > 0) {
            lines.push_back(run);
            run = 0;
        }
    }
    EXPECT_EQ(lines, std::vector<int>(14, 1));
}

} // namespace
