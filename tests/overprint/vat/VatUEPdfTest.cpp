// VAT-UE and its two sheets printed through the real printer into PDF files and read back
// with pdftotext: every item of every page, each row's code, number, amount and cross
// included, lies at its place on the sheet within a tenth of a millimetre.

#include "../PdfPlaces.h"
#include "overprint/vat/FVatUEADruk.h"
#include "overprint/vat/FVatUEBDruk.h"
#include "overprint/vat/FVatUEDruk.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUEWsp.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using pdf_places::ExpectAt;
using pdf_places::Expected;
using pdf_reading::Word;
using pdf_reading::WordsOf;

constexpr double CodePitch = 58.0 / 11, NipPitch = 69.0 / 13;

class VatUEPdfTest : public PdfFixture {
protected:
    std::vector<Word> PrintToPdf(void (*page)(), const char* name) {
        return PdfFixture::PrintToPdf(page, QString::fromLatin1(name));
    }
};

// Every row filled: row k's code "DE", its number "N<k>X", its amount 100 + k zloty, its
// triangular mark set.
template <class R> void FillRows(R& r) {
    for (int k = 0; k < R::Wierszy; ++k) {
        r.Wiersze[std::size_t(k)] = {QStringLiteral("de"), QStringLiteral("n%1x").arg(k), true};
        r.SetValue(unsigned(R::PierwszyWiersz + 2 + 4 * k), Currency::FromZloty(100 + k));
    }
}

// What rows from to to print, at the places of the table.
void ExpectRows(const std::vector<Word>& words, WspTable table, int first, int from, int to) {
    for (int k = from; k <= to; ++k) {
        SCOPED_TRACE(k);
        const int p = first + 4 * k;
        ExpectAt(words, {QStringLiteral("D"), table[p].X, table[p].Y});
        ExpectAt(words, {QStringLiteral("E"), table[p].X + CodePitch, table[p].Y});
        ExpectAt(words, {QStringLiteral("N%1X").arg(k), table[p + 1].X, table[p + 1].Y});
        ExpectAt(words, {QString::number(100 + k), table[p + 2].X, table[p + 2].Y, true});
        ExpectAt(words, {QStringLiteral("X"), table[p + 3].X, table[p + 3].Y});
    }
}

// No row outside the page's shows up on it.
void ExpectRowsOnly(const std::vector<Word>& words, int from, int to, int rows) {
    for (int k = 0; k < rows; ++k) {
        const bool there = std::any_of(words.begin(), words.end(), [&](const Word& w) {
            return w.Text == QStringLiteral("N%1X").arg(k);
        });
        EXPECT_EQ(there, k >= from && k <= to) << "row " << k;
    }
}

TEST_F(VatUEPdfTest, EveryItemOfBothPagesLiesAtItsPlace) {
    TVatUE& r = *CurrentVatUE;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 3;
    r.Rok = 2006;
    r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    r.P7_1 = r.P7_2 = true;
    r.P8 = {QStringLiteral("Zakład"), QStringLiteral("Usługowy")};
    const QString address[] = {QStringLiteral("Polska"),   QStringLiteral("łódzkie"),
                               QStringLiteral("Łódź"),     QStringLiteral("Bałuty"),
                               QStringLiteral("Zgierska"), QStringLiteral("12a"),
                               QStringLiteral("7"),        QStringLiteral("Łagiewniki"),
                               QStringLiteral("91-001"),   QStringLiteral("Poczta")};
    QString* members[] = {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    for (int i = 0; i < 10; ++i)
        *members[i] = address[i];
    r.P19 = 2;
    r.P20 = 11;
    r.P21 = QStringLiteral("Michał");
    r.P22 = QStringLiteral("Żak");
    r.P23 = QStringLiteral("426000000");
    r.P24 = QDate(2006, 4, 20);
    FillRows(r);

    const WspTable t = VatUEWsp;
    const std::vector<Word> page1 = PrintToPdf(&PrintVatUEPage1, "ue1.pdf");
    ExpectAt(page1, {QStringLiteral("5"), t[1].X, t[1].Y});
    ExpectAt(page1, {QStringLiteral("6"), t[1].X + 12 * NipPitch, t[1].Y});
    ExpectAt(page1, {QStringLiteral("3"), t[4].X, t[4].Y});
    ExpectAt(page1, {QStringLiteral("URZĄD"), t[6].X, t[6].Y});
    ExpectAt(page1, {QStringLiteral("X"), t[109].X, t[109].Y});
    ExpectAt(page1, {QStringLiteral("X"), t[110].X, t[110].Y});
    ExpectAt(page1, {QStringLiteral("ZAKŁAD"), t[8].X, t[8].Y});
    for (int i = 0; i < 10; ++i)
        ExpectAt(page1, {address[i].toUpper(), t[9 + i].X, t[9 + i].Y});
    ExpectRows(page1, t, TVatUE::PierwszyWiersz, 0, 9);
    ExpectRowsOnly(page1, 0, 9, TVatUE::Wierszy);

    const std::vector<Word> page2 = PrintToPdf(&PrintVatUEPage2, "ue2.pdf");
    ExpectRows(page2, t, TVatUE::PierwszyWiersz, 10, 20);
    ExpectRowsOnly(page2, 10, 20, TVatUE::Wierszy);
    ExpectAt(page2, {QStringLiteral("0"), t[19].X, t[19].Y});
    ExpectAt(page2, {QStringLiteral("1"), t[20].X, t[20].Y});
    ExpectAt(page2, {QStringLiteral("MICHAŁ"), t[21].X, t[21].Y});
    ExpectAt(page2, {QStringLiteral("ŻAK"), t[22].X, t[22].Y});
    ExpectAt(page2, {QStringLiteral("426000000"), t[23].X, t[23].Y});
    ExpectAt(page2, {QStringLiteral("2"), t[24].X, t[24].Y});
}

// Both sheets print the same items, each on its own table.
TEST_F(VatUEPdfTest, EveryItemOfBothSheetsLiesAtItsPlace) {
    struct Sheet {
        TVatUEA* Record;
        WspTable Table;
        void (*Page1)();
        void (*Page2)();
    };
    for (const Sheet& s : {Sheet{CurrentVatUEA, VatUEAWsp, &PrintVatUEAPage1, &PrintVatUEAPage2},
                           Sheet{CurrentVatUEB, VatUEBWsp, &PrintVatUEBPage1, &PrintVatUEBPage2}}) {
        TVatUEA& r = *s.Record;
        r.P1 = QStringLiteral("526-000-12-46");
        r.Mies = 4;
        r.Rok = 2006;
        r.P6 = 7;
        r.P7_2 = true;
        r.P8 = {QStringLiteral("Nowak"), QStringLiteral("Jan")};
        FillRows(r);
        const WspTable& t = s.Table;

        const std::vector<Word> page1 = PrintToPdf(s.Page1, "a1.pdf");
        ExpectAt(page1, {QStringLiteral("5"), t[1].X, t[1].Y});
        ExpectAt(page1, {QStringLiteral("4"), t[4].X, t[4].Y});
        ExpectAt(page1, {QStringLiteral("0"), t[6].X, t[6].Y});
        ExpectAt(page1, {QStringLiteral("7"), t[6].X + CodePitch, t[6].Y});
        ExpectAt(page1, {QStringLiteral("X"), t[222].X, t[222].Y});
        ExpectAt(page1, {QStringLiteral("NOWAK"), t[8].X, t[8].Y});
        ExpectRows(page1, t, TVatUEA::PierwszyWiersz, 0, 20);
        ExpectRowsOnly(page1, 0, 20, TVatUEA::Wierszy);

        const std::vector<Word> page2 = PrintToPdf(s.Page2, "a2.pdf");
        ExpectRows(page2, t, TVatUEA::PierwszyWiersz, 21, 52);
        ExpectRowsOnly(page2, 21, 52, TVatUEA::Wierszy);
        EXPECT_FALSE(std::any_of(page2.begin(), page2.end(),
                                 [](const Word& w) { return w.Text == QStringLiteral("NOWAK"); }));
    }
}

} // namespace
