// The IFT-1/IFT-1R information: its table and round trip, the rounding of incomes and
// rates, the tax of a row, what is printed, a new information of a person and of a
// company, and the verification text.

#include "../vat/RegisterTesting.h"
#include "records/ift/TIft1.h"

using namespace currency_literals;

namespace {

// The form's amounts are ten rows of four positions, 33 to 72: exempt income, taxable income, rate
// and tax, so row n starts at 29 + 4n. The tests enter the first three by number and read back the
// tax, which the record works out itself. Those that store or load taxpayers use this fixture with
// its database and message log. The others are plain tests under suite names of their own, as
// GoogleTest does not allow both kinds in one suite.
class Ift1 : public RecordTest {};

TEST_F(Ift1, TheTableNamesEveryMemberTheScreenAndPrintoutsReadAndRoundTrips) {
    ExpectFieldTableConsistent<TIft1>({"P1",  "P2",  "P3",  "P4",  "P5",  "P6",  "P7_1", "P7_2",
                                       "P8",  "P9",  "P18", "P19", "P22", "P23", "P24",  "P32",
                                       "P33", "P36", "P71", "P72", "P73", "P74", "P75"});
    const int client = AddTaxpayer();
    ExpectRoundTripOf<TIft1>(client);
}

TEST_F(Ift1, IncomesAreTakenInWholeZlotyRatesToTheGroszAndTaxesNever) {
    struct Case {
        unsigned Pole;
        Currency Entered, Held;
    };
    // Incomes round half up: 1000.50 gives 1001 and 1000.49 gives 1000. A rate must stay below
    // 100. Positions 36 and 72 are the taxes of rows 1 and 10, so an amount written there is
    // ignored.
    for (const Case c : {Case{34, 1000.50_zl, 1001_zl}, Case{34, 1000.49_zl, 1000_zl}, Case{33, 0.5_zl, 1_zl},
                         Case{35, 19.999_zl, 20_zl}, Case{35, 99.99_zl, 99.99_zl}, Case{35, 100_zl, 0_zl},
                         Case{34, -1_zl, 0_zl}, Case{36, 5_zl, 0_zl}, Case{72, 5_zl, 0_zl}}) {
        // A new record for each case, so a refused entry reads as zero and not as the value of the
        // case before.
        TIft1 r;
        r.SetValue(c.Pole, c.Entered);
        EXPECT_EQ(r.GetValue(c.Pole), c.Held) << c.Pole << " " << c.Entered.Raw();
    }
    EXPECT_TRUE(Shown().Messages().empty()); // what SetValue refuses it refuses silently
    TIft1 r;
    // Reading is stricter than writing: 32, just before the first row, gives zero and also a
    // message.
    EXPECT_EQ(r.GetValue(32), 0_zl);
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Brak pola: 32"));
}

TEST(Ift1Tax, TheTaxOfARowIsRoundedHalfUpToWholeZloty) {
    struct Case {
        Currency Base, Rate, Tax;
    };
    // The unrounded taxes are 200.20, 190.19, 100.30 and 100.50; only the last reaches the half
    // and goes up, to 101.
    for (const Case c : {Case{1001_zl, 20_zl, 200_zl}, Case{1001_zl, 19_zl, 190_zl},
                         Case{1003_zl, 10_zl, 100_zl}, Case{1005_zl, 10_zl, 101_zl}}) {
        TIft1 r;
        r.SetValue(70, c.Base); // row 10
        r.SetValue(71, c.Rate);
        EXPECT_EQ(r.GetValue(72), c.Tax) << c.Base.Raw() << " x " << c.Rate.Raw();
    }
}

TEST(Ift1Print, EveryPositionOfAUsedRowIsPrintedZeroIncludedAndNothingOfAnEmptyOne) {
    TIft1 r;
    r.SetValue(37, 50_zl); // row 2: exempt income only; its taxable income 38 prints 0
    for (unsigned n = 37; n <= 40; ++n)
        EXPECT_TRUE(r.PrintCheck(n)) << n;
    // 33 and 36 belong to the empty row 1, 41 to row 3 and 72 to row 10. 32 and 73 lie just
    // outside the rows.
    for (unsigned n : {33u, 36u, 41u, 72u, 32u, 73u})
        EXPECT_FALSE(r.PrintCheck(n)) << n;
    // A rate alone makes row 10 used, so its tax is printed although it is zero.
    r.SetValue(71, 10_zl);
    EXPECT_TRUE(r.PrintCheck(72));
    // The field table says the same of every position, as the report pages read it.
    for (unsigned n = 33; n <= 72; ++n)
        EXPECT_EQ(record::PrintCheck(r, n), r.PrintCheck(n)) << n;
    // Rows count from 1 to 10; the numbers on either side must answer false.
    EXPECT_FALSE(r.RowUsed(0));
    EXPECT_FALSE(r.RowUsed(11));
}

TEST_F(Ift1, ANewInformationOfAPersonAndOfACompany) {
    const int person = AddTaxpayer();
    TIft1 r;
    r.Load(0, person);
    // A person's name becomes one line made of surname, first name and birth date as
    // day-month-year.
    EXPECT_EQ(r.P8, QStringList{QStringLiteral("Kowalski Jan 17-05-1970")});
    // The kind of entity is not derived from the register, even for a person; it is left for the
    // user to tick.
    EXPECT_FALSE(r.P7_1 || r.P7_2);
    EXPECT_EQ(r.P75, QDate::currentDate());

    r.P73 = QStringLiteral("Anna");
    r.P74 = QStringLiteral("Nowak");
    r.P6 = QStringLiteral("US Kraków");
    // The next new record can only take the office and the signatory from a stored one, so the
    // rest depends on this save.
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(StoredTekst(r.PitId, 73), QStringLiteral("Anna")); // kept in both places
    EXPECT_EQ(StoredTekst(r.PitId, 74), QStringLiteral("Nowak"));
    TIft1 next;
    next.Load(0, person);
    EXPECT_EQ(next.P6, QStringLiteral("US Kraków"));
    EXPECT_EQ(next.P73, QStringLiteral("Anna"));
    EXPECT_EQ(next.P74, QStringLiteral("Nowak"));

    const int company = AddCompany(QStringLiteral("Alfa Sp. z o.o.\r\nOddział w Gdańsku"));
    // Loaded into the object that has just held the person, to show that no surname stays behind.
    // The line break in the register splits the name into two entries of P8.
    next.Load(0, company);
    EXPECT_EQ(next.P8, (QStringList{QStringLiteral("Alfa Sp. z o.o."), QStringLiteral("Oddział w Gdańsku")}));
    EXPECT_TRUE(next.Nazwisko.isEmpty());
    EXPECT_EQ(next.Caption(), QStringLiteral("IFT-1/IFT-1R - Alfa Sp. z o.o."));
    // The caption uses the first line of P8, so an empty list must leave just the form's name and
    // not be indexed.
    next.P8.clear();
    EXPECT_EQ(next.Caption(), QStringLiteral("IFT-1/IFT-1R - "));
}

TEST(Ift1Validate, EveryMissingPositionInOrder) {
    TIft1 r;
    r.P1 = QStringLiteral("526-000-12-47");
    // A list with one blank line still counts as no name, which gives the line for position 8.
    r.P8 = QStringList{QStringLiteral("  ")};
    // The whole text is compared, so order, wording and the double space after position 1 all
    // count. Positions 19 to 25 are demanded even though neither kind of entity is ticked.
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n"
                                          "Pozycja 6 - urząd skarbowy nie podany\n"
                                          "Pozycja 7 - rodzaj podmiotu nie podany\n"
                                          "Pozycja 8 - nazwa podmiotu nie podana\n"
                                          "Pozycja 9 - kraj nie podany\n"
                                          "Pozycja 10 - województwo nie podane\n"
                                          "Pozycja 11 - powiat nie podany\n"
                                          "Pozycja 12 - gmina nie podana\n"
                                          "Pozycja 13 - ulica nie podana\n"
                                          "Pozycja 14 - nr domu nie podany\n"
                                          "Pozycja 16 - miejscowość nie podana\n"
                                          "Pozycja 17 - kod pocztowy nie podany\n"
                                          "Pozycja 19 - nazwisko nie podane\n"
                                          "Pozycja 20 - imię nie podane\n"
                                          "Pozycja 21 - imię nie podane\n"
                                          "Pozycja 22 - imię nie podane\n"
                                          "Pozycja 23 - data urodzenia nie podana\n"
                                          "Pozycja 24 - miejsce urodzenia nie podane\n"
                                          "Pozycja 25 - numer identyfikacyjny nie podany\n"
                                          "Pozycja 27 - kraj nie podany\n"
                                          "Pozycja 28 - miejscowość nie podana\n"
                                          "Pozycja 29 - kod pocztowy nie podany\n"
                                          "Pozycja 30 - ulica nie podana\n"
                                          "Pozycja 31 - nr domu nie podany\n"
                                          "Pozycja 73 - imię nie podane\n"
                                          "Pozycja 74 - nazwisko nie podane\n"
                                          "Pozycja 75 - data wypełnienia nie podana\n"));
}

} // namespace
