// The recomputation of every VAT-7 edition: the totals of the taxes due and of the input
// tax, the amount to pay (not floored), the surplus and its refund, the amount carried to
// the next month, and the warnings with the amounts they quote in the money format.

#include "Vat7Testing.h"

#include <map>

using namespace currency_literals;

namespace {

// Each edition of the 2006 design, and edition 8.
template <class R> class Vat7Recalc : public RecordTest {};
// The typed test below is instantiated once for each class in Vat7Editions, with TypeParam
// standing for that class, so its positions must hold for the whole list.
TYPED_TEST_SUITE(Vat7Recalc, Vat7Editions);
class Vat7Edition8Recalc : public RecordTest {};

// These three texts are the fixed part of a hint; a case appends the limit as formatted money. The
// carriage return inside each is compared too, so moving the line break fails the tests.
const QString Deduction = QStringLiteral("Wykazana kwota nie może\rprzekroczyć ");
const QString Refund = QStringLiteral("Kwota zwrotu nie może przekroczyć\rkwoty ");
const QString RefundParts = QStringLiteral("Suma kwot z poz.57 i 58 nie może\rprzekroczyć kwoty ");

// One scenario. The entries are applied in the order given, and a position may appear twice to
// stand for a later correction. Amounts not listed under expected go unchecked.
struct Case {
    const char* what;
    Entries entered;
    Entries expected;
    std::map<int, QString> warnings; // position -> hint; the other warnings are clear
};

// Colour, hint and visibility are checked together. A position absent from the map has to be
// clear, so a warning that a case does not announce fails as well.
void ExpectStatus(const FieldStatus& status, const std::map<int, QString>& warnings, int pole,
                  const char* what) {
    const auto raised = warnings.find(pole);
    if (raised == warnings.end()) {
        EXPECT_EQ(status.Color, 0) << what << " " << pole;
        EXPECT_TRUE(status.Hint.isEmpty()) << what << " " << pole;
        EXPECT_FALSE(status.ShowHint) << what << " " << pole;
    } else {
        EXPECT_EQ(status.Color, 255) << what << " " << pole;
        EXPECT_EQ(status.Hint, raised->second) << what << " " << pole;
        EXPECT_TRUE(status.ShowHint) << what << " " << pole;
    }
}

// Reads through GetValue, so the amounts compared are those the record hands out, not its raw
// slots.
template <class R> void ExpectAmounts(const R& r, const Case& c) {
    for (const auto& [pole, amount] : c.expected)
        EXPECT_EQ(r.GetValue(static_cast<unsigned>(pole)), amount) << c.what << " " << pole;
}

// The 2006 design. The bases are powers of two, so a missing or doubled term changes the sum:
// 1+2+4+8 and so on up to 1024 give 2047, and the 999 in 23 stays out. The taxes give 1270 less 5,
// which is 1265; less the input tax of 63, 1202 is left to pay.
TYPED_TEST(Vat7Recalc, TotalsSurplusRefundAndWarnings) {
    // Limits follow what is still left. With 1000 due and 400 of input tax, 51 may take 600, so
    // 700 warns and gives -100. If 51 takes 500, 52 may take 100. With 100 due against 400, the
    // surplus is 300 plus the 20 in 54, and the 50 in 51 raises nothing.
    const Case cases[] = {
        {"the bases, 23 being part of 22; the taxes less 39; the input tax without the net values",
         {{20, 1_zl},  {21, 2_zl},    {22, 4_zl},   {23, 999_zl},  {24, 8_zl},    {26, 16_zl}, {28, 32_zl},
          {30, 64_zl}, {31, 128_zl},  {32, 256_zl}, {34, 512_zl},  {36, 1024_zl}, {25, 10_zl}, {27, 20_zl},
          {29, 40_zl}, {33, 80_zl},   {35, 160_zl}, {37, 320_zl},  {38, 640_zl},  {39, 5_zl},  {42, 1_zl},
          {43, 2_zl},  {44, 1000_zl}, {45, 4_zl},   {46, 2000_zl}, {47, 8_zl},    {48, 16_zl}, {49, 32_zl}},
         {{40, 2047_zl}, {41, 1265_zl}, {50, 63_zl}, {53, 1202_zl}, {55, 0_zl}, {59, 0_zl}},
         {}},
        {"cash registers above what is left to pay: the amount to pay goes below zero",
         {{25, 1000_zl}, {43, 400_zl}, {51, 700_zl}},
         {{41, 1000_zl}, {50, 400_zl}, {53, -100_zl}, {55, 0_zl}},
         {{51, Deduction + QStringLiteral("600,00 zł")}}},
        {"the waived tax above what is left after the cash registers",
         {{25, 1000_zl}, {43, 400_zl}, {51, 500_zl}, {52, 200_zl}},
         {{53, -100_zl}},
         {{52, Deduction + QStringLiteral("100,00 zł")}}},
        {"nothing left to pay: no limit for the deductions",
         {{25, 100_zl}, {43, 400_zl}, {51, 50_zl}, {54, 20_zl}},
         {{53, 0_zl}, {55, 320_zl}, {59, 320_zl}},
         {}},
        {"tax due equal to the input tax: the surplus is the cash-register refund",
         {{25, 300_zl}, {43, 300_zl}, {54, 7_zl}},
         {{53, 0_zl}, {55, 7_zl}, {59, 7_zl}},
         {}},
        {"a refund above the surplus; nothing is carried below zero",
         {{43, 300_zl}, {56, 500_zl}},
         {{55, 300_zl}, {59, 0_zl}},
         {{56, Refund + QStringLiteral("300,00 zł")}}},
        {"the two refund terms together above the refund",
         {{43, 1000_zl}, {56, 200_zl}, {57, 150_zl}, {58, 100_zl}},
         {{55, 1000_zl}, {59, 800_zl}},
         {{57, RefundParts + QStringLiteral("200,00 zł")}, {58, RefundParts + QStringLiteral("200,00 zł")}}},
        {"thousands grouped in the money format",
         {{25, 1234567_zl}, {51, 2000000_zl}},
         {{53, -765433_zl}},
         {{51, Deduction + QStringLiteral("1\u00a0234\u00a0567,00 zł")}}},
        {"a warning goes once the amount is corrected",
         {{43, 300_zl}, {56, 500_zl}, {56, 300_zl}},
         {{59, 0_zl}},
         {}},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps amounts and warnings from leaking into the next one.
        TypeParam r;
        Enter(r, c.entered);
        ExpectAmounts(r, c);
        // All five statuses are examined in each case, so a warning at the wrong position is
        // caught.
        ExpectStatus(r.Status51, c.warnings, 51, c.what);
        ExpectStatus(r.Status52, c.warnings, 52, c.what);
        ExpectStatus(r.Status56, c.warnings, 56, c.what);
        ExpectStatus(r.Status57, c.warnings, 57, c.what);
        ExpectStatus(r.Status58, c.warnings, 58, c.what);
    }
}

// Edition 8 numbers its positions differently. The taxes are 127 less 3, giving 124, and the input
// tax is 63 once the net values 500 and 700 are left out, so 61 remains. Unlike the 2006 design,
// the amount carried may go negative: a surplus of 300 with a refund of 500 gives -200.
TEST_F(Vat7Edition8Recalc, TotalsSurplusRefundAndWarnings) {
    const Case cases[] = {
        {"the taxes less 37; the input tax with the surplus carried in, without the net values",
         {{22, 1000_zl},
          {23, 1_zl},
          {25, 2_zl},
          {27, 4_zl},
          {31, 8_zl},
          {33, 16_zl},
          {35, 32_zl},
          {36, 64_zl},
          {37, 3_zl},
          {39, 1_zl},
          {40, 2_zl},
          {41, 500_zl},
          {42, 4_zl},
          {44, 8_zl},
          {43, 700_zl},
          {45, 16_zl},
          {46, 32_zl}},
         {{38, 124_zl}, {47, 63_zl}, {50, 61_zl}, {52, 0_zl}, {55, 0_zl}},
         {}},
        {"cash registers within the limit, the waived tax above what is left",
         {{23, 1000_zl}, {40, 400_zl}, {48, 500_zl}, {49, 200_zl}},
         {{38, 1000_zl}, {47, 400_zl}, {50, -100_zl}},
         {{49, Deduction + QStringLiteral("100,00 zł")}}},
        {"cash registers above what is left",
         {{23, 1000_zl}, {40, 400_zl}, {48, 700_zl}},
         {{50, -100_zl}},
         {{48, Deduction + QStringLiteral("600,00 zł")}}},
        {"a refund above the surplus: the amount carried goes below zero",
         {{40, 300_zl}, {53, 500_zl}},
         {{52, 300_zl}, {55, -200_zl}},
         {{53, Refund + QStringLiteral("300,00 zł")}}},
        {"the 180-day refund above the refund",
         {{40, 1000_zl}, {51, 5_zl}, {53, 200_zl}, {54, 250_zl}},
         {{52, 1005_zl}, {55, 805_zl}},
         {{54, Refund + QStringLiteral("200,00 zł")}}},
    };
    for (const Case& c : cases) {
        TVat7 r;
        Enter(r, c.entered);
        ExpectAmounts(r, c);
        // Here the deductions are 48 and 49 and the refunds 53 and 54. Position 54 is limited by
        // the amount in 53, not by the surplus: 250 against 200 warns although the surplus is
        // 1005.
        ExpectStatus(r.Status48, c.warnings, 48, c.what);
        ExpectStatus(r.Status49, c.warnings, 49, c.what);
        ExpectStatus(r.Status53, c.warnings, 53, c.what);
        ExpectStatus(r.Status54, c.warnings, 54, c.what);
    }
}

} // namespace
