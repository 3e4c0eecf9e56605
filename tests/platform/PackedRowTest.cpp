// A row kept packed gives back every value as it was given: its kind and its value.

#include "platform/PackedRow.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(PackedRowTest, EveryKindOfValueComesBackAsItWas) {
    // Nulls stand first and last, integers and currency reach the 64-bit limits, and the
    // 300-character string is longer than a single length byte could count. A null string and an
    // empty one are separate cases.
    const Row row = {FieldValue(),
                     FieldValue(0),
                     FieldValue(-1),
                     FieldValue(std::numeric_limits<std::int64_t>::max()),
                     FieldValue(std::numeric_limits<std::int64_t>::min()),
                     FieldValue(Currency::FromRaw(-12345)),
                     FieldValue(Currency::Max()),
                     FieldValue(Currency::FromRaw(std::numeric_limits<std::int64_t>::min())),
                     FieldValue(-0.125),
                     FieldValue(1e300),
                     FieldValue(QDate(1899, 12, 30)),
                     FieldValue(QDate(9999, 12, 31)),
                     FieldValue(QDate(1, 1, 1)),
                     FieldValue(QString()),
                     FieldValue(QStringLiteral("")),
                     FieldValue(QString::fromUtf8("Zażółć gęślą jaźń „Nowak” Sp. z o.o.")),
                     FieldValue(QString(300, u'x')),
                     FieldValue()};
    const PackedRow packed(row);
    // Compares the kinds as well as the values. QString's own equality treats null and empty as
    // equal, so that difference is checked separately, and only once both are known to be strings.
    const auto same = [](const FieldValue& a, const FieldValue& b) {
        return a.IsNull() == b.IsNull() && a.IsInteger() == b.IsInteger() &&
               a.IsCurrency() == b.IsCurrency() && a.IsFloat() == b.IsFloat() &&
               a.IsString() == b.IsString() && a.IsDate() == b.IsDate() && a == b &&
               (!a.IsString() || a.AsString().isNull() == b.AsString().isNull());
    };
    for (std::size_t f = 0; f < row.size(); ++f)
        EXPECT_TRUE(same(packed.At(f), row[f])) << f;
    // The row has 18 fields and 20 are asked for, so back[18] is the first one past the end.
    const Row back = packed.Unpack(row.size() + 2); // fields past those kept read as null
    for (std::size_t f = 0; f < row.size(); ++f)
        EXPECT_TRUE(same(back[f], row[f])) << f;
    EXPECT_TRUE(back[row.size()].IsNull());
    EXPECT_TRUE(packed.At(row.size() + 5).IsNull());
    // A copy is a row of its own.
    PackedRow copy = packed;
    // Assigning over the copy must leave the first row's storage alone: its field 2 still reads
    // -1.
    copy = PackedRow(Row{FieldValue(7)});
    EXPECT_EQ(packed.At(2).AsInteger(), -1);
    EXPECT_EQ(copy.At(0).AsInteger(), 7);
}

} // namespace
