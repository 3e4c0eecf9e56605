// The field tables of every VAT-7 edition: consistent, holding every member the screens,
// overprint and report pages read, taking and storing the positions of each edition, and
// bringing every stored member back from the database.

#include "Vat7Testing.h"

using namespace currency_literals;

namespace {

// Each edition of the 2006 design, and edition 8.
template <class R> class Vat7Tables : public RecordTest {};
TYPED_TEST_SUITE(Vat7Tables, Vat7Editions);
class Vat7Edition8Tables : public RecordTest {};

TYPED_TEST(Vat7Tables, AreConsistentAndHoldEveryMemberReadElsewhere) {
    ExpectFieldTableConsistent<TypeParam>(
        {"P1",    "P6",    "P7_1",  "P7_2", "P8_1", "P8_2", "P9",  "P10",      "P11",  "P12",   "P13",
         "P14",   "P15",   "P16",   "P17",  "P18",  "P19",  "P60", "P61",      "P62",  "P63",   "P64_1",
         "P64_2", "P65_1", "P65_2", "P66",  "P67",  "P69",  "P70", "Nazwisko", "Imie", "DataUr"});
    for (int n = 20; n <= 59; ++n)
        EXPECT_NE(record::FieldByName<TypeParam>(QStringLiteral("P%1").arg(n)), nullptr) << n;
}

TEST_F(Vat7Edition8Tables, AreConsistentAndHoldEveryMemberReadElsewhere) {
    ExpectFieldTableConsistent<TVat7>({"P1",    "P6",    "P7_1",     "P7_2",  "P8_1",  "P8_2",  "P9",
                                       "P10",   "P11",   "P12",      "P13",   "P14",   "P15",   "P16",
                                       "P17",   "P18",   "P19",      "P56_1", "P56_2", "P56_3", "P56_4",
                                       "P56_5", "P59_1", "P59_2",    "P60_1", "P60_2", "P61",   "P62",
                                       "P64",   "P65",   "Nazwisko", "Imie",  "DataUr"});
    // Position 56 of edition 8 is a group of boxes, not an amount.
    for (int n = 20; n <= 59; ++n)
        EXPECT_EQ(record::FieldByName<TVat7>(QStringLiteral("P%1").arg(n)) != nullptr, n <= 58 && n != 56)
            << n;
}

// Every number from 20 to the last amount: entered ones take the amount cut to whole
// zloty, the others warn and keep 0.
template <class R> void ExpectEnteredPositions(int last, bool (*entered)(int)) {
    for (int n = 20; n <= last; ++n) {
        R r;
        Warnings().Clear();
        r.SetValue(static_cast<unsigned>(n), 1.5_zl);
        EXPECT_EQ(r.Slot(n), entered(n) ? 1_zl : 0_zl) << n;
        EXPECT_EQ(Warnings().Messages().size(), entered(n) ? 0u : 1u) << n;
    }
}

TYPED_TEST(Vat7Tables, TakeTheirEnteredPositionsOnly) {
    ExpectEnteredPositions<TypeParam>(59, EnteredIn2006);
}

TEST_F(Vat7Edition8Tables, TakeItsEnteredPositionsOnly) {
    ExpectEnteredPositions<TVat7>(58, EnteredIn8);
}

// Save writes the entered amounts and the one computed amount the next month carries over.
template <class R> void ExpectStoredPositions(int client, int last, bool (*entered)(int), int carried) {
    R r = NewRecord<R>(client, 2006, 2);
    for (int n = 20; n <= last; ++n)
        if (n != 56 || last == 59)
            r.Slot(n) = Currency::FromZloty(n);
    ASSERT_TRUE(r.Save());
    for (int n = 20; n <= last; ++n)
        EXPECT_EQ(HasKwotaRow(r.PitId, n), entered(n) || n == carried) << n;
}

TYPED_TEST(Vat7Tables, SaveStoresTheEnteredAmountsAndTheCarriedSurplus) {
    ExpectStoredPositions<TypeParam>(this->AddTaxpayer(), 59, EnteredIn2006, 59);
}

TEST_F(Vat7Edition8Tables, SaveStoresTheEnteredAmountsAndTheCarriedSurplus) {
    ExpectStoredPositions<TVat7>(AddTaxpayer(), 58, EnteredIn8, 55);
}

// The amounts in whole zloty, as the declaration holds them (an entered amount is cut when
// taken, and Save writes each amount as GetValue gives it).
template <class R> void ExpectRoundTripInZloty(int client, int rok, int mies) {
    R written = NewRecord<R>(client, rok, mies);
    SetSampleValues(written);
    for (Currency& amount : written.Kwoty)
        amount = CutToZloty(amount);
    ASSERT_TRUE(record::Save(written));
    R read = NewRecord<R>(client, rok, mies);
    record::LoadStored(read, written.PitId);
    ExpectStoredMembersEqual(read, written);
}

TYPED_TEST(Vat7Tables, EveryStoredMemberRoundTripsThroughTheDatabase) {
    ExpectRoundTripInZloty<TypeParam>(this->AddTaxpayer(), 2006, 3);
}

TEST_F(Vat7Edition8Tables, EveryStoredMemberRoundTripsThroughTheDatabase) {
    ExpectRoundTripInZloty<TVat7>(AddTaxpayer(), 2005, 3);
}

} // namespace
