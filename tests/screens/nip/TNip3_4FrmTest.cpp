// The NIP-3 screen of edition 4: its description against the record and the form, values
// typed on both pages saved (a keyboard save keeping the last value typed), a save the
// database refuses keeping the window, the number statuses, the box groups, the
// verification page leading to the controls, and the two buttons that copy the
// representative's and the office's data.

#include "NipScreenTesting.h"
#include "screens/nip/NipScreens.h"

#include <QPushButton>

namespace {

// The fixture adds nothing of its own: Open, Shown, Status, Frame and PressButton come with the
// base template, whose argument picks the screen under test. Open() starts a new declaration,
// while Open(pitId) brings back a stored one.
class TNip3_4FrmTest : public NipPersonScreenTest<TNip3_4Frm> {};

TEST_F(TNip3_4FrmTest, FramesPagesAndNamesFollowTheForm) {
    TNip3_4Frm& screen = Open();
    EXPECT_EQ(screen.objectName(), QStringLiteral("Nip3_4Frm"));
    EXPECT_EQ(screen.windowTitle(), screen.Record().Caption());
    // `frame` is the object name searched for, `caption` is UTF-8 text and `white` is the
    // background expected.
    struct FrameCase {
        const char* frame;
        const char* caption;
        bool white;
    };
    const FrameCase frames[] = {
        {"b5", "5. Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie", true},
        {"Krata3", "3. Status", false},
        {"b19", "19. Seria i nr dokumentu stwierdzającego tożsamość", true},
        {"b21", "21. Numery zmienionych pozycji", false},
        {"Krata8", "37.", false},
        {"b58", "58. Data zakończenia działalności gospodarczej", true},
        {"Krata16", "60.", false},
        {"b65", "65. Data wypełnienia zgłoszenia", true},
        {"b68", "68. Pieczęć, nazwa pełna lub imię i nazwisko podmiotu", true},
        {"Krata95", "69. Uwagi urzędu skarbowego", false},
    };
    for (const FrameCase& c : frames) {
        TKrata* frame = Frame(screen, QLatin1String(c.frame));
        // Stops the test at a missing frame, because the next check dereferences the pointer.
        ASSERT_NE(frame, nullptr) << c.frame;
        // The captions need fromUtf8: read as Latin-1, each Polish letter would turn into two
        // characters and no such caption would match.
        EXPECT_EQ(frame->Caption(), QString::fromUtf8(c.caption)) << c.frame;
        EXPECT_EQ(White(screen, QLatin1String(c.frame)), c.white) << c.frame;
    }
    QTabWidget* pages = screen.PageControl();
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Strona &2"));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("&Weryfikacja"));
    EXPECT_EQ(screen.BledyGrid()->objectName(), QStringLiteral("DBGrid1"));
    EXPECT_EQ(screen.CancelBtn()->objectName(), QStringLiteral("BitBtn2"));
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F19"))->maxLength(), 30);
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F50"))->maxLength(), 80);
}

TEST_F(TNip3_4FrmTest, TypedValuesAreSavedAndReopen) {
    TNip3_4Frm& screen = Open();
    // Enter types and then leaves the control, which is what hands the value to the record, so P7
    // can be checked straight away.
    Enter(screen, QStringLiteral("F7"), QStringLiteral("US Tarnów"));
    EXPECT_EQ(screen.Record().P7, QStringLiteral("US Tarnów"));
    // The digits are day, month and year without separators: 31122005 is expected back as 31
    // December 2005.
    Enter(screen, QStringLiteral("F58"), QStringLiteral("31122005"));
    Click(screen, QStringLiteral("F59"));
    Click(screen, QStringLiteral("F38"));
    Enter(screen, QStringLiteral("F62"), QStringLiteral("Nowak"));
    // Type, unlike Enter, leaves the focus in F64, so the value is still only in the edit when
    // Return starts the save. Leaving the control first would make the check of F64 below prove
    // nothing about a keyboard save.
    Type(screen, QStringLiteral("F64"), QStringLiteral("ul. Krótka 3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    // An id of 0 marks a declaration not yet stored. Going on with it would open a blank one and
    // make the checks below fail for a misleading reason.
    ASSERT_GT(pitId, 0);
    CloseScreen();

    TNip3_4Frm& again = Open(pitId);
    EXPECT_EQ(Shown(again, "F7"), QStringLiteral("US Tarnów"));
    EXPECT_EQ(Shown(again, "F62"), QStringLiteral("Nowak"));
    EXPECT_EQ(Shown(again, "F64"), QStringLiteral("ul. Krótka 3"));
    EXPECT_EQ(Control<TDateEditN>(again, QStringLiteral("F58"))->Date(), QDate(2005, 12, 31));
    EXPECT_TRUE(Checked(again, QStringLiteral("F59")));
    EXPECT_TRUE(Checked(again, QStringLiteral("F38")));
}

// The tax offices are kept for the run: one saved since they were read is offered by the
// next screen, without reading them again.
TEST_F(TNip3_4FrmTest, DictionariesOfferWhatWasSavedSinceTheyWereRead) {
    TNip3_4Frm& screen = Open();
    Type(screen, QStringLiteral("FUrzad"), QStringLiteral("U"));
    // The offices must have been read before the new one is saved. Otherwise the second screen
    // could find it simply by reading them for the first time, and the test would pass without
    // proving anything.
    ASSERT_TRUE(DM->Urzedy.Active());
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Zakopane"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    CloseScreen();
    TNip3_4Frm& again = Open();
    Type(again, QStringLiteral("FUrzad"), QString());
    // Real key presses are sent so that the box can complete the text: only "Ur" is typed, yet the
    // whole saved name is expected.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ur"));
    EXPECT_EQ(Shown(again, "FUrzad"), QStringLiteral("Urząd Skarbowy Zakopane"));
}

TEST_F(TNip3_4FrmTest, RefusedSaveKeepsTheWindow) {
    TNip3_4Frm& screen = Open();
    // The character 漢 is what gets this save refused: further down only F68 is changed, to the
    // same text without it, and the save succeeds.
    Enter(screen, QStringLiteral("F68"), QStringLiteral("Gmina 漢"));
    Enter(screen, QStringLiteral("F51"), QStringLiteral("12 300"));
    // Drops earlier messages, so that a message found below can only come from this save.
    ShownMessages().Clear();
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(ShownMessages().Messages().empty());
    EXPECT_EQ(Shown(screen, "F51"), QStringLiteral("12 300"));
    Enter(screen, QStringLiteral("F68"), QStringLiteral("Gmina"));
    screen.PostBtn()->click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
}

TEST_F(TNip3_4FrmTest, NumbersShowTheirStatus) {
    TNip3_4Frm& screen = Open();
    struct Case {
        const char* edit;
        const char* bad;
        const char* message;
    };
    // Each number is wrong by itself. For the NIP 1111111112 the weighted sum is 45, and 45 mod 11
    // gives the check digit 1, not 2. The PESEL 44051401358 sums to 101, which asks for 9 as its
    // last digit, not 8.
    const Case cases[] = {
        {"FNip", "1111111112", "Nieprawidłowy NIP"},   {"F8", "44051401358", "Nieprawidłowy PESEL"},
        {"F56", "12", "Nieprawidłowy numer rachunku"}, {"F63", "1111111112", "Nieprawidłowy NIP"},
        {"F67", "1111111112", "Nieprawidłowy NIP"},
    };
    for (const Case& c : cases) {
        const QString edit = QLatin1String(c.edit);
        Enter(screen, edit, QLatin1String(c.bad));
        EXPECT_EQ(Status(screen, edit), QString::fromUtf8(c.message)) << c.edit;
        // An empty number is no error, so clearing the edit must also clear the status left by the
        // bad one.
        Enter(screen, edit, QString());
        EXPECT_EQ(Status(screen, edit), QString()) << c.edit;
    }
    // The country goes in first, so that it is known when F56 is left. The same "12" that failed
    // above then gets no status, as an account abroad is not tested.
    Enter(screen, QStringLiteral("F53"), QStringLiteral("Niemcy"));
    Enter(screen, QStringLiteral("F56"), QStringLiteral("12"));
    EXPECT_EQ(Status(screen, QStringLiteral("F56")), QString());
}

TEST_F(TNip3_4FrmTest, BoxGroupsKeepTheirRule) {
    TNip3_4Frm& screen = Open();
    // A reference to the screen's live record, so the checks below see every click without
    // fetching it again.
    const TNip3_4& r = screen.Record();
    for (const char* group : {"F4", "F6", "F16"}) {
        Click(screen, QLatin1String(group) + QStringLiteral("_1"));
        Click(screen, QLatin1String(group) + QStringLiteral("_2"));
        EXPECT_FALSE(Checked(screen, QLatin1String(group) + QStringLiteral("_1"))) << group;
        EXPECT_TRUE(Checked(screen, QLatin1String(group) + QStringLiteral("_2"))) << group;
    }
    EXPECT_TRUE(r.P6_2 && !r.P6_1);
    // A second click on the ticked box clears it, so this group may also stand empty.
    Click(screen, QStringLiteral("F6_2"));
    EXPECT_FALSE(r.P6_1 || r.P6_2);
    for (const char* box : {"F21_8", "F21_15", "F21_17", "F37", "F57", "F60"})
        Click(screen, QLatin1String(box));
    // These boxes exclude one another in no way: all six stay ticked together.
    EXPECT_TRUE(r.P21_8 && r.P21_15 && r.P21_17 && r.P37 && r.P57 && r.P60);
}

TEST_F(TNip3_4FrmTest, VerificationLeadsToTheControls) {
    TNip3_4Frm& screen = Open();
    ClickWeryf(screen);
    const int rows = screen.BledyGrid()->model()->rowCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(screen.BladPan()->text(), QStringLiteral(" Liczba błędów i ostrzeżeń: %1").arg(rows));
    // A new declaration carries today's date of filling, which asks for the representative.
    ASSERT_TRUE(DoubleClickFinding(screen, 62));
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("F62")));
    struct Case {
        int pole;
        const char* control;
        int page;
    };
    // The order matters. Positions 66 and 3 have no control and must leave the page as it is,
    // which is page 1 only because the case of 59 went there just before.
    const Case cases[] = {{21, "F21_8", 0}, {59, "F59", 1}, {66, nullptr, 1}, {3, nullptr, 1}};
    for (const Case& c : cases) {
        screen.GoToPosition(c.pole);
        EXPECT_EQ(screen.PageControl()->currentIndex(), c.page) << c.pole;
        if (c.control != nullptr) {
            ASSERT_NE(screen.PositionControl(c.pole), nullptr) << c.pole;
            EXPECT_EQ(QApplication::focusWidget(), screen.PositionControl(c.pole)) << c.pole;
            EXPECT_EQ(screen.PositionControl(c.pole)->objectName(), QLatin1String(c.control)) << c.pole;
        }
    }
}

// The representative's data and the office's NIP and name, as stored or, with nothing
// stored, cleared; the NIPs keep only their digits and show their status.
TEST_F(TNip3_4FrmTest, ButtonsCopyTheRepresentativeAndTheOffice) {
    // The pass with nothing stored has to come first, since nothing here removes what StoredOffice
    // stores.
    for (const bool office : {false, true}) {
        if (office)
            StoredOffice();
        TNip3_4Frm& screen = Open();
        // Every edit is filled beforehand, so that an empty one after the buttons shows it was
        // cleared and not merely never set.
        for (const char* edit : {"F61", "F62", "F63", "F64", "F67", "F68"})
            Enter(screen, QLatin1String(edit), QStringLiteral("5261040828"));
        PressButton(screen, "SpeedButton1");
        PressButton(screen, "NazwBtn");
        const TNip3_4& r = screen.Record();
        // Gives the stored text in the second pass and an empty one in the first, so one list of
        // checks serves both.
        const auto expect = [office](const char* text) {
            return office ? QString::fromUtf8(text) : QString();
        };
        EXPECT_EQ(r.P61, expect("Maria"));
        EXPECT_EQ(r.P62, expect("Kowalska"));
        EXPECT_EQ(r.P63, expect("1111111112"));
        EXPECT_EQ(r.P64, expect("ul. Polna 2, Kraków"));
        EXPECT_EQ(r.P67, expect("5261040828"));
        EXPECT_EQ(r.P68, expect("Biuro Rachunkowe Lex"));
        EXPECT_EQ(Shown(screen, "F61"), expect("Maria"));
        EXPECT_EQ(Shown(screen, "F68"), expect("Biuro Rachunkowe Lex"));
        // A bad NIP is copied all the same and only marked: 1111111112 fails its check digit. The
        // office's 5261040828 sums to 162, and 162 mod 11 is 8, its last digit, so F67 shows no
        // status in either pass.
        EXPECT_EQ(Status(screen, QStringLiteral("F63")), expect("Nieprawidłowy NIP"));
        EXPECT_EQ(Status(screen, QStringLiteral("F67")), QString());
        CloseScreen();
    }
    TNip3_4Frm& screen = Open();
    EXPECT_EQ(Control<QToolButton>(screen, QStringLiteral("SpeedButton1"))->toolTip(),
              QStringLiteral("Wprowadź dane osoby reprezentującej\nskładającego"));
}

} // namespace
