// The entry screens of the edition-3 NIP forms: their descriptions against the records, a
// few frames and boxes against the paper form, texts reaching the record (when left on the
// grid screens, just before verifying and saving on the group-box screens; a keyboard save
// keeping the value typed last), the box groups, the verification text leading to the
// control of a finding, the letter case of the type-ahead, and a save the record refuses
// keeping the window open.

#include "../ScreenTesting.h"
#include "controls/DateEditN.h"
#include "controls/Krata.h"
#include "core/ValueStore.h"
#include "records/nip/NipTesting.h"
#include "screens/nip/NipScreens.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <algorithm>
#include <functional>

namespace {

const QString Typed = QStringLiteral("Tekst próbny");
const QString TypedLast = QStringLiteral("Ostatni");

class Nip3EdScreensTest : public ScreenTest {
protected:
    // A NIP-1 of edition 3 stored with the person's header; its id.
    static int MainNip1() {
        StoredDeclaration main;
        main.PodatId = AddRegisteredPerson({});
        main.Header = {{"NIP", "526-104-08-28"},        {"NAZWISKO", "Kowal"}, {"IMIE", "Jan"},
                       {"DATAUR", QDate(1950, 1, 2)},   {"IMIE_DEKL", "Ewa"},  {"NAZW_DEKL", "Kowal"},
                       {"DATA_DEKL", QDate(2005, 6, 7)}};
        return main.Store();
    }
    // A NIP-2 of edition 3 stored with the company's header; its id.
    int MainNip2() {
        StoredDeclaration main;
        main.PodatId = AddCompany();
        main.Symbol = "N2";
        main.Header = {{"FIRMA", "T"},
                       {"NIP", "526-104-08-28"},
                       {"NAZWA", "Beta Sp. z o.o."},
                       {"NAZWASKR", "Beta"},
                       {"ULICA", "Mokra"},
                       {"IMIE_DEKL", "Ewa"},
                       {"NAZW_DEKL", "Kowal"},
                       {"DATA_DEKL", QDate(2005, 6, 7)}};
        return main.Store();
    }

    // The screen of a new declaration: a main form for its client, an attachment for its
    // main declaration.
    template <class S> S& OpenNew(int key) {
        if constexpr (std::is_same_v<S, TNip1_3Frm> || std::is_same_v<S, TNip2Frm> ||
                      std::is_same_v<S, TNip3_3Frm>)
            return Opened(std::make_unique<S>(), 0, key);
        else
            return Opened(std::make_unique<S>(), key, 0);
    }
    template <class S> S& Reopen(int key, int pitId) {
        if constexpr (std::is_same_v<S, TNip1_3Frm> || std::is_same_v<S, TNip2Frm> ||
                      std::is_same_v<S, TNip3_3Frm>)
            return Opened(std::make_unique<S>(), pitId, key);
        else
            return Opened(std::make_unique<S>(), key, pitId);
    }

    // What a road through one screen types and clicks.
    struct Road {
        const char* Text; // typed and left
        int Pole;
        const char* Box; // clicked
        int BoxPole, BoxNumer;
        const char* Last; // typed, then saved by the keyboard without leaving it
        int LastPole;
    };

    // A text typed and left reaches the record when left (onExit) or only at the verification;
    // a box at once; a keyboard save keeps the text still being typed; reopened, the screen
    // shows what was saved.
    template <class S> void ExpectRoad(int key, bool onExit, const Road& r) {
        SCOPED_TRACE(r.Text);
        S& screen = OpenNew<S>(key);
        Enter(screen, QString::fromLatin1(r.Text), Typed);
        EXPECT_EQ(nip::Text(screen.Record(), r.Pole) == Typed, onExit);
        Findings(screen);
        EXPECT_EQ(nip::Text(screen.Record(), r.Pole), Typed);
        Click(screen, QString::fromLatin1(r.Box));
        EXPECT_TRUE(nip::Box(screen.Record(), r.BoxPole, r.BoxNumer));
        Type(screen, QString::fromLatin1(r.Last), TypedLast);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(screen.result(), QDialog::Accepted);
        const int pitId = screen.Record().PitId;
        ASSERT_GT(pitId, 0);
        CloseScreen();

        S& again = Reopen<S>(key, pitId);
        EXPECT_EQ(Text(again, QString::fromLatin1(r.Text)), Typed);
        EXPECT_EQ(Text(again, QString::fromLatin1(r.Last)), TypedLast);
        EXPECT_EQ(nip::Text(again.Record(), r.LastPole), TypedLast);
        EXPECT_TRUE(Checked(again, QString::fromLatin1(r.Box)));
        CloseScreen();
    }

    // The verification of an empty screen lists findings as lines of text; a double click on
    // the first one whose position has a control gives that control the focus.
    template <class S> void ExpectFindingsLeadToControls(int key) {
        S& screen = OpenNew<S>(key);
        const QStringList lines = Findings(screen).split(QLatin1Char('\n'));
        SCOPED_TRACE(screen.windowTitle().toStdString());
        ASSERT_GT(lines.size(), 1);
        static const QRegularExpression pozycja(QStringLiteral("^Pozycja (\\d+)"));
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = pozycja.match(line);
            QWidget* control = m.hasMatch() ? screen.PositionControl(m.captured(1).toInt()) : nullptr;
            if (control == nullptr)
                continue;
            DoubleClickFinding(screen, line);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus == control || control->isAncestorOf(focus)) << line.toStdString();
            EXPECT_NE(screen.PageControl()->currentWidget(), screen.TabWeryf());
            CloseScreen();
            return;
        }
        ADD_FAILURE() << "no finding leads to a control";
    }

    static QString Findings(TEntryScreen& screen) {
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        return screen.EdWeryf()->toPlainText();
    }
    // A double click on the line of the findings that begins with `line`.
    static void DoubleClickFinding(TEntryScreen& screen, const QString& line) {
        QPlainTextEdit* memo = screen.EdWeryf();
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(line)) {
                const QPoint point = memo->cursorRect(QTextCursor(b)).center();
                QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, point);
                return;
            }
        ADD_FAILURE() << "no finding " << line.toStdString();
    }
    static QString Text(QWidget& screen, const QString& name) {
        auto* edit = Control<QLineEdit>(screen, name);
        return edit ? edit->text() : QString();
    }
};

// A few frames, boxes, labels and tabs of each screen as the paper form names them.
TEST_F(Nip3EdScreensTest, FramesBoxesAndTabsCarryTheFormsCaptions) {
    using Make = std::function<std::unique_ptr<TEntryScreen>()>;
    const Make nip1 = [] { return std::make_unique<TNip1_3Frm>(); };
    const Make nip2 = [] { return std::make_unique<TNip2Frm>(); };
    const Make nip3 = [] { return std::make_unique<TNip3_3Frm>(); };
    const Make nip1a = [] { return std::make_unique<TNip1AFrm>(); };
    const Make nip2a = [] { return std::make_unique<TNip2AFrm>(); };
    const Make nipB = [] { return std::make_unique<TNipBFrm>(); };
    const Make nipC = [] { return std::make_unique<TNipCFrm>(); };
    const Make nipD = [] { return std::make_unique<TNipDFrm>(); };
    struct Case {
        const Make* Screen;
        const char* Name;
        const char* Caption;
    };
    const std::vector<Case> cases = {
        {&nip1, "b7",
         "7. Poprzedni naczelnik urzędu skarbowego (należy wypełnić tylko w przypadku zaznaczenia w "
         "poz.6 kwadratu nr 2)"},
        {&nip1, "b39", "39."},
        {&nip1, "F63_1", "1. prowadzi zakład pracy chronionej "},
        {&nip1, "b68", "68. Likwidacja rachunku"},
        {&nip1, "b144", "144. NIP-C lub lista, o której mowa w części C.9"},
        {&nip1, "Tab3", "Strona &3"},
        {&nip1, "TabWeryf", "&Weryfikacja"},
        {&nip2, "b10",
         "10. Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru gospodarki "
         "narodowej)"},
        {&nip2, "F4_3", "3. zgłoszenie aktualizacyjne związane z przejściem NIP na następcę prawnego"},
        {&nip2, "F45", "Kwadrat należy zaznaczyć w przypadku, gdy zwroty podatku mają być dokonywane"},
        {&nip2, "b128", "128. Miejscowość"},
        {&nip2, "TabSheet3", "B.4 - B.5 "},
        {&nip2, "TabWeryf", "Weryfikacja"},
        {&nip3, "b21", "21. Numery zmienionych poz."},
        {&nip3, "F44", "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres."},
        {&nip1, "F103", "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres."},
        {&nip3, "b66", "66. Data wypełnienia zgłoszenia"},
        {&nip3, "TabWeryf", "&Weryfikacja"},
        {&nip1a, "b5", "5. Numer ewidencyjny PESEL"},
        {&nip1a, "b23", "23. Data rejestracji"},
        {&nip1a, "F13_3", "3. wyrejestrowanie"},
        {&nip1a, "TabSheet6", "B.4."},
        {&nip1a, "b36", "36. Data wypełnienia informacji"},
        {&nip2a, "b15", "15. Nr domu"},
        {&nip2a, "F56_3", "3. likwidacja (wyrejestrowanie)"},
        {&nip2a, "TabSheet1", "B.4."},
        {&nipB, "b80", "80. Likwidacja rachunku"},
        {&nipB, "b3", "3. Nazwa pełna* / Nazwisko, pierwsze imię, data urodzenia**"},
        {&nipB, "TabSheet11", "D, E"},
        {&nipC, "F96_2", "2. zakończenie działalności pod tym adresem"},
        {&nipC, "b108", "108. Faks"},
        {&nipC, "TabSheet6", "B. 8 - C."},
        {&nipD, "F45_4", "4. spółka reprezentująca grupę"},
        {&nipD, "b49", "49. Numer identyfikacyjny REGON*/Numer ewidencyjny PESEL **"},
        {&nipD, "b64", "64. Data wypełnienia formularza"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TEntryScreen> screen = (*c.Screen)();
        const QString name = QString::fromLatin1(c.Name);
        const QString caption = QString::fromUtf8(c.Caption);
        QTabWidget* pages = screen->PageControl();
        if (auto* box = screen->findChild<QCheckBox*>(name))
            EXPECT_EQ(box->text(), caption) << c.Name;
        else if (auto* frame = screen->findChild<TKrata*>(name))
            EXPECT_EQ(frame->Caption(), caption) << c.Name;
        else if (QWidget* tab = screen->findChild<QWidget*>(name); tab && pages->indexOf(tab) >= 0)
            EXPECT_EQ(pages->tabText(pages->indexOf(tab)), caption) << c.Name;
        else
            ADD_FAILURE() << "no control " << c.Name;
    }
}

// NIP-1's editors take 80 characters where the form gives no other length, the first
// account's number 120 like its bank and holder; a length beyond what the database keeps of a
// text (100) is held to that.
TEST_F(Nip3EdScreensTest, Nip1EditorsTakeTheFormsLengths) {
    TNip1_3Frm screen;
    const std::vector<std::pair<const char*, int>> lengths = {
        {"F11", 80},  {"F13", 80},  {"F15", 80},  {"F17", 80},  {"F19", 80}, {"F20", 100}, {"F29", 100},
        {"F52", 100}, {"F53", 100}, {"F54", 100}, {"F65", 100}, {"F66", 80}, {"F84", 100},
    };
    for (const auto& [name, length] : lengths) {
        auto* edit = Control<QLineEdit>(screen, QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), length) << name;
    }
}

TEST_F(Nip3EdScreensTest, TypedValuesAndBoxesAreSavedAndShownAgain) {
    ExpectRoad<TNip1_3Frm>(AddRegisteredPerson({}), true, {"F17", 17, "F63_3", 63, 3, "F146", 146});
    ExpectRoad<TNip3_3Frm>(AddRegisteredPerson({}), true, {"F18", 18, "F26_2", 26, 2, "F65", 65});
    ExpectRoad<TNip2Frm>(AddCompany(), false, {"F11", 11, "F30_2", 30, 2, "F138", 138});
    ExpectRoad<TNip1AFrm>(MainNip1(), false, {"F7", 7, "F20_2", 20, 2, "F35", 35});
    ExpectRoad<TNipBFrm>(MainNip1(), false, {"F5", 5, "F2_2", 2, 2, "F82", 82});
    ExpectRoad<TNip2AFrm>(MainNip2(), false, {"F6", 6, "F22_3", 22, 3, "F74", 74});
    ExpectRoad<TNipCFrm>(MainNip2(), false, {"F16", 16, "F18_1", 18, 1, "F110", 110});
    ExpectRoad<TNipDFrm>(MainNip2(), false, {"F9", 9, "F7_3", 7, 3, "F63", 63});
}

// An attachment shows the main declaration's header and writes what was changed in it back
// into the main declaration when saved, the rest as it was (the NIP with its hyphens);
// Cancel writes nothing.
TEST_F(Nip3EdScreensTest, AttachmentHeaderGoesBackIntoTheMainDeclaration) {
    const int main = MainNip1();
    TNip1AFrm& cancelled = OpenNew<TNip1AFrm>(main);
    EXPECT_EQ(cancelled.windowTitle(), QStringLiteral("NIP-1/A - Kowal Jan"));
    EXPECT_EQ(Text(cancelled, QStringLiteral("FNazwisko")), QStringLiteral("Kowal"));
    EXPECT_EQ(Control<TDateEditN>(cancelled, QStringLiteral("FDataUr"))->Date(), QDate(1950, 1, 2));
    Enter(cancelled, QStringLiteral("FNazwisko"), QStringLiteral("Kowalski"));
    Findings(cancelled);
    cancelled.CancelBtn()->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(HeaderColumn(main, "NAZWISKO").AsString(), QStringLiteral("Kowal"));

    const int main2 = MainNip2();
    TNipDFrm& saved = OpenNew<TNipDFrm>(main2);
    EXPECT_EQ(saved.windowTitle(), QStringLiteral("NIP-D - Beta Sp. z o.o."));
    EXPECT_EQ(Text(saved, QStringLiteral("F62")), QStringLiteral("Ewa"));
    Enter(saved, QStringLiteral("F3"), QStringLiteral("Beta-Gamma"));
    saved.PostBtn()->click();
    ASSERT_EQ(saved.result(), QDialog::Accepted);
    EXPECT_EQ(HeaderColumn(main2, "NAZWASKR").AsString(), QStringLiteral("Beta-Gamma"));
    EXPECT_EQ(HeaderColumn(main2, "NIP").AsString(), QStringLiteral("526-104-08-28")); // as it was
}

// Exclusive groups clear the other boxes of their position only; two-way pairs keep one box
// set; independent boxes are kept together.
TEST_F(Nip3EdScreensTest, BoxGroupsKeepTheirRule) {
    struct Case {
        std::function<TEntryScreen&()> Open;
        std::vector<const char*> Clicks;
        std::vector<const char*> Set, Clear;
    };
    const std::vector<Case> cases = {
        {[&]() -> TEntryScreen& { return OpenNew<TNip1_3Frm>(AddRegisteredPerson({})); },
         {"F16_1", "F16_2", "F4_2", "F4_1", "F4_1", "F22_1", "F22_2"},
         {"F16_2", "F22_2"},
         {"F16_1", "F4_1", "F4_2", "F22_1"}},
        {[&]() -> TEntryScreen& { return OpenNew<TNip3_3Frm>(AddRegisteredPerson({})); },
         {"F6_1", "F6_2", "F26_1", "F26_2"},
         {"F6_2", "F26_1", "F26_2"},
         {"F6_1"}},
        {[&]() -> TEntryScreen& { return OpenNew<TNip2Frm>(AddCompany()); },
         {"F33_1", "F33_1", "F29_1", "F29_3", "F36_1", "F36_2", "F74_1", "F87_2"},
         {"F33_2", "F29_3", "F36_1", "F36_2", "F74_1", "F87_2"},
         {"F33_1", "F29_1"}},
        {[&]() -> TEntryScreen& { return OpenNew<TNipDFrm>(MainNip2()); },
         {"F5_1", "F5_3", "F24_1", "F7_1", "F7_3", "F8_1", "F8_2"},
         {"F5_3", "F24_1", "F7_1", "F7_3", "F8_2"},
         {"F5_1", "F8_1"}},
        {[&]() -> TEntryScreen& { return OpenNew<TNipCFrm>(MainNip1()); },
         {"F5_1", "F18_1", "F18_2", "F2_1", "F2_2"},
         {"F5_1", "F18_2", "F2_2"},
         {"F18_1", "F2_1"}},
    };
    for (const Case& c : cases) {
        TEntryScreen& screen = c.Open();
        SCOPED_TRACE(screen.objectName().toStdString());
        for (const char* box : c.Clicks)
            Click(screen, QString::fromLatin1(box));
        for (const char* box : c.Set)
            EXPECT_TRUE(Checked(screen, QString::fromLatin1(box))) << box;
        for (const char* box : c.Clear)
            EXPECT_FALSE(Checked(screen, QString::fromLatin1(box))) << box;
        CloseScreen();
    }
}

// The register keeps a company's name of 100 characters, the form's position 8 holds 80: the
// screen shows and keeps what fits, and its verification says so.
TEST_F(Nip3EdScreensTest, ACompanyNameLongerThanItsPositionIsCutWithAWord) {
    QString name = QStringLiteral("Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe ");
    while (name.size() < 100)
        name += QStringLiteral("Alfa ");
    name.truncate(100);
    TNip2Frm& screen = OpenNew<TNip2Frm>(AddCompany(name));
    auto* edit = qobject_cast<QLineEdit*>(screen.PositionControl(8));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), name.left(80));
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(nip::Text(screen.Record(), 8), name.left(80));
    // Among the record's own findings, in the form's order: after those up to position 8,
    // before the later ones.
    const QString text = Findings(screen);
    std::vector<QTextBlock> lines; // each with the position it leads to
    for (QTextBlock b = screen.EdWeryf()->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            lines.push_back(b);
    const auto cut = std::ranges::find_if(lines, [](const QTextBlock& b) {
        return b.text() == QStringLiteral("Pozycja 8 - tekst skrócony do 80 znaków");
    });
    ASSERT_NE(cut, lines.end()) << text.toStdString();
    EXPECT_EQ(cut->userState(), 8);
    ASSERT_GT(cut - lines.begin(), 0) << text.toStdString();
    ASSERT_LT(cut - lines.begin(), std::ssize(lines) - 1) << text.toStdString();
    for (auto b = lines.begin(); b != lines.end(); ++b) {
        if (const int n = b->userState(); n > 0 && b != cut) {
            EXPECT_EQ(b < cut, n <= 8) << b->text().toStdString();
        }
    }
}

TEST_F(Nip3EdScreensTest, FindingsLeadToTheirControls) {
    ExpectFindingsLeadToControls<TNip1_3Frm>(AddRegisteredPerson({}));
    ExpectFindingsLeadToControls<TNip3_3Frm>(AddRegisteredPerson({}));
    ExpectFindingsLeadToControls<TNip2Frm>(AddCompany());
    ExpectFindingsLeadToControls<TNip1AFrm>(MainNip1());
    ExpectFindingsLeadToControls<TNip2AFrm>(MainNip2());
    ExpectFindingsLeadToControls<TNipBFrm>(MainNip1());
    ExpectFindingsLeadToControls<TNipCFrm>(MainNip2());
    ExpectFindingsLeadToControls<TNipDFrm>(MainNip2());
}

// The grid screen stores a date when it is left: an emptied birth date is a finding at once,
// on its own line although the record ends its lines with a carriage return.
TEST_F(Nip3EdScreensTest, Nip1FindingsFollowTheDateLeftEmpty) {
    TNip1_3Frm& screen = OpenNew<TNip1_3Frm>(AddRegisteredPerson({}));
    Enter(screen, QStringLiteral("FDataUr"), QStringLiteral("05031960"));
    EXPECT_EQ(screen.Record().P14, QDate(1960, 3, 5));
    EXPECT_FALSE(Findings(screen).contains(QStringLiteral("Pozycja 14 - ")));
    Enter(screen, QStringLiteral("FDataUr"), QString());
    EXPECT_FALSE(screen.Record().P14.isValid());
    const QStringList lines = Findings(screen).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Pozycja 14 - data urodzenia nie podana")));
    Findings(screen);
    EXPECT_EQ(Findings(screen).count(QStringLiteral("Pozycja 14 - ")), 1); // cleared before each fill
}

// A save the record refuses (the company is not in the register) warns, writes nothing and
// keeps the window open with what was typed.
TEST_F(Nip3EdScreensTest, RefusedSaveKeepsTheScreenOpen) {
    TNip2Frm& screen = Opened(std::make_unique<TNip2Frm>(), 0, 987654);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("NIP-2 - "));
    const QString missing = QStringLiteral("Brak podatnika o identyfikatorze 987654.");
    EXPECT_EQ(ShownMessages().LastText(), missing);
    ShownMessages().Clear();
    Type(screen, QStringLiteral("FNazwa"), QStringLiteral("Gamma S.A."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ShownMessages().LastText(), missing);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Record().PitId, 0);
    EXPECT_EQ(Text(screen, QStringLiteral("FNazwa")), QStringLiteral("Gamma S.A."));
    EXPECT_EQ(screen.Record().P8, QStringLiteral("Gamma S.A."));
}

// The special status codes of NIP-2 reach the record as picked (a text typed before and not
// yet stored staying as typed) and come back when reopened.
TEST_F(Nip3EdScreensTest, Nip2StatusCodesAreSavedAsPicked) {
    const int company = AddCompany();
    TNip2Frm& screen = OpenNew<TNip2Frm>(company);
    Enter(screen, QStringLiteral("F11"), QStringLiteral("Sąd Rejonowy"));
    auto* list = Control<QComboBox>(screen, QStringLiteral("F34_3"));
    ASSERT_NE(list, nullptr);
    FocusOn(screen, list);
    list->setCurrentIndex(list->findText(QStringLiteral("+")));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(screen.Record().P34_3, QStringLiteral("+"));
    EXPECT_EQ(Text(screen, QStringLiteral("F11")), QStringLiteral("Sąd Rejonowy"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    CloseScreen();
    TNip2Frm& again = Reopen<TNip2Frm>(company, pitId);
    EXPECT_EQ(again.Record().P34_3, QStringLiteral("+"));
    EXPECT_EQ(Text(again, QStringLiteral("F11")), QStringLiteral("Sąd Rejonowy"));
    EXPECT_EQ(Control<QComboBox>(again, QStringLiteral("F34_3"))->currentText(), QStringLiteral("+"));
    EXPECT_EQ(Control<QComboBox>(again, QStringLiteral("F34_1"))->currentText(), QStringLiteral(" "));
}

// Streets complete respecting the letter case typed on NIP-2 (a first letter alone is still
// upper-cased) and ignoring it on NIP-1; both editors start empty.
TEST_F(Nip3EdScreensTest, StreetCompletesByTheLetterCaseOfItsScreen) {
    MainNip2(); // a declaration whose header holds the street "Mokra"
    TNip2Frm& nip2 = OpenNew<TNip2Frm>(AddCompany());
    Type(nip2, QStringLiteral("F66"), QStringLiteral("mo"));
    EXPECT_EQ(Text(nip2, QStringLiteral("F66")), QStringLiteral("Mokra"));
    Type(nip2, QStringLiteral("F66"), QString());
    Type(nip2, QStringLiteral("F66"), QStringLiteral("mO"));
    EXPECT_EQ(Text(nip2, QStringLiteral("F66")), QStringLiteral("MO"));
    CloseScreen();
    TNip1_3Frm& nip1 = OpenNew<TNip1_3Frm>(AddRegisteredPerson({}));
    Type(nip1, QStringLiteral("F31"), QStringLiteral("mO"));
    EXPECT_EQ(Text(nip1, QStringLiteral("F31")), QStringLiteral("Mokra"));
}

// The declarant's first name completes respecting the letter case typed on the attachments
// whose form says so, and ignoring it on NIP-D: "aD" finds no name beginning with "AD" there
// but completes to "Ada" where the case does not count.
TEST_F(Nip3EdScreensTest, DeclarantsFirstNameCompletesByTheLetterCaseOfItsScreen) {
    const auto expectTyped = [this](TEntryScreen& screen, const char* edit, const char* shown) {
        const QString name = QString::fromLatin1(edit);
        Type(screen, name, QString());
        Type(screen, name, QStringLiteral("aD"));
        EXPECT_EQ(Text(screen, name), QString::fromLatin1(shown)) << screen.objectName().toStdString();
        CloseScreen();
    };
    expectTyped(OpenNew<TNip1AFrm>(MainNip1()), "F34", "AD");
    expectTyped(OpenNew<TNip2AFrm>(MainNip2()), "F73", "AD");
    expectTyped(OpenNew<TNipBFrm>(MainNip1()), "F81", "AD");
    expectTyped(OpenNew<TNipCFrm>(MainNip2()), "F109", "AD");
    expectTyped(OpenNew<TNipDFrm>(MainNip2()), "F62", "Ada");
}

} // namespace
