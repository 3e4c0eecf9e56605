// The PIT-4 records of editions 15, 16 and 17: the field tables and their round trip, the
// sums (floored at 0), SetValue's rules per edition (edition 17 cuts to whole zloty after
// testing equality on the amount as entered), the print rules and warnings, every
// verification message, the caption and the prefill of a new declaration from the previous
// month and the register.

#include "Pit5Testing.h"

using namespace currency_literals;

namespace {

// Each test of this suite runs once for every record type in Pit4Editions. The base class depends
// on the template parameter, so inherited members have to be reached through this->.
template <class R> class Pit4EditionTest : public Pit5Test {};
TYPED_TEST_SUITE(Pit4EditionTest, Pit4Editions);

// Edition 16 is neither of the two. It follows edition 15 in how amounts are stored and printed,
// but edition 17 in the wording of its warnings, so a test has to pick the right constant for what
// it checks.
template <class R> constexpr bool IsEdition17 = EditionNumber<R>() >= 17;
template <class R> constexpr bool IsEdition15 = std::is_same_v<R, TPit4>;

TYPED_TEST(Pit4EditionTest, TheTableIsConsistentAndEveryStoredMemberRoundTrips) {
    ExpectFieldTableConsistent<TypeParam>(
        {"P1",  "P6",  "P7_1", "P7_2", "P8",  "P9",  "P10", "P11", "P12", "P13",      "P14",  "P15",
         "P16", "P17", "P18",  "P19",  "P43", "P53", "P54", "P55", "P56", "Nazwisko", "Imie", "DataUr"});
    const int client = this->AddTaxpayer();
    ExpectRoundTripOf<TypeParam>(client, 2006, 3);
}

TYPED_TEST(Pit4EditionTest, SumsAreFlooredAtZero) {
    // The amounts are all whole zloty, so edition 17's cut changes nothing and one set of expected
    // values serves every edition.
    struct Case {
        std::initializer_list<std::pair<unsigned, Currency>> entered;
        Currency p43, p51, p53;
    };
    // In the first case 44 is taken off 43, and 100 - 300 is floored to 0 in 51. In the second, 43
    // is 1000 + 5, then 45 and 46 add and 47 is taken off: 1005 + 10 + 200 - 100 = 1115, with the
    // 50 in position 50 and the two 25s in 48 and 49 cancelling out; 53 is 1115 - 15. In the
    // third, 80 - 100 is floored in 53 only, and 51 keeps its 80.
    const Case cases[] = {
        {{{21, 100_zl}, {44, 300_zl}}, 100_zl, 0_zl, 0_zl},
        {{{21, 1000_zl},
          {42, 5_zl},
          {45, 10_zl},
          {46, 200_zl},
          {50, 50_zl},
          {47, 100_zl},
          {48, 25_zl},
          {49, 25_zl},
          {52, 15_zl}},
         1005_zl,
         1115_zl,
         1100_zl},
        {{{24, 80_zl}, {52, 100_zl}}, 80_zl, 80_zl, 0_zl},
    };
    for (const Case& c : cases) {
        TypeParam r;
        for (const auto& [pole, x] : c.entered)
            r.SetValue(pole, x);
        EXPECT_EQ(r.GetValue(43), c.p43);
        EXPECT_EQ(r.GetValue(51), c.p51);
        EXPECT_EQ(r.GetValue(53), c.p53);
    }
}

// Each case on a record whose row 8 advances (42) were put in without recomputing, so that
// 43 shows whether the entry recomputed.
TYPED_TEST(Pit4EditionTest, SetValueTakesEachKindOfPositionByItsEditionsRule) {
    // held is what the slot contains before the entry and entered is what SetValue receives, so a
    // row can describe an unchanged amount as well as a new one.
    struct Case {
        unsigned pole;
        Currency held, entered;
        Currency stored15, stored17; // edition 16 stores as 15
        bool recalcs;
        bool warns17; // editions 15 and 16 never warn
    };
    // The case of 100.5 over a held 100 fixes the order of steps in edition 17. The amounts
    // differ, so the record recomputes, and only then is the entry cut back to 100. Cutting first
    // would make it look unchanged and leave 43 at 0. The 0.99 in 52 works the same way: it is
    // stored as 0 and still recomputes.
    const Case cases[] = {
        {19, 0_zl, 3_zl, 3_zl, 3_zl, false, false},            // a count
        {19, 0_zl, -1_zl, 0_zl, 0_zl, false, false},           // a negative count
        {20, 0_zl, -100_zl, -100_zl, -100_zl, false, false},   // payments, negatives too
        {21, 0_zl, -1_zl, 0_zl, 0_zl, false, false},           // negative advances
        {21, 0_zl, 123.99_zl, 123.99_zl, 123_zl, true, false}, // advances
        {21, 100_zl, 100.5_zl, 100.5_zl, 100_zl, true, false}, // equality tested before the cut
        {21, 100_zl, 100_zl, 100_zl, 100_zl, false, false},    // unchanged
        {44, 0_zl, 7.5_zl, 7.5_zl, 7_zl, true, false},
        {47, 0_zl, 10.55_zl, 10.55_zl, 10.55_zl, true, false}, // the previous year's settlement
        {52, 0_zl, 0.99_zl, 0.99_zl, 0_zl, true, false},
        {43, 0_zl, 5_zl, 0_zl, 0_zl, false, true},
        {51, 0_zl, 5_zl, 0_zl, 0_zl, false, true},
        {53, 0_zl, 5_zl, 0_zl, 0_zl, false, true},
    };
    for (const Case& c : cases) {
        TypeParam r;
        // Writing through Slot skips SetValue and its recalculation. That leaves 43 at 0 beside a
        // 42 of 7, a state which only a recalculation started by the entry can end.
        r.Slot(c.pole) = c.held;
        r.Slot(42) = 7_zl;
        // Cleared for each case, so that the message count below belongs to this one entry.
        this->Shown().Clear();
        r.SetValue(c.pole, c.entered);
        const Currency expected = IsEdition17<TypeParam> ? c.stored17 : c.stored15;
        EXPECT_EQ(r.Slot(c.pole), expected) << c.pole << " " << c.entered.ToString();
        // For 43 and 53 the check above already settles it: a recalculation would have put 7 there
        // instead of the expected 0.
        if (c.pole != 43 && c.pole != 53) {
            EXPECT_EQ(!r.Slot(43).IsZero(), c.recalcs) << c.pole << " " << c.entered.ToString();
        }
        const bool warns = IsEdition17<TypeParam> && c.warns17;
        // An assertion that stops the test, because the text of the last message is read next and
        // there has to be one.
        ASSERT_EQ(this->Shown().Messages().size(), warns ? 1u : 0u) << c.pole;
        if (warns) {
            EXPECT_EQ(this->Shown().LastText(),
                      QStringLiteral("Procedura: SetField - pole: %1 nieokreślone.").arg(c.pole));
        }
    }
    // One number on either side of the amounts. Editions 15 and 16 ignore it silently, and edition
    // 17 reports it.
    for (unsigned outside : {18u, 60u}) {
        TypeParam r;
        this->Shown().Clear();
        r.SetValue(outside, 5_zl);
        EXPECT_EQ(this->Shown().Messages().size(), IsEdition17<TypeParam> ? 1u : 0u) << outside;
    }
}

TYPED_TEST(Pit4EditionTest, PrintRulesAndTheWarningsForPositionsItDoesNotHold) {
    TypeParam r;
    // On an empty record 51 and 53 print even at zero, whereas 43 does so only in edition 17 and
    // 44 in no edition.
    EXPECT_TRUE(r.PrintCheck(51));
    EXPECT_TRUE(r.PrintCheck(53));
    EXPECT_EQ(r.PrintCheck(43), IsEdition17<TypeParam>);
    EXPECT_FALSE(r.PrintCheck(44));
    // One filled position makes the row's payments and advances print, even though 24 is still
    // zero. The missing count in 22 is printed only by edition 17.
    r.SetValue(23, 1000_zl); // row 2: payments only
    EXPECT_EQ(r.PrintCheck(22), IsEdition17<TypeParam>);
    EXPECT_TRUE(r.PrintCheck(23));
    EXPECT_TRUE(r.PrintCheck(24));
    EXPECT_FALSE(r.PrintCheck(19));
    // The count alone is enough to bring in the payments of row 1, which are still zero.
    r.SetValue(19, 2_zl);
    EXPECT_TRUE(r.PrintCheck(19));
    EXPECT_TRUE(r.PrintCheck(20));
    EXPECT_TRUE(this->Shown().Messages().empty());

    // The two calls must stay in this order, since the messages are checked by index. 54 is a list
    // of texts in the record, so it has no amount to read.
    EXPECT_FALSE(r.PrintCheck(18));
    EXPECT_EQ(r.GetValue(54), 0_zl);
    ASSERT_EQ(this->Shown().Messages().size(), 2u);
    if (IsEdition15<TypeParam>) {
        EXPECT_EQ(this->Shown().Messages()[0].text, QStringLiteral("Pit-4 Druk. Błędny numer pola 18"));
        EXPECT_EQ(this->Shown().Messages()[1].text, QStringLiteral("Brak pola: 54"));
    } else {
        EXPECT_EQ(this->Shown().Messages()[0].text,
                  QStringLiteral("Procedura: GetDruk - pole: 18 nieokreślone."));
        EXPECT_EQ(this->Shown().Messages()[1].text,
                  QStringLiteral("Procedura: GetPole - pole: 54 nieokreślone."));
    }
}

TYPED_TEST(Pit4EditionTest, EveryVerificationMessage) {
    TypeParam r;
    // A tax number of nothing but separators and spaces, as an empty input mask would leave it, is
    // reported as missing and not as invalid.
    r.P1 = QStringLiteral("  -   -  -  ");
    r.SetValue(20, 500_zl); // row 1: payments without a count
    // The row's missing payments are reported under 25, the number of its first position.
    r.SetValue(25, 2_zl);   // row 3: advances without payments
    r.SetValue(27, 50_zl);
    r.SetValue(28, 0.5_zl); // row 4: a count below 1
    r.SetValue(29, 10_zl);
    // Messages come in ascending order of position. Position 15 has none although it is empty, and
    // rows without any entry are not reported.
    EXPECT_EQ(Verified(r), Line(1, "brak NIP płatnika") + Line(6, "brak nazwy urzędu") +
                               Line(7, "rodzaj płatnika nie podany") + Line(8, "nazwa płatnika nie podana") +
                               Line(9, "kraj nie podany") + Line(10, "województwo nie podane") +
                               Line(11, "powiat nie podany") + Line(12, "gmina nie podana") +
                               Line(13, "ulica nie podana") + Line(14, "nr domu nie podany") +
                               Line(16, "miejscowość nie podana") + Line(17, "kod pocztowy nie podany") +
                               Line(19, "liczba podatników nie podana") + Line(25, "suma wypłat nie podana") +
                               Line(28, "liczba podatników nie podana") + Line(55, "imię nie podane") +
                               Line(56, "nazwisko nie podane"));

    TypeParam full;
    // The weights 6, 5, 7, 2, 3, 4, 5, 6, 7 applied to 526000124 give 127, and 127 mod 11 is 6.
    // The number must therefore end in 6, as it does in the second attempt below.
    full.P1 = QStringLiteral("526-000-12-47"); // a wrong check digit
    full.P6 = QStringLiteral("US Gdańsk");
    // One ticked box is enough to satisfy position 7.
    full.SetRodzajPlatnika(1, true);
    full.P8 = {QStringLiteral("Alfa")};
    for (QString* text : {&full.P9, &full.P10, &full.P11, &full.P12, &full.P13, &full.P14, &full.P16,
                          &full.P17, &full.P55, &full.P56})
        *text = QStringLiteral("x");
    EXPECT_EQ(Verified(full), Line(1, "nieprawidłowy NIP płatnika"));
    full.P1 = QStringLiteral("526-000-12-46");
    EXPECT_EQ(Verified(full), QStringLiteral("W formularzu nie znaleziono błędów"));
}

TYPED_TEST(Pit4EditionTest, TheBoxesOfPosition7ExcludeEachOther) {
    TypeParam r;
    r.SetRodzajPlatnika(1, true);
    r.SetRodzajPlatnika(2, true);
    EXPECT_FALSE(r.P7_1);
    EXPECT_TRUE(r.P7_2);
    // Box 2 is cleared first, so that the next call can show that a number other than 1 or 2 ticks
    // neither box.
    r.SetRodzajPlatnika(2, false);
    r.SetRodzajPlatnika(3, true);
    EXPECT_FALSE(r.P7_1 || r.P7_2);
}

// Editions 15 and 16 put the month and year in brackets, while edition 17 puts its own number
// there and leaves out the period. Only the first line of P8 is used, with its outer spaces
// trimmed; an empty P8 leaves nothing after the dash.
TEST(Pit4Caption, PeriodOrEditionAndTheFirstNameLine) {
    TPit4 r15;
    r15.Rok = 2004;
    r15.Mies = 3;
    EXPECT_EQ(r15.Caption(), QStringLiteral("PIT-4 (3/2004) - "));
    r15.P8 = {QStringLiteral("  ABC "), QStringLiteral("XYZ")};
    EXPECT_EQ(r15.Caption(), QStringLiteral("PIT-4 (3/2004) - ABC"));
    TPit4_16 r16;
    r16.Rok = 2005;
    r16.Mies = 11;
    r16.P8 = {QStringLiteral("ABC")};
    EXPECT_EQ(r16.Caption(), QStringLiteral("PIT-4 (11/2005) - ABC"));
    TPit4_17 r17;
    r17.Rok = 2006;
    r17.Mies = 3;
    r17.P8 = {QStringLiteral("ABC"), QStringLiteral("XYZ")};
    EXPECT_EQ(r17.Caption(), QStringLiteral("PIT-4 (17) - ABC"));
}

class Pit4LoadTest : public Pit5Test {
protected:
    // Load takes the company flag (1 for a company, 0 for a person), the client, the year and the
    // month. There is no identifier: a declaration already stored for that client and period is
    // found by these values, and otherwise a new one is prepared with PitId 0.
    static TPit4_17 Loaded(int firma, int client, int rok, int mies) {
        TPit4_17 r;
        r.Load(firma, client, rok, mies);
        return r;
    }
};

TEST_F(Pit4LoadTest, ANewDeclarationOfAClientWithoutAnyTakesTheKindOfPayerFromTheRegister) {
    const TPit4_17 company = Loaded(1, AddCompany(), 2006, 3);
    EXPECT_TRUE(company.P7_1);
    EXPECT_FALSE(company.P7_2);
    EXPECT_EQ(company.P8, QStringList{QStringLiteral("Alfa Sp. z o.o.")});
    EXPECT_EQ(company.P1, QStringLiteral("123-456-32-18"));
    EXPECT_EQ(company.P16, QStringLiteral("Gdańsk"));
    // The office and the signatory are not filled from the register, so a client's first
    // declaration leaves them empty.
    EXPECT_TRUE(company.P6.isEmpty() && company.P55.isEmpty() && company.P56.isEmpty());
    EXPECT_EQ(company.PitId, 0);

    const TPit4_17 person = Loaded(0, AddTaxpayer(), 2006, 3);
    EXPECT_FALSE(person.P7_1);
    EXPECT_TRUE(person.P7_2);
    // A person's name line is put together from surname, first name and date of birth, while a
    // company's is its registered name alone.
    EXPECT_EQ(person.P8, QStringList{QStringLiteral("Kowalski Jan 17-05-1970")});
    EXPECT_TRUE(Shown().Messages().empty());
}

TEST_F(Pit4LoadTest, JanuaryTakesTheOfficeNameSignatoryAndBoxesFromDecemberAndTheCompanyNameFromTheRegister) {
    const int client = AddCompany(QStringLiteral("Nowa Nazwa"));
    TPit4_17 december = Loaded(1, client, 2005, 12);
    december.P6 = QStringLiteral("US Sopot");
    december.P8 = {QStringLiteral("Stara Nazwa")};
    december.P55 = QStringLiteral("Anna");
    december.P56 = QStringLiteral("Nowak");
    december.SetRodzajPlatnika(2, true); // differs from what a company would be given
    // Entered only so that the January check has an amount which could wrongly be carried over.
    december.SetValue(21, 100_zl);
    december.Save();

    const TPit4_17 january = Loaded(1, client, 2006, 1);
    EXPECT_EQ(january.PitId, 0);
    EXPECT_EQ(january.P6, QStringLiteral("US Sopot"));
    EXPECT_EQ(january.P55, QStringLiteral("Anna"));
    EXPECT_EQ(january.P56, QStringLiteral("Nowak"));
    EXPECT_TRUE(january.P7_2);
    // For a company the registered name replaces the carried one, so a change of name shows up in
    // the next new declaration.
    EXPECT_EQ(january.P8, QStringList{QStringLiteral("Nowa Nazwa")});
    EXPECT_EQ(january.GetValue(21), 0_zl); // no amount is carried

    // A month without a previous one: nothing carried, no box set.
    const TPit4_17 march = Loaded(1, client, 2006, 3);
    EXPECT_TRUE(march.P6.isEmpty());
    // The register decides the box only while the client has no declaration at all. December's
    // exists here, so both stay off, and the January record was never saved and can't serve as the
    // previous month.
    EXPECT_FALSE(march.P7_1 || march.P7_2);
}

TEST_F(Pit4LoadTest, APersonKeepsTheNameCarriedFromThePreviousMonth) {
    const int client = AddTaxpayer();
    TPit4 february;
    february.Load(0, client, 2004, 2);
    // Differs from the line built from the register, so the March check can tell which of the two
    // was used. Unlike a company's, a person's carried name is kept, while Nazwisko still comes
    // from the register.
    february.P8 = {QStringLiteral("Zakład Jana Kowalskiego")};
    february.Save();
    TPit4 march;
    march.Load(0, client, 2004, 3);
    EXPECT_EQ(march.P8, QStringList{QStringLiteral("Zakład Jana Kowalskiego")});
    EXPECT_EQ(march.Nazwisko, QStringLiteral("Kowalski"));
}

TEST_F(Pit4LoadTest, AStoredDeclarationIsReadAndRecomputed) {
    const int client = AddCompany();
    TPit4_16 r;
    r.Load(1, client, 2005, 6);
    r.SetValue(21, 300_zl);
    r.SetValue(52, 20_zl);
    r.P54 = {QStringLiteral("pierwsza"), QStringLiteral("druga")};
    r.Save();
    const int id = r.PitId;
    r.Save(); // the second save edits the same row
    EXPECT_EQ(r.PitId, id);

    TPit4_16 read;
    // Finds the saved row by client and period. The sums are computed on loading: 43 is 300, and
    // 53 is 300 - 20 = 280.
    read.Load(1, client, 2005, 6);
    EXPECT_EQ(read.PitId, id);
    EXPECT_EQ(read.GetValue(43), 300_zl);
    EXPECT_EQ(read.GetValue(53), 280_zl);
    EXPECT_EQ(read.P54, r.P54);
    EXPECT_TRUE(read.P7_1);
    OpenPity(id);
    // The amount due in the row is position 53, so it has to agree with the recomputed value
    // above.
    EXPECT_EQ(DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency(), 280_zl);
    EXPECT_EQ(DM->Pity.FieldByName(u"WERSJA").AsString(), QStringLiteral("16"));
    EXPECT_EQ(DM->Pity.FieldByName(u"FIRMA").AsString(), QStringLiteral("T"));
    ClosePity();
    // Only the entered positions are stored; 43, 51 and 53 are left out because every load derives
    // them.
    EXPECT_EQ(StoredAmounts(id), (QSet<int>{21, 52}));
}

TEST_F(Pit4LoadTest, AClientMissingFromTheRegisterEndsTheLoadAndSavesNothing) {
    TPit4 r;
    r.Load(0, 999999, 2004, 5);
    EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Brak podatnika o identyfikatorze 999999.")});
    EXPECT_TRUE(r.P8.isEmpty()); // the name is not made up for a person who is not there
    // The box follows the company flag passed to Load, so it is set even though the register has
    // no such person.
    EXPECT_TRUE(r.P7_2);
    // Save refuses a record whose client is missing and leaves PitId at 0. Its warning adds to the
    // one from the load, which is why two are counted below.
    r.Save();
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(Warnings().size(), 2);
}

} // namespace
