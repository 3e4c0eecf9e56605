// The edition-4 NIP report pages: each data component shows its member as the form has
// it (upper-cased, as stored, without dashes, a one-character cell, a count in two cells
// that stays empty for 0, a list of lines); the components that keep their design font
// keep it whatever the print font; the office's boxes are grey only with shading. Where
// each value lands on the printed page is held by the tests over every page (PagesTest:
// inside its box in a PDF; PageLayoutTest: no box over another) and by the grid test
// against the overprint.

#include "../PageTesting.h"
#include "records/CurrentNip.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD_4.h"
#include "reports/nip/NipEdition4Pages.h"
#include "sheets/nip/FNip1_4Captions.h"
#include "sheets/nip/FNip2A_4Captions.h"
#include "sheets/nip/FNip2_4Captions.h"
#include "sheets/nip/FNip3_4Captions.h"
#include "sheets/nip/FNipB_4Captions.h"
#include "sheets/nip/FNipC_4Captions.h"
#include "sheets/nip/FNipD_4Captions.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Page n of each edition-4 form, drawn from its sheet as its row of the table of editions
// previews it.
template <int N> using Nip1Page = Nip1_4Pages::Edition<&CurrentNip1_4, Nip1_4Sheet>::Page<N>;
template <int N> using Nip2Page = Nip2_4Pages::Edition<&CurrentNip2_4, Nip2_4Sheet>::Page<N>;
template <int N> using Nip3Page = Nip3_4Pages::Edition<&CurrentNip3_4, Nip3_4Sheet>::Page<N>;
template <int N> using Nip2APage = Nip2A_4Pages::Edition<&CurrentNip2A_4, Nip2A_4Sheet>::Page<N>;
template <int N> using NipBPage = NipB_4Pages::Edition<&CurrentNipB_4, NipB_4Sheet>::Page<N>;
template <int N> using NipCPage = NipC_4Pages::Edition<&CurrentNipC_4, NipC_4Sheet>::Page<N>;
template <int N> using NipDPage = NipD_4Pages::Edition<&CurrentNipD_4, NipD_4Sheet>::Page<N>;

// What a data component shows once the page is filled.
QString Shown(const TReportPage& page, const QString& name) {
    if (const auto* box = page.Report.Find<TQRTextBox>(name))
        return box->Text;
    if (const auto* memo = page.Report.Find<TQRMemo>(name))
        return memo->Lines;
    if (const auto* nip = page.Report.Find<TQRNIP>(name))
        return nip->NIP;
    if (const auto* cells = page.Report.Find<TQRPlotek>(name))
        return cells->Text;
    if (const auto* cell = page.Report.Find<TQRCell>(name))
        return cell->Caption;
    if (const auto* count = page.Report.Find<TQRMonth>(name))
        return count->Text();
    if (const auto* date = page.Report.Find<TQRDate>(name))
        return date->Date.toString(QStringLiteral("dd-MM-yyyy"));
    if (const auto* square = page.Report.Find<TQRCheckBox>(name))
        return square->Checked ? QStringLiteral("X") : QString();
    ADD_FAILURE() << "no component " << name.toStdString();
    return {};
}

// A page with one member of its record set to a value, and what a component then shows.
struct Shows {
    const char* Page;
    std::function<std::unique_ptr<TReportPage>()> Make;
    std::function<void(TReportPage&)> Set;
    const char* Component;
    QString Expected;
};

void PrintTo(const Shows& c, std::ostream* os) {
    *os << c.Page << ", " << c.Component;
}

template <class Page>
Shows Show(const char* page, const char* member, RecordValue value, const char* component, QString expected) {
    return {page, [] { return std::make_unique<Page>(); },
            [member, value](TReportPage& p) {
                auto& r = *static_cast<Page&>(p).CurrentRecord();
                r.Clear();
                page_testing::SetMember(r, QString::fromLatin1(member), value);
            },
            component, std::move(expected)};
}

QString U(const char* text) {
    return QString::fromUtf8(text);
}

const std::vector<Shows>& Cases() {
    static const std::vector<Shows> cases = {
        // NIP-1: names and addresses in capitals, Polish letters included.
        Show<Nip1Page<1>>("NIP-1 p1", "P9", U("Źdźbło-Łękawa"), "FNazwisko", U("ŹDŹBŁO-ŁĘKAWA")),
        Show<Nip1Page<1>>("NIP-1 p1", "P5", U("urząd skarbowy w Łodzi"), "FUrzad",
                          U("URZĄD SKARBOWY W ŁODZI")),
        Show<Nip1Page<1>>("NIP-1 p1", "P19", U("abc123456"), "F19", U("ABC123456")),
        // Numbers in cells as stored, dashes kept.
        Show<Nip1Page<1>>("NIP-1 p1", "P1", U("676-000-21-84"), "FNIP", U("676-000-21-84")),
        Show<Nip1Page<1>>("NIP-1 p1", "P8", U("7101010123x"), "F8", U("7101010123x")),
        Show<Nip1Page<3>>("NIP-1 p3", "P80", U("676-000-21-84"), "F80", U("676-000-21-84")),
        Show<Nip1Page<4>>("NIP-1 p4", "P127", U("676-000-21-8a"), "F127", U("676-000-21-8a")),
        Show<Nip1Page<1>>("NIP-1 p1", "P14", QDate(1971, 1, 31), "FDataUr", U("31-01-1971")),
        // The main activity: every stored line, upper-cased.
        Show<Nip1Page<2>>("NIP-1 p2", "P60", QStringList{U("sprzedaż detaliczna"), U("usługi")}, "F60",
                          U("SPRZEDAŻ DETALICZNA\nUSŁUGI")),
        Show<Nip1Page<2>>("NIP-1 p2", "P59", U("a12345678"), "F59", U("A12345678")),
        // The counts of attachments: two digits, nothing for 0.
        Show<Nip1Page<4>>("NIP-1 p4", "P122", 3, "F122", U("03")),
        Show<Nip1Page<4>>("NIP-1 p4", "P123", 0, "F123", U("  ")),
        Show<Nip1Page<3>>("NIP-1 p3", "P88", U("2a"), "f88", U("2A")),
        // NIP-2: post code, telephone, fax and e-mail as stored; the NIPs of the accounting
        // office, the parent and the representatives without their dashes; the status codes
        // as stored.
        Show<Nip2Page<1>>("NIP-2 p1", "P8", U("spółka „Wisła” sp. z o.o."), "F8",
                          U("SPÓŁKA „WISŁA” SP. Z O.O.")),
        Show<Nip2Page<1>>("NIP-2 p1", "P27", U("ab-123"), "F27", U("ab-123")),
        Show<Nip2Page<1>>("NIP-2 p1", "P31", U("biuro@wisła.pl"), "F31", U("biuro@wisła.pl")),
        Show<Nip2Page<1>>("NIP-2 p1", "P11", U("12345678a"), "F11", U("12345678a")),
        Show<Nip2Page<3>>("NIP-2 p3", "P57", U("676-000-21-84"), "F57", U("6760002184")),
        Show<Nip2Page<4>>("NIP-2 p4", "P94", U("676-000-21-84"), "F94", U("6760002184")),
        Show<Nip2Page<4>>("NIP-2 p4", "P120", U("676-00-02-184"), "F120", U("6760002184")),
        Show<Nip2Page<2>>("NIP-2 p2", "P38_1", U("+"), "F38_1", U("+")),
        Show<Nip2Page<2>>("NIP-2 p2", "P38_7", U("-"), "F38_7", U("-")),
        Show<Nip2Page<2>>("NIP-2 p2", "P36_6", true, "f36_6", U("X")),
        Show<Nip2Page<2>>("NIP-2 p2", "P39", QStringList{U("handel hurtowy")}, "F39", U("HANDEL HURTOWY")),
        Show<Nip2Page<4>>("NIP-2 p4", "P106", 2, "F106", U("02")),
        Show<Nip2Page<3>>("NIP-2 p3", "P75", U("7b"), "f75", U("7B")),
        // NIP-3: the representative's and the forwarding body's NIPs upper-cased.
        Show<Nip3Page<2>>("NIP-3 p2", "P63", U("676-000-21-8a"), "F63", U("676-000-21-8A")),
        Show<Nip3Page<2>>("NIP-3 p2", "P67", U("676-000-21-8a"), "F67", U("676-000-21-8A")),
        Show<Nip3Page<1>>("NIP-3 p1", "P10", U("łucja"), "FImie1", U("ŁUCJA")),
        Show<Nip3Page<2>>("NIP-3 p2", "P58", QDate(2005, 12, 31), "F58", U("31-12-2005")),
        // NIP-2/A: unit B.1's numbers as stored, the other units' upper-cased.
        Show<Nip2APage<1>>("NIP-2/A p1", "P8", U("676-000-21-8a"), "F8", U("676-000-21-8a")),
        Show<Nip2APage<1>>("NIP-2/A p1", "P23", U("676-000-21-8a"), "F23", U("676-000-21-8A")),
        Show<Nip2APage<2>>("NIP-2/A p2", "P53", U("676-000-21-8a"), "F53", U("676-000-21-8A")),
        Show<Nip2APage<1>>("NIP-2/A p1", "P1", U("676-000-21-8a"), "FNIP", U("676-000-21-8a")),
        Show<Nip2APage<2>>("NIP-2/A p2", "P63", U("gdańsk"), "f63", U("GDAŃSK")),
        // NIP-B and NIP-C: the NIP upper-cased, the name lines as a memo, the squares.
        Show<NipBPage<1>>("NIP-B p1", "P1", U("676-000-21-8a"), "FNIP", U("676-000-21-8A")),
        Show<NipBPage<1>>("NIP-B p1", "P2", QStringList{U("kowalski jan"), U("01-02-1960")}, "F2",
                          U("KOWALSKI JAN\n01-02-1960")),
        Show<NipBPage<2>>("NIP-B p2", "P53_1", true, "F53", U("X")),
        Show<NipBPage<1>>("NIP-B p1", "P26", U("pko bp"), "f26", U("PKO BP")),
        Show<NipCPage<1>>("NIP-C p1", "P4_2", true, "F4_2", U("X")),
        Show<NipCPage<2>>("NIP-C p2", "P71", U("12a"), "f71", U("12A")),
        Show<NipCPage<2>>("NIP-C p2", "P100", QDate(2006, 5, 4), "F100", U("04-05-2006")),
        // NIP-D: the group's NIP as stored, a partner's upper-cased.
        Show<NipDPage<1>>("NIP-D p1", "P1", U("676-000-21-8a"), "FNIP", U("676-000-21-8a")),
        Show<NipDPage<1>>("NIP-D p1", "P10", U("676000218a"), "F10", U("676000218A")),
        Show<NipDPage<2>>("NIP-D p2", "P41_5", true, "F41_5", U("X")),
        Show<NipDPage<1>>("NIP-D p1", "P23", QDate(2006, 1, 2), "F23", U("02-01-2006")),
    };
    return cases;
}

class Nip4PagesTest : public ::testing::TestWithParam<Shows> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(Nip4PagesTest, TheComponentShowsItsMemberAsTheFormHasIt) {
    const Shows& c = GetParam();
    const std::unique_ptr<TReportPage> page = c.Make();
    c.Set(*page);
    page->ReportBeforePrint();
    EXPECT_EQ(Shown(*page, QString::fromLatin1(c.Component)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Members, Nip4PagesTest, ::testing::ValuesIn(Cases()));

// The boxes the tax office fills are grey with shading on, like the section heads, and
// white with it off.
TEST(Nip4PageShading, TheOfficesBoxesAreGreyOnlyWithShading) {
    page_testing::DefaultPrintSettings settings;
    CurrentRecords records;
    struct Box {
        std::unique_ptr<TReportPage> Page;
        const char* Name;
    };
    Box boxes[] = {{std::make_unique<Nip2APage<2>>(), "F77"}, {std::make_unique<NipDPage<2>>(), "F66"}};
    for (const bool shading : {true, false}) {
        PrintShading = shading;
        for (const Box& b : boxes) {
            b.Page->ReportBeforePrint();
            const auto* box = b.Page->Report.Find<TQRTextBox>(QString::fromLatin1(b.Name));
            ASSERT_NE(box, nullptr) << b.Name;
            EXPECT_EQ(box->Brush.Color, shading ? ShadeColor : QColor(Qt::white)) << b.Name;
            const auto* head = b.Page->Report.Find<TQRLabel>(QStringLiteral("l1"));
            ASSERT_NE(head, nullptr) << b.Name;
            EXPECT_EQ(head->Color, shading ? ShadeColor : QColor(Qt::white)) << b.Name;
        }
    }
}

// NIP-3 writes its post codes from the left where NIP-1 centres them.
TEST(Nip4PageAlignment, PostCodesAreCentredOnNip1AndLeftAlignedOnNip3) {
    CurrentRecords records;
    struct Box {
        std::unique_ptr<TReportPage> Page;
        const char* Name;
        TAlignment Align;
    };
    Box boxes[] = {{std::make_unique<Nip1Page<1>>(), "F35", TAlignment::taCenter},
                   {std::make_unique<Nip1Page<2>>(), "F48", TAlignment::taCenter},
                   {std::make_unique<Nip3Page<1>>(), "F35", TAlignment::taLeftJustify},
                   {std::make_unique<Nip3Page<2>>(), "F48", TAlignment::taLeftJustify}};
    for (const Box& b : boxes)
        EXPECT_EQ(b.Page->Report.Find<TQRTextBox>(QString::fromLatin1(b.Name))->TextAlignment, b.Align)
            << b.Page->Description().Title.toStdString() << " " << b.Name;
}

// The print font reaches every data component that writes text, except those that keep
// their design font; the check squares have none.
TEST(Nip4PageFonts, ThePrintFontReachesAllButTheComponentsThatKeepTheirOwn) {
    page_testing::DefaultPrintSettings settings;
    CurrentRecords records;
    PrintFontName = QStringLiteral("Courier New");
    PrintFontSize = 9;
    struct Form {
        const char* Name;
        ReportPages (*Pages)();
        std::vector<const char*> Keeping;
    };
    const std::vector<Form> forms = {
        {"NIP-1", Nip1_4Pages::Preview<&CurrentNip1_4, Nip1_4Sheet>, {"F39"}},
        {"NIP-2",
         Nip2_4Pages::Preview<&CurrentNip2_4, Nip2_4Sheet>,
         {"F38_1", "F38_2", "F38_3", "F38_4", "F38_5", "F38_6", "F38_7"}},
        {"NIP-3", Nip3_4Pages::Preview<&CurrentNip3_4, Nip3_4Sheet>, {"F39"}},
        {"NIP-2/A", Nip2A_4Pages::Preview<&CurrentNip2A_4, Nip2A_4Sheet>, {}},
        {"NIP-B", NipB_4Pages::Preview<&CurrentNipB_4, NipB_4Sheet>, {}},
        {"NIP-C", NipC_4Pages::Preview<&CurrentNipC_4, NipC_4Sheet>, {}},
        {"NIP-D", NipD_4Pages::Preview<&CurrentNipD_4, NipD_4Sheet>, {}},
    };
    for (const Form& form : forms) {
        std::vector<QString> kept;
        for (const auto& page : form.Pages()) {
            page->ReportBeforePrint();
            for (const PageComponent& d : page->Description().Components) {
                if (!d.IsData() || d.Kind == PartKind::CheckBox)
                    continue;
                const auto* pit = page->Report.Find<TQRCustomPit>(d.Name);
                const auto* text = page->Report.Find<TQRTextPart>(d.Name);
                const ReportFont& font = pit ? pit->Font : text->Font;
                if (font.Name == PrintFontName && font.Size == 9)
                    continue;
                kept.push_back(d.Name);
            }
        }
        std::vector<QString> expected;
        for (const char* name : form.Keeping)
            expected.push_back(QString::fromLatin1(name));
        EXPECT_EQ(kept, expected) << form.Name;
    }
}

} // namespace
