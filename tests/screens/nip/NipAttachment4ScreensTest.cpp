// The entry screens of the edition-4 NIP sheets NIP-B, NIP-C and NIP-D: their descriptions
// against the records and the paper form, what is typed reaching the record and coming back
// when the sheet is reopened (a keyboard save keeping the value typed last), the header
// written back into the main declaration, a failed save keeping the window with every value,
// the number statuses shown in red with their hint, the box groups, the dictionaries of the
// address parts, and the findings leading to their controls.

#include "../../records/nip/NipAttachmentTesting.h"
#include "../ScreenTesting.h"
#include "screens/nip/NipScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

namespace {

enum class Sheet { B, C, D };

const char* SheetName(Sheet sheet) {
    switch (sheet) {
    case Sheet::B:
        return "NIP-B";
    case Sheet::C:
        return "NIP-C";
    case Sheet::D:
        return "NIP-D";
    }
    return "";
}

class NipAttachment4ScreensTest : public ScreenTest {
protected:
    // A NIP-1 of a person (the main declaration of NIP-B and NIP-C) or a NIP-2 of a company
    // (of NIP-D), with the header columns given.
    static int MainOf(Sheet sheet, const Columns& header = {}) {
        return StoreMain(sheet == Sheet::D ? "N2" : "N1", header).PitId;
    }

    // The sheet's screen opened on attachment pitId of main declaration glPitId.
    TEntryScreen& Open(Sheet sheet, int glPitId, int pitId = 0) {
        switch (sheet) {
        case Sheet::B:
            return Opened(std::make_unique<TNipB_4Frm>(), glPitId, pitId);
        case Sheet::C:
            return Opened(std::make_unique<TNipC_4Frm>(), glPitId, pitId);
        case Sheet::D:
            break;
        }
        return Opened(std::make_unique<TNipD_4Frm>(), glPitId, pitId);
    }
    static std::unique_ptr<TEntryScreen> Made(Sheet sheet) {
        switch (sheet) {
        case Sheet::B:
            return std::make_unique<TNipB_4Frm>();
        case Sheet::C:
            return std::make_unique<TNipC_4Frm>();
        case Sheet::D:
            break;
        }
        return std::make_unique<TNipD_4Frm>();
    }
    // The id of the attachment the screen holds once saved.
    static int SavedId(Sheet sheet, TEntryScreen& screen) {
        switch (sheet) {
        case Sheet::B:
            return static_cast<TNipB_4Frm&>(screen).Record().PitId;
        case Sheet::C:
            return static_cast<TNipC_4Frm&>(screen).Record().PitId;
        case Sheet::D:
            break;
        }
        return static_cast<TNipD_4Frm&>(screen).Record().PitId;
    }

    // What a control shows: a text, the lines of a memo, a date as yyyy-MM-dd.
    static QString Shown(QWidget& screen, const QString& name) {
        QWidget* w = Control(screen, name);
        if (auto* mask = qobject_cast<TMaskEditW*>(w))
            return mask->Text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            return memo->toPlainText();
        if (auto* date = qobject_cast<TDateEditN*>(w))
            return date->Date().toString(Qt::ISODate);
        return {};
    }
    static bool Red(QWidget& screen, const QString& name) {
        return Control(screen, name)->palette().color(QPalette::Text) == QColor(Qt::red);
    }

    // The findings grid's row of position n; -1 when none.
    static int FindingRow(TEntryScreen& screen, int n) {
        const QAbstractItemModel* model = screen.BledyGrid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toInt() == n)
                return row;
        return -1;
    }
    static void DoubleClickFinding(TEntryScreen& screen, int row) {
        QTableView* grid = screen.BledyGrid();
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The focused widget is the control `name` or inside it (the editor of a date).
    static bool FocusIn(QWidget& screen, const QString& name) {
        QWidget* w = Control(screen, name);
        QWidget* focus = QApplication::focusWidget();
        return w != nullptr && focus != nullptr && (focus == w || w->isAncestorOf(focus));
    }
};

// The window of each sheet and a few of its boxes as the paper form has them: the frame's
// name and caption, its page, whether it is white, and the control inside it with the
// characters it holds (no more than its column keeps).
TEST_F(NipAttachment4ScreensTest, WindowsAndBoxesFollowTheForm) {
    struct Window {
        Sheet sheet;
        const char* name;
        const char* weryf;
        const char* grid;
    };
    for (const Window& w : {Window{Sheet::B, "NipB_4Frm", "&Weryfikacja", "DBGrid1"},
                            Window{Sheet::C, "NipC_4Frm", "&Weryfikacja", "BledyGrid"},
                            Window{Sheet::D, "NipD_4Frm", "&Weryfikacja", "BledyGrid"}}) {
        std::unique_ptr<TEntryScreen> screen = Made(w.sheet);
        EXPECT_EQ(screen->objectName(), QLatin1String(w.name));
        ASSERT_EQ(screen->PageControl()->count(), 3) << w.name;
        EXPECT_EQ(screen->PageControl()->tabText(0), QStringLiteral("Strona &1"));
        EXPECT_EQ(screen->PageControl()->tabText(1), QStringLiteral("Strona &2"));
        EXPECT_EQ(screen->PageControl()->tabText(2), QLatin1String(w.weryf));
        EXPECT_EQ(screen->BledyGrid()->objectName(), QLatin1String(w.grid));
        EXPECT_EQ(screen->PageControl()->currentIndex(), 0);
    }

    struct Box {
        Sheet sheet;
        const char* frame;
        const char* caption;
        int page;
        bool white;
        const char* control;
        int maxLength; // 0: a control other than a plain text edit
    };
    const Box boxes[] = {
        {Sheet::B, "b1", "1. Numer Identyfikacji Podatkowej (NIP)", 0, true, "FNip", 0},
        {Sheet::B, "b2", "2. Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **", 0, true, "FNazwa",
         0},
        {Sheet::B, "b3", "3. Numer identyfikacyjny REGON * / Numer ewidencyjny PESEL **", 0, true, "F3", 100},
        {Sheet::B, "b4",
         "4. Kraj siedziby banku (oddziału) (należy podać gdy rachunek jest prowadzony za granicą "
         "Rzeczpospolitej Polskiej)",
         0, true, "F4", 80},
        {Sheet::B, "b28", "28. Likwidacja rachunku", 0, false, "F28", 0},
        {Sheet::B, "b29",
         "29. Kraj siedziby banku (oddziału) (należy podać gdy rachunek jest prowadzony za "
         "granicą Rzeczpospolitej Polskiej)",
         1, true, "F29", 80},
        {Sheet::B, "b51", "51. Posiadacz rachunku", 1, true, "F51", 100},
        {Sheet::B, "b52", "52. Pełny numer rachunku", 1, true, "F52", 100},
        {Sheet::B, "b54", "54. Data wypełnienia formularza", 1, true, "F54", 0},
        {Sheet::B, "b57", "57. Uwagi urzędu skarbowego", 1, false, nullptr, 0},
        {Sheet::C, "b4", "4. Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):", 0, false, "F4_2", 0},
        {Sheet::C, "b5", "5. Kraj", 0, true, "F5", 25},
        {Sheet::C, "b10", "10. Nr domu", 0, true, "F10", 6},
        {Sheet::C, "b51", "51. Określenie opisowe adresu nietypowego", 0, true, "F51", 80},
        {Sheet::C, "b88", "88. Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):", 1, false, "F88_1", 0},
        {Sheet::C, "b97", "97. Kod pocztowy", 1, true, "F97", 100},
        {Sheet::C, "b100", "100. Data wypełnienia formularza", 1, true, "F100", 0},
        {Sheet::C, "b101", "101. Podpis i pieczątka składającego / osoby reprezentującej składającego", 1,
         false, nullptr, 0},
        {Sheet::D, "b1", "1. Numer Identyfikacji Podatkowej (NIP) 1) spółki lub podatkowej grupy kapitałowej",
         0, true, "FNip", 0},
        {Sheet::D, "b2", "2. Nazwa pełna", 0, true, "FNazwa", 80},
        {Sheet::D, "b4", "4. Numer identyfikacyjny REGON", 0, true, "FRegon", 0},
        {Sheet::D, "b7",
         "7. Forma uczestnictwa - dotyczy spółki komandytowej, komandytowo-akcyjnej i grupy (zaznaczyć "
         "właściwy/e kwadrat/y):",
         0, false, "F7_5", 0},
        {Sheet::D, "b23", "23. Data wystąpienia okoliczności wskazanej w poz.22", 0, true, "F23", 0},
        {Sheet::D, "b28", "28. Numer identyfikacyjny REGON * / Numer ewidencyjny PESEL **", 0, true, "F28",
         80},
        {Sheet::D, "b29", "29. Kraj", 1, true, "F29", 25},
        {Sheet::D, "b44", "44. NIP", 1, true, "F44", 0},
        {Sheet::D, "b55", "55. Poczta", 1, true, "F55", 80},
        {Sheet::D, "b58", "58. Podpis i pieczątka osoby reprezentującej składającego", 1, false, nullptr, 0},
    };
    std::map<Sheet, std::unique_ptr<TEntryScreen>> screens;
    for (const Box& b : boxes) {
        std::unique_ptr<TEntryScreen>& screen = screens[b.sheet];
        if (!screen)
            screen = Made(b.sheet);
        const std::string where = std::string(SheetName(b.sheet)) + " " + b.frame;
        auto* frame = Control<TKrata>(*screen, QLatin1String(b.frame));
        ASSERT_NE(frame, nullptr) << where;
        EXPECT_EQ(frame->Caption(), QString::fromUtf8(b.caption)) << where;
        EXPECT_TRUE(screen->PageControl()->widget(b.page)->isAncestorOf(frame)) << where;
        EXPECT_EQ(frame->Brush().color() == screen->palette().color(QPalette::Base), b.white) << where;
        if (!b.control)
            continue;
        QWidget* control = Control(*screen, QLatin1String(b.control));
        ASSERT_NE(control, nullptr) << where;
        EXPECT_TRUE(frame->isAncestorOf(control)) << where;
        if (b.maxLength > 0) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            ASSERT_NE(edit, nullptr) << where;
            EXPECT_EQ(edit->maxLength(), b.maxLength) << where;
        }
    }
}

// Values typed on both pages reach the record, a save from the keyboard keeps the value
// still being typed, and the reopened sheet shows them all; the header goes into the main
// declaration's row. A cancelled change writes nothing.
TEST_F(NipAttachment4ScreensTest, TypedValuesAreSavedAndComeBack) {
    struct Typed {
        const char* control;
        QString text;
        QString shown; // empty: as typed
    };
    struct Case {
        Sheet sheet;
        std::vector<Typed> typed; // the last one is typed and saved with Enter
        std::vector<const char*> clicked;
    };
    const Case cases[] = {
        {Sheet::B,
         {{"FNip", GoodNip, {}},
          {"F3", QStringLiteral("70051701234"), {}},
          {"F4", QStringLiteral("Polska"), {}},
          {"F5", QStringLiteral("Bank Śląski O/Katowice"), {}},
          {"F6", QStringLiteral("Jan Kowalski"), {}},
          {"F7", GoodAccount, {}},
          {"F54", QStringLiteral("04042006"), QStringLiteral("2006-04-04")},
          {"F52", GoodAccount, {}}},
         {"F13", "F53"}},
        {Sheet::C,
         {{"FNip", GoodNip, {}},
          {"F5", QStringLiteral("Polska"), {}},
          {"F12", QStringLiteral("Kraków"), {}},
          {"F13", QStringLiteral("31-ABC"), {}},
          {"F15", QStringLiteral("Targowisko miejskie"), {}},
          {"F100", QStringLiteral("05052006"), QStringLiteral("2006-05-05")},
          {"F98", QStringLiteral("Gdańsk 1"), {}}},
         {"F4_2", "F88_1"}},
        {Sheet::D,
         {{"FNip", GoodNip, {}},
          {"FNazwa", QStringLiteral("Beta Spółka Jawna"), {}},
          {"FNazwaSkr", QStringLiteral("Beta"), {}},
          {"FRegon", QStringLiteral("123456785"), {}},
          {"F6", QStringLiteral("01022006"), QStringLiteral("2006-02-01")},
          {"F9", QStringLiteral("Nowak Anna 01-01-1970"), {}},
          {"F10", QStringLiteral("5261040828"), {}},
          {"F40", QStringLiteral("03032006"), QStringLiteral("2006-03-03")},
          {"F56", QStringLiteral("06062006"), QStringLiteral("2006-06-06")},
          {"F55", QStringLiteral("Poznań"), {}}},
         {"F5_1", "F7_1", "F7_2", "F42_2"}},
    };
    for (const Case& c : cases) {
        const int glPitId = MainOf(c.sheet);
        TEntryScreen& screen = Open(c.sheet, glPitId);
        for (const char* box : c.clicked)
            Click(screen, QLatin1String(box));
        for (std::size_t i = 0; i + 1 < c.typed.size(); ++i)
            Enter(screen, QLatin1String(c.typed[i].control), c.typed[i].text);
        const Typed& last = c.typed.back();
        Type(screen, QLatin1String(last.control), last.text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(screen.result(), QDialog::Accepted) << SheetName(c.sheet);
        const int pitId = SavedId(c.sheet, screen);
        ASSERT_GT(pitId, 0);
        EXPECT_EQ(HeaderColumn(glPitId, "NIP").AsString(), GoodNip) << SheetName(c.sheet);
        CloseScreen();

        TEntryScreen& again = Open(c.sheet, glPitId, pitId);
        for (const Typed& t : c.typed)
            EXPECT_EQ(Shown(again, QLatin1String(t.control)), t.shown.isEmpty() ? t.text : t.shown)
                << SheetName(c.sheet) << " " << t.control;
        for (const char* box : c.clicked)
            EXPECT_TRUE(Checked(again, QLatin1String(box))) << SheetName(c.sheet) << " " << box;
        Type(again, QLatin1String(last.control), QStringLiteral("x"));
        again.CancelBtn()->click();
        EXPECT_EQ(again.result(), QDialog::Rejected);
        CloseScreen();
        EXPECT_EQ(Shown(Open(c.sheet, glPitId, pitId), QLatin1String(last.control)), last.text)
            << SheetName(c.sheet) << " after cancel";
        CloseScreen();
    }
}

// The name lines of NIP-B and NIP-C: each memo line one name line, kept in the main
// declaration, so a new NIP-C of the same NIP-1 opens with them.
TEST_F(NipAttachment4ScreensTest, NameLinesAreTheMainDeclarations) {
    const int glPitId = MainOf(Sheet::B);
    TEntryScreen& screen = Open(Sheet::B, glPitId);
    const QString caption = screen.windowTitle();
    Type(screen, QStringLiteral("FNazwa"), QStringLiteral("Alfa"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sp. z o.o."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto& b = static_cast<TNipB_4Frm&>(screen);
    EXPECT_EQ(b.Record().P2, (QStringList{QStringLiteral("Alfa"), QStringLiteral("Sp. z o.o.")}));
    EXPECT_EQ(screen.windowTitle(), caption);
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);

    TEntryScreen& c = Open(Sheet::C, glPitId);
    EXPECT_EQ(Shown(c, QStringLiteral("FNazwa")), QStringLiteral("Alfa\nSp. z o.o."));
    EXPECT_EQ(c.windowTitle(), QStringLiteral("NIP-C (4) - Alfa"));
}

// A save the database refuses (a character the code page cannot hold) keeps the window
// open with every value; put right, the sheet saves and the window closes with OK.
TEST_F(NipAttachment4ScreensTest, AFailedSaveKeepsTheWindowWithItsValues) {
    struct Case {
        Sheet sheet;
        const char* kept;  // a value typed before
        const char* wrong; // the control given the refused character
    };
    for (const Case& c :
         {Case{Sheet::B, "F5", "F6"}, Case{Sheet::C, "F9", "F15"}, Case{Sheet::D, "F9", "FNazwa"}}) {
        ShownMessages().Clear();
        TEntryScreen& screen = Open(c.sheet, MainOf(c.sheet));
        Enter(screen, QLatin1String(c.kept), QStringLiteral("Wartość"));
        Type(screen, QLatin1String(c.wrong), QStringLiteral("Firma 漢"));
        screen.PostBtn()->click();
        EXPECT_NE(screen.result(), QDialog::Accepted) << SheetName(c.sheet);
        EXPECT_TRUE(screen.isVisible()) << SheetName(c.sheet);
        EXPECT_FALSE(ShownMessages().Messages().empty()) << SheetName(c.sheet);
        EXPECT_EQ(SavedId(c.sheet, screen), 0) << SheetName(c.sheet);
        EXPECT_EQ(Shown(screen, QLatin1String(c.kept)), QStringLiteral("Wartość"));
        EXPECT_EQ(Shown(screen, QLatin1String(c.wrong)), QStringLiteral("Firma 漢"));
        Type(screen, QLatin1String(c.wrong), QStringLiteral("Firma"));
        screen.PostBtn()->click();
        EXPECT_EQ(screen.result(), QDialog::Accepted) << SheetName(c.sheet);
        EXPECT_GT(SavedId(c.sheet, screen), 0) << SheetName(c.sheet);
    }
}

// A number that fails its check turns its edit red with the record's words as its hint,
// and black again once put right; an account of a bank abroad and a REGON of NIP-D are
// never shown red.
TEST_F(NipAttachment4ScreensTest, NumberStatusesShowOnTheirEdits) {
    struct Case {
        Sheet sheet;
        const char* before; // typed first into another control, or null
        const char* beforeText;
        const char* control;
        const char* text;
        const char* hint; // null: never red
        const char* good;
    };
    const Case cases[] = {
        {Sheet::B, nullptr, nullptr, "FNip", "526-104-08-29", "Nieprawidłowy NIP", "526-104-08-28"},
        {Sheet::B, nullptr, nullptr, "F27", "61109010140000071219812875", "Nieprawidłowy numer rachunku",
         "61109010140000071219812874"},
        {Sheet::B, "F44", " polska ", "F47", "61109010140000071219812875", "Nieprawidłowy numer rachunku",
         "61109010140000071219812874"},
        {Sheet::B, "F9", "Niemcy", "F12", "61109010140000071219812875", nullptr, nullptr},
        {Sheet::C, nullptr, nullptr, "FNip", "526-104-08-29", "Nieprawidłowy NIP", "526-104-08-28"},
        {Sheet::D, nullptr, nullptr, "FNip", "526-104-08-29", "Nieprawidłowy NIP", "526-104-08-28"},
        {Sheet::D, nullptr, nullptr, "F44", "5261040829", "Nieprawidłowy NIP", "5261040828"},
        {Sheet::D, nullptr, nullptr, "FRegon", "123456789", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(SheetName(c.sheet)) + " " + c.control;
        TEntryScreen& screen = Open(c.sheet, MainOf(c.sheet));
        if (c.before)
            Enter(screen, QLatin1String(c.before), QString::fromUtf8(c.beforeText));
        Enter(screen, QLatin1String(c.control), QLatin1String(c.text));
        QWidget* edit = Control(screen, QLatin1String(c.control));
        EXPECT_EQ(Red(screen, QLatin1String(c.control)), c.hint != nullptr) << where;
        EXPECT_EQ(edit->toolTip(), c.hint ? QString::fromUtf8(c.hint) : QString()) << where;
        if (!c.good)
            continue;
        Enter(screen, QLatin1String(c.control), QLatin1String(c.good));
        EXPECT_FALSE(Red(screen, QLatin1String(c.control))) << where;
        EXPECT_TRUE(edit->toolTip().isEmpty()) << where;
    }
}

// The NIP a sheet takes over from its main declaration: NIP-B passes it through its check
// when it loads, so a wrong one is red at once; NIP-D shows it as stored until it is left.
TEST_F(NipAttachment4ScreensTest, TheMainDeclarationsNipIsCheckedByNipBAtOnceAndByNipDWhenLeft) {
    const Columns wrong = {{"NIP", "526-104-08-29"}};
    TEntryScreen& b = Open(Sheet::B, MainOf(Sheet::B, wrong));
    EXPECT_TRUE(Red(b, QStringLiteral("FNip")));
    TEntryScreen& d = Open(Sheet::D, MainOf(Sheet::D, wrong));
    EXPECT_FALSE(Red(d, QStringLiteral("FNip")));
    FocusOn(d, Control(d, QStringLiteral("FNip")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Red(d, QStringLiteral("FNip")));
}

// Exclusive boxes clear the others of their position and may all be cleared; the closing
// boxes of NIP-B and the forms of participation of NIP-D stand alone.
TEST_F(NipAttachment4ScreensTest, BoxGroupsKeepTheirRules) {
    struct Case {
        Sheet sheet;
        std::vector<const char*> clicks;
        std::vector<const char*> ticked;   // after the clicks
        std::vector<const char*> unticked; // after the clicks
    };
    const Case cases[] = {
        {Sheet::B, {"F8", "F13", "F53"}, {"F8", "F13", "F53"}, {"F18"}},
        {Sheet::C, {"F16_1", "F16_2"}, {"F16_2"}, {"F16_1"}},
        {Sheet::C, {"F76_1", "F76_2", "F76_2"}, {}, {"F76_1", "F76_2"}},
        {Sheet::D, {"F5_1", "F5_2"}, {"F5_2"}, {"F5_1", "F5_3"}},
        {Sheet::D, {"F24_1", "F24_3", "F24_5"}, {"F24_1", "F24_3", "F24_5"}, {"F24_2"}},
        {Sheet::D, {"F42_1", "F42_3"}, {"F42_3"}, {"F42_1", "F42_2"}},
    };
    for (const Case& c : cases) {
        TEntryScreen& screen = Open(c.sheet, MainOf(c.sheet));
        for (const char* box : c.clicks)
            Click(screen, QLatin1String(box));
        for (const char* box : c.ticked)
            EXPECT_TRUE(Checked(screen, QLatin1String(box))) << SheetName(c.sheet) << " " << box;
        for (const char* box : c.unticked)
            EXPECT_FALSE(Checked(screen, QLatin1String(box))) << SheetName(c.sheet) << " " << box;
    }
    TEntryScreen& c = Open(Sheet::C, MainOf(Sheet::C));
    Click(c, QStringLiteral("F4_1"));
    Click(c, QStringLiteral("F4_2"));
    const TNipC_4& r = static_cast<TNipC_4Frm&>(c).Record();
    EXPECT_TRUE(nip::Box(r, 4, 2) && !nip::Box(r, 4, 1));
}

// The town editors of NIP-C and NIP-D complete from the towns of the stored declarations;
// NIP-B completes nothing.
TEST_F(NipAttachment4ScreensTest, AddressPartsCompleteFromTheDictionaries) {
    StoredDeclaration earlier;
    earlier.PodatId = AddTaxpayer();
    earlier.Header = {{"MIASTO", "Kraków"}};
    earlier.Store();
    for (const auto& [sheet, town] : {std::pair{Sheet::C, "F60"}, std::pair{Sheet::D, "F36"}}) {
        TEntryScreen& screen = Open(sheet, MainOf(sheet));
        Type(screen, QLatin1String(town), QStringLiteral("Kra"));
        auto* edit = Control<QLineEdit>(screen, QLatin1String(town));
        EXPECT_EQ(edit->text(), QStringLiteral("Kraków")) << SheetName(sheet);
        EXPECT_EQ(edit->selectedText(), QStringLiteral("ków")) << SheetName(sheet);
    }
    TEntryScreen& b = Open(Sheet::B, MainOf(Sheet::B));
    Type(b, QStringLiteral("F6"), QStringLiteral("Kra"));
    EXPECT_EQ(Shown(b, QStringLiteral("F6")), QStringLiteral("Kra"));
}

// The verification page lists what the record finds with their number in the panel; a
// double click on a finding shows the page of its position and focuses its control.
TEST_F(NipAttachment4ScreensTest, FindingsLeadToTheirControls) {
    struct Case {
        Sheet sheet;
        int pole;
        const char* message;
        int page;
        const char* control;
    };
    const Case cases[] = {
        {Sheet::B, 54, "Data nie podana", 1, "F54"},
        {Sheet::B, 3, "REGON / PESEL nie podany", 0, "F3"},
        {Sheet::C, 100, "Data wypełnienia nie podana", 1, "F100"},
        {Sheet::C, 4, "Powód zgłoszenia adresu nie podany", 0, "F4_1"},
        {Sheet::D, 2, "Nazwa pełna nie podana", 0, "FNazwa"},
        {Sheet::D, 4, "REGON nie podany", 0, "FRegon"},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(SheetName(c.sheet)) + " " + std::to_string(c.pole);
        TEntryScreen& screen = Open(c.sheet, MainOf(c.sheet));
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        EXPECT_EQ(
            screen.BladPan()->text(),
            QStringLiteral(" Liczba błędów i ostrzeżeń: %1").arg(screen.BledyGrid()->model()->rowCount()));
        const int row = FindingRow(screen, c.pole);
        ASSERT_GE(row, 0) << where;
        EXPECT_EQ(screen.BledyGrid()->model()->index(row, 1).data().toString(), QString::fromUtf8(c.message))
            << where;
        DoubleClickFinding(screen, row);
        EXPECT_EQ(screen.PageControl()->currentIndex(), c.page) << where;
        EXPECT_TRUE(FocusIn(screen, QLatin1String(c.control))) << where;
    }
}

// Positions of every page lead to their controls, the first box of a box position included;
// a position without a control (a signature) leaves the verification page in front.
TEST_F(NipAttachment4ScreensTest, PositionsLeadToTheirPages) {
    struct Case {
        Sheet sheet;
        int pole;
        int page; // -1: stays on the verification page
        const char* control;
    };
    const Case cases[] = {
        {Sheet::B, 28, 0, "F28"}, {Sheet::B, 29, 1, "F29"},    {Sheet::B, 55, -1, nullptr},
        {Sheet::C, 51, 0, "F51"}, {Sheet::C, 88, 1, "F88_1"},  {Sheet::C, 103, -1, nullptr},
        {Sheet::D, 28, 0, "F28"}, {Sheet::D, 29, 1, "F29"},    {Sheet::D, 41, 1, "F41_1"},
        {Sheet::D, 1, 0, "FNip"}, {Sheet::D, 59, -1, nullptr},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(SheetName(c.sheet)) + " " + std::to_string(c.pole);
        TEntryScreen& screen = Open(c.sheet, MainOf(c.sheet));
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        screen.GoToPosition(c.pole);
        if (!c.control) {
            EXPECT_EQ(screen.PageControl()->currentWidget(), screen.TabWeryf()) << where;
            continue;
        }
        EXPECT_EQ(screen.PageControl()->currentIndex(), c.page) << where;
        EXPECT_TRUE(FocusIn(screen, QLatin1String(c.control))) << where;
    }
}

} // namespace
