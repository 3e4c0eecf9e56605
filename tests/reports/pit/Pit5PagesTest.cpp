// The PIT-5 report pages of editions 15, 14 and 13: amounts in grosze or whole zloty as each
// edition prints them, shares and counts as texts, the header texts, lists and squares from
// the record, and what edition 14 and 13 change of edition 15 (captions).

#include "reports/pit/Pit5Pages.h"

#include "../PageTesting.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "sheets/pit/FPit5_13Captions.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Page n of edition 15, 14 and 13.
template <int N> using Page15 = Pit5Edition<&CurrentPit5_15, Pit5_15Sheet>::Page<N>;
template <int N> using Page14 = Pit5Edition<&CurrentPit5_14, Pit5_14Sheet>::Page<N>;
// Edition 13 reads CurrentPit5, the record without an edition in its name, and numbers some
// positions differently: the cases below find its base at 46 and its advance at 55, where edition
// 14 has them at 44 and 53.
template <int N> using Page13 = Pit5Edition<&CurrentPit5, Pit5_13Sheet>::Page<N>;

// GoogleTest builds a new fixture for each test, so both members are set up before the body runs
// and destroyed after it, in reverse order.
class Pit5PagesTest : public ::testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

// Returns the base type, so pages of different editions and numbers fit in one table. The tables
// store the function itself, not a page, and a page is built when its case runs.
template <class Page> std::unique_ptr<TReportPage> Make() {
    return std::make_unique<Page>();
}

// What a filled data component shows, blanks of every kind as plain blanks.
QString Shown(const TReportPage& page, const char* name) {
    const QString n = QString::fromLatin1(name);
    QString text;
    // The component's type decides how its text is read, and an amount is read as formatted, not
    // as its raw value. An unknown name is recorded as a failure and gives an empty text, so a
    // case that expects "" cannot pass on a misspelt box.
    if (const auto* amount = page.Report.Find<TQRCurrBox>(n))
        text = amount->ValueText();
    else if (const auto* box = page.Report.Find<TQRTextBox>(n))
        text = box->Text;
    else if (const auto* memo = page.Report.Find<TQRMemo>(n))
        text = memo->Lines;
    else
        ADD_FAILURE() << "no component " << name;
    // Only the no-break space is replaced, which lets the tables write grouped thousands with a
    // plain blank, as in "1 234,50".
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

struct Shows {
    const char* Case;
    std::function<std::unique_ptr<TReportPage>()> Page;
    std::function<void()> Set; // what the current record holds
    const char* Box;
    const char* Text;
};

// Runs the cases in order over the same records and resets nothing between them, so what one case
// sets is still there for the next. A case that expects an empty or zero box must come before the
// one that fills it: "a share of 0 is empty" stands ahead of the case that puts 33.5 in position
// 68.
void ExpectShown(std::initializer_list<Shows> cases) {
    for (const Shows& c : cases) {
        // The page is built before the record is set, so the expected text can only appear if
        // ReportBeforePrint reads the record at the time of the call.
        const auto page = c.Page();
        c.Set();
        page->ReportBeforePrint();
        EXPECT_EQ(Shown(*page, c.Box), QString::fromUtf8(c.Text)) << c.Case;
    }
}

// The raw value counts ten-thousandths of a zloty: 17.3 becomes 173000. Adding 0.5 before the
// cast, which truncates, rounds to the nearest unit and absorbs binary error in the product; this
// holds for amounts of zero or more.
Currency Zl(double zloty) {
    return Currency::FromRaw(static_cast<std::int64_t>(zloty * 10000 + 0.5));
}

} // namespace

TEST_F(Pit5PagesTest, AmountsInGroszeOrWholeZlotyAsEachEditionPrints) {
    TPit5_15& r15 = *CurrentPit5_15;
    TPit5_14& r14 = *CurrentPit5_14;
    TPit5& r13 = *CurrentPit5;
    const auto none = [] {};
    // The same 1234 zł shows as "1 234" in position 53 and "1 234,00" in 51, which tells the two
    // formats apart without involving rounding. Zero has two outcomes: totals such as 62 print it,
    // while a part K row not in use leaves it blank, though a non-zero amount there still prints.
    ExpectShown({
        {"15: the advance in whole zloty", Make<Page15<3>>, [&] { r15.Slot(53) = Zl(1234); }, "F53", "1 234"},
        {"15: the tax after deductions with grosze", Make<Page15<3>>, [&] { r15.Slot(51) = Zl(1234); }, "F51",
         "1 234,00"},
        {"15: the base in whole zloty", Make<Page15<2>>, [&] { r15.Slot(44) = Zl(12345); }, "F44", "12 345"},
        {"15: a total always printed", Make<Page15<3>>, none, "F62", "0"},
        {"15: a total with grosze always printed", Make<Page15<1>>, none, "F33", "0,00"},
        {"15: an empty part K row prints nothing", Make<Page15<3>>, none, "F69", ""},
        {"15: a non-zero amount of an empty row prints", Make<Page15<3>>, [&] { r15.Slot(72) = Zl(5); },
         "F72", "5,00"},
        {"14: the advance with grosze", Make<Page14<3>>, [&] { r14.Slot(53) = Zl(1234.5); }, "F53",
         "1 234,50"},
        {"14: the amount to pay with grosze", Make<Page14<3>>, [&] { r14.Slot(62) = Zl(17.3); }, "F62",
         "17,30"},
        {"14: the base still in whole zloty", Make<Page14<2>>, [&] { r14.Slot(44) = Zl(12345); }, "F44",
         "12 345"},
        {"13: the base with grosze", Make<Page13<2>>, [&] { r13.Slot(46) = Zl(12345); }, "F46", "12 345,00"},
        {"13: the advance with grosze", Make<Page13<3>>, [&] { r13.Slot(55) = Zl(1234.5); }, "F55",
         "1 234,50"},
        {"13: the second part K row empty", Make<Page13<3>>, [&] { r13.P66 = QStringLiteral("1"); }, "F80",
         ""},
    });
}

TEST_F(Pit5PagesTest, SharesAndCountsAsTexts) {
    TPit5_15& r15 = *CurrentPit5_15;
    TPit5& r13 = *CurrentPit5;
    const auto none = [] {};
    // A zero share gives an empty text, not "0,00 % ". The blank after the percent sign belongs to
    // the expected text, so 33.5 must give "33,50 % " exactly.
    ExpectShown({
        {"a share of 0 is empty", Make<Page15<3>>, none, "F68", ""},
        {"a share with two decimals and the percent", Make<Page15<3>>, [&] { r15.Slot(68) = Zl(33.5); },
         "F68", "33,50 % "},
        {"a share of part L", Make<Page15<4>>, [&] { r15.Slot(125) = Zl(100); }, "F125", "100,00 % "},
        {"a share of part M", Make<Page13<4>>, [&] { r13.Slot(118) = Zl(50); }, "F118", "50,00 % "},
        {"a count of 0 is empty", Make<Page15<4>>, none, "F149", ""},
        {"two PIT-5/A", Make<Page15<4>>, [&] { r15.P146 = 2; }, "F146", "2"},
        {"13: one PIT-5/X", Make<Page13<4>>, [&] { r13.P131 = 1; }, "F131", "1"},
        {"13: no liquidation inventory", Make<Page13<4>>, none, "F132", ""},
    });
}

TEST_F(Pit5PagesTest, HeaderListsAndSquaresFromTheRecord) {
    TPit5_15& r = *CurrentPit5_15;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Nazwisko = QStringLiteral("żółkiewska");
    r.Imie = QStringLiteral("anna");
    r.Mies = 3;
    r.Rok = 2006;
    r.DataUr = QDate(1970, 5, 17);
    Page15<1> first;
    first.ReportBeforePrint();
    // The NIP, month, year and date are read through their own component types, because Shown
    // handles only amounts, text boxes and memos.
    EXPECT_EQ(first.Report.Find<TQRNIP>(QStringLiteral("FNIP"))->NIP, QStringLiteral("526-000-12-46"));
    EXPECT_EQ(Shown(first, "FNazwisko"), QStringLiteral("ŻÓŁKIEWSKA"));
    EXPECT_EQ(Shown(first, "FImie"), QStringLiteral("ANNA"));
    EXPECT_EQ(first.Report.Find<TQRMonth>(QStringLiteral("FMies"))->Month(), 3);
    EXPECT_EQ(first.Report.Find<TQRYear>(QStringLiteral("FRok"))->Year(), 2006);
    EXPECT_EQ(first.Report.Find<TQRDate>(QStringLiteral("FDataUr"))->Date, QDate(1970, 5, 17));

    // The list becomes one memo text, an entry to a line, in capitals.
    r.P55 = {QStringLiteral("us-1/2006"), QStringLiteral("us-2/2006"), QStringLiteral("us-3/2006")};
    Page15<3> third;
    third.ReportBeforePrint();
    EXPECT_EQ(Shown(third, "F55"), QStringLiteral("US-1/2006\nUS-2/2006\nUS-3/2006"));

    // No square of 108 set: none is crossed; one of 124: that one alone.
    r.SetPreferencjeL2(2, true);
    Page15<4> fourth;
    fourth.ReportBeforePrint();
    // The setter for L2 was called with 2, so only F124_2 may be crossed; its neighbours and the
    // squares of 108 must stay clear.
    for (const char* name : {"F108_1", "F108_2", "F108_3", "F124_1", "F124_3"})
        EXPECT_FALSE(fourth.Report.Find<TQRCheckBox>(QString::fromLatin1(name))->Checked) << name;
    EXPECT_TRUE(fourth.Report.Find<TQRCheckBox>(QStringLiteral("F124_2"))->Checked);

    // Edition 13 keeps the rules of its first business at 92.
    CurrentPit5->SetPreferencjeL1(3, true);
    Page13<4> older;
    older.ReportBeforePrint();
    EXPECT_TRUE(older.Report.Find<TQRCheckBox>(QStringLiteral("F92_3"))->Checked);
    // This page has squares at 108 too, but setting the first business must not reach them.
    EXPECT_FALSE(older.Report.Find<TQRCheckBox>(QStringLiteral("F108_3"))->Checked);
}

TEST_F(Pit5PagesTest, CaptionsOfEachEdition) {
    struct Caption {
        std::function<std::unique_ptr<TReportPage>()> Page;
        const char* Box;
        int Size;
        bool Bold;
        const char* Text;
    };
    // In these cases edition 15's captions are bold and those of 14 and 13 are not. A caption that
    // is only a number has size 8, the long ones on the rules of business 6, the others 7.
    for (const Caption& c : {
             Caption{Make<Page15<1>>, "b1", 7, true, "2. Nr dokumentu"},
             Caption{Make<Page14<1>>, "b1", 7, false, "2. Numer dokumentu"},
             Caption{Make<Page13<1>>, "b1", 7, false, "2. Numer dokumentu"},
             Caption{Make<Page14<1>>, "FImie", 7, false, "7. Pierwsze imię"},
             Caption{Make<Page15<3>>, "F69", 7, true, "69. Przychód"},
             Caption{Make<Page14<3>>, "F53", 8, false, "53."},
             Caption{Make<Page14<3>>, "F69", 7, false, "69. Przychód"},
             Caption{Make<Page13<3>>, "F55", 8, false, "55."},
             Caption{Make<Page13<3>>, "F71", 7, false, "71. Przychód"},
             Caption{Make<Page13<2>>, "F46", 8, false, "46."},
             Caption{Make<Page13<4>>, "F92", 6, false, "92. Zasady prowadzenia działalności gospodarczej"},
             Caption{Make<Page15<4>>, "F108", 6, true,
                     "124. Zasady prowadzenia działalności gospodarczej (zaznaczyć właściwy kwadrat):"},
         }) {
        // The captions are checked without ReportBeforePrint, so they must be in place once the
        // page is constructed.
        const auto page = c.Page();
        const auto* box = page->Report.Find<TQRCustomBox>(QString::fromLatin1(c.Box));
        // A missing box ends the whole test here, before the pointer is used, and the captions
        // after it are not checked.
        ASSERT_NE(box, nullptr) << c.Text;
        EXPECT_EQ(box->Caption, QString::fromUtf8(c.Text));
        EXPECT_EQ(box->CaptionFont.Size, c.Size) << c.Text;
        EXPECT_EQ(box->CaptionFont.Bold, c.Bold) << c.Text;
    }
}
