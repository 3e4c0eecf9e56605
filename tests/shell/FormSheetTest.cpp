// Every caption and box label an edition's entry screen shows and its report pages draw is
// the one its sheet gives for that position and box: a report page draws the printed words,
// a screen the screen's words where the sheet holds them apart, else the printed ones. The
// comparison is by meaning (FormSides.h: Meaning), so a number, the letter case, blanks and
// line breaks do not count, and a box showing its number alone is named elsewhere (a
// column's head); a text the sheet has no caption for, or other words, fails
// naming the edition, the side, the position and box, and both texts.
//
// A box of the form's closing part (FormSides.h: Said::Closing) is compared with the sheet's
// closing captions, never with the caption of the record's position of its number.

#include "FormSides.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <tuple>

namespace {

using namespace form_sides;

using Captions = std::map<std::tuple<bool, int, int>, QString>;

Captions ByPosition(const std::vector<Said>& sheet) {
    Captions m;
    for (const Said& s : sheet)
        m.emplace(std::tuple(s.Closing, s.Pole, s.Box), s.Text);
    return m;
}

std::string Quoted(const QString& text) {
    QString t = text;
    return '"' + t.replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString() + '"';
}

// The texts of one side that are not the sheet's, one line each.
int Compare(const std::vector<Said>& side, const Captions& sheet, const char* sideName,
            std::ostream& faults) {
    int wrong = 0;
    for (const Said& s : side) {
        // A cell or box that shows no words of its own says nothing to compare.
        if (s.Pole <= 0 || Meaning(s.Text).isEmpty())
            continue;
        auto it = sheet.find({s.Closing, s.Pole, s.Box});
        // The one box of a position is labelled by the position's frame.
        if (it == sheet.end() && s.Box > 0)
            it = sheet.find({s.Closing, s.Pole, 0});
        if (it != sheet.end() && Meaning(it->second) == Meaning(s.Text))
            continue;
        ++wrong;
        faults << "  " << sideName;
        if (s.Page > 0)
            faults << " page " << s.Page;
        faults << (s.Closing ? ", closing box " : ", position ") << s.Pole;
        if (s.Box > 0)
            faults << " box " << s.Box;
        faults << ": " << Quoted(s.Text) << ", sheet "
               << (it == sheet.end() ? std::string("none") : Quoted(it->second)) << '\n';
    }
    return wrong;
}

class FormSheetTest : public ::testing::TestWithParam<std::size_t> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(FormSheetTest, EveryCaptionShownIsTheSheets) {
    const FormCase& c = FormCases().at(GetParam());
    const Sides sides = c.Read();
    std::ostringstream faults;
    const int wrong = Compare(sides.Screen, ByPosition(sides.SheetOnScreen), "screen", faults) +
                      Compare(sides.Report, ByPosition(sides.Sheet), "report", faults);
    EXPECT_EQ(wrong, 0) << c.Name << ": " << wrong << " captions or box labels are not the sheet's:\n"
                        << faults.str();
}

// Each table of the edition's sheet is one its lookups can read: captions in ascending order of
// position and box (the printed, the screen's and the closing part's), each text's key once.
TEST_P(FormSheetTest, TheSheetsTablesAreOrderedAndTheirKeysUnique) {
    const FormCase& c = FormCases().at(GetParam());
    EXPECT_TRUE(CaptionsOrdered(c.Sheet.Captions.Records())) << c.Name << ": captions";
    EXPECT_TRUE(CaptionsOrdered(c.Sheet.OnScreen.Records())) << c.Name << ": screen captions";
    EXPECT_TRUE(CaptionsOrdered(c.Sheet.Closing)) << c.Name << ": closing captions";
    EXPECT_TRUE(TextKeysUnique(c.Sheet.Texts.Records())) << c.Name << ": text keys";
}

INSTANTIATE_TEST_SUITE_P(Editions, FormSheetTest, ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

} // namespace
