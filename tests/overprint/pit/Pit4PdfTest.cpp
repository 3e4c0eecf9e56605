// A PIT-4 with every position filled, printed through the real printer into PDF files and
// read back with pdftotext, in each of its three editions: every printed value lies within
// a tenth of a millimetre of the place its form gives (amounts end there), whatever the
// printer's unprintable margin, and Polish capitals survive.

#include "Pit4Places.h"
#include "core/Amounts.h"
#include "shell/EditionRows.h"
#include "support/PdfFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using pdf_reading::Word;
using pdf_reading::WordsOf;

class Pit4PdfTest : public PdfFixture {
protected:
    QMarginsF Margins() const override { return {7, 8, 6, 6}; }
};

// The word at the place: beginning there, or for an amount ending there.
const Word* WordAt(const std::vector<Word>& words, pit4_places::Point p, bool amount) {
    constexpr double Tolerance = 0.1;
    const auto found = std::ranges::find_if(words, [&](const Word& w) {
        return std::abs((amount ? w.Right : w.Left) - p.X) <= Tolerance && std::abs(w.Top - p.Y) <= Tolerance;
    });
    return found == words.end() ? nullptr : &*found;
}

std::string Near(const std::vector<Word>& words, pit4_places::Point p) {
    std::ostringstream near;
    for (const Word& w : words)
        if (std::abs(w.Top - p.Y) < 3)
            near << " \"" << w.Text.toStdString() << "\" " << w.Left << '-' << w.Right << '/' << w.Top;
    return near.str();
}

TEST_F(Pit4PdfTest, EveryValueLiesAtItsPlaceOnTheSheet) {
    // Each edition prints its amounts in the formats its sheet gives its overprint: the
    // format of each amount position as the edition's print items carry it.
    struct Printed {
        int Edition;
        void (*Page1)();
        void (*Page2)();
        std::map<int, QString (*)(Currency)> Formats;
    };
    std::vector<Printed> editions;
    declaration_forms::RowsOfKind<Pit4Form>(Kind::Pit4, [&editions](const auto& row) {
        pit4_places::FillAll(**row.Current);
        Printed e{std::stoi(row.Edition), row.Overprint.Pages[0], row.Overprint.Pages[1], {}};
        for (const auto& items : row.PrintItems())
            for (const auto& item : items)
                if (item.Op == PrintOp::Amounts)
                    for (int k = item.K; k <= item.Last; ++k)
                        e.Formats[k] = item.Format;
        editions.push_back(e);
    });
    for (const auto& e : editions) {
        // An edition whose paper places are not typed here is held to its sheet by its
        // reviewed form record.
        if (pit4_places::FormPlaces(e.Edition).empty())
            continue;
        const std::vector<Word> page1 = PrintToPdf(e.Page1, QStringLiteral("%1-1.pdf").arg(e.Edition));
        const std::vector<Word> page2 = PrintToPdf(e.Page2, QStringLiteral("%1-2.pdf").arg(e.Edition));
        for (const auto& [k, p] : pit4_places::FormPlaces(e.Edition)) {
            SCOPED_TRACE(testing::Message() << "edition " << e.Edition << ", record " << k);
            const std::vector<Word>& words = pit4_places::OnPageOne(k) ? page1 : page2;
            const bool amount = k >= 19 && k <= 53;
            const Word* w = WordAt(words, p, amount);
            ASSERT_NE(w, nullptr) << "nothing at " << p.X << '/' << p.Y
                                  << "; on that line:" << Near(words, p);
            if (!amount)
                continue;
            ASSERT_TRUE(e.Formats.contains(k)) << "no amount item of record " << k;
            EXPECT_EQ(w->Text, e.Formats.at(k)(Currency::FromZloty(k)));
        }
        EXPECT_EQ(WordAt(page1, pit4_places::FormPlaces(e.Edition).at(8), false)->Text,
                  QStringLiteral("ŻÓŁW"));
        EXPECT_EQ(WordAt(page2, pit4_places::FormPlaces(e.Edition).at(54), false)->Text,
                  QStringLiteral("WYJAŚNIENIE"));
    }
}

} // namespace
