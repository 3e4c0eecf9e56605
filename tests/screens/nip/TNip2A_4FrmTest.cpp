// The entry screen of the NIP-2/A of edition 4: its description against the record and the
// paper form, a new attachment showing its NIP-2's header, what is typed reaching the record
// and the NIP-2's header (a keyboard save keeping the value typed last), the four units'
// reasons, the number statuses in red with their hint, a refused save that keeps the window
// with every value, and the findings leading to their controls.

#include "../../records/nip/NipAttachmentTesting.h"
#include "../ScreenTesting.h"
#include "NipScreenChecks.h"
#include "screens/nip/NipScreens.h"

#include <QPushButton>

namespace {

class TNip2A_4FrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        main_ = StoreMain("N2", {{"NIP", GoodNip},
                                 {"NAZWA", "Alfa Sp. z o.o."},
                                 {"NAZWASKR", "Alfa"},
                                 {"DATA_DEKL", QDate(2006, 3, 1)}});
    }
    TNip2A_4Frm& Open(int pitId = 0) { return Opened(std::make_unique<TNip2A_4Frm>(), main_.PitId, pitId); }

    MainDeclaration main_;
};

// The window and a few boxes as the paper form has them; every position from 1 to 65 leads
// to its control, a unit's reason to its first box.
TEST_F(TNip2A_4FrmTest, WindowAndBoxesFollowTheForm) {
    TNip2A_4Frm screen;
    EXPECT_EQ(screen.objectName(), QStringLiteral("Nip2A_4Frm"));
    ASSERT_EQ(screen.PageControl()->count(), 3);
    EXPECT_EQ(screen.PageControl()->tabText(0), QStringLiteral("Strona &1"));
    EXPECT_EQ(screen.PageControl()->tabText(1), QStringLiteral("Strona &2"));
    EXPECT_EQ(screen.PageControl()->tabText(2), QStringLiteral("&Weryfikacja"));
    EXPECT_EQ(screen.BledyGrid()->objectName(), QStringLiteral("BledyGrid"));
    EXPECT_EQ(screen.CancelBtn()->objectName(), QStringLiteral("CancelBtn"));

    const std::vector<nip_checks::Box> boxes = {
        {"b1", "1. Numer Identyfikacji Podatkowej (NIP) 1) jednostki macierzystej", 0, true, "FNip"},
        {"b2", "2. Nazwa pełna", 0, true, "FNazwa", 80},
        {"b6", "6. Nazwa pełna", 0, true, "F6", text_limits::Tekst},
        {"b4", "4. Numer identyfikacyjny REGON", 0, true, "F4"},
        {"b5", "5. Powód zgłoszenia jednostki (zaznaczyć właściwy kwadrat):", 0, false, "F5_3"},
        {"b9", "9. Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru podmiotów)", 0, true,
         "F9", 15},
        {"b10", "10. Kraj", 0, true, "F10", 25},
        {"b15", "15. Nr domu", 0, true, "F15", 6},
        {"b34", "34. Poczta", 0, true, "F34", 80},
        {"b35", nullptr, 1, false, "F35_1"},
        {"b38", "38. NIP 1)", 1, true, "F38"},
        {"b64", "64. Poczta", 1, true, "F64"},
        {"b65", "65. Data wypełnienia formularza", 1, true, "F65"},
        {"b66", "66. Podpis i pieczątka osoby reprezentującej składającego", 1, false, nullptr},
        {"b68", "68. Uwagi urzędu skarbowego", 1, false, nullptr},
    };
    nip_checks::ExpectBoxes(screen, boxes);
    nip_checks::ExpectPositionTable(screen, 65, {},
                                    {{1, QStringLiteral("FNip")},
                                     {2, QStringLiteral("FNazwa")},
                                     {3, QStringLiteral("F3")},
                                     {20, QStringLiteral("F20_1")},
                                     {50, QStringLiteral("F50_1")},
                                     {63, QStringLiteral("F63")}});
    EXPECT_EQ(screen.PositionControl(66), nullptr);
}

// A new attachment shows the NIP-2's NIP, names and date of filling and nothing else; what
// is typed reaches the record as each control is left; a keyboard save keeps the text still
// being typed and writes the NIP and names back into the NIP-2; reopened, all comes back.
TEST_F(TNip2A_4FrmTest, TypedValuesAreSavedWithTheMainHeaderAndComeBack) {
    TNip2A_4Frm& screen = Open();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("NIP-2/A (4) - Alfa Sp. z o.o."));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("FNazwa")), QStringLiteral("Alfa Sp. z o.o."));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F3")), QStringLiteral("Alfa"));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F65")), QStringLiteral("2006-03-01"));
    for (const char* name : {"F6", "F9", "F17", "F36", "F64"})
        EXPECT_TRUE(nip_checks::Shown(screen, QString::fromLatin1(name)).isEmpty()) << name;

    Enter(screen, QStringLiteral("FNazwa"), QStringLiteral("Alfa Spółka z o.o."));
    EXPECT_EQ(screen.Record().P2, QStringLiteral("Alfa Spółka z o.o."));
    Enter(screen, QStringLiteral("F6"), QStringLiteral("Oddział Gdynia"));
    EXPECT_EQ(nip::Text(screen.Record(), 6), QStringLiteral("Oddział Gdynia"));
    Click(screen, QStringLiteral("F5_1"));
    Enter(screen, QStringLiteral("F17"), QStringLiteral("Gdynia"));
    Click(screen, QStringLiteral("F50_3"));
    Enter(screen, QStringLiteral("F65"), QStringLiteral("15032006"));
    Type(screen, QStringLiteral("F62"), QStringLiteral("Sopot"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the dialog's default button
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    ASSERT_GT(pitId, 0);
    CloseScreen();

    EXPECT_EQ(HeaderColumn(main_.PitId, "NAZWA").AsString(), QStringLiteral("Alfa Spółka z o.o."));
    EXPECT_EQ(HeaderColumn(main_.PitId, "DATA_DEKL").AsDate(), QDate(2006, 3, 15));
    TNip2A_4Frm& again = Open(pitId);
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
             {"FNazwa", "Alfa Spółka z o.o."}, {"F6", "Oddział Gdynia"}, {"F17", "Gdynia"}, {"F62", "Sopot"}})
        EXPECT_EQ(nip_checks::Shown(again, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    EXPECT_TRUE(Checked(again, QStringLiteral("F5_1")));
    EXPECT_TRUE(Checked(again, QStringLiteral("F50_3")));
}

// Each unit's reason is one box at most; the four units never touch each other.
TEST_F(TNip2A_4FrmTest, EachUnitsReasonIsOneBoxAtMost) {
    TNip2A_4Frm& screen = Open();
    Click(screen, QStringLiteral("F5_1"));
    Click(screen, QStringLiteral("F20_1"));
    Click(screen, QStringLiteral("F20_2"));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F20_2")));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F20_1")) || Checked(screen, QStringLiteral("F20_3")));
    Click(screen, QStringLiteral("F20_2"));
    for (int box = 1; box <= 3; ++box) {
        EXPECT_FALSE(Checked(screen, QStringLiteral("F20_%1").arg(box))) << box;
        EXPECT_FALSE(nip::Box(screen.Record(), 20, box)) << box;
    }
    EXPECT_TRUE(Checked(screen, QStringLiteral("F5_1")));
    EXPECT_TRUE(nip::Box(screen.Record(), 5, 1));
}

// A NIP or REGON failing its check shows red with the record's message as hint at once; an
// empty one passes.
TEST_F(TNip2A_4FrmTest, NumbersFailingTheirCheckShowRedWithTheHint) {
    TNip2A_4Frm& screen = Open();
    struct Case {
        const char* name;
        const char* bad;
        const char* hint;
    };
    const Case cases[] = {
        {"F4", "123456789", "Nieprawidłowy REGON"},  {"F9", "123456789", "Nieprawidłowy REGON"},
        {"F24", "123456789", "Nieprawidłowy REGON"}, {"F39", "123456789", "Nieprawidłowy REGON"},
        {"F54", "123456789", "Nieprawidłowy REGON"}, {"F23", "1234567891", "Nieprawidłowy NIP"},
        {"F53", "1234567891", "Nieprawidłowy NIP"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        Enter(screen, name, QString::fromLatin1(c.bad));
        EXPECT_TRUE(nip_checks::Red(screen, name)) << c.name;
        EXPECT_EQ(Control(screen, name)->toolTip(), QString::fromUtf8(c.hint)) << c.name;
    }
    Enter(screen, QStringLiteral("F9"), QString());
    EXPECT_FALSE(nip_checks::Red(screen, QStringLiteral("F9")));
    EXPECT_TRUE(Control(screen, QStringLiteral("F9"))->toolTip().isEmpty());
    Enter(screen, QStringLiteral("F4"), QStringLiteral("123456785"));
    EXPECT_FALSE(nip_checks::Red(screen, QStringLiteral("F4")));
}

// A save the record refuses (the company gone from the register) keeps the window open with
// every value and writes nothing, the NIP-2's header included.
TEST_F(TNip2A_4FrmTest, ARefusedSaveKeepsTheWindowWithEveryValue) {
    TNip2A_4Frm& screen = Open();
    Enter(screen, QStringLiteral("FNazwa"), QStringLiteral("Beta"));
    Click(screen, QStringLiteral("F35_2"));
    Type(screen, QStringLiteral("F36"), QStringLiteral("Oddział Łódź"));
    screen.Record().PodatId = 5555;
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(ShownMessages().LastText(), QStringLiteral("Brak podatnika o identyfikatorze 5555."));
    EXPECT_EQ(CountAttachments(main_.PitId, ::Kind::Nip2A), 0);
    EXPECT_EQ(HeaderColumn(main_.PitId, "NAZWA").AsString(), QStringLiteral("Alfa Sp. z o.o."));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("FNazwa")), QStringLiteral("Beta"));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F36")), QStringLiteral("Oddział Łódź"));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F35_2")));

    screen.Record().PodatId = main_.PodatId;
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(CountAttachments(main_.PitId, ::Kind::Nip2A), 1);
    TNip2A_4 stored;
    stored.Load(main_.PitId, screen.Record().PitId);
    EXPECT_EQ(nip::Text(stored, 36), QStringLiteral("Oddział Łódź"));
    EXPECT_TRUE(nip::Box(stored, 35, 2));
}

// The verification page lists the findings with their summary; a double click leads to the
// finding's control on its page.
TEST_F(TNip2A_4FrmTest, FindingsLeadToTheirControls) {
    TNip2A_4Frm& screen = Open();
    Enter(screen, QStringLiteral("F36"), QStringLiteral("Oddział"));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.BladPan()->text(), BledySummary());
    const int row = nip_checks::FindingRow(screen, 35);
    ASSERT_GE(row, 0);
    nip_checks::DoubleClickFinding(screen, row);
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("F35_1")));
    screen.GoToPosition(1);
    EXPECT_EQ(screen.PageControl()->currentIndex(), 0);
    EXPECT_TRUE(nip_checks::FocusIn(screen, QStringLiteral("FNip")));
}

} // namespace
