// The NIP-1 screen of edition 4: its description against the record and the form, values
// typed on every page reaching the record and saved (a keyboard save keeping the last value
// typed), a save the database refuses keeping the window, the number statuses, the box
// groups, the attachment counts, the type-ahead of the names, the verification page leading
// to the controls, and the three buttons that copy the office's data.

#include "NipScreenTesting.h"
#include "screens/nip/NipScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class TNip1_4FrmTest : public NipPersonScreenTest<TNip1_4Frm> {};

// A few frames, pages and names against the form.
TEST_F(TNip1_4FrmTest, FramesPagesAndNamesFollowTheForm) {
    TNip1_4Frm& screen = Open();
    EXPECT_EQ(screen.objectName(), QStringLiteral("Nip1_4Frm"));
    EXPECT_EQ(screen.windowTitle(), screen.Record().Caption());
    struct FrameCase {
        const char* frame;
        const char* caption;
        bool white;
    };
    const FrameCase frames[] = {
        {"b1", "1. Numer Identyfikacji Podatkowej", true},
        {"Krata2", "2. Numer dokumentu", false},
        {"b4", "4. Przeznaczenie formularza (zaznaczyć właściwy kwadrat):", false},
        {"Krata39", "37.", false},
        {"b59", "59. Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)", true},
        {"b60", "60. Rodzaj przeważającej działalności", true},
        {"b67", "67. Numer rachunku bankowego poprzednio wskazanego do zwrotu", true},
        {"Krata50", "72. Likwidacja rachunku", false},
        {"b81", "81. Nazwa pełna* / Nazwisko i imię**", true},
        {"b122", "122. NIP-B", false},
        {"Krata70", "124. Dołączone dokumenty (zaznaczyć właściwe kwadraty):", false},
        {"b129", "129. Data wypełnienia zgłoszenia", true},
        {"Krata128", "136. Podpis rejestrującego formularz w systemie", false},
    };
    for (const FrameCase& c : frames) {
        TKrata* frame = Frame(screen, QLatin1String(c.frame));
        ASSERT_NE(frame, nullptr) << c.frame;
        EXPECT_EQ(frame->Caption(), QString::fromUtf8(c.caption)) << c.frame;
        EXPECT_EQ(White(screen, QLatin1String(c.frame)), c.white) << c.frame;
    }
    QTabWidget* pages = screen.PageControl();
    ASSERT_EQ(pages->count(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pages->tabText(i), QStringLiteral("Strona &%1").arg(i + 1));
        EXPECT_EQ(pages->widget(i)->objectName(), QStringLiteral("Tab%1").arg(i + 1));
    }
    EXPECT_EQ(pages->tabText(4), QStringLiteral("&Weryfikacja"));
    EXPECT_EQ(screen.BledyGrid()->objectName(), QStringLiteral("BledyGrid"));
    EXPECT_EQ(screen.CancelBtn()->objectName(), QStringLiteral("CancelBtn"));
    for (const int n : {2, 3, 122, 123})
        EXPECT_EQ(screen.PositionControl(n), nullptr) << n;
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F95"))->maxLength(), 11);
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F61"))->maxLength(), 5);
}

// Values typed on each page reach the record as their edits are left; the last one, still
// being typed, is saved by the keyboard; the declaration reopens with them.
TEST_F(TNip1_4FrmTest, TypedValuesAreSavedAndReopen) {
    TNip1_4Frm& screen = Open();
    EXPECT_EQ(Shown(screen, "F9"), QStringLiteral("Wiśniewski")); // prefilled from the register
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("US Kraków-Krowodrza"));
    EXPECT_EQ(screen.Record().P5, QStringLiteral("US Kraków-Krowodrza"));
    Enter(screen, QStringLiteral("F26"), QStringLiteral("02012000"));
    Enter(screen, QStringLiteral("F60"), QStringLiteral("handel"));
    Enter(screen, QStringLiteral("F61"), QStringLiteral("4711Z"));
    Click(screen, QStringLiteral("F62_2"));
    Enter(screen, QStringLiteral("F92"), QStringLiteral("Prezydent Miasta Krakowa"));
    Enter(screen, QStringLiteral("F99"), QStringLiteral("01032006"));
    Click(screen, QStringLiteral("F98"));
    Click(screen, QStringLiteral("F124_3"));
    EXPECT_EQ(screen.Record().P60, QStringList{QStringLiteral("handel")});
    EXPECT_EQ(screen.Record().P99, QDate(2006, 3, 1));
    Type(screen, QStringLiteral("F128"), QStringLiteral("ul. Długa 1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    ASSERT_GT(pitId, 0);
    CloseScreen();

    TNip1_4Frm& again = Open(pitId);
    EXPECT_EQ(Shown(again, "FUrzad"), QStringLiteral("US Kraków-Krowodrza"));
    EXPECT_EQ(Shown(again, "F61"), QStringLiteral("4711Z"));
    EXPECT_EQ(Shown(again, "F92"), QStringLiteral("Prezydent Miasta Krakowa"));
    EXPECT_EQ(Shown(again, "F128"), QStringLiteral("ul. Długa 1"));
    EXPECT_EQ(Control<QPlainTextEdit>(again, QStringLiteral("F60"))->toPlainText(), QStringLiteral("handel"));
    EXPECT_EQ(Control<TDateEditN>(again, QStringLiteral("F26"))->Date(), QDate(2000, 1, 2));
    EXPECT_TRUE(Checked(again, QStringLiteral("F62_2")));
    EXPECT_TRUE(Checked(again, QStringLiteral("F98")));
    EXPECT_TRUE(Checked(again, QStringLiteral("F124_3")));
}

// A save the database refuses (a letter its code page lacks) says why and keeps the window
// with every value; put right, the save writes and closes. Cancel writes nothing.
TEST_F(TNip1_4FrmTest, RefusedSaveKeepsTheWindowAndCancelWritesNothing) {
    TNip1_4Frm& screen = Open();
    Enter(screen, QStringLiteral("F97"), QStringLiteral("Sklep 漢"));
    Enter(screen, QStringLiteral("F95"), QStringLiteral("123"));
    ShownMessages().Clear();
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(ShownMessages().Messages().empty());
    EXPECT_EQ(Shown(screen, "F95"), QStringLiteral("123"));
    EXPECT_EQ(Shown(screen, "F97"), QStringLiteral("Sklep 漢"));
    Enter(screen, QStringLiteral("F97"), QStringLiteral("Sklep"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    CloseScreen();

    TNip1_4Frm& again = Open(pitId);
    Enter(again, QStringLiteral("F95"), QStringLiteral("999"));
    again.CancelBtn()->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
    TNip1_4 stored;
    stored.Load(pitId, client_);
    EXPECT_EQ(stored.P95, QStringLiteral("123"));
}

// Each number goes through its check when left: red with the message while it fails, black
// once put right. A foreign bank turns the account's check off when the account is left again.
TEST_F(TNip1_4FrmTest, NumbersShowTheirStatus) {
    TNip1_4Frm& screen = Open();
    struct Case {
        const char* edit;
        const char* bad;
        const char* good;
        const char* message;
    };
    const Case cases[] = {
        {"FNip", "1111111112", "5261040828", "Nieprawidłowy NIP"},
        {"F8", "44051401358", "44051401359", "Nieprawidłowy PESEL"},
        {"F59", "123456789", "", "Nieprawidłowy REGON"},
        {"F56", "61109010140000071219812875", "61109010140000071219812874", "Nieprawidłowy numer rachunku"},
        {"F66", "12", "", "Nieprawidłowy numer rachunku"},
        {"F67", "12", "61109010140000071219812874", "Nieprawidłowy numer rachunku"},
        {"F71", "12", "", "Nieprawidłowy numer rachunku"},
        {"F76", "12", "", "Nieprawidłowy numer rachunku"},
        {"F80", "1111111112", "", "Nieprawidłowy NIP"},
        {"F127", "1111111112", "", "Nieprawidłowy NIP"},
    };
    for (const Case& c : cases) {
        const QString edit = QLatin1String(c.edit);
        Enter(screen, edit, QLatin1String(c.bad));
        EXPECT_EQ(Status(screen, edit), QString::fromUtf8(c.message)) << c.edit;
        Enter(screen, edit, QLatin1String(c.good));
        EXPECT_EQ(Status(screen, edit), QString()) << c.edit;
    }
    Enter(screen, QStringLiteral("F56"), QStringLiteral("12"));
    Enter(screen, QStringLiteral("F53"), QStringLiteral("Niemcy"));
    EXPECT_EQ(Status(screen, QStringLiteral("F56")), QStringLiteral("Nieprawidłowy numer rachunku"));
    Enter(screen, QStringLiteral("F56"), QStringLiteral("12"));
    EXPECT_EQ(Status(screen, QStringLiteral("F56")), QString());
    // 67 is checked wherever the bank of 63 is.
    Enter(screen, QStringLiteral("F63"), QStringLiteral("Niemcy"));
    Enter(screen, QStringLiteral("F67"), QStringLiteral("12"));
    EXPECT_EQ(Status(screen, QStringLiteral("F67")), QStringLiteral("Nieprawidłowy numer rachunku"));
}

// Groups of one box at most clear their other boxes, on the screen and in the record; a
// cleared box leaves the group clear; the boxes of 21 and 124 are set each on its own.
TEST_F(TNip1_4FrmTest, BoxGroupsKeepTheirRule) {
    TNip1_4Frm& screen = Open();
    Click(screen, QStringLiteral("F78_1"));
    Click(screen, QStringLiteral("F78_2"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F78_1")));
    EXPECT_TRUE(screen.Record().P78_2 && !screen.Record().P78_1);
    Click(screen, QStringLiteral("F78_2"));
    const TNip1_4& r = screen.Record();
    EXPECT_FALSE(r.P78_1 || r.P78_2 || r.P78_3 || r.P78_4);
    for (const char* group : {"F4", "F6", "F16", "F62", "F79", "F110"}) {
        Click(screen, QLatin1String(group) + QStringLiteral("_1"));
        Click(screen, QLatin1String(group) + QStringLiteral("_2"));
        EXPECT_FALSE(Checked(screen, QLatin1String(group) + QStringLiteral("_1"))) << group;
        EXPECT_TRUE(Checked(screen, QLatin1String(group) + QStringLiteral("_2"))) << group;
    }
    for (const char* box : {"F21_8", "F21_9", "F21_20", "F124_1", "F124_7"})
        Click(screen, QLatin1String(box));
    EXPECT_TRUE(r.P21_8 && r.P21_9 && r.P21_20 && r.P124_1 && r.P124_7);
    for (const char* box : {"F21_8", "F21_9", "F21_20", "F124_1", "F124_7"})
        EXPECT_TRUE(Checked(screen, QLatin1String(box))) << box;
}

// The attached NIP-B and NIP-C are counted when the declaration opens: a count of none
// shows nothing.
TEST_F(TNip1_4FrmTest, AttachmentCountsShowBlankForNone) {
    TNip1_4Frm& screen = Open();
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    CloseScreen();
    StoredDeclaration attachment;
    attachment.PodatId = client_;
    attachment.Symbol = "NB";
    attachment.Wersja = "4";
    attachment.GlPitId = pitId;
    attachment.Store();
    TNip1_4Frm& again = Open(pitId);
    EXPECT_EQ(LabelText(again, QStringLiteral("F122Lbl")), QStringLiteral("1"));
    EXPECT_EQ(LabelText(again, QStringLiteral("F123Lbl")), QString());
}

// The father's name completes from the male names only, the mother's from the female
// ones, the first names from all; the first-name lists close with the window.
TEST_F(TNip1_4FrmTest, NamesCompleteFromTheirLists) {
    TNip1_4Frm& screen = Open();
    struct Case {
        const char* edit;
        const char* proposed;
    };
    for (const Case c : {Case{"F12", "Adam"}, Case{"F13", "Ada"}, Case{"F11", "Ada"}, Case{"F125", "Ada"}}) {
        Type(screen, QLatin1String(c.edit), QString());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ad"));
        EXPECT_EQ(Shown(screen, c.edit), QLatin1String(c.proposed)) << c.edit;
    }
    screen.CancelBtn()->click();
    EXPECT_FALSE(DM->Imiona.Active());
    EXPECT_FALSE(DM->Meskie.Active());
    EXPECT_FALSE(DM->Zenskie.Active());
}

// The verification lists the findings with their number; a double click leads to the
// position's control on its page; a position without a control leaves the page.
TEST_F(TNip1_4FrmTest, VerificationLeadsToTheControls) {
    TNip1_4Frm& screen = Open();
    // Typed and not left: switching straight to the verification takes it.
    Type(screen, QStringLiteral("F95"), QStringLiteral("12345"));
    ClickWeryf(screen);
    EXPECT_EQ(screen.Record().P95, QStringLiteral("12345"));
    const int rows = screen.BledyGrid()->model()->rowCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(screen.BladPan()->text(), QStringLiteral(" Liczba błędów i ostrzeżeń: %1").arg(rows));
    ASSERT_TRUE(DoubleClickFinding(screen, 5)); // no tax office
    EXPECT_EQ(screen.PageControl()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("FUrzad")));

    struct Case {
        int pole;
        const char* control; // null: none, the page stays
        int page;
    };
    const Case cases[] = {{21, "F21_8", 0},   {60, "F60", 1},    {80, "F80", 2},
                          {124, "F124_1", 3}, {123, nullptr, 3}, {2, nullptr, 3}};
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

// Each button copies the office's data as stored, empty values over filled ones included,
// and shows the copied texts with their statuses.
TEST_F(TNip1_4FrmTest, OfficeButtonsCopyTheOfficesData) {
    struct Case {
        const char* button;
        std::vector<std::pair<const char*, const char*>> shown; // edit, text after the copy
        std::vector<std::pair<const char*, const char*>> status;
    };
    const Case stored[] = {
        {"NazwBtn", {{"F80", "5261040828"}, {"F81", "Biuro Rachunkowe Lex"}}, {{"F80", ""}}},
        {"SpeedButton1",
         {{"F82", "Polska"},
          {"F83", "Małopolskie"},
          {"F84", "krakowski"},
          {"F85", "Kraków"},
          {"F86", "Długa"},
          {"F87", "5"},
          {"F88", "7"},
          {"F89", "Kraków"},
          {"F90", "31-100"},
          {"F91", "Kraków 1"}},
         {}},
        {"SpeedButton2",
         {{"F125", "Maria"}, {"F126", "Kowalska"}, {"F127", "1111111112"}, {"F128", "ul. Polna 2, Kraków"}},
         {{"F127", "Nieprawidłowy NIP"}}},
    };
    for (const bool office : {false, true}) {
        if (office)
            StoredOffice();
        TNip1_4Frm& screen = Open();
        for (const Case& c : stored) {
            for (const auto& [edit, text] : c.shown)
                Enter(screen, QLatin1String(edit), QStringLiteral("1111111111"));
            PressButton(screen, c.button);
            for (const auto& [edit, text] : c.shown)
                EXPECT_EQ(Shown(screen, edit), office ? QString::fromUtf8(text) : QString())
                    << c.button << " " << edit;
            for (const auto& [edit, status] : c.status)
                EXPECT_EQ(Status(screen, QLatin1String(edit)), office ? QString::fromUtf8(status) : QString())
                    << c.button << " " << edit;
        }
        const TNip1_4& r = screen.Record();
        EXPECT_EQ(r.P80, office ? QStringLiteral("5261040828") : QString());
        EXPECT_EQ(r.P91, office ? QStringLiteral("Kraków 1") : QString());
        EXPECT_EQ(r.P128, office ? QStringLiteral("ul. Polna 2, Kraków") : QString());
        CloseScreen();
    }
    TNip1_4Frm& screen = Open();
    EXPECT_EQ(Control<QToolButton>(screen, QStringLiteral("SpeedButton1"))->toolTip(),
              QStringLiteral("Wprowadź adres biura podatkowego\njako miejsce przechowywania dokumentacji"));
    EXPECT_EQ(Control<QToolButton>(screen, QStringLiteral("NazwBtn"))->text(), QStringLiteral("»"));
}

} // namespace
