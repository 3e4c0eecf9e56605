// The engine's own behaviour on a small record: what each store mode moves into the record
// and when, counts and refused values shown as the record holds them, the findings grid
// leading to a control, and the remembered placement.

#include "ScreenTesting.h"
#include "controls/Typing.h"
#include "core/Findings.h"

#include <QClipboard>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBlock>

using namespace currency_literals;

namespace {

// Runs the entry screen over a small record and checks what reaches that record, when it does, and
// what the controls show afterwards. Probe() binds the record's amounts, count, texts, date and
// boxes to cells on two pages, and Open loads it for year 2006, month 3. Tests act through focus,
// keys, mouse and clipboard, then read the record. Entering the verification page stores pending
// values and lists the findings. Loaded and Further are static, so a test that sets them must do
// so before opening and clear them afterwards.
class TProbe : public TDeklaracja, public AmountSlots<10, 12> {
public:
    TProbe() : TDeklaracja(::Kind::Pit5) {}

    int P20 = 0;
    QString P21;
    QDate P22;
    QStringList P23;
    bool P24_1 = false, P24_2 = false;
    // Counts the calls of Recalc, so a test can tell whether a step recomputed the record even
    // when the sums come out the same.
    int Recalcs = 0;
    int Saves = 0;
    static inline QString Loaded;       // the text P21 is loaded with
    static inline FindingLines Further; // findings given after the others, in the text alone

    static constexpr const char* Wersja = "1";
    static FieldTable<TProbe> Fields();

    void Load(int podatId, int rok, int mies) {
        PodatId = podatId;
        SetYear(rok);
        SetMonth(mies);
        // Position 10 starts at 3, the base of the sums tested below: 2 in position 11 makes 5,00
        // in position 12, and -3 makes zero. Position 12 itself stays zero until Recalc runs.
        Slot(10) = 3_zl;
        P21 = Loaded;
    }
    QString Caption() const { return QStringLiteral("Próba"); }
    void Recalc() {
        ++Recalcs;
        Slot(12) = Slot(10) + Slot(11);
    }
    Currency GetValue(unsigned n) const { return record::GetValue(*this, n); }
    void SetValue(unsigned n, Currency x) { record::SetValue(*this, n, x); }
    bool PrintCheck(unsigned n) const { return record::PrintCheck(*this, n); }
    void SetGrupa(int box, bool value) { record::SetBox(*this, 24, box, value); }
    // The findings, also as rows of the findings table.
    FindingLines Findings() const {
        // The table is emptied first because Findings can run many times on one record; without
        // this the rows of earlier runs would pile up.
        ClearBledy();
        FindingLines lines;
        // Writes one finding to both the table and the text lines, so the grid and the text view
        // list the same positions with the same words.
        const auto add = [&](int pole, const QString& message) {
            AddBlad({0, pole, message});
            lines += PozycjaLine(pole, message);
        };
        if (P21.isEmpty())
            add(21, QStringLiteral("nie podano tekstu"));
        if (!P22.isValid())
            add(22, QStringLiteral("nie podano daty"));
        // These lines skip AddBlad, so they appear in the text and never as rows of the grid.
        lines.insert(lines.end(), Further.begin(), Further.end());
        return lines;
    }
    // Drops the returned lines; what remains of the call is the refilled findings table.
    void Validate() const { Findings(); }
    bool Save() {
        ++Saves;
        return true;
    }
};

using F = FieldsOf<TProbe>;
// Position 12 is marked as not stored because Recalc derives it from 10 and 11. Only position 11
// accepts negatives, which the refusal test relies on for position 10. Position 25 has no entry
// here, as its cell carries its own getter and setter.
constexpr FieldEntry<TProbe> ProbeFields[] = {
    F::Amount(10).Entered().PrintNonZero(),
    F::Amount(11).Negatives().PrintNonZero(),
    F::Amount(12).NotStored().PrintNonZero(),
    F::Count(20, &TProbe::P20),
    F::Text(21, &TProbe::P21),
    F::Date(22, &TProbe::P22),
    F::Memo(23, &TProbe::P23),
    F::Check(24, 1, &TProbe::P24_1).Exclusive(),
    F::Check(24, 2, &TProbe::P24_2).Exclusive(),
};
FieldTable<TProbe> TProbe::Fields() {
    return ProbeFields;
}

using C = ScreenCells<TProbe>;

ScreenDescription<TProbe> Probe(StoreMode mode, FindingsView findings = FindingsView::Text) {
    ScreenDescription<TProbe> s;
    s.FormName = QStringLiteral("ProbeFrm");
    s.Store = mode;
    s.Findings = findings;
    s.Left = 30;
    s.Top = 40;
    s.Width = 640;
    s.Height = 480;
    ScreenPageDescription<TProbe>& one = s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("Tab1"));
    SectionDescription<TProbe>& a = one.Add(QStringLiteral("A. KWOTY"));
    // Position 12 is a label tied to the print check, so it is hidden while its amount is zero.
    a.Row({C::Amount(10).Span(4), C::Amount(11).Span(4),
           C::Computed(12, LabelFormat::TwoDecimals).PrintChecked().Span(4)});
    // The year cell reads and writes through two functions instead of a member. Text that is not a
    // number becomes 0 in toInt and goes to SetYear like a typed year. The control is found under
    // FRokEdit, while messages about it speak of position 25.
    a.Row({C::Count(20, QStringLiteral("Liczba"), &TProbe::P20).Span(3),
           C::Extra(
               CellKind::Text, 25, QStringLiteral("Rok"),
               [](TProbe& r) -> RecordValue { return QString::number(r.Rok); },
               [](TProbe& r, const RecordValue& v) { r.SetYear(std::get<QString>(v).toInt()); })
               .Named(QStringLiteral("FRokEdit"))
               .Span(3),
           C::Boxes(24, QStringLiteral("Grupa"), &TProbe::SetGrupa,
                    {QStringLiteral("1. a"), QStringLiteral("2. b")})
               .Span(6)});
    ScreenPageDescription<TProbe>& two = s.AddPage(QStringLiteral("Strona &2"), QStringLiteral("Tab2"));
    SectionDescription<TProbe>& b = two.Add(QStringLiteral("B. OPIS"));
    b.Row({C::Text(21, QStringLiteral("Tekst"), &TProbe::P21).Span(6),
           C::Date(22, QStringLiteral("Data"), &TProbe::P22).Span(6)});
    // The limit of 40 is what the test of shortened texts runs into when it pastes 5000
    // characters.
    b.Row({C::Memo(23, QStringLiteral("Opis"), &TProbe::P23).MaxLen(40).Span(12)});
    return s;
}

class EntryScreenTest : public ScreenTest {
protected:
    EntryScreen<TProbe>& Open(StoreMode mode, FindingsView findings = FindingsView::Text) {
        return Opened(std::make_unique<EntryScreen<TProbe>>(Probe(mode, findings)), 1, 2006, 3);
    }
};

TEST_F(EntryScreenTest, DescriptionOfTheProbeIsConsistent) {
    ExpectScreenConsistent(Probe(StoreMode::OnExit));
}

TEST_F(EntryScreenTest, EachStoreModeMovesTextsWhenItSays) {
    struct Case {
        StoreMode mode;
        bool storedWhenLeft;
    };
    // The two modes that wait must leave the record untouched when a control is left; OnExit must
    // already have filled it.
    for (const Case c : {Case{StoreMode::OnExit, true}, Case{StoreMode::BeforeVerify, false},
                         Case{StoreMode::OlderDialog, false}}) {
        EntryScreen<TProbe>& screen = Open(c.mode);
        Enter(screen, QStringLiteral("F21"), QStringLiteral("abc"));
        Enter(screen, QStringLiteral("F22"), QStringLiteral("05032006"));
        EXPECT_EQ(screen.Record().P21.isEmpty(), !c.storedWhenLeft);
        EXPECT_EQ(screen.Record().P22.isValid(), c.storedWhenLeft);
        // Changing to the verification page makes the waiting modes store, so all three end with
        // the same record.
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        EXPECT_EQ(screen.Record().P21, QStringLiteral("abc"));
        EXPECT_EQ(screen.Record().P22, QDate(2006, 3, 5));
        // Text and date are both given by now. A line with a position here would mean that the
        // findings were gathered before the values were stored.
        EXPECT_FALSE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja")));
    }
}

TEST_F(EntryScreenTest, OlderDialogStoresAmountsAgainWithoutRecomputing) {
    EntryScreen<TProbe>& screen = Open(StoreMode::OlderDialog);
    // Taken after opening, so recalculations done while the record was loaded and shown do not
    // count against StoreRecord.
    const int recalcs = screen.Record().Recalcs;
    // A value put into the edit by the program leaves no control: only StoreRecord takes it.
    Control<TGSkEditCalc>(screen, QStringLiteral("F11"))->SetValue(5_zl);
    screen.StoreRecord();
    EXPECT_EQ(screen.Record().Slot(11), 5_zl);
    EXPECT_EQ(screen.Record().Recalcs, recalcs);
    // The Loading flag must be down again once storing is over, not left set for later edits.
    EXPECT_FALSE(screen.Record().Loading);
}

TEST_F(EntryScreenTest, ComputedLabelShowsOnlyWhatIsPrinted) {
    EntryScreen<TProbe>& screen = Open(StoreMode::OnExit);
    auto* label = Control<QLabel>(screen, QStringLiteral("F12Lbl"));
    EXPECT_TRUE(label->isHidden()); // nothing computed yet: position 12 is not printed
    // 3 + 2 = 5 is not zero, so position 12 is printed and its label appears.
    Enter(screen, QStringLiteral("F11"), QStringLiteral("2"));
    EXPECT_FALSE(label->isHidden());
    // 3 - 3 = 0, so the label has to disappear again, not keep showing the earlier 5.
    Enter(screen, QStringLiteral("F11"), QStringLiteral("-3"));
    EXPECT_TRUE(label->isHidden());
}

TEST_F(EntryScreenTest, TypedCountSurvivesTheNextAmount) {
    // Neither of these modes stores texts when a control is left. An amount entered next
    // recomputes and refreshes the screen, which would put the old 0 back over the typed 7 if the
    // count were not in the record by then.
    for (const StoreMode mode : {StoreMode::BeforeVerify, StoreMode::OlderDialog}) {
        EntryScreen<TProbe>& screen = Open(mode);
        Enter(screen, QStringLiteral("F20"), QStringLiteral("7"));
        Enter(screen, QStringLiteral("F11"), QStringLiteral("2"));
        EXPECT_EQ(screen.Record().P20, 7);
        EXPECT_EQ(Control<TSpinEditW>(screen, QStringLiteral("F20"))->Value(), 7);
        EXPECT_EQ(LabelText(screen, QStringLiteral("F12Lbl")), QStringLiteral("5,00"));
    }
}

TEST_F(EntryScreenTest, RefusedInputIsPutBackAtOnce) {
    struct Case {
        const char* control;
        const char* typed;
        const char* shown;
    };
    // Each case opens a new screen, so a value refused in one cannot affect the next. Dropping the
    // letter from 1e10 would leave 110, a valid amount, so the text has to be refused as a whole.
    const Case cases[] = {
        {"F10", "-5", "3"},           // no negatives in position 10: the stored 3 stays
        {"F10", "abc", "3"},          // no amount as written: the stored 3 stays
        {"F10", "1e10", "3"},         // never 110
        {"FRokEdit", "1850", "2006"}, // an impossible year
    };
    for (const Case& c : cases) {
        EntryScreen<TProbe>& screen = Open(StoreMode::BeforeVerify);
        Enter(screen, QLatin1String(c.control), QLatin1String(c.typed));
        EXPECT_EQ(Control<QLineEdit>(screen, QLatin1String(c.control))->text(), QLatin1String(c.shown))
            << c.control << " " << c.typed;
    }
}

// A character the code page cannot hold is refused as it is typed or pasted, naming the
// position the user knows; it never reaches the control or the record.
TEST_F(EntryScreenTest, ACharacterOutsideTheCodePageIsRefusedNamingItsPosition) {
    EntryScreen<TProbe>& screen = Open(StoreMode::OnExit);
    struct Case {
        const char* control;
        int pole;
        bool pasted;
        const char* kept;
    };
    // One screen serves all the cases, so the empty text expected after the paste into F21 also
    // shows that the typed character before it left nothing. A paste holding one bad character is
    // refused entirely: no "Mu" or "oz" remains.
    const Case cases[] = {{"F21", 21, false, ""},
                          {"F21", 21, true, ""},
                          {"F23", 23, true, ""},
                          {"FRokEdit", 25, false, "2006"}};
    for (const Case& c : cases) {
        // Cleared for each case, so the single message expected below belongs to this input.
        ShownMessages().Clear();
        QWidget* w = Control(screen, QLatin1String(c.control));
        FocusOn(screen, w);
        if (c.pasted) {
            QApplication::clipboard()->setText(QStringLiteral("Muñoz"));
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        } else {
            TypeText(w, QStringLiteral("ñ"));
        }
        // Lets queued events run before the text and the messages are read.
        QApplication::processEvents();
        const auto* memo = qobject_cast<QPlainTextEdit*>(w);
        EXPECT_EQ(memo ? memo->toPlainText() : static_cast<QLineEdit*>(w)->text(), QLatin1String(c.kept))
            << c.control;
        ASSERT_EQ(ShownMessages().Messages().size(), 1u) << c.control;
        EXPECT_EQ(ShownMessages().LastText(),
                  QStringLiteral("Pozycja %1 - znak „ñ” (U+00F1) nie należy do strony kodowej Windows-1250 i "
                                 "nie może być wpisany.")
                      .arg(c.pole));
    }
    // Leaves the last control, so that nothing typed is still waiting when the record is read.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(screen.Record().P21.isEmpty());
}

TEST_F(EntryScreenTest, OpensWithTheFocusInTheFirstTypedField) {
    for (const StoreMode mode : {StoreMode::OnExit, StoreMode::OlderDialog}) {
        EntryScreen<TProbe>& screen = Open(mode);
        EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("F10")));
        EXPECT_EQ(screen.PageControl()->currentIndex(), 0);
    }
}

TEST_F(EntryScreenTest, PastedLineBreaksAndTabsAreSpacesAndOtherControlCharactersNothing) {
    EntryScreen<TProbe>& screen = Open(StoreMode::OnExit);
    struct Case {
        const char* control;
        QString pasted;
        QString kept;
    };
    const QChar nul(0);
    // In the first case the null, escape and delete characters vanish, the tab becomes a space,
    // and the pair of carriage return and line feed becomes one space, not two. In the memo the
    // tab is also a space, but the line feed stays.
    const Case cases[] = {
        {"F21", QStringLiteral("ab") + nul + QStringLiteral("c\td\x1b\x7f\r\ne"), QStringLiteral("abc d e")},
        // A memo keeps its line breaks.
        {"F23", QStringLiteral("x") + nul + QStringLiteral("y\nz\x01\tv"), QStringLiteral("xy\nz v")},
    };
    for (const Case& c : cases) {
        QWidget* w = Control(screen, QLatin1String(c.control));
        FocusOn(screen, w);
        QApplication::clipboard()->setText(c.pasted);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->paste();
            EXPECT_EQ(edit->text(), c.kept);
            // The cursor has to stand after the seven characters kept, not where the longer pasted
            // text would have ended.
            EXPECT_EQ(edit->cursorPosition(), c.kept.size());
        } else {
            auto* memo = static_cast<QPlainTextEdit*>(w);
            memo->paste();
            EXPECT_EQ(memo->toPlainText(), c.kept);
        }
    }
    // The mode stores on leaving a control, and the memo still has the focus after the loop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(screen.Record().P21, QStringLiteral("abc d e"));
    // The memo reaches the record as a list with one entry for each line.
    EXPECT_EQ(screen.Record().P23, QStringList({QStringLiteral("xy"), QStringLiteral("z v")}));
}

TEST_F(EntryScreenTest, ATextLongerThanItsControlKeepsWhatFitsAndTheVerificationSaysSo) {
    // The destructor clears the shared text however the test ends, so later tests do not load 120
    // characters.
    struct Restore {
        ~Restore() { TProbe::Loaded.clear(); }
    } restore;
    // Twenty characters more than the 100 that control F21 takes.
    TProbe::Loaded = QString(120, QLatin1Char('n')); // as the register gave it
    const QString cut21 = QStringLiteral("tekst skrócony do 100 znaków");
    const QString cut23 = QStringLiteral("tekst skrócony do 40 znaków");
    for (const FindingsView view : {FindingsView::Text, FindingsView::Grid}) {
        SCOPED_TRACE(static_cast<int>(view));
        EntryScreen<TProbe>& screen = Open(StoreMode::OnExit, view);
        EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F21"))->text(), QString(100, QLatin1Char('n')));
        // Opening alone shortens the record's text as well, so the record and the control agree
        // before anything is typed.
        EXPECT_EQ(screen.Record().P21, QString(100, QLatin1Char('n')));
        auto* memo = Control<QPlainTextEdit>(screen, QStringLiteral("F23"));
        FocusOn(screen, memo);
        QApplication::clipboard()->setText(QString(5000, QLatin1Char('m')));
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), QString(40, QLatin1Char('m')));

        // Each cut, until the user changes its text.
        const auto findings = [&] {
            // Going back to the first page makes the next call a real page change. Selecting a
            // page that is already current changes nothing, and the old findings would be read
            // again.
            screen.PageControl()->setCurrentIndex(0);
            screen.PageControl()->setCurrentWidget(screen.TabWeryf());
            QStringList lines;
            if (view == FindingsView::Text)
                return screen.EdWeryf()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Column 0 holds the position and column 1 the message. Rebuilding the line from them
            // lets both views be compared with the same expected list.
            const QAbstractItemModel* rows = screen.BledyGrid()->model();
            for (int row = 0; row < rows->rowCount(); ++row)
                lines << PozycjaLine(rows->index(row, 0).data().toInt(),
                                     rows->index(row, 1).data().toString())
                             .Text.trimmed();
            return lines;
        };
        // Among the record's own findings (position 22), in the form's order.
        const QString noDate = PozycjaLine(22, QStringLiteral("nie podano daty")).Text.trimmed();
        EXPECT_EQ(findings(), QStringList({PozycjaLine(21, cut21).Text.trimmed(), noDate,
                                           PozycjaLine(23, cut23).Text.trimmed()}));
        // New text in position 21 removes its remark, while the one for position 23 stays because
        // that text was not touched.
        Enter(screen, QStringLiteral("F21"), QStringLiteral("Nowa nazwa"));
        EXPECT_EQ(findings(), QStringList({noDate, PozycjaLine(23, cut23).Text.trimmed()}));
        EXPECT_TRUE(ShownMessages().Messages().empty());
    }
}

TEST_F(EntryScreenTest, FindingsGridLeadsToThePositionsControl) {
    EntryScreen<TProbe>& screen = Open(StoreMode::OnExit, FindingsView::Grid);
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.BladPan()->text(), BledySummary());
    QTableView* grid = screen.BledyGrid();
    // The text was loaded empty and the date is not set, which gives exactly these two findings.
    ASSERT_EQ(grid->model()->rowCount(), 2); // positions 21 and 22
    const QModelIndex cell = grid->model()->index(0, 1);
    // The second click of a double click on the row.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    EXPECT_EQ(QApplication::focusWidget(), screen.PositionControl(21));
    // Position 21 is on the second page, so the jump has to change the page as well as the focus.
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
    // A position without a control leaves the page as it is.
    screen.GoToPosition(99);
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
}

// A line of the findings text leads to the position it was made with, whatever its words say:
// a line that does not begin "Pozycja <n>" leads to its position, a remark on the whole form
// to none, though its words name one.
TEST_F(EntryScreenTest, FindingsTextLeadsToThePositionEachLineWasMadeWith) {
    struct Restore {
        ~Restore() { TProbe::Further.clear(); }
    } restore;
    const QString worded = QStringLiteral("Data wypełnienia - brak wpisu");
    const QString remark = QStringLiteral("Pozycja 21 i 22 - sprawdź");
    // The first line carries position 22 though its words give no number; the second names two
    // positions but is made without one. Were the target read from the words, both would lead to
    // the wrong place.
    TProbe::Further = {{22, worded + QLatin1Char('\n')}, RemarkLine(remark + QLatin1Char('\n'))};
    EntryScreen<TProbe>& screen = Open(StoreMode::OnExit);
    const auto doubleClick = [&](const QString& line) {
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        QPlainTextEdit* text = screen.EdWeryf();
        // A block's text comes without its line break, so it is compared with the words as they
        // were before the newline was added.
        for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
            if (b.text() == line) {
                QTest::mouseDClick(text->viewport(), Qt::LeftButton, {},
                                   text->cursorRect(QTextCursor(b)).center());
                return;
            }
        ADD_FAILURE() << "no line " << line.toStdString();
    };
    doubleClick(worded);
    // The date's own edit inside position 22's control takes the focus.
    QWidget* const date = screen.PositionControl(22);
    EXPECT_TRUE(QApplication::focusWidget() == date || date->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
    // The helper returns to the verification page first, so staying there shows that the remark
    // led nowhere.
    doubleClick(remark);
    EXPECT_EQ(screen.PageControl()->currentWidget(), screen.TabWeryf());
}

TEST_F(EntryScreenTest, CloseRoutineRunsOnSaveAndOnCancel) {
    // Declared outside the loop because the close routine holds a reference to it and both screens
    // add to the same count.
    int closed = 0;
    for (const bool save : {false, true}) {
        ScreenDescription<TProbe> description = Probe(StoreMode::OnExit);
        description.OnClose = [&closed] { ++closed; };
        EntryScreen<TProbe> screen(std::move(description));
        screen.Open(1, 2006, 3);
        ShowActive(screen);
        (save ? screen.PostBtn() : screen.CancelBtn())->click();
        EXPECT_EQ(screen.result(), save ? QDialog::Accepted : QDialog::Rejected);
        // Each pass has its own screen and record, so the count of saves starts at zero:
        // cancelling leaves 0 and saving makes it 1.
        EXPECT_EQ(screen.Record().Saves, save ? 1 : 0);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(EntryScreenTest, FramesMakeRoomForTheirCaptionsAtAnyFontSize) {
    // The font belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QFont normal = QApplication::font();
    for (const int pixels : {11, 24}) {
        QFont font = normal;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        EntryScreen<TProbe>& screen = Open(StoreMode::OnExit);
        for (const char* name : {"F10", "F11", "F20"}) {
            QWidget* control = Control(screen, QLatin1String(name));
            auto* frame = qobject_cast<TKrata*>(control->parentWidget());
            ASSERT_NE(frame, nullptr) << name;
            // The control starts below the caption's line and ends inside the frame.
            EXPECT_GE(control->y(), QFontMetrics(frame->Font()).height()) << name << " at " << pixels;
            EXPECT_LE(control->geometry().bottom(), frame->height()) << name << " at " << pixels;
            EXPECT_GE(control->height(), QFontMetrics(control->font()).height()) << name << " at " << pixels;
        }
        // Closed before the font changes again, so that no open screen goes through the change.
        CloseScreen();
    }
    QApplication::setFont(normal);
}

TEST_F(EntryScreenTest, PlacementIsRememberedWithNegativeEdgesAsZero) {
    // What the screen asks of the window system before it is shown.
    {
        // The inner block destroys this screen before the settings are read, since the placement
        // is written only then.
        EntryScreen<TProbe> screen(Probe(StoreMode::OnExit));
        EXPECT_EQ(screen.geometry(), QRect(30, 40, 640, 480)); // the design placement
        screen.setGeometry(-4, -4, 700, 500);
    } // saved when the screen goes
    QSettings store(QStringLiteral("Varnok"), QStringLiteral("Ewidar"));
    EXPECT_EQ(store.value(QStringLiteral("ProbeFrm/Left")).toInt(), 0);
    EXPECT_EQ(store.value(QStringLiteral("ProbeFrm/Width")).toInt(), 700);
    // Negative edges are put straight into the settings to test reading as well: the next screen
    // must open at 0, 0, though the stored values say -4.
    store.setValue(QStringLiteral("ProbeFrm/Left"), -4);
    store.setValue(QStringLiteral("ProbeFrm/Top"), -4);
    store.sync();
    EntryScreen<TProbe> screen(Probe(StoreMode::OnExit));
    EXPECT_EQ(screen.geometry(), QRect(0, 0, 700, 500));
}

// A fixed dialog opens at its own size whatever a group of its name holds, and writes none.
TEST_F(EntryScreenTest, ADialogKeepsItsSizeAndNoPlacement) {
    QSettings store(QStringLiteral("Varnok"), QStringLiteral("Ewidar"));
    // Removes what other tests may have stored, so a group found later could only have been
    // written by this dialog.
    store.remove(QStringLiteral("ProbeFrm"));
    ScreenDescription<TProbe> dialog = Probe(StoreMode::OnExit);
    dialog.Window = WindowStyle::Labelled;
    {
        EntryScreen<TProbe> screen(dialog);
        EXPECT_EQ(screen.size(), QSize(640, 480));
        EXPECT_EQ(screen.minimumSize(), screen.maximumSize()); // not sizeable
    }
    store.sync();
    EXPECT_FALSE(store.childGroups().contains(QStringLiteral("ProbeFrm")));
    // 100 differs from the designed 640 by 480, so a dialog that did read these values would show
    // it in its size.
    for (const char* key : {"Left", "Top", "Width", "Height"})
        store.setValue(QStringLiteral("ProbeFrm/") + QLatin1String(key), 100);
    store.sync();
    EntryScreen<TProbe> screen(dialog);
    EXPECT_EQ(screen.size(), QSize(640, 480));
}

} // namespace
