// The PCC-2 declaration: its table and round trip, a new declaration of a company and of a
// person, the amount to pay, the accessors' limits and the verification text.

#include "../vat/RegisterTesting.h"
#include "records/pcc/TPCC2.h"

using namespace currency_literals;

namespace {

// Checks the PCC-2 record, which takes two amounts, the tax in 29 and the remuneration in 30, and
// derives the amount to pay in 31. Tests that need the register or the collected messages use this
// fixture; the two suites on plain amounts and on the verification text work in memory without it.
// New declarations are loaded with id 0 and a client, completed, saved and loaded again under the
// id they received.
class Pcc2 : public RecordTest {};

TEST_F(Pcc2, TheTableNamesEveryMemberTheScreenAndPrintoutsReadAndRoundTrips) {
    ExpectFieldTableConsistent<TPCC2>({"P1", "P4", "P5", "P6", "P7_1", "P7_2", "P8", "P9", "P10", "P11",
                                       "P19", "P20", "P28", "P29", "P30", "P31", "P32", "P33", "P34"});
    const int client = AddCompany();
    ExpectRoundTrip<TPCC2>([&] {
        // The round trip builds its records through this function, as each must already name an
        // existing client and say that it is a company.
        TPCC2 r;
        r.PodatId = client;
        r.Firma = true;
        return r;
    });
}

TEST_F(Pcc2, ANewDeclarationOfACompanyTakesItsNamesAndLeavesTheRestToTheUser) {
    const int client = AddCompany(QStringLiteral("Kancelaria Notarialna Sp. p."));
    SetRegisterTexts(true, client,
                     {{"NAZWASKR", QStringLiteral("KN")}, {"REGON", QStringLiteral("123456785")}});
    TPCC2 r;
    r.Load(0, client);
    EXPECT_EQ(r.P8, QStringLiteral("Kancelaria Notarialna Sp. p."));
    EXPECT_EQ(r.P9, QStringLiteral("KN"));
    EXPECT_EQ(r.P10, QStringLiteral("123456785"));
    EXPECT_EQ(r.P34, QDate::currentDate());
    // Loading a company ticks neither payer box, unlike a new PCC-1, so position 7 is among those
    // reported as missing.
    EXPECT_FALSE(r.P7_1 || r.P7_2);
    EXPECT_EQ(r.GetValue(31), 0_zl);
    const QString found = Verified(r);
    // The text searched for goes on to the dash after the number, so one number cannot match the
    // start of a longer one. Position 25 may stay empty and must not be reported.
    for (int pole : {7, 20, 21, 22, 23, 24, 26, 27, 32, 33})
        EXPECT_TRUE(found.contains(QStringLiteral("Pozycja %1 - ").arg(pole))) << pole;
    EXPECT_FALSE(found.contains(QStringLiteral("Pozycja 25 - ")));
}

TEST_F(Pcc2, ANewDeclarationOfAPersonNamesTheParentsAndKeepsWhatWasSaved) {
    const int client = AddTaxpayer();
    SetRegisterTexts(false, client,
                     {{"IMIEOJCA", QStringLiteral("Adam")},
                      {"IMIEMATKI", QStringLiteral("Ewa")},
                      {"PESEL", QStringLiteral("70051712345")}});
    TPCC2 r;
    r.Load(0, client);
    EXPECT_EQ(r.P8, QStringLiteral("Kowalski Jan 17-05-1970"));
    EXPECT_EQ(r.P9, QStringLiteral("Adam, Ewa"));
    EXPECT_EQ(r.P10, QStringLiteral("70051712345"));

    // These are entries the register does not supply, so finding them in the second record proves
    // that they were saved. Position 31 comes back as 1000 - 0 = 1000.
    r.P32 = QStringLiteral("Jan");
    r.P5 = QDate(2006, 3, 31);
    r.SetValue(29, 1000_zl);
    ASSERT_TRUE(r.Save());
    TPCC2 back;
    back.Load(r.PitId, client);
    EXPECT_EQ(back.P9, QStringLiteral("Adam, Ewa"));
    EXPECT_EQ(back.P32, QStringLiteral("Jan"));
    EXPECT_EQ(back.P5, QDate(2006, 3, 31));
    EXPECT_EQ(back.GetValue(31), 1000_zl);
}

TEST(Pcc2Amounts, ToPayIsTheTaxLessTheRemunerationNotBelowZero) {
    struct Case {
        Currency Tax, Fee, ToPay;
    };
    // 1000 - 30 leaves 970, while 30 - 1000 would be -970 and is held as 0.
    for (const Case c :
         {Case{1000_zl, 30_zl, 970_zl}, Case{30_zl, 1000_zl, 0_zl}, Case{12.34_zl, 0.34_zl, 12_zl}}) {
        TPCC2 r;
        r.SetValue(29, c.Tax);
        r.SetValue(30, c.Fee);
        EXPECT_EQ(r.GetValue(31), c.ToPay);
    }
}

TEST_F(Pcc2, OnlyTheTaxAndTheRemunerationAreEnteredAndOtherNumbersWarnOnlyWhenRead) {
    TPCC2 r;
    r.SetValue(29, 100_zl);
    // The three refused entries differ: 31 is computed, -5 is negative and 28 is no amount. All
    // pass silently, and the negative one leaves the earlier 100 in place instead of resetting it,
    // so 31 is still 100 - 0.
    r.SetValue(31, 5_zl);
    r.SetValue(29, -5_zl);
    r.SetValue(28, 5_zl);
    EXPECT_EQ(r.GetValue(29), 100_zl);
    EXPECT_EQ(r.GetValue(31), 100_zl);
    EXPECT_TRUE(Shown().Messages().empty());
    // Only reading an unknown number warns, and the text has no blank after the colon, unlike the
    // one of PCC-1.
    EXPECT_EQ(r.GetValue(28), 0_zl);
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Brak pola:28"));
    // All three amounts are printed, including the remuneration, which was not entered and is 0.
    EXPECT_TRUE(r.PrintCheck(29) && r.PrintCheck(30) && r.PrintCheck(31));
}

TEST(Pcc2Validate, EveryMissingPositionInOrderAndTheCaption) {
    TPCC2 r;
    // The check digit for these nine digits is 127 mod 11 = 6, so the final 7 makes the NIP
    // invalid and position 1 is reported as wrong, not as missing.
    r.P1 = QStringLiteral("526-000-12-47");
    // Any text here keeps position 8 out of the findings, and the blanks around it test that the
    // caption is trimmed. P5, P9, P10 and P19 are empty as well but are not asked for.
    r.P8 = QStringLiteral("  ABC  ");
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1 - nieprawidłowy NIP\n"
                                          "Pozycja 6 - urząd skarbowy nie podany\n"
                                          "Pozycja 7 - rodzaj płatnika nie podany\n"
                                          "Pozycja 11 - województwo nie podane\n"
                                          "Pozycja 12 - powiat nie podany\n"
                                          "Pozycja 13 - gmina nie podana\n"
                                          "Pozycja 14 - ulica nie podana\n"
                                          "Pozycja 15 - nr domu nie podany\n"
                                          "Pozycja 17 - miejscowość nie podana\n"
                                          "Pozycja 18 - kod pocztowy nie podany\n"
                                          "Pozycja 20 - województwo nie podane\n"
                                          "Pozycja 21 - powiat nie podany\n"
                                          "Pozycja 22 - gmina nie podana\n"
                                          "Pozycja 23 - ulica nie podana\n"
                                          "Pozycja 24 - nr domu nie podany\n"
                                          "Pozycja 26 - miejscowość nie podana\n"
                                          "Pozycja 27 - kod pocztowy nie podany\n"
                                          "Pozycja 32 - imię nie podane\n"
                                          "Pozycja 33 - nazwisko nie podane\n"
                                          "Pozycja 34 - data wypełnienia deklaracji nie podana\n"));
    EXPECT_EQ(r.Caption(), QStringLiteral("PCC-2 - ABC"));
}

} // namespace
