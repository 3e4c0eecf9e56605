// A PIT-4 with every position filled, printed through the real printer into PDF files and
// read back with pdftotext, in each of its three editions: every printed value lies within
// a tenth of a millimetre of the place its form gives (amounts end there), whatever the
// printer's unprintable margin, and Polish capitals survive.

#include "Pit4Places.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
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
    // The formats of each edition's paper form: of the counts of part C, and of the advances,
    // 43, 44, 45, 49, 50 and 52.
    struct Formats {
        QString (*Counts)(Currency);
        QString (*Whole)(Currency);
    };
    const std::map<int, Formats> formats = {{15, {FormatAmount, FormatAmount}},
                                            {16, {FormatWholeAmount, FormatAmount}},
                                            {17, {FormatWholeAmount, FormatWholeAmount}}};
    struct Printed {
        int Edition;
        void (*Page1)();
        void (*Page2)();
    };
    std::vector<Printed> editions;
    declaration_forms::RowsOfKind<Pit4Form>(Kind::Pit4, [&editions](const auto& row) {
        pit4_places::FillAll(**row.Current);
        editions.push_back({std::stoi(row.Edition), row.Overprint.Pages[0], row.Overprint.Pages[1]});
    });
    for (const auto& e : editions) {
        ASSERT_TRUE(formats.contains(e.Edition)) << "no formats of edition " << e.Edition;
        const Formats& f = formats.at(e.Edition);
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
            const int column = (k - 19) % 3;
            const bool count = k <= 42 && column == 0;
            const bool whole =
                k == 43 || (k <= 42 && column == 2) || k == 44 || k == 45 || k == 49 || k == 50 || k == 52;
            const Currency value = Currency::FromZloty(k);
            const QString expected = count ? f.Counts(value) : whole ? f.Whole(value) : FormatAmount(value);
            EXPECT_EQ(w->Text, expected);
        }
        EXPECT_EQ(WordAt(page1, pit4_places::FormPlaces(e.Edition).at(8), false)->Text,
                  QStringLiteral("ŻÓŁW"));
        EXPECT_EQ(WordAt(page2, pit4_places::FormPlaces(e.Edition).at(54), false)->Text,
                  QStringLiteral("WYJAŚNIENIE"));
    }
}

} // namespace
