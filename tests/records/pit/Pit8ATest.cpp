// The PIT-8A record: the field table and its round trip, the tax of each row (the base in
// whole zloty, the tax in tens of grosze) and the typed-over rule as a sequence of entries
// on one record, the rates, the remuneration and the sums, the print rules and warnings,
// every verification message, and the new and stored declaration.

#include "Pit5Testing.h"
#include "records/pit/TPit8A.h"

using namespace currency_literals;

namespace {

class Pit8ATest : public Pit5Test {};

TEST_F(Pit8ATest, TheTableIsConsistentAndEveryStoredMemberRoundTrips) {
    ExpectFieldTableConsistent<TPit8A>({"P1",  "P6",  "P7_1", "P7_2", "P8",  "P9",  "P10",
                                        "P11", "P12", "P13",  "P14",  "P15", "P16", "P17",
                                        "P18", "P54", "P55",  "P19",  "P28", "P53"});
    const int client = AddTaxpayer();
    ExpectRoundTripOf<TPit8A>(client, 2006, 2);
}

// One record, entry after entry: each step's entry and what the record then holds.
TEST_F(Pit8ATest, ATaxFollowsItsBaseAndRateOnlyWhileItHoldsTheComputedTax) {
    struct Step {
        unsigned pole;
        Currency entered;
        std::initializer_list<std::pair<unsigned, Currency>> then;
    };
    const Step steps[] = {
        {19, 1000.4_zl, {{19, 1000_zl}, {20, 100_zl}, {51, 100_zl}, {53, 100_zl}}},
        {20, 150_zl, {{20, 150_zl}, {51, 150_zl}}},       // typed over
        {19, 2000.6_zl, {{19, 2000.6_zl}, {20, 150_zl}}}, // the base as entered, the tax stays
        {20, 200.1_zl, {{20, 200.1_zl}}},                 // the computed tax again
        {19, 3000.5_zl, {{19, 3001_zl}, {20, 300.1_zl}}}, // so it follows again
        {23, 5000_zl, {{24, 1000_zl}, {51, 1300.1_zl}}},  // row 3 at 20 %, row 1 untouched
        {28, 15_zl, {{28, 15_zl}, {29, 0_zl}}},
        {27, 1000_zl, {{27, 1000_zl}, {29, 150_zl}}},
        {28, 99.5_zl, {{28, 15_zl}, {29, 150_zl}}}, // a rate above 99 is refused
        {28, 20_zl, {{28, 20_zl}, {29, 200_zl}}},
        {29, 123.456_zl, {{29, 123.5_zl}}},         // a tax in tens of grosze
        {28, 30_zl, {{28, 30_zl}, {29, 123.5_zl}}}, // a rate of a typed-over row
        {48, 1000_zl, {{48, 1000_zl}, {50, 0_zl}}},
        {49, 8.5_zl, {{49, 8.5_zl}, {50, 85_zl}}}, // the rate of row 13 keeps its decimals too
        {39, 1000_zl, {}},
        {40, 8.5_zl, {{40, 8.5_zl}, {41, 85_zl}}}, // rates to two decimals
        {40, 0.125_zl, {{40, 0.13_zl}, {41, 1.3_zl}}},
        {40, 99_zl, {{40, 99_zl}, {41, 990_zl}}},
        {52, 10.004_zl, {{52, 10_zl}, {51, 2498.6_zl}, {53, 2488.6_zl}}}, // to the grosz
        {19, -5_zl, {{19, 3001_zl}}},
    };
    TPit8A r;
    for (const Step& step : steps) {
        r.SetValue(step.pole, step.entered);
        for (const auto& [pole, amount] : step.then)
            EXPECT_EQ(r.GetValue(pole), amount)
                << "after " << step.pole << " := " << step.entered.ToString() << ", position " << pole;
    }
    r.SetValue(52, 5000_zl);
    EXPECT_EQ(r.GetValue(53), 0_zl);
    EXPECT_TRUE(Shown().Messages().empty());
}

TEST_F(Pit8ATest, ComputedAndOutsidePositionsAreIgnoredSilentlyAndLoadingDefersTheSums) {
    TPit8A r;
    for (unsigned pole : {18u, 51u, 53u, 60u})
        r.SetValue(pole, 5_zl);
    EXPECT_EQ(r.GetValue(51), 0_zl);
    EXPECT_EQ(r.GetValue(53), 0_zl);
    EXPECT_TRUE(Shown().Messages().empty());

    r.BeginLoad();
    r.SetValue(21, 500_zl);
    r.EndLoad();
    EXPECT_EQ(r.GetValue(22), 50_zl); // the row follows
    EXPECT_EQ(r.GetValue(51), 0_zl);  // the sums wait for Recalc
    r.Recalc();
    EXPECT_EQ(r.GetValue(53), 50_zl);
    EXPECT_EQ(TPit8A::TaxOf(1000.5_zl, 19_zl), 190.2_zl); // 1,001 x 19 % = 190.19
}

TEST_F(Pit8ATest, PrintRulesAndTheWarningsForPositionsItDoesNotHold) {
    TPit8A r;
    EXPECT_TRUE(r.PrintCheck(51));
    EXPECT_TRUE(r.PrintCheck(53));
    EXPECT_FALSE(r.PrintCheck(19));
    EXPECT_FALSE(r.PrintCheck(52));
    r.SetValue(31, 5_zl); // only the rate of row 6
    for (unsigned pole : {30u, 31u, 32u})
        EXPECT_TRUE(r.PrintCheck(pole)) << pole;
    r.SetValue(43, 1_zl); // only the tax of row 10
    EXPECT_TRUE(r.PrintCheck(42));
    EXPECT_FALSE(r.PrintCheck(44));
    EXPECT_TRUE(Shown().Messages().empty());
    EXPECT_FALSE(r.PrintCheck(18));
    EXPECT_EQ(r.GetValue(54), 0_zl);
    EXPECT_EQ(Warnings(), (QStringList{QStringLiteral("Brak pola 18"), QStringLiteral("Brak pola 54")}));
}

TEST_F(Pit8ATest, EveryVerificationMessage) {
    TPit8A r;
    r.P1 = QStringLiteral("526-000-12-47");
    r.P8 = {QStringLiteral("  ")};
    r.SetValue(20, 100_zl); // a tax without its base
    r.SetValue(50, 1_zl);
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n") +
                               Line(6, "urząd skarbowy nie podany") + Line(7, "rodzaj płatnika nie podany") +
                               Line(8, "nazwa/nazwisko, imię, ... nie podane") + Line(9, "kraj nie podany") +
                               Line(10, "województwo nie podane") + Line(11, "powiat nie podany") +
                               Line(12, "gmina nie podana") + Line(13, "ulica nie podana") +
                               Line(14, "nr domu nie podany") + Line(16, "miejscowość nie podana") +
                               Line(17, "kod pocztowy nie podany") +
                               Line(19, "podstawa obliczenia podatku nie podana") +
                               Line(48, "podstawa obliczenia podatku nie podana") +
                               Line(54, "imię nie podane") + Line(55, "nazwisko nie podane"));
    EXPECT_EQ(MsgPodstawaNiePodana(19),
              (FindingLine{19, Line(19, "podstawa obliczenia podatku nie podana")}));

    TPit8A full;
    full.P6 = QStringLiteral("US");
    full.SetRodzajPlatnika(2, true);
    full.P8 = {QStringLiteral("Kowalski Jan")};
    for (QString* text : {&full.P9, &full.P10, &full.P11, &full.P12, &full.P13, &full.P14, &full.P16,
                          &full.P17, &full.P54, &full.P55})
        *text = QStringLiteral("x");
    EXPECT_EQ(Verified(full), Line(1, "NIP nie podany"));
    full.P1 = QStringLiteral("5260001246");
    EXPECT_EQ(Verified(full), QStringLiteral("W formularzu nie znaleziono błędów"));
}

TEST_F(Pit8ATest, ANewDeclarationTakesThePayerFromTheRegisterAndTheSignatoryFromTheLatestOne) {
    const int person = AddTaxpayer();
    TPit8A first;
    first.Load(0, person, 2006, 3);
    EXPECT_FALSE(first.Firma);
    EXPECT_EQ(first.P8, QStringList{QStringLiteral("Kowalski Jan 17-05-1970")});
    EXPECT_EQ(first.Caption(), QStringLiteral("PIT-8A (3/2006) - Kowalski Jan 17-05-1970"));
    EXPECT_FALSE(first.P7_1 || first.P7_2);
    first.P6 = QStringLiteral("US Kraków");
    first.P54 = QStringLiteral("Anna");
    first.P55 = QStringLiteral("Nowak");
    first.SetRodzajPlatnika(2, true);
    first.SetValue(19, 1000_zl);
    first.Save();

    TPit8A second;
    second.Load(0, person, 2006, 4);
    EXPECT_EQ(second.P6, QStringLiteral("US Kraków"));
    EXPECT_EQ(second.P54, QStringLiteral("Anna"));
    EXPECT_EQ(second.P55, QStringLiteral("Nowak"));
    EXPECT_FALSE(second.P7_2);
    EXPECT_EQ(second.GetValue(19), 0_zl);

    TPit8A stored;
    stored.Load(first.PitId, person, 1900, 4); // 1900 is not taken
    EXPECT_EQ(stored.Rok, 0);
    EXPECT_TRUE(stored.P7_2);
    EXPECT_EQ(stored.GetValue(20), 100_zl);
    EXPECT_EQ(stored.GetValue(53), 100_zl);
    stored.Rok = 2007;
    stored.Save(); // the period written on insert stays
    OpenPity(first.PitId);
    EXPECT_EQ(DM->Pity.FieldByName(u"ROK").AsInteger(), 2006);
    EXPECT_EQ(DM->Pity.FieldByName(u"WERSJA").AsString(), QStringLiteral("11"));
    EXPECT_EQ(DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency(), 100_zl);
    ClosePity();

    TPit8A company;
    company.Load(0, AddCompany(), 2006, 3);
    EXPECT_TRUE(company.Firma);
    EXPECT_EQ(company.P8, QStringList{QStringLiteral("Alfa Sp. z o.o.")});
    EXPECT_EQ(company.Caption(), QStringLiteral("PIT-8A (3/2006) - Alfa Sp. z o.o."));
}

TEST_F(Pit8ATest, AClientInNeitherRegisterGivesTheWarningAndTheLoadGoesOn) {
    TPit8A r;
    r.Load(0, 999999, 2006, 3);
    EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Brak podatnika o identyfikatorze 999999.")});
    EXPECT_TRUE(r.P8.isEmpty());
    EXPECT_EQ(r.Caption(), QStringLiteral("PIT-8A (3/2006) - "));
    r.Save();
    EXPECT_EQ(r.PitId, 0);
}

} // namespace
