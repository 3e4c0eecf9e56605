// Saving a VAT-7 of any edition writes each amount as the declaration shows it: a stored
// row with grosze (as another program may write it) is read, shown in whole zloty and written
// back in whole zloty, the fraction cut towards zero.

#include "Vat7Testing.h"
#include "core/Lookups.h"
#include "records/vat/Vat7Base.h"

using namespace currency_literals;

namespace {

template <class R> class Vat7Save : public RecordTest {};
TYPED_TEST_SUITE(Vat7Save, Vat7Editions);
class Vat7Edition8Save : public RecordTest {};

template <class R> void ExpectGroszeDroppedOnSave(int client, int rok) {
    R r = NewRecord<R>(client, rok, 3);
    r.SetValue(20, 100_zl);
    ASSERT_TRUE(r.Save());
    OpenKwoty(r.PitId);
    SetKwota(r.PitId, 20, 1234.56_zl);
    SetKwota(r.PitId, 21, -12.34_zl);
    CloseKwoty();

    R back;
    back.Load(client, rok, 3);
    ASSERT_EQ(back.PitId, r.PitId);
    EXPECT_EQ(back.GetValue(20), 1234_zl);
    EXPECT_EQ(back.GetValue(21), -12_zl);
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(StoredAmount(r.PitId, 20), 1234_zl);
    EXPECT_EQ(StoredAmount(r.PitId, 21), -12_zl);
}

TYPED_TEST(Vat7Save, AStoredAmountWithGroszeIsWrittenBackAsShown) {
    ExpectGroszeDroppedOnSave<TypeParam>(this->AddTaxpayer(), 2006);
}

TEST_F(Vat7Edition8Save, AStoredAmountWithGroszeIsWrittenBackAsShown) {
    ExpectGroszeDroppedOnSave<TVat7>(AddTaxpayer(), 2005);
}

} // namespace
