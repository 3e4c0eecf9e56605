// The PIT-13 record: the field table and its round trip, the rows and totals (a loss of one
// row lowers no other), the base in whole zloty and the advance of 19 % to 0.10 zł, the cap
// of the part realised in this declaration, the print rules and warnings, the verification
// and the new and stored declaration.

#include "Pit5Testing.h"
#include "records/pit/TPit13.h"

using namespace currency_literals;

namespace {

class Pit13Test : public Pit5Test {
protected:
    // Applies the entries through SetValue in the order listed, so each passes the record's own
    // acceptance rules and recalculation, just as a clerk's entry would.
    static TPit13 WithRows(std::initializer_list<std::pair<unsigned, Currency>> entered) {
        TPit13 r;
        for (const auto& [pole, x] : entered)
            r.SetValue(pole, x);
        return r;
    }
};

TEST_F(Pit13Test, TheTableIsConsistentAndEveryStoredMemberRoundTrips) {
    ExpectFieldTableConsistent<TPit13>({"P1",  "P6",  "P7",  "P8",  "P9",       "P10",  "P11",   "P12",
                                        "P13", "P14", "P15", "P16", "P17",      "P18",  "P19",   "P37",
                                        "P38", "P43", "P20", "P42", "Nazwisko", "Imie", "DataUr"});
    const int client = AddTaxpayer();
    ExpectRoundTripOf<TPit13>(client, 2006, 2);
}

// 34 adds up the row incomes exactly, 35 rounds that to whole zloty and 36 takes 19 % of the
// rounded base, so the two roundings must keep this order. In the last case the rows give 0, 400
// and 200.5; 600.5 becomes 601, and 19 % of that is 114.19, shown as 114.2.
TEST_F(Pit13Test, TheBaseIsWholeZlotyAndTheAdvance19PercentInTensOfGrosze) {
    struct Case {
        std::initializer_list<std::pair<unsigned, Currency>> entered;
        Currency p34, p35, p36;
    };
    const Case cases[] = {
        {{{20, 1234.49_zl}}, 1234.49_zl, 1234_zl, 234.5_zl}, // 234.46
        {{{23, 1236_zl}}, 1236_zl, 1236_zl, 234.8_zl},       // 234.84
        {{{26, 10000_zl}}, 10000_zl, 10000_zl, 1900_zl},
        {{{29, 0.5_zl}}, 0.5_zl, 1_zl, 0.2_zl}, // halves up twice
        // A loss in row 1 lowers no other row.
        {{{20, 1000_zl}, {21, 1500_zl}, {23, 500_zl}, {24, 100_zl}, {26, 200.5_zl}},
         600.5_zl,
         601_zl,
         114.2_zl},
    };
    for (const Case& c : cases) {
        const TPit13 r = WithRows(c.entered);
        EXPECT_EQ(r.GetValue(34), c.p34);
        EXPECT_EQ(r.GetValue(35), c.p35);
        EXPECT_EQ(r.GetValue(36), c.p36);
        // With nothing entered in 41, the whole advance remains in 42.
        EXPECT_EQ(r.GetValue(42), c.p36);
    }
    // Shows why 34 can't be computed as 32 less 33: the totals keep the loss of row 1 (1700.5 -
    // 1600 = 100.5), while the floored row incomes add up to 600.5.
    const TPit13 r = WithRows({{20, 1000_zl}, {21, 1500_zl}, {23, 500_zl}, {24, 100_zl}, {26, 200.5_zl}});
    EXPECT_EQ(r.GetValue(22), 0_zl);
    EXPECT_EQ(r.GetValue(25), 400_zl);
    EXPECT_EQ(r.GetValue(32), 1700.5_zl);
    EXPECT_EQ(r.GetValue(33), 1600_zl);
}

TEST_F(Pit13Test, ThePartRealisedHereIsCappedAtTheAdvanceEachTimeItIsEntered) {
    TPit13 r = WithRows({{20, 10000_zl}});
    // The advance on 10,000 zł is 1,900 zł, so the entry is cut to that and nothing is left for
    // 42.
    r.SetValue(41, 2500_zl);
    EXPECT_EQ(r.GetValue(41), 1900_zl);
    EXPECT_EQ(r.GetValue(42), 0_zl);
    r.SetValue(41, 2500_zl); // differs from the capped amount: taken and capped again
    EXPECT_EQ(r.GetValue(41), 1900_zl);
    // Below the cap the entry is kept to the grosz, and 42 is a plain difference without rounding:
    // 1900 - 100.55 = 1799.45.
    r.SetValue(41, 100.55_zl);
    EXPECT_EQ(r.GetValue(42), 1799.45_zl);
    // 19 % of 500 is 95, which is less than the 100.55 still held in 41, so the recalculation has
    // to apply the cap as well as the entry itself.
    r.SetValue(20, 500_zl); // a smaller advance lowers it too
    EXPECT_EQ(r.GetValue(41), 95_zl);
    EXPECT_EQ(r.GetValue(42), 0_zl);
}

TEST_F(Pit13Test, SetValueTakesOnlyTheEnteredPositionsSilently) {
    TPit13 r = WithRows({{20, 100_zl}});
    // The refused entries are a negative amount, two calculated positions, a list and a number
    // beyond the form. Only the first pair is spelled out: it fixes the element type, and the bare
    // braces after it convert to it.
    for (const auto& [pole, x] : {std::pair{20u, -5_zl}, {22u, 5_zl}, {36u, 5_zl}, {37u, 5_zl}, {50u, 5_zl}})
        r.SetValue(pole, x);
    EXPECT_EQ(r.GetValue(20), 100_zl);
    EXPECT_EQ(r.GetValue(22), 100_zl);
    EXPECT_EQ(r.GetValue(36), 19_zl);
    EXPECT_EQ(r.GetValue(37), 0_zl); // the slot of a list reads 0 without a warning
    EXPECT_TRUE(Shown().Messages().empty());
}

TEST_F(Pit13Test, PrintRulesAndTheWarningsForPositionsItDoesNotHold) {
    // A cost alone, without any revenue, is enough to print all three positions of row 2, while
    // the rows with nothing entered stay blank.
    TPit13 r = WithRows({{24, 5_zl}, {40, 1_zl}});
    for (unsigned printed : {23u, 24u, 25u, 32u, 33u, 34u, 35u, 36u, 39u, 40u, 41u, 42u})
        EXPECT_TRUE(r.PrintCheck(printed)) << printed;
    for (unsigned blank : {20u, 21u, 22u, 26u, 29u, 31u})
        EXPECT_FALSE(r.PrintCheck(blank)) << blank;
    // Written straight into the slot, because SetValue ignores a calculated position.
    r.Slot(22) = 7_zl; // the income less costs alone never decides
    EXPECT_FALSE(r.PrintCheck(22));
    EXPECT_TRUE(Shown().Messages().empty());
    // Reading 37 is silent, but asking whether to print it warns. The expected list follows the
    // order of these two calls.
    EXPECT_FALSE(r.PrintCheck(37));
    EXPECT_EQ(r.GetValue(43), 0_zl);
    EXPECT_EQ(Warnings(), (QStringList{QStringLiteral("Brak pola 37"), QStringLiteral("Brak pola 43")}));
}

TEST_F(Pit13Test, VerificationLooksAtTheOfficeAndTheAddressOnly) {
    TPit13 r;
    // An office made only of spaces counts as missing.
    r.P6 = QStringLiteral("  ");
    EXPECT_EQ(Verified(r), Line(6, "urząd skarbowy - brak wpisu") + Line(10, "kraj nie podany") +
                               Line(11, "województwo nie podane") + Line(12, "powiat nie podany") +
                               Line(13, "gmina nie podana") + Line(14, "ulica nie podana") +
                               Line(15, "nr domu nie podany") + Line(17, "miejscowość nie podana") +
                               Line(18, "kod pocztowy nie podany"));
    // These nine texts are all that has to be filled. Position 16 may stay empty, and so may the
    // amounts, the name and the tax number, none of which is set here.
    for (QString* text : {&r.P6, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P17, &r.P18})
        *text = QStringLiteral("x");
    EXPECT_EQ(Verified(r), QStringLiteral("W formularzu nie znaleziono błędów"));
}

TEST_F(Pit13Test, ANewDeclarationAndAStoredOne) {
    const int client = AddTaxpayer();
    TPit13 first;
    // The first argument is the identifier of the declaration, and 0 asks for a new one. The PIT-4
    // records take the company flag in that place.
    first.Load(0, client, 2006, 4);
    EXPECT_EQ(first.P43, QDate::currentDate());
    EXPECT_TRUE(first.P6.isEmpty());
    EXPECT_EQ(first.Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(first.Caption(), QStringLiteral("PIT-13 (4/2006) - Kowalski Jan 17-05-1970"));
    first.P6 = QStringLiteral("US Kraków");
    // A fixed date in the past, so that the check after loading can tell the stored date from the
    // current one given to a new declaration.
    first.P43 = QDate(2006, 5, 2);
    first.SetValue(20, 10000_zl);
    first.SetValue(39, 50_zl);
    first.SetValue(41, 40_zl);
    first.P37 = {QStringLiteral("DEC/1"), QStringLiteral("DEC/2")};
    first.P38 = {QStringLiteral("01-03-2006"), QStringLiteral("02-03-2006")};
    first.Save();
    ASSERT_GT(first.PitId, 0);

    TPit13 stored;
    stored.Load(first.PitId, client, 1899, 13); // a year or month out of range is not taken
    // Rok and Mies aren't filled from the row either: they stay 0 although its MIES holds 4.
    EXPECT_EQ(stored.Rok, 0);
    EXPECT_EQ(stored.Mies, 0);
    EXPECT_EQ(stored.P43, QDate(2006, 5, 2));
    EXPECT_EQ(stored.P37, first.P37);
    EXPECT_EQ(stored.P38, first.P38);
    EXPECT_EQ(stored.GetValue(36), 1900_zl);
    // 42 is 36 less 41, 1900 - 40; the 50 zł in 39 does not lower it.
    EXPECT_EQ(stored.GetValue(42), 1860_zl);
    // Calculated positions are not stored, so the 36 and 42 checked above were computed again
    // during the load.
    EXPECT_EQ(StoredAmounts(first.PitId), (QSet<int>{20, 39, 41}));
    OpenPity(first.PitId);
    EXPECT_EQ(DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency(), 1860_zl);
    EXPECT_EQ(DM->Pity.FieldByName(u"WERSJA").AsString(), QStringLiteral("10"));
    EXPECT_EQ(DM->Pity.FieldByName(u"FIRMA").AsString(), QStringLiteral("N"));
    EXPECT_EQ(DM->Pity.FieldByName(u"MIES").AsInteger(), 4);
    ClosePity();

    TPit13 next;
    // May has no declaration, yet the office arrives from April: the search is not limited to the
    // month just before. The amounts start from zero.
    next.Load(0, client, 2006, 6);
    EXPECT_EQ(next.P6, QStringLiteral("US Kraków")); // the latest PIT-13's office
    EXPECT_EQ(next.GetValue(20), 0_zl);
}

} // namespace
