// Saving a VAT-7 of either edition writes each amount as the declaration shows it: a stored
// row with grosze (as another program may write it) is read, shown in whole zloty and written
// back in whole zloty, the fraction cut towards zero.

#include "Vat7Testing.h"
#include "core/Lookups.h"
#include "records/vat/Vat7Base.h"

using namespace currency_literals;

namespace {

class Vat7Save : public RecordTest {};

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

TEST_F(Vat7Save, AStoredAmountWithGroszeIsWrittenBackAsShown) {
    const int client = AddTaxpayer();
    ExpectGroszeDroppedOnSave<TVat7_9>(client, 2006);
    ExpectGroszeDroppedOnSave<TVat7>(client, 2005);
}

} // namespace
