// The widest value an amount cell takes, from its field's rule: the range the record accepts
// and its texts as the edit shows them.

#include "screens/EntryScreen.h"

#include <gtest/gtest.h>

using namespace currency_literals;

namespace {

constexpr EntryRule Rule(bool negatives, bool cut, int round, Currency limit = Currency::FromRaw(-1)) {
    EntryRule r;
    r.Entered = true;
    r.Negatives = negatives;
    r.Cut = cut;
    r.Round = static_cast<std::int8_t>(round);
    r.Limit = limit;
    return r;
}

struct RangeCase {
    const char* Name;
    EntryRule Rule;
    const char* Format;
    const char* Low;
    const char* High;
};

const RangeCase Cases[] = {
    {"any amount", Rule(false, false, -1), "#,##0.00", "0,00", "922 337 203 685 477,58"},
    {"negatives", Rule(true, false, -1), "#,##0.00", "-922 337 203 685 477,58", "922 337 203 685 477,58"},
    // Rounding the largest amount up would leave the range: it is cut to the places kept.
    {"whole zloty", Rule(false, true, -1), "#,##0.00", "0,00", "922 337 203 685 477,00"},
    {"rounded to zloty", Rule(false, false, 0), "#,##0", "0", "922 337 203 685 477"},
    {"rounded to tenths", Rule(true, false, 1), "#,##0.00", "-922 337 203 685 477,50",
     "922 337 203 685 477,50"},
    {"a share", Rule(false, false, -1, 100_zl), ",0.## %", "0 %", "100 %"},
    {"the currency format", Rule(false, false, 2), "", "0,00 zł", "922 337 203 685 477,58 zł"},
};

TEST(LargestValueTest, AnAmountCellTakesItsFieldsRangeAsShown) {
    for (const RangeCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        QStringList texts = screens::AmountTexts(screens::AmountRange(c.Rule), QString::fromUtf8(c.Format));
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0].replace(QChar(0xA0), QLatin1Char(' ')), QString::fromUtf8(c.Low));
        EXPECT_EQ(texts[1].replace(QChar(0xA0), QLatin1Char(' ')), QString::fromUtf8(c.High));
    }
}

} // namespace
