// The PIT-4 report pages of editions 15, 16 and 17: the amounts each edition keeps in whole
// zloty, the squares of the kind of payer, the name and the explanation as lines in
// capitals, the postal code as entered, and what the editions draw differently.

#include "reports/pit/Pit4Pages.h"

#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"
#include "shell/EditionRows.h"
#include "support/EditionKept.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace currency_literals;

namespace {

class Pit4PagesTest : public ::testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

// What a filled data component shows, blanks of every kind as plain blanks.
QString Shown(const TReportPage& page, const char* name) {
    const QString n = QString::fromLatin1(name);
    QString text;
    if (const auto* amount = page.Report.Find<TQRCurrBox>(n))
        text = amount->ValueText();
    else if (const auto* box = page.Report.Find<TQRTextBox>(n))
        text = box->Text;
    else if (const auto* memo = page.Report.Find<TQRMemo>(n))
        text = memo->Lines;
    else
        ADD_FAILURE() << "no component " << name;
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

// The same amounts in every edition: the counts always whole; the advances, their total
// and 44, 45, 49, 50, 52 whole from edition 17 on; the payments and 46 to 48 with grosze.
TEST_F(Pit4PagesTest, EachEditionShowsItsAmountsInItsFormat) {
    const auto fill = [](auto& r) {
        r.SetValue(19, 3_zl);
        r.SetValue(20, 12345.67_zl);
        r.SetValue(21, 1234.56_zl);
        r.SetValue(44, 10.4_zl);
        r.SetValue(47, 5.5_zl);
        r.SetValue(52, 2.6_zl);
    };
    // Every edition of the table of editions, its pages by its number.
    std::map<int, ReportPages> pages;
    declaration_forms::RowsOfKind<Pit4Form>(Kind::Pit4, [&](const auto& row) {
        fill(**row.Current);
        pages[std::stoi(row.Edition)] = row.ReportPages();
    });
    for (const auto& [edition, list] : pages)
        for (const auto& page : list)
            page->ReportBeforePrint();
    constexpr int columns[] = {15, 16, 17};
    const struct {
        const char* Box;
        const char* Texts[std::size(columns)];
    } cases[] = {
        {"F19", {"3", "3", "3"}},
        {"F20", {"12 345,67", "12 345,67", "12 345,67"}},
        {"F21", {"1 234,56", "1 234,56", "1 234"}},
        {"F43", {"1 234,56", "1 234,56", "1 234"}},
        {"F44", {"10,40", "10,40", "10"}},
        {"F47", {"5,50", "5,50", "5,50"}},
        {"F52", {"2,60", "2,60", "2"}},
        {"F53", {"1 216,06", "1 216,06", "1 216,50"}},
    };
    for (const auto& [edition, list] : pages) {
        // A later edition is held to edition 17's formats until it differs.
        const int* column = KeptForEdition(columns, edition, std::identity{});
        ASSERT_NE(column, nullptr) << "no formats of edition " << edition;
        for (const auto& c : cases) {
            const std::size_t page = QByteArray(c.Box) < QByteArray("F44") ? 0 : 1;
            EXPECT_EQ(Shown(*list.at(page), c.Box), QString::fromUtf8(c.Texts[column - columns]))
                << c.Box << " edition " << edition;
        }
    }
}

// The name and the explanation keep their lines, in capitals; the postal code is shown as
// entered; each square shows its box of position 7; a row whose amounts the record does not
// print stays empty.
TEST_F(Pit4PagesTest, TextsListsAndSquaresFromTheRecord) {
    TPit4_16& r = *CurrentPit4_16;
    r.P8 =
        QStringList{QStringLiteral("Łąka sp. z o.o."), QStringLiteral("oddział"), QStringLiteral("Kraków")};
    r.P17 = QStringLiteral("ab-123");
    r.P16 = QStringLiteral("żary");
    r.P7_1 = true;
    r.P54 = QStringList{QStringLiteral("różnica"), QStringLiteral("z zaokrągleń")};
    const ReportPages pages = Pit4Preview<&CurrentPit4_16, Pit4_16Sheet>();
    TReportPage &page1 = *pages.at(0), &page2 = *pages.at(1);
    page1.ReportBeforePrint();
    page2.ReportBeforePrint();
    EXPECT_EQ(Shown(page1, "FNazwa"), QStringLiteral("ŁĄKA SP. Z O.O.\nODDZIAŁ\nKRAKÓW"));
    EXPECT_EQ(Shown(page1, "FKodPoczt"), QStringLiteral("ab-123"));
    EXPECT_EQ(Shown(page1, "FMiasto"), QStringLiteral("ŻARY"));
    EXPECT_EQ(Shown(page2, "F54"), QStringLiteral("RÓŻNICA\nZ ZAOKRĄGLEŃ"));
    EXPECT_TRUE(page1.Report.Find<TQRCheckBox>(QStringLiteral("F7_1"))->Checked);
    EXPECT_FALSE(page1.Report.Find<TQRCheckBox>(QStringLiteral("F7_2"))->Checked);
    EXPECT_EQ(Shown(page1, "F22"), QString());
    EXPECT_EQ(Shown(page1, "F23"), QString());
    EXPECT_EQ(Shown(page1, "F24"), QString());
}

// The captions of positions 1 and 2, the footers and the notes of page 2 by edition.
TEST_F(Pit4PagesTest, TheEditionsDifferWhereTheirFormsDo) {
    const auto caption = [](const PageDescription& p, const char* starts) {
        for (const PageComponent& c : p.Components)
            if (c.Caption.startsWith(QString::fromUtf8(starts)))
                return c.Caption;
        return QString();
    };
    const auto has = [](const PageDescription& p, const char* text) {
        return std::ranges::any_of(
            p.Components, [&](const PageComponent& c) { return c.Caption == QString::fromUtf8(text); });
    };
    const ReportPages e15 = Pit4Preview<&CurrentPit4, Pit4_15Sheet>(),
                      e16 = Pit4Preview<&CurrentPit4_16, Pit4_16Sheet>(),
                      e17 = Pit4Preview<&CurrentPit4_17, Pit4_17Sheet>();
    ASSERT_EQ(e15.size(), 2u);
    ASSERT_EQ(e16.size(), 2u);
    ASSERT_EQ(e17.size(), 2u);
    // Every edition names the payer's NIP, which the record holds.
    for (const ReportPages* pages : {&e15, &e16, &e17})
        EXPECT_EQ(caption((*pages)[0]->Description(), "1."),
                  QString::fromUtf8("1. Numer Identyfikacji Podatkowej płatnika"));
    EXPECT_EQ(caption(e16[0]->Description(), "2."), QStringLiteral("2. Numer dokumentu"));
    EXPECT_EQ(caption(e17[0]->Description(), "2."), QStringLiteral("2. Nr dokumentu"));
    for (const auto& [pages, version, notes] :
         {std::tuple{&e15, "15", false}, std::tuple{&e16, "16", true}, std::tuple{&e17, "17", true}}) {
        for (int p = 0; p < 2; ++p) {
            const PageDescription& d = (*pages)[std::size_t(p)]->Description();
            EXPECT_EQ(d.Footer->Formularz, TFormularz::fmPit4);
            EXPECT_EQ(d.Footer->PageNo, p + 1);
            EXPECT_EQ(d.Footer->Version, QString::fromLatin1(version));
        }
        EXPECT_EQ(has((*pages)[1]->Description(), "Objaśnienia:"), notes) << version;
    }
    EXPECT_EQ(e15[1]->Description().Footer->Place.Top, 273.6);
    EXPECT_EQ(e17[1]->Description().Footer->Place.Top, 270.9);
}

} // namespace
