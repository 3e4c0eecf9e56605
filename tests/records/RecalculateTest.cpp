// When the records of each family recompute: a recalculation that finds nothing changed
// since the last one computes nothing, and every change of what a recalculation reads
// computes again, whether it is made through an entry, straight into a member, or in the
// database by another user.

#include "pit/Pit5Testing.h"
#include "records/cit/TCit2.h"
#include "records/ift/TIft1.h"
#include "records/pcc/TPcc1.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5L_3.h"
#include "records/vat/Vat7_9.h"

using namespace currency_literals;

namespace {

// Every value of the record's table and slots, as a recalculation compares them.
template <class R> std::vector<RecordValue> Values(const R& r) {
    std::vector<RecordValue> values;
    record::EachRecalcValue(r, {}, [&](const RecordValue& v) {
        values.push_back(v);
        return true;
    });
    return values;
}

template <class R> class RecalculateTest : public RecordTest {};

using Records = ::testing::Types<TPit5_15, TPit5L_3, TPit4_17, TVat7_9, TCit2, TPcc1, TIft1>;
TYPED_TEST_SUITE(RecalculateTest, Records);

// Each entered amount written straight into its member, one after another: every
// recalculation leaves what a recomputation from scratch gives, and one more with nothing
// changed leaves it as it is.
TYPED_TEST(RecalculateTest, AnEnteredAmountWrittenAnywayRecomputes) {
    TypeParam r;
    r.Rok = 2006;
    r.Mies = 3;
    r.Recalc();
    int i = 0;
    for (const FieldEntry<TypeParam>& f : TypeParam::Fields()) {
        if (f.Kind != ValueKind::Kwota || !f.Rule.Entered)
            continue;
        record::Ref<Currency>(r, f) = Currency::FromZloty(1 + ++i % 60);
        r.Recalc();
        TypeParam scratch = r;
        scratch.RecalcState.clear();
        scratch.Recalc();
        ASSERT_EQ(Values(r), Values(scratch)) << FieldName(f).toStdString();
        r.Recalc();
        ASSERT_EQ(Values(r), Values(scratch)) << FieldName(f).toStdString() << ", then nothing";
    }
    EXPECT_GT(i, 0);
}

// A warning status is written only by a computation: one written by hand after a
// recalculation stays through a recalculation with nothing changed, and an entry computes
// it afresh.
template <class R>
void ExpectNoComputationUntilAnEntry(FieldStatus R::*status, unsigned pole, Currency entered) {
    R r;
    r.Rok = 2006;
    r.Mies = 3;
    r.Recalc();
    const Currency computed = r.GetValue(pole);
    SetFieldWarning(r.*status, QStringLiteral("ręcznie"));
    r.Recalc();
    EXPECT_EQ((r.*status).Hint, QStringLiteral("ręcznie")) << R::Wersja;
    EXPECT_EQ(r.GetValue(pole), computed) << R::Wersja;
    r.SetValue(pole, entered);
    EXPECT_NE((r.*status).Hint, QStringLiteral("ręcznie")) << R::Wersja;
}

class RecalculateStatusTest : public RecordTest {};

TEST_F(RecalculateStatusTest, NothingChangedComputesNothing) {
    ExpectNoComputationUntilAnEntry<TPit5_15>(&TPit5_15::Status19, 19, 100_zl);
    ExpectNoComputationUntilAnEntry<TPit5L_3>(&TPit5L_3::Status19, 19, 100_zl);
    ExpectNoComputationUntilAnEntry<TVat7_9>(&TVat7_9::Status57, 20, 100_zl);
}

class Pit5RecalculateTest : public Pit5Test {};

// What a PIT-5 recalculation reads besides its table: an earlier month saved by another
// user since, and the previous month's figures the load carried.
TEST_F(Pit5RecalculateTest, AnEarlierMonthSavedSinceOrACarriedFigureRecomputes) {
    const int client = AddTaxpayer();
    SaveMonth<TPit5_15>(client, 2006, 1, [](TPit5_15& r) { r.SetSklSpolAktMies(100_zl); });
    TPit5_15 february = Loaded<TPit5_15>(client, 2006, 2);
    february.SetValue(19, 10000_zl);
    ASSERT_EQ(february.GetValue(34), 100_zl);

    SaveMonth<TPit5_15>(client, 2006, 1, [](TPit5_15& r) { r.SetSklSpolAktMies(300_zl); });
    february.Recalc();
    EXPECT_EQ(february.GetValue(34), 300_zl);

    const int income = TPit5_15::Layout.SourceIncome(1);
    february.PrzychPopMies[1] = 500_zl;
    february.Recalc();
    EXPECT_EQ(february.GetValue(income), 500_zl);
}

} // namespace
