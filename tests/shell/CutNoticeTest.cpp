// The message of the values cut on paper: a line for each position in the screens' words,
// in position order, each position once with the fewest characters it shows.

#include "shell/CutNotice.h"

#include <gtest/gtest.h>

namespace {

TEST(CutNoticeTest, OneLineForEachPositionInPositionOrder) {
    const struct {
        const char* Name;
        std::vector<CutPosition> Cuts;
        QString Text;
    } cases[] = {
        {"nothing cut", {}, QString()},
        {"one", {{19, 49, 82}}, QStringLiteral("Pozycja 19 - tekst skrócony do 49 znaków")},
        {"one character", {{7, 1, 3}}, QStringLiteral("Pozycja 7 - tekst skrócony do 1 znaku")},
        {"by position, a position cut twice once",
         {{39, 170, 240}, {4, 0, 12}, {39, 120, 240}},
         QStringLiteral("Pozycja 4 - tekst skrócony do 0 znaków\nPozycja 39 - tekst skrócony do 120 znaków")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutNoticeText(c.Cuts), c.Text) << c.Name;
}

} // namespace
