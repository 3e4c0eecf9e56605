// A screen's layout does not move when its values change: on every entry screen of the
// forms table (FormTable.h), every widget of every page lies where it lay on the screen showing an
// empty record once every field holds its largest value (each computed value shown), so
// that a click aimed at a field after typing lands on it.

#include "FormSides.h"
#include "screens/EntryScreenBase.h"
#include "screens/ScreenFit.h"
#include "screens/ScreenTesting.h"

namespace {

class StillLayoutTest : public ScreenTest {};

TEST_F(StillLayoutTest, NoWidgetMovesWhenEveryFieldIsFilledAtItsLargest) {
    for (const form_sides::FormCase& row : form_sides::FormCases()) {
        const std::unique_ptr<TEntryScreen> screen = row.MakeScreen();
        screen->ShowRecord();
        ShowActive(*screen);
        const screen_fit::PlaceMap empty = screen_fit::Places(*screen);
        screen_fit::FillEveryField(*screen);
        const QStringList moved = screen_fit::Moved(empty, screen_fit::Places(*screen));
        EXPECT_TRUE(moved.isEmpty()) << screen->objectName().toStdString() << "\n"
                                     << moved.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
