// The record engine on a small record of every kind of value: clearing, saving and
// loading through the database, entry rules, print rules, check-box groups, by-name
// access, the unknown-position warning, the text of named amounts and when a
// recalculation computes.

#include "RecordTesting.h"

#include <limits>

using namespace currency_literals;

namespace {

// Positions 10 to 14 live in the slots of the base class and the other amounts in members of their
// own, so the tests reach both kinds of storage. Position 12 is the computed sum, which makes a
// recalculation visible.
class TSample : public TDeklaracja, public AmountSlots<10, 14> {
public:
    TSample() : TDeklaracja(::Kind::Pit5) {}

    QString P1, P5, Nazwisko, Imie;
    QDate DataUr;
    Currency P20, P21, P22;
    int P30 = 0;
    QString P31;
    QStringList P32;
    QDate P33;
    bool P34_1 = false, P34_2 = false, P35 = false;
    std::array<Currency, 3> Biezace{};
    Currency Elsewhere; // what the recalculation reads besides the table, as a real one reads the database
    int Recalcs = 0;    // computations run

    static constexpr const char* Wersja = "99";
    static FieldTable<TSample> Fields();
    // Elsewhere is handed over with the record because the field table does not list it; without
    // that, a change of it would go unnoticed. The counter rises before the sum is formed, so a
    // computation that throws is counted as well.
    void Recalc() {
        const std::array<RecordValue, 1> read{Elsewhere};
        record::Recalculate(*this, read, [this] {
            ++Recalcs;
            Slot(12) = Slot(10) + Slot(11) + Elsewhere;
        });
    }
    Currency DoZaplaty() const { return Slot(12); }
    // Only the print check has words of its own here; other routines fall back to the shared
    // message. The test of unknown positions relies on this difference.
    static QString UndefinedField(const QString& routine, int n) {
        return routine == QLatin1String("GetDruk") ? QStringLiteral("Brak pola: %1").arg(n)
                                                   : UndefinedFieldMessage(routine, n);
    }
};

using F = FieldsOf<TSample>;
// The table stands after the class because pointers to members need the complete type. Positions
// 12 and 22 carry no entry rule, which makes them computed: an entry there is refused with a
// warning. The plus before a lambda turns it into a plain function pointer.
constexpr FieldEntry<TSample> SampleFields[] = {
    F::Header("NIP", &TSample::P1, "P1"),
    F::Header("URZAD", &TSample::P5, "P5"),
    F::Header("NAZWISKO", &TSample::Nazwisko, "Nazwisko").Keep(),
    F::Header("IMIE", &TSample::Imie, "Imie").Keep(),
    F::Header("DATAUR", &TSample::DataUr, "DataUr").Keep(),
    F::Amount(10).Entered().PrintWith(11),
    F::Amount(11).Cut().PrintWith(10),
    F::Amount(12).NotStored().PrintAlways(),
    F::Amount(13).Share(),
    F::Amount(14).Negatives().Rounded(0).PrintNonZero(),
    F::Amount(20, &TSample::P20).Limit(Currency::FromZloty(50)).PrintIf([](const TSample& r) {
        return r.P35;
    }),
    F::Amount(21, &TSample::P21).Negatives().Cut(),
    F::Amount(22, &TSample::P22),
    F::Count(30, &TSample::P30).PrintNonZero(),
    F::Text(31, &TSample::P31),
    F::Memo(32, &TSample::P32),
    F::Date(33, &TSample::P33),
    F::Check(34, 1, &TSample::P34_1).Exclusive(),
    F::Check(34, 2, &TSample::P34_2).Exclusive(),
    F::Check(35, 0, &TSample::P35),
    F::Named(
        "BIEZ1", +[](TSample& r) -> Currency& { return r.Biezace[1]; }, "Biezace1"),
    F::Named(
        "BIEZ2", +[](TSample& r) -> Currency& { return r.Biezace[2]; }, "Biezace2"),
};
FieldTable<TSample> TSample::Fields() {
    return SampleFields;
}

class RecordEngineTest : public RecordTest {};

TEST_F(RecordEngineTest, TheTableIsConsistentAndNamesReachEveryMember) {
    ExpectFieldTableConsistent<TSample>({"P1", "Nazwisko", "P10", "P20", "P34_2", "P35", "Biezace2"});
    TSample r;
    record::Set(r, *record::FieldByName<TSample>(QStringLiteral("P20")), RecordValue(12.5_zl));
    // Set writes past the entry rules and starts no recalculation: position 12 takes 3 although it
    // is computed, and keeps it although its parts are 0.
    record::Set(r, *record::FieldByName<TSample>(QStringLiteral("P12")), RecordValue(3_zl));
    record::Set(r, *record::FieldByName<TSample>(QStringLiteral("Biezace2")), RecordValue(4_zl));
    EXPECT_EQ(r.P20, 12.5_zl);
    EXPECT_EQ(r.Slot(12), 3_zl);
    EXPECT_EQ(r.Biezace[2], 4_zl);
    // An unknown name gives a null pointer, so a caller must check before dereferencing it.
    EXPECT_EQ(record::FieldByName<TSample>(QStringLiteral("P99")), nullptr);
}

TEST_F(RecordEngineTest, EveryStoredMemberRoundTripsThroughTheDatabase) {
    const int client = AddTaxpayer();
    ExpectRoundTripOf<TSample>(client, 2006, 3);
}

// The first save gives the record its PitId, and a later save with that id edits the same
// declaration. The key of period and client therefore still finds the old month after Mies has
// changed.
TEST_F(RecordEngineTest, SaveWritesTheHeaderOnceAndEditsItAfter) {
    const int client = AddTaxpayer();
    TSample r;
    r.PodatId = client;
    r.Rok = 2006;
    r.Mies = 4;
    r.P5 = QStringLiteral("US Kraków");
    ASSERT_TRUE(record::SetValue(r, 10, 100_zl));
    ASSERT_TRUE(record::Save(r));
    const int id = r.PitId;
    EXPECT_GT(id, 0);
    EXPECT_EQ(FindPitId(Kind::Pit5, client, 2006, 4), id);
    // The version text "99" of the class is stored with the declaration and read back as a number.
    EXPECT_EQ(GetWersja(id), 99);

    r.Mies = 5; // the period stays as first written
    record::SetValue(r, 10, 0_zl);
    ASSERT_TRUE(record::Save(r));
    EXPECT_EQ(r.PitId, id);
    EXPECT_EQ(FindPitId(Kind::Pit5, client, 2006, 4), id);
    EXPECT_EQ(FindPitId(Kind::Pit5, client, 2006, 5), 0);

    // An amount once stored and then emptied keeps its row with 0.
    OpenKwoty(id);
    EXPECT_TRUE(DM->qKwoty.Locate({QStringLiteral("PitId"), QStringLiteral("Pole")}, {id, 10}));
    EXPECT_EQ(GetKwota(id, 10), 0_zl);
    // Position 11 was never filled, so it has no row at all.
    EXPECT_FALSE(DM->qKwoty.Locate({QStringLiteral("PitId"), QStringLiteral("Pole")}, {id, 11}));
    CloseKwoty();
    OpenPity(id);
    EXPECT_EQ(DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency(), 0_zl);
    EXPECT_EQ(DM->Pity.FieldByName(u"URZAD").AsString(), QStringLiteral("US Kraków"));
    ClosePity();
}

// Both saving and loading the header need the client in the register. The failed save returns
// false instead of throwing, and PitId stays 0.
TEST_F(RecordEngineTest, AClientMissingFromTheRegisterIsWarnedAndNothingIsWritten) {
    TSample r;
    r.PodatId = 4242;
    EXPECT_FALSE(record::Save(r));
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Brak podatnika o identyfikatorze 4242."));
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(LastPitId(Kind::Pit5, 4242), 0);
    EXPECT_FALSE(record::LoadHeader(r));
}

TEST_F(RecordEngineTest, AFailedSaveLeavesNothingAndKeepsTheRecordNew) {
    const int client = AddTaxpayer();
    TSample r;
    r.PodatId = client;
    // U+4E2D has no byte in code page 1250, so the record cannot be written.
    r.P31 = QStringLiteral("znak spoza strony kodowej: \u4e2d");
    EXPECT_ANY_THROW(record::Save(r));
    // The id must stay 0, because a record with an id counts as already stored and its next save
    // would edit a declaration that does not exist.
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(LastPitId(Kind::Pit5, client), 0);
}

TEST_F(RecordEngineTest, TheHeaderOfANewDeclarationComesFromTheRegister) {
    const int person = AddTaxpayer();
    TSample r;
    r.PodatId = person;
    ASSERT_TRUE(record::LoadHeader(r));
    EXPECT_EQ(r.Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(r.Imie, QStringLiteral("Jan"));
    EXPECT_EQ(r.DataUr, QDate(1970, 5, 17));
    EXPECT_EQ(r.P1, QStringLiteral("526-000-12-46"));
    EXPECT_TRUE(r.P5.isEmpty()); // the office is not a register column
}

// The kept members are those marked Keep in the table. Slots, lists, boxes and named array
// elements are emptied alike, wherever they are stored.
TEST_F(RecordEngineTest, ClearEmptiesAllButTheKeptMembers) {
    TSample r;
    r.P1 = QStringLiteral("x");
    r.Nazwisko = QStringLiteral("kept");
    r.Slot(10) = 5_zl;
    r.P32 = {QStringLiteral("a")};
    r.P34_2 = true;
    r.Biezace[1] = 1_zl;
    record::Clear(r);
    EXPECT_TRUE(r.P1.isEmpty());
    EXPECT_EQ(r.Nazwisko, QStringLiteral("kept"));
    EXPECT_EQ(r.Slot(10), 0_zl);
    EXPECT_TRUE(r.P32.isEmpty());
    EXPECT_FALSE(r.P34_2);
    EXPECT_EQ(r.Biezace[1], 0_zl);
}

// A recalculation that finds the record and what it reads besides as its last one left
// them computes nothing; a change of any of them, however it is made, computes again.
TEST_F(RecordEngineTest, ARecalculationComputesOnlyAfterAChange) {
    const struct {
        const char* change;
        void (*apply)(TSample&);
        bool computes;
    } cases[] = {
        {"nothing", [](TSample&) {}, false},
        {"an entered amount written into its slot", [](TSample& r) { r.Slot(10) = 5_zl; }, true},
        {"a computed amount written by hand", [](TSample& r) { r.Slot(12) = 99_zl; }, true},
        {"a share, which its entry does not recompute", [](TSample& r) { r.Slot(13) = 5_zl; }, true},
        {"an amount member", [](TSample& r) { r.P21 = 1_zl; }, true},
        {"a named value held in an array", [](TSample& r) { r.Biezace[2] = 1_zl; }, true},
        {"a text", [](TSample& r) { r.P31 = QStringLiteral("x"); }, true},
        {"a box", [](TSample& r) { r.P35 = true; }, true},
        {"the year", [](TSample& r) { r.Rok = 2007; }, true},
        {"what it reads besides", [](TSample& r) { r.Elsewhere = 2_zl; }, true},
        {"a value changed and put back",
         [](TSample& r) {
             // The comparison is by value and not by a mark set on writing, so the passing 5
             // leaves no trace.
             r.Slot(10) = 5_zl;
             r.Slot(10) = 1_zl;
         },
         false},
    };
    for (const auto& c : cases) {
        TSample r;
        r.Rok = 2006;
        r.Slot(10) = 1_zl;
        r.Slot(11) = 2_zl;
        // The first recalculation has nothing to compare with and always computes, giving 1 + 2 =
        // 3 in position 12. Each change is then measured against this state.
        r.Recalc();
        ASSERT_EQ(r.Recalcs, 1);
        c.apply(r);
        r.Recalc();
        EXPECT_EQ(r.Recalcs, c.computes ? 2 : 1) << c.change;
        // The sum must be right whether or not a computation ran. The 99 written by hand is
        // replaced by 3 again, which is why computed amounts are compared too.
        EXPECT_EQ(r.Slot(12), r.Slot(10) + r.Slot(11) + r.Elsewhere) << c.change;
        // The state kept for comparison has to include the results just computed, or the new value
        // of position 12 would itself look like a change and cause another computation.
        r.Recalc();
        EXPECT_EQ(r.Recalcs, c.computes ? 2 : 1) << c.change << ", then nothing";
    }
}

// A computation that fails leaves nothing to compare with: the next one runs, even when
// the record is put back as the last complete one left it.
TEST_F(RecordEngineTest, AFailedRecalculationComputesAgain) {
    TSample r;
    r.Slot(10) = 1_zl;
    r.Recalc();
    // Position 10 already holds 1, so adding the largest raw amount overflows and the sum throws.
    r.Slot(11) = Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(r.Recalc(), std::overflow_error);
    r.Slot(11) = 0_zl;
    r.Recalc();
    // One computation for the first state, one that failed and one after it. Had the state of the
    // first been kept, the record with 11 back at 0 would match it and the count would stop at 2.
    EXPECT_EQ(r.Recalcs, 3);
    EXPECT_EQ(r.Slot(12), 1_zl);
}

// Here stored is what SetValue returns, held is the amount in the position afterwards, and recalcs
// tells whether the entry started a computation.
struct EntryCase {
    unsigned pole;
    Currency entered;
    bool stored;
    Currency held;
    bool recalcs;
};

TEST_F(RecordEngineTest, EnteredAmountsFollowTheirRule) {
    const EntryCase cases[] = {
        {10, 12.345_zl, true, 12.345_zl, true}, // kept as entered
        {10, -1_zl, false, 0_zl, false},        // negatives refused
        {10, 0_zl, false, 0_zl, false},         // unchanged
        {11, 1234.99_zl, true, 1234_zl, true},  // cut to whole zloty
        {13, 100_zl, true, 100_zl, false},      // a share recomputes nothing
        {13, 100.01_zl, false, 0_zl, false},    // above 100 %
        {14, -2.5_zl, true, -3_zl, true},       // rounded, half away from zero
        {20, 50_zl, true, 50_zl, true},         // up to its limit
        {20, 50.01_zl, false, 0_zl, false},     {21, -5.5_zl, true, -5_zl, true}, // cut towards zero
        {22, 1_zl, false, 0_zl, false}, // computed: refused with a warning
    };
    for (const EntryCase& c : cases) {
        // A fresh record holds 0 everywhere, so a refused entry shows as 0, and entering 0 is no
        // change and returns false.
        TSample r;
        EXPECT_EQ(record::SetValue(r, c.pole, c.entered), c.stored) << c.pole;
        EXPECT_EQ(record::GetValue(r, c.pole), c.held) << c.pole;
        EXPECT_EQ(r.Recalcs, c.recalcs ? 1 : 0) << c.pole;
    }
    // Position 22 has to stay the last case, since only the last message shown is compared.
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Procedura: SetField - pole: 22 nieokreślone."));

    TSample loading;
    // While a record is loading, an entry is stored without a recalculation; computing from half
    // the values would be wasted and could overwrite loaded ones.
    loading.BeginLoad();
    record::SetValue(loading, 10, 7_zl);
    EXPECT_EQ(loading.Recalcs, 0);
}

// What SetValue refuses by the field's rule is worded with the position and the reason; what
// it takes, the amount held again, and a computed position have no such words.
TEST_F(RecordEngineTest, ARefusedEntryIsWordedWithItsPositionAndWhy) {
    const struct {
        unsigned pole;
        Currency held, entered;
        const char* told;
    } cases[] = {
        {10, 0_zl, -1_zl, "Pozycja 10 - wartość nie może być ujemna"},
        {13, 0_zl, 100.01_zl, "Pozycja 13 - wartość nie może być większa niż 100"},
        {20, 0_zl, 50.01_zl, "Pozycja 20 - wartość nie może być większa niż 50"},
        {20, 0_zl, 50_zl, ""},
        {14, 0_zl, -2.5_zl, ""}, // negatives taken
        {10, -5_zl, -5_zl, ""},  // a negative held before changes nothing
        {22, 0_zl, -1_zl, ""},   // computed: SetValue warns of the position itself
    };
    for (const auto& c : cases) {
        TSample r;
        // The held amount is written directly, past the entry rule, because position 10 would
        // refuse the -5 that one case starts from.
        record::Ref<Currency>(r, *record::Find<TSample>(ValueKind::Kwota, static_cast<int>(c.pole))) = c.held;
        EXPECT_EQ(record::RefusedEntry(r, c.pole, c.entered), QString::fromUtf8(c.told)) << c.pole;
        // Empty words do not mean that the entry is taken: position 22 is still refused by
        // SetValue. Only the worded cases are therefore checked for a refusal.
        if (*c.told) {
            EXPECT_FALSE(record::SetValue(r, c.pole, c.entered)) << c.pole;
        }
    }
    // A limit below a whole number is told with its decimals.
    EntryRule rate;
    rate.Entered = true;
    // A raw amount counts ten-thousandths, so 999999 is 99.9999 and an entry of 100 is just above
    // it.
    rate.Limit = Currency::FromRaw(999999);
    EXPECT_EQ(record::RefusalMessage(71, rate, record::RefusalOf(rate, 100_zl)),
              QStringLiteral("Pozycja 71 - wartość nie może być większa niż 99,9999"));
}

TEST_F(RecordEngineTest, AnEntryWhoseSumsWouldLeaveTheRangeIsRefusedAndChangesNothing) {
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t first; // raw amount of position 10, summed into 12 with position 11
        unsigned pole;
        Currency x;
        bool taken;
    };
    // One zloty is 10000 raw units: largest - 10000 plus 10000 is exactly the largest amount, and
    // largest - 9999 plus 10000 is one unit over. Position 14 is not part of the sum in 12, yet
    // its entry is refused, so the check covers the sizes of entered amounts and not just this
    // record's own formula.
    const Case cases[] = {
        {largest - 10000, 11, 1_zl, true},  // the sum reaches the largest amount exactly
        {largest - 9999, 11, 1_zl, false},  // one unit past it
        {largest - 9999, 14, -1_zl, false}, // a negative amount counts by its size
    };
    for (const Case& c : cases) {
        TSample r;
        ASSERT_TRUE(record::SetValue(r, 10, Currency::FromRaw(c.first)));
        const TSample before = r;
        if (c.taken) {
            EXPECT_TRUE(record::SetValue(r, c.pole, c.x));
            EXPECT_EQ(r.Slot(12), Currency::FromRaw(largest));
            continue;
        }
        // Unlike an entry refused by its rule, which returns false, this one throws. The unchanged
        // count of computations shows that it is stopped before anything is recalculated.
        EXPECT_THROW(record::SetValue(r, c.pole, c.x), AmountOutOfRange) << c.first;
        for (const int pole : {11, 12, 14})
            EXPECT_EQ(r.Slot(pole), before.Slot(pole)) << c.first << " at " << pole;
        EXPECT_EQ(r.Recalcs, before.Recalcs);
    }
}

TEST_F(RecordEngineTest, UnknownPositionsWarnInTheRecordsOwnWords) {
    TSample r;
    // Earlier messages are dropped so that the indexes below count from the first call of this
    // test.
    Shown().Clear();
    EXPECT_EQ(record::GetValue(r, 999), 0_zl);
    EXPECT_FALSE(record::PrintCheck(r, 31)); // a text has no print rule
    // Position 30 exists, but as a count; SetValue handles amounts only and treats it as unknown.
    EXPECT_FALSE(record::SetValue(r, 30, 1_zl));
    ASSERT_EQ(Shown().Messages().size(), 3u);
    EXPECT_EQ(Shown().Messages()[0].text, QStringLiteral("Procedura: GetField - pole: 999 nieokreślone."));
    EXPECT_EQ(Shown().Messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(Shown().Messages()[1].text, QStringLiteral("Brak pola: 31"));
    EXPECT_EQ(Shown().Messages()[2].text, QStringLiteral("Procedura: SetField - pole: 30 nieokreślone."));
}

// Each rule is tried before and after the value it depends on changes. Position 12 prints even at
// 0, and 14 prints for a negative amount because its rule asks for nonzero, not for above zero.
TEST_F(RecordEngineTest, PrintRules) {
    TSample r;
    EXPECT_FALSE(record::PrintCheck(r, 10));
    EXPECT_TRUE(record::PrintCheck(r, 12)); // always
    r.Slot(11) = 1_zl;
    EXPECT_TRUE(record::PrintCheck(r, 10)); // its pair is filled
    EXPECT_FALSE(record::PrintCheck(r, 14));
    r.Slot(14) = -1_zl;
    EXPECT_TRUE(record::PrintCheck(r, 14));
    EXPECT_FALSE(record::PrintCheck(r, 20));
    r.P35 = true;
    EXPECT_TRUE(record::PrintCheck(r, 20)); // the record's own test
    EXPECT_FALSE(record::PrintCheck(r, 30));
    r.P30 = 2;
    EXPECT_TRUE(record::PrintCheck(r, 30)); // a count above zero
}

TEST_F(RecordEngineTest, AnExclusiveBoxClearsItsNeighboursAndClearingTouchesNothing) {
    TSample r;
    record::SetBox(r, 34, 1, true);
    record::SetBox(r, 34, 2, true);
    EXPECT_FALSE(r.P34_1);
    EXPECT_TRUE(r.P34_2);
    // Box 1 is already clear. Clearing it must not touch box 2, since only ticking a box clears
    // its neighbours.
    record::SetBox(r, 34, 1, false);
    EXPECT_TRUE(r.P34_2);
    // A number outside the group must be ignored before any neighbour is cleared, or the tick in
    // box 2 would be lost with nothing set in its place.
    record::SetBox(r, 34, 3, true); // not a box of the group
    EXPECT_TRUE(r.P34_2);
    r.P35 = false;
    record::SetBox(r, 35, 0, true);
    EXPECT_TRUE(r.P35);
    EXPECT_TRUE(r.P34_2); // independent of the group
}

// Texts, dates and boxes kept by position instead of in members of their own, a single box
// reached by two names, and a value the record stores and reads on its own.
class TSlotted : public TDeklaracja {
public:
    TSlotted() : TDeklaracja(::Kind::Nip2A) {}
    bool P3 = false;
    QString Own;
    std::array<QString, 8> Texts{};
    QDate Date7;
    bool Box6 = false;

    static constexpr const char* Wersja = "9";
    // The record has no year or month, so the round trip below is called with the client alone.
    static constexpr bool Periodic = false;
    static constexpr bool Firma = true;
    static constexpr std::array<ValueKind, 3> Tables = {ValueKind::Tekst, ValueKind::Data,
                                                        ValueKind::Logiczne};
    static FieldTable<TSlotted> Fields();
    // The last parameter only selects the overload by value type. Texts are indexed by position,
    // and at() throws for one outside 0 to 7; the date and the box ignore the position because
    // there is just one of each.
    QString& SlotOf(int pole, int, std::type_identity<QString>) { return Texts.at(std::size_t(pole)); }
    QDate& SlotOf(int, int, std::type_identity<QDate>) { return Date7; }
    bool& SlotOf(int, int, std::type_identity<bool>) { return Box6; }
    // Own is not in the field table. It occupies text position 1, which no slot of the table may
    // use, and changing the case in both directions means that only lower-case text comes back as
    // it was.
    void ReadValuesOf(ValueKind kind, int pitId) {
        if (kind == ValueKind::Tekst)
            Own = GetTekst(pitId, 1).toLower();
    }
    void WriteValuesOf(ValueKind kind) const {
        // The row is keyed by PitId, so the header must have its id before the values are written.
        if (kind == ValueKind::Tekst)
            SetTekst(PitId, 1, Own.toUpper());
    }
};

using S = FieldsOf<TSlotted>;
// Single lets the one box of position 3 be found both as P3 and as P3_1, while a slot takes its
// name from its numbers, as in P6_2.
constexpr FieldEntry<TSlotted> SlottedFields[] = {
    S::Check(3, 1, &TSlotted::P3).Single(), S::Slot(ValueKind::Tekst, 4), S::Slot(ValueKind::Tekst, 5),
    S::Slot(ValueKind::Logiczne, 6, 2),     S::Slot(ValueKind::Data, 7),
};
FieldTable<TSlotted> TSlotted::Fields() {
    return SlottedFields;
}

TEST_F(RecordEngineTest, SlotsSecondNamesAndOwnValuesRoundTrip) {
    ExpectFieldTableConsistent<TSlotted>({"P3", "P3_1", "P4", "P6_2", "P7"});
    EXPECT_EQ(record::FieldByName<TSlotted>(QStringLiteral("P3")),
              record::FieldByName<TSlotted>(QStringLiteral("P3_1")));
    const int client = AddCompany();
    TSlotted r;
    r.PodatId = client;
    record::Set(r, *record::FieldByName<TSlotted>(QStringLiteral("P5")), RecordValue(QStringLiteral("pięć")));
    EXPECT_EQ(r.Texts[5], QStringLiteral("pięć"));
    ExpectRoundTripOf<TSlotted>(client);
    r.Own = QStringLiteral("własny");
    r.P3 = true;
    ASSERT_TRUE(record::Save(r));
    // A fresh record is read, so what it holds can only come from the database: "własny" is stored
    // in capitals and lowered again on loading.
    TSlotted read;
    record::LoadStored(read, r.PitId);
    EXPECT_EQ(read.Own, QStringLiteral("własny"));
    EXPECT_TRUE(read.P3);
    OpenLogiczne(r.PitId);
    // The second name changes nothing in storage; the box is kept under position 3, number 1.
    EXPECT_TRUE(GetLogiczne(r.PitId, 3, 1));
    CloseLogiczne();
}

TEST(NamedAmountText, IsOneFixedFormAndReadsEitherSeparator) {
    const std::pair<Currency, const char*> written[] = {
        {0_zl, "0"}, {1234.5_zl, "1234,5"}, {-12_zl, "-12"}, {0.0001_zl, "0,0001"}, {100.25_zl, "100,25"}};
    for (const auto& [amount, text] : written) {
        EXPECT_EQ(AmountToText(amount), QString::fromUtf8(text));
        EXPECT_EQ(TextToAmount(QString::fromUtf8(text)), amount);
    }
    // Surrounding blanks are ignored, but a blank between digits or a second separator makes the
    // text unreadable. Empty text gives no amount, which differs from an amount of 0.
    const std::pair<const char*, std::optional<Currency>> read[] = {
        {"1234.5", 1234.5_zl},     {" 7,25 ", 7.25_zl},   {"", std::nullopt},
        {"1 234,5", std::nullopt}, {"abc", std::nullopt}, {"1,2,3", std::nullopt}};
    for (const auto& [text, amount] : read)
        EXPECT_EQ(TextToAmount(QString::fromUtf8(text)), amount) << text;
}

TEST(RecordText, LinesOfALongTextRoundTrip) {
    // Each line is closed with a break, the last one included, so reading must not take the final
    // break for one more empty line.
    EXPECT_EQ(LinesToText({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\nb\r\n"));
    // CR LF, LF and a lone CR each end a line.
    EXPECT_EQ(TextToLines(QStringLiteral("a\r\nb\nc\r")), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(TextToLines(QString()).isEmpty());
    // Cutting goes towards zero; rounding down would give -11.
    EXPECT_EQ(CutToZloty(-10.99_zl), -10_zl);
    EXPECT_EQ(FindingsText(QString()), QStringLiteral("W formularzu nie znaleziono błędów"));
}

} // namespace
