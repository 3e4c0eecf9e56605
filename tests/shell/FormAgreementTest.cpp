// The entry screen and the report pages of an edition mean the same by every box: each box
// of a position the screen shows (a check box, a one-character code) is paired with the
// boxes of the same position and number on the report pages, and the label the page draws
// beside it must say what the screen's label says, after the number, the letter case, the
// blanks and the line breaks are set aside (FormSides.h: Meaning). A page that draws the box
// with no words beside it, or with other words, fails naming the edition, the position, the
// box and both texts. A box the sheet words for the screen apart (its screen variant, read
// and reviewed with the sheet and the edition's record) agrees when the screen shows that
// variant and the page the printed words.

#include "FormSides.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using namespace form_sides;

std::string Quoted(const QString& text) {
    QString t = text;
    return '"' + t.replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString() + '"';
}

class FormAgreementTest : public ::testing::TestWithParam<std::size_t> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(FormAgreementTest, EveryBoxOfTheScreenMeansOnThePagesWhatItMeansOnTheScreen) {
    const FormCase& c = FormCases().at(GetParam());
    const Sides sides = c.Read();
    std::multimap<std::pair<int, int>, const Said*> onPages;
    for (const Said& r : sides.Report)
        if (r.Box > 0)
            onPages.emplace(std::pair(r.Pole, r.Box), &r);

    // A position of one box whose label is empty on the screen shows its words in the
    // position's caption.
    std::map<int, int> boxesOnScreen;
    std::map<int, QString> captionOnScreen;
    for (const Said& s : sides.Screen)
        if (s.Box > 0)
            ++boxesOnScreen[s.Pole];
        else
            captionOnScreen.emplace(s.Pole, s.Text);
    // A box the sheet words otherwise on the screen than on the form, each wording in its own
    // meaning: the two sides agree when each says its own.
    std::map<std::pair<int, int>, std::pair<QString, QString>> reworded;
    for (std::size_t i = 0; i < sides.Sheet.size() && i < sides.SheetOnScreen.size(); ++i)
        if (const Said& form = sides.Sheet[i], &screen = sides.SheetOnScreen[i];
            form.Box > 0 && Meaning(form.Text) != Meaning(screen.Text))
            reworded[{form.Pole, form.Box}] = {Meaning(screen.Text), Meaning(form.Text)};
    std::ostringstream faults;
    int paired = 0, wrong = 0;
    for (const Said& s : sides.Screen) {
        if (s.Box == 0)
            continue;
        const QString label =
            Meaning(s.Text).isEmpty() && boxesOnScreen[s.Pole] == 1 ? captionOnScreen[s.Pole] : s.Text;
        if (Meaning(label).isEmpty())
            continue;
        const auto [first, last] = onPages.equal_range({s.Pole, s.Box});
        for (auto it = first; it != last; ++it) {
            const Said& r = *it->second;
            ++paired;
            const auto named = reworded.find({s.Pole, s.Box});
            const bool agree =
                Meaning(r.Text) == Meaning(label) ||
                (named != reworded.end() && named->second == std::pair(Meaning(label), Meaning(r.Text)));
            if (agree)
                continue;
            ++wrong;
            faults << "  position " << s.Pole << " box " << s.Box << ": screen " << Quoted(label)
                   << ", report page " << r.Page << ' '
                   << (Meaning(r.Text).isEmpty() ? std::string("no label (") + Quoted(r.Text) + ")"
                                                 : Quoted(r.Text))
                   << '\n';
        }
    }
    EXPECT_EQ(wrong, 0) << c.Name << ": " << wrong << " of " << paired
                        << " boxes paired by position say another thing on the report page than on the "
                           "screen:\n"
                        << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Editions, FormAgreementTest, ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

} // namespace
