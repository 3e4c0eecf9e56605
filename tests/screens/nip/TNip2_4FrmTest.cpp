// The entry screen of the NIP-2 of edition 4: its description against the record and the
// paper form, what is typed reaching the record and coming back when the declaration is
// reopened (a keyboard save keeping the value typed last), the status lists of position 38,
// the box groups, the number statuses in red with their hint, the office's data copied by
// the two buttons, the counts of attached forms, a refused save that keeps the window with
// every value, and the findings leading to their controls.

#include "../../records/nip/NipTesting.h"
#include "../ScreenTesting.h"
#include "NipScreenChecks.h"
#include "core/TBiuro.h"
#include "core/ValueStore.h"
#include "records/nip/TNip2A_4.h"
#include "screens/nip/NipScreens.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace {

class TNip2_4FrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        firm_ = AddRegisterRow(true, {{"NIP", GoodNip}, {"NAZWA", "Alfa Sp. z o.o."}, {"MIASTO", "Gdańsk"}});
    }
    TNip2_4Frm& Open(int pitId = 0) { return Opened(std::make_unique<TNip2_4Frm>(), pitId, firm_); }
    // Picks item `index` of status list k by the keyboard and leaves it with Tab.
    static void Pick(QWidget& screen, int k, int index) {
        auto* list = Control<QComboBox>(screen, QStringLiteral("F38_%1").arg(k));
        ASSERT_NE(list, nullptr);
        FocusOn(screen, list);
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Tab);
    }
    static int Item(QWidget& screen, int k) {
        auto* list = Control<QComboBox>(screen, QStringLiteral("F38_%1").arg(k));
        return list ? list->currentIndex() : -1;
    }

    int firm_ = 0;
};

// The window and a few boxes as the paper form has them; every position from 1 to 120 but
// the frames and counts leads to its control, a box position to its first box.
TEST_F(TNip2_4FrmTest, WindowAndBoxesFollowTheForm) {
    TNip2_4Frm screen;
    EXPECT_EQ(screen.objectName(), QStringLiteral("Nip2_4Frm"));
    ASSERT_EQ(screen.PageControl()->count(), 5);
    const QStringList tabs = {QStringLiteral("Strona &1"), QStringLiteral("Strona &2"),
                              QStringLiteral("Strona &3"), QStringLiteral("Strona &4"),
                              QStringLiteral("&Weryfikacja")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen.PageControl()->tabText(i), tabs[i]);
    EXPECT_EQ(screen.BledyGrid()->objectName(), QStringLiteral("DBGrid1"));
    EXPECT_EQ(screen.CancelBtn()->objectName(), QStringLiteral("BitBtn2"));
    EXPECT_EQ(screen.CancelBtn()->text(), QStringLiteral("&Anuluj"));
    EXPECT_EQ(screen.PostBtn()->text(), QStringLiteral("&Zapisz"));

    const std::vector<nip_checks::Box> boxes = {
        {"b1", "1. Numer Identyfikacji Podatkowej (NIP)", 0, true, "FNip"},
        {"b5", "5. Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie", 0, true, "FUrzad",
         80},
        {"b8", "8. Nazwa pełna", 0, true, "FNazwa", 80},
        {"b9", "9. Zmiana w poz.8", 0, false, "F9"},
        {"b17", "17. Zmiana w części B.2", 0, false, "F17"},
        {"b27", "27. Kod pocztowy", 0, true, "FKodPoczt"},
        {"b34", "34. Forma organizacyjna (zaznaczyć właściwy kwadrat):", 1, false, "F34_4"},
        {"b36", nullptr, 1, false, "F36_34"},
        {"b38", nullptr, 1, false, "F38_7"},
        {"b39", nullptr, 1, true, "F39"},
        {"b40", "40. Kod PKD", 1, true, "F40", 5},
        {"b48", "48. Pełny numer rachunku", 2, true, "F48", text_limits::Tekst},
        {"b57", "57. NIP", 2, true, "F57"},
        {"b59", "59. Kraj", 2, true, "F59", 25},
        {"b92", "92. Określenie opisowe adresu nietypowego", 2, true, "F92", 80},
        {"b106", "106. NIP-2/A", 3, false, "F106Lbl"},
        {"b108", "108. NIP-C lub lista, o której mowa w części B.11", 3, false, "F108Lbl"},
        {"b110", "110. Dołączone dokumenty (zaznaczyć właściwe kwadraty):", 3, false, "F110_8"},
        {"b111", "111. Pieczęć składającego", 3, false, nullptr},
        {"b112", "112. Data wypełnienia formularza", 3, true, "F112"},
        {"b120", "120. NIP", 3, true, "F120"},
    };
    nip_checks::ExpectBoxes(screen, boxes);

    const std::set<int> none = {2, 3, 106, 107, 108, 109, 111, 115, 119};
    const std::map<int, QString> named = {
        {1, QStringLiteral("FNip")},      {4, QStringLiteral("F4_1")},       {5, QStringLiteral("FUrzad")},
        {8, QStringLiteral("FNazwa")},    {10, QStringLiteral("FNazwaSkr")}, {19, QStringLiteral("FKraj")},
        {24, QStringLiteral("FPosesja")}, {28, QStringLiteral("FPoczta")},   {36, QStringLiteral("F36_1")},
        {38, QStringLiteral("F38_1")},    {54, QStringLiteral("F54")},       {110, QStringLiteral("F110_1")}};
    nip_checks::ExpectPositionTable(screen, 120, none, named);
    EXPECT_EQ(screen.PositionControl(121), nullptr);
}

// What is typed reaches the record as each control is left; a keyboard save keeps the text
// still being typed; reopened, the declaration shows it all again, the codes of position 38
// stored as one text of seven characters.
TEST_F(TNip2_4FrmTest, TypedValuesAreSavedAndComeBack) {
    TNip2_4Frm& screen = Open();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("NIP-2 (4) - Alfa Sp. z o.o."));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("FNazwa")), QStringLiteral("Alfa Sp. z o.o."));
    // The register's NIP, grouped otherwise than the form's box, keeps every digit when the
    // box it opens in is left.
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("FNip")), QStringLiteral("526-10-40-828"));
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Gdańsk"));
    EXPECT_EQ(screen.Record().P5, QStringLiteral("Urząd Skarbowy Gdańsk"));
    EXPECT_EQ(screen.Record().P1, QStringLiteral("526-10-40-828"));
    EXPECT_FALSE(nip_checks::Red(screen, QStringLiteral("FNip")));
    Enter(screen, QStringLiteral("F15"), QStringLiteral("02012001"));
    EXPECT_EQ(screen.Record().P15, QDate(2001, 1, 2));
    Click(screen, QStringLiteral("F4_2"));
    Click(screen, QStringLiteral("F36_10"));
    Click(screen, QStringLiteral("F110_3"));
    Pick(screen, 3, 1);
    Pick(screen, 7, 2);
    Type(screen, QStringLiteral("F39"), QStringLiteral("handel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("detaliczny"));
    Enter(screen, QStringLiteral("F58"), QStringLiteral("Biuro Rachmistrz"));
    Type(screen, QStringLiteral("F114"), QStringLiteral("Kowalski"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the dialog's default button
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    ASSERT_GT(pitId, 0);
    CloseScreen();

    OpenTeksty(pitId);
    EXPECT_EQ(GetTekst(pitId, 38), QStringLiteral("  +   -"));
    CloseTeksty();
    TNip2_4Frm& again = Open(pitId);
    for (const auto& [name, text] :
         std::vector<std::pair<const char*, const char*>>{{"FUrzad", "Urząd Skarbowy Gdańsk"},
                                                          {"F15", "2001-01-02"},
                                                          {"F39", "handel\ndetaliczny"},
                                                          {"F58", "Biuro Rachmistrz"},
                                                          {"F114", "Kowalski"}})
        EXPECT_EQ(nip_checks::Shown(again, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    EXPECT_TRUE(Checked(again, QStringLiteral("F4_2")) && !Checked(again, QStringLiteral("F4_1")));
    EXPECT_TRUE(Checked(again, QStringLiteral("F36_10")));
    EXPECT_TRUE(Checked(again, QStringLiteral("F110_3")));
    EXPECT_EQ(Item(again, 3), 1);
    EXPECT_EQ(Item(again, 7), 2);
    EXPECT_EQ(Item(again, 1), 0);
}

// A list left on "+" stores "+", on the blank item a single blank; a code the record holds
// that is neither sign shows the blank item.
TEST_F(TNip2_4FrmTest, StatusListsStoreTheirSignOrABlank) {
    TNip2_4Frm& screen = Open();
    Pick(screen, 3, 1);
    EXPECT_EQ(screen.Record().P38_3, QStringLiteral("+"));
    Pick(screen, 3, 0);
    EXPECT_EQ(screen.Record().P38_3, QStringLiteral(" "));
    screen.Record().P38_5 = QStringLiteral("x");
    screen.Record().P38_6 = QStringLiteral("-");
    screen.ShowRecord();
    EXPECT_EQ(Item(screen, 5), 0);
    EXPECT_EQ(Item(screen, 6), 2);
    struct Case {
        const char* code;
        int item;
    };
    for (const Case& c : {Case{"+", 1}, Case{"-", 2}, Case{" ", 0}, Case{"", 0}, Case{"x", 0}, Case{"+-", 0}})
        EXPECT_EQ(TNip2_4Frm::StatusItemIndex(QString::fromLatin1(c.code)), c.item) << c.code;
}

// The groups of the form: one box at most (4, 36 of 34 boxes), the pairs that always hold one
// box (37, 56), the documents of 110 taken each alone.
TEST_F(TNip2_4FrmTest, BoxGroupsKeepTheirRules) {
    TNip2_4Frm& screen = Open();
    auto box = [&](int pole, int k) { return QStringLiteral("F%1_%2").arg(pole).arg(k); };
    auto set = [&](int pole, int count) {
        std::vector<int> on;
        for (int k = 1; k <= count; ++k)
            if (Checked(screen, box(pole, k)))
                on.push_back(k);
        return on;
    };
    Click(screen, box(4, 1));
    Click(screen, box(4, 3));
    EXPECT_EQ(set(4, 3), std::vector<int>{3});
    Click(screen, box(4, 3));
    EXPECT_TRUE(set(4, 3).empty());

    Click(screen, box(36, 1));
    Click(screen, box(36, 5));
    EXPECT_EQ(set(36, 34), std::vector<int>{5});
    EXPECT_TRUE(screen.Record().P36_5 && !screen.Record().P36_1);
    Click(screen, box(36, 5));
    EXPECT_TRUE(set(36, 34).empty());

    for (int pole : {37, 56}) {
        Click(screen, box(pole, 1));
        EXPECT_EQ(set(pole, 2), std::vector<int>{1}) << pole;
        Click(screen, box(pole, 1));
        EXPECT_EQ(set(pole, 2), std::vector<int>{2}) << pole;
    }
    Click(screen, box(110, 2));
    Click(screen, box(110, 7));
    EXPECT_EQ(set(110, 8), (std::vector<int>{2, 7}));
}

// A number that fails its check turns its edit red with the record's message as hint, at
// once when left; a good one, or none, shows black without a hint. An account of a bank
// abroad is not tested; the account given before always is.
TEST_F(TNip2_4FrmTest, NumbersFailingTheirCheckShowRedWithTheHint) {
    TNip2_4Frm& screen = Open();
    struct Case {
        const char* name;
        const char* bad;
        const char* good;
        const char* hint;
    };
    const Case cases[] = {
        {"FNip", "1234567891", "5261040828", "Nieprawidłowy NIP"},
        {"F11", "123456789", "123456785", "Nieprawidłowy REGON"},
        {"F49", "61109010140000071219812875", "61109010140000071219812874", "Nieprawidłowy numer rachunku"},
        {"F94", "1234567891", "5261040828", "Nieprawidłowy NIP"},
        {"F120", "1234567891", "5261040828", "Nieprawidłowy NIP"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        Enter(screen, name, QString::fromLatin1(c.bad));
        EXPECT_TRUE(nip_checks::Red(screen, name)) << c.name;
        EXPECT_EQ(Control(screen, name)->toolTip(), QString::fromUtf8(c.hint)) << c.name;
        Enter(screen, name, QString::fromLatin1(c.good));
        EXPECT_FALSE(nip_checks::Red(screen, name)) << c.name;
        EXPECT_TRUE(Control(screen, name)->toolTip().isEmpty()) << c.name;
    }
    Enter(screen, QStringLiteral("F45"), QStringLiteral("Niemcy"));
    Enter(screen, QStringLiteral("F48"), QString::fromLatin1("DE89370400440532013000"));
    EXPECT_FALSE(nip_checks::Red(screen, QStringLiteral("F48")));
    Enter(screen, QStringLiteral("F45"), QStringLiteral(" polska "));
    Enter(screen, QStringLiteral("F48"), QString::fromLatin1("DE89370400440532013000"));
    EXPECT_TRUE(nip_checks::Red(screen, QStringLiteral("F48")));
}

// The two buttons copy the office's NIP (its digits alone) and name, and its address with
// the empty parts; the NIP's check shows on its edit; the values wait for the save.
TEST_F(TNip2_4FrmTest, OfficeButtonsCopyTheOfficesData) {
    TNip2_4Frm& screen = Open();
    Enter(screen, QStringLiteral("F59"), QStringLiteral("Niemcy"));
    Enter(screen, QStringLiteral("F66"), QStringLiteral("Berlin"));
    auto press = [&](const char* name) {
        auto* button = Control<QToolButton>(screen, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        FocusOn(screen, button);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    press("SpeedButton3"); // the office's address was never saved
    for (int pole = 59; pole <= 68; ++pole)
        EXPECT_TRUE(nip_checks::Shown(screen, QStringLiteral("F%1").arg(pole)).isEmpty()) << pole;
    EXPECT_TRUE(screen.Record().P59.isEmpty() && screen.Record().P66.isEmpty());

    TBiuro biuro;
    biuro.Nip = QStringLiteral("526-104-08-28");
    biuro.Nazwa = QStringLiteral("Biuro Rachmistrz");
    biuro.Kraj = QStringLiteral("Polska");
    biuro.Miasto = QStringLiteral("Kraków");
    biuro.KodPoczt = QStringLiteral("30-001");
    biuro.Save();
    press("SpeedButton2");
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F57")), QStringLiteral("5261040828"));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F58")), QStringLiteral("Biuro Rachmistrz"));
    EXPECT_FALSE(nip_checks::Red(screen, QStringLiteral("F57")));
    press("SpeedButton3");
    EXPECT_EQ(screen.Record().P59, QStringLiteral("Polska"));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F66")), QStringLiteral("Kraków"));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F67")), QStringLiteral("30-001"));
    EXPECT_TRUE(screen.Record().P60.isEmpty());

    biuro.Nip = QStringLiteral("123-456-78-91");
    biuro.Save();
    press("SpeedButton2");
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F57")), QStringLiteral("1234567891"));
    EXPECT_TRUE(nip_checks::Red(screen, QStringLiteral("F57")));
    EXPECT_EQ(Control(screen, QStringLiteral("F57"))->toolTip(), QStringLiteral("Nieprawidłowy NIP"));
    auto* hint = Control<QToolButton>(screen, QStringLiteral("SpeedButton3"));
    EXPECT_EQ(hint->toolTip(), QStringLiteral("Wprowadź adres biura podatkowego\njako miejsce przechowywania "
                                              "dokumentacji"));
    EXPECT_EQ(hint->text(), QStringLiteral("»"));
}

// The counts of attached forms: blank on a new declaration, the number of each kind on a
// stored one.
TEST_F(TNip2_4FrmTest, CountsOfAttachedFormsAreShownAboveNothing) {
    TNip2_4Frm& screen = Open();
    for (int pole = 106; pole <= 109; ++pole)
        EXPECT_TRUE(LabelText(screen, QStringLiteral("F%1Lbl").arg(pole)).isEmpty()) << pole;
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    CloseScreen();
    for (int i = 0; i < 2; ++i) {
        TNip2A_4 unit;
        unit.Load(pitId, 0);
        ASSERT_TRUE(unit.Save());
    }
    TNip2_4Frm& again = Open(pitId);
    EXPECT_EQ(LabelText(again, QStringLiteral("F106Lbl")), QStringLiteral("2"));
    EXPECT_TRUE(LabelText(again, QStringLiteral("F107Lbl")).isEmpty());
}

// A save the record refuses (the company gone from the register) keeps the window open with
// every value and writes nothing; once the company is back, the same values are saved.
TEST_F(TNip2_4FrmTest, ARefusedSaveKeepsTheWindowWithEveryValue) {
    TNip2_4Frm& screen = Open();
    Enter(screen, QStringLiteral("F13"), QStringLiteral("Sąd Rejonowy"));
    Click(screen, QStringLiteral("F35_2"));
    Pick(screen, 2, 2);
    Type(screen, QStringLiteral("F118"), QStringLiteral("Nowak"));
    screen.Record().PodatId = 5555;
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(ShownMessages().LastText(), QStringLiteral("Brak podatnika o identyfikatorze 5555."));
    EXPECT_EQ(screen.Record().PitId, 0);
    EXPECT_LE(LastPitId(::Kind::Nip2, firm_), 0);
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F13")), QStringLiteral("Sąd Rejonowy"));
    EXPECT_EQ(nip_checks::Shown(screen, QStringLiteral("F118")), QStringLiteral("Nowak"));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F35_2")));
    EXPECT_EQ(Item(screen, 2), 2);

    screen.Record().PodatId = firm_;
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    TNip2_4 stored;
    stored.Load(screen.Record().PitId, firm_);
    EXPECT_EQ(stored.P13, QStringLiteral("Sąd Rejonowy"));
    EXPECT_EQ(stored.P118, QStringLiteral("Nowak"));
    EXPECT_TRUE(stored.P35_2);
    EXPECT_EQ(stored.P38_2, QStringLiteral("-"));
}

// The verification page lists the findings with their summary; a double click leads to the
// finding's control on its page; positions without a control lead nowhere.
TEST_F(TNip2_4FrmTest, FindingsLeadToTheirControls) {
    TNip2_4Frm& screen = Open();
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.BladPan()->text(), BledySummary());
    const int row = nip_checks::FindingRow(screen, 34);
    ASSERT_GE(row, 0);
    nip_checks::DoubleClickFinding(screen, row);
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("F34_1")));

    for (int pole : {2, 106, 111, 121}) {
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        screen.GoToPosition(pole);
        EXPECT_EQ(screen.PageControl()->currentWidget(), screen.TabWeryf()) << pole;
    }
    screen.GoToPosition(38);
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("F38_1")));
    screen.GoToPosition(112);
    EXPECT_EQ(screen.PageControl()->currentIndex(), 3);
    EXPECT_TRUE(nip_checks::FocusIn(screen, QStringLiteral("F112")));
}

} // namespace
