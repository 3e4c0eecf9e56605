// Texts as typed or pasted: line breaks and tabs as spaces, other control characters
// dropped, a pasted text longer than its field cut and told, a text shown from its start
// while its field has no focus, a text the code page cannot hold refused naming its field.

#include "controls/TextInput.h"

#include "Typing.h"
#include "controls/Memo.h"
#include "platform/Prompt.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace {
// A text with every character of the literal, NULs included.
QString Text(std::u16string_view text) {
    return QStringView(text).toString();
}

struct Window {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    TMemo* memo = new TMemo(&window);

    Window() {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(edit);
        column->addWidget(memo);
        FilterControlCharacters(edit);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
};
} // namespace

TEST(TextInputTest, LineBreaksAndTabsBecomeSpacesAndOtherControlCharactersAreDropped) {
    struct Case {
        std::u16string_view text, oneLine, withLineBreaks;
    };
    const Case cases[] = {
        {u"Nowak"sv, u"Nowak"sv, u"Nowak"sv},
        {u"No\0wak"sv, u"Nowak"sv, u"Nowak"sv},
        {u"Firma A\nsp. z o.o."sv, u"Firma A sp. z o.o."sv, u"Firma A\nsp. z o.o."sv},
        // CR LF is one line break; a lone CR and the line and paragraph separators are one each.
        {u"a\r\nb\rc\u2028d\u2029e"sv, u"a b c d e"sv, u"a\nb\nc\nd\ne"sv},
        {u"\tNowak\r\n\r\n"sv, u" Nowak  "sv, u" Nowak\n\n"sv},
        {u"ul.\tDługa"sv, u"ul. Długa"sv, u"ul. Długa"sv},
        {u"a\u0001b\u001Fc\u007Fd\u000Be"sv, u"abcde"sv, u"abcde"sv},
        {u"a\u0085b\u009Fc"sv, u"abc"sv, u"abc"sv}, // the C1 codes
        // a no-break space and a byte of older data that code page 1250 leaves undefined
        {u"Łódź\u00A0ul.\uF781"sv, u"Łódź\u00A0ul.\uF781"sv, u"Łódź\u00A0ul.\uF781"sv},
    };
    for (const Case& c : cases) {
        const QString text = Text(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(WithoutControlCharacters(text), Text(c.oneLine));
        EXPECT_EQ(WithoutControlCharacters(text, true), Text(c.withLineBreaks));
    }
}

TEST(TextInputTest, AnEditKeepsItsTextOnOneLineHoweverItArrives) {
    Window w;
    TypeText(w.edit, QStringLiteral("Ab"));
    QTest::sendKeyEvent(QTest::Click, w.edit, Qt::Key_unknown, QString(QChar(u'\0')), Qt::NoModifier);
    TypeText(w.edit, QStringLiteral("c"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("Abc"));

    // Pasted in the middle, by the keyboard and by the program: the caret stays after what
    // arrived.
    for (const bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard);
        w.edit->setText(QStringLiteral("Abc"));
        w.edit->setCursorPosition(1);
        QApplication::clipboard()->setText(Text(u"\0x\ty\r\n"sv));
        if (keyboard)
            QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
        else
            w.edit->paste();
        EXPECT_EQ(w.edit->text(), QStringLiteral("Ax y bc"));
        EXPECT_EQ(w.edit->cursorPosition(), 5);
    }

    w.edit->setText(Text(u"Kowal\0ski\u0085\tJan"sv));
    EXPECT_EQ(w.edit->text(), QStringLiteral("Kowalski Jan"));
}

namespace {

// The ways a text reaches a field.
enum class Way { Typed, Keys, Menu, Drop };

// Types the text into the focused field, pastes it by the keyboard or by the field's own
// menu's "paste", or drops it onto the field from elsewhere.
void Arrive(QWidget* field, const QString& text, Way way) {
    QWidget* target = field;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(field))
        target = area->viewport();
    switch (way) {
    case Way::Typed:
        TypeText(field, text);
        break;
    case Way::Keys:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Menu: {
        QApplication::clipboard()->setText(text);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &menu);
        QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : popup->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        popup->close();
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF at(target->width() - 2, 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        break;
    }
    }
    QApplication::processEvents();
}

} // namespace

TEST(TextInputTest, APastedOrDroppedTextLongerThanItsFieldKeepsWhatFitsAndIsTold) {
    struct Case {
        const char* name;
        bool memo;
        Way way;
        QString held;    // before, the caret at its end
        QString arrived; // pasted or dropped
        QString kept;
        int told; // the length the handlers heard of, or 0
    };
    const QString many = QString(4990, QLatin1Char('x')) + QStringLiteral("\r\nkoniec");
    const QString name = QStringLiteral("Przedsiębiorstwo Handlowe \nAlfa");
    const QString a40(40, QLatin1Char('a'));
    const QString a48(48, QLatin1Char('a'));
    const Case cases[] = {
        {"5,000 characters pasted", false, Way::Keys, QString(), many, QString(50, QLatin1Char('x')), 50},
        {"by the menu", false, Way::Menu, QString(), many, QString(50, QLatin1Char('x')), 50},
        {"dropped", false, Way::Drop, QString(), many, QString(50, QLatin1Char('x')), 50},
        {"beside a text", false, Way::Keys, QStringLiteral("Spółka: "), name,
         QStringLiteral("Spółka: Przedsiębiorstwo Handlowe  Alfa"), 0},
        {"filling the room left", false, Way::Keys, a40, name, a40 + QStringLiteral("Przedsiębi"), 50},
        // A line break in the field's last place is one space, and fits.
        {"a break at the end", false, Way::Keys, QString(47, QLatin1Char('a')), QStringLiteral("b\r\nc"),
         QString(47, QLatin1Char('a')) + QStringLiteral("b c"), 0},
        // Typing stops at the end of the room, as it always has.
        {"typed beyond the room", false, Way::Typed, a48, QStringLiteral("bcd"), a48 + QStringLiteral("bc"),
         0},
        {"a memo", true, Way::Keys, QString(), QStringLiteral("Firma A\r\nsp.\tz o.o."),
         QStringLiteral("Firma A\nsp. z o.o."), 0},
        {"a memo by the menu", true, Way::Menu, a40, name, a40 + QStringLiteral("Przedsiębi"), 50},
        {"dropped into a memo", true, Way::Drop, QString(), many, QString(50, QLatin1Char('x')), 50},
        {"typed into a full memo", true, Way::Typed, a48, QStringLiteral("bcd"), a48 + QStringLiteral("bc"),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        QWidget* field = c.memo ? static_cast<QWidget*>(w.memo) : w.edit;
        w.edit->setMaxLength(50);
        w.memo->SetMaxLength(50);
        std::vector<int> told;
        OnTextCut(field, [&told](int length) { told.push_back(length); });
        if (c.memo) {
            w.memo->setPlainText(c.held);
            w.memo->moveCursor(QTextCursor::End);
        } else {
            w.edit->setText(c.held);
            w.edit->end(false);
        }
        field->setFocus();
        Arrive(field, c.arrived, c.way);
        EXPECT_EQ(c.memo ? w.memo->toPlainText() : w.edit->text(), c.kept);
        EXPECT_EQ(told, c.told > 0 ? std::vector<int>{c.told} : std::vector<int>{});
    }
}

TEST(TextInputTest, AnEditWithoutTheFocusShowsItsTextFromItsStartAndWholeAsItsTip) {
    Window w;
    QWidget* other = w.memo;
    w.edit->setFixedWidth(120);
    const QString street = QStringLiteral("Generała Władysława Andersa i Żołnierzy 2 Korpusu");

    // Set by the program while elsewhere, and left after typing at its end.
    other->setFocus();
    w.edit->setText(street);
    EXPECT_EQ(w.edit->cursorPosition(), 0);
    w.edit->setFocus();
    w.edit->end(false);
    TypeText(w.edit, QStringLiteral(" A"));
    EXPECT_EQ(w.edit->cursorPosition(), street.size() + 2);
    QTest::keyClick(w.edit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(w.edit->cursorPosition(), 0);
    EXPECT_EQ(w.edit->text(), street + QStringLiteral(" A"));

    struct Case {
        const char* name;
        QString text;
        QString ownTip;
        QString shown; // the tip shown, or none
    };
    const Case cases[] = {
        {"fits", QStringLiteral("Długa"), QString(), QString()},
        {"too narrow", street, QString(), street},
        {"a tip of its own", street, QStringLiteral("nieprawidłowy NIP"),
         QStringLiteral("nieprawidłowy NIP")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.edit->setText(c.text);
        w.edit->setToolTip(c.ownTip);
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w.edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w.edit, &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.shown);
    }
}

TEST(TextInputTest, ATextTheCodePageCannotHoldIsRefusedAndItsFieldShown) {
    RecordingPrompt prompt;
    ScopedPrompt scoped(prompt);
    QTabWidget pages;
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    pages.addTab(first, QStringLiteral("Dane"));
    pages.addTab(second, QStringLiteral("Adres"));
    pages.show();
    pages.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pages));

    EXPECT_TRUE(CheckCodePage({{first, QStringLiteral("Nazwisko"), QStringLiteral("Źdźbło")},
                               {second, QStringLiteral("Ulica"), QStringLiteral("Długa")}}));
    EXPECT_TRUE(prompt.Messages().empty());

    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_FALSE(CheckCodePage({{first, QStringLiteral("Nazwisko"), QStringLiteral("Nowak")},
                                {second, QStringLiteral("Ulica"), QStringLiteral("Wesoła ") + smile}}));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(prompt.LastText(),
              QStringLiteral("Nie można zapisać pola „Ulica”: znak „%1” (U+1F600) nie należy "
                             "do strony kodowej Windows-1250. Usuń go lub zastąp innym.")
                  .arg(smile));
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(pages.focusWidget(), second);
}

// A character the code page cannot hold never arrives in a field that names itself: typed,
// pasted or dropped, the whole text is refused, the field keeps its text and a warning
// names the field as the user knows it. A field that names nothing takes it as before.
TEST(TextInputTest, ACharacterTheCodePageCannotHoldIsRefusedAsItArrives) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString refusedN = QStringLiteral("Pozycja 4 - znak „ñ” (U+00F1) nie należy do strony kodowej "
                                            "Windows-1250 i nie może być wpisany.");
    struct Case {
        const char* name;
        bool memo;
        Way way;
        QString arrived;
        QString kept;
        QString refusal; // the warning, or none
    };
    const Case cases[] = {
        {"typed", false, Way::Typed, QStringLiteral("ña"), QStringLiteral("Urząd a"), refusedN},
        {"pasted", false, Way::Keys, QStringLiteral("Señor"), QStringLiteral("Urząd "), refusedN},
        {"by the menu", false, Way::Menu, QStringLiteral("Señor"), QStringLiteral("Urząd "), refusedN},
        {"dropped", false, Way::Drop, QStringLiteral("Señor"), QStringLiteral("Urząd "), refusedN},
        {"a Polish text", false, Way::Keys, QStringLiteral("Łódź – Śródmieście"),
         QStringLiteral("Urząd Łódź – Śródmieście"), QString()},
        {"typed into a memo", true, Way::Typed, QStringLiteral("ña"), QStringLiteral("Urząd a"), refusedN},
        {"pasted into a memo", true, Way::Keys, QStringLiteral("Kot ") + smile, QStringLiteral("Urząd "),
         QStringLiteral("Pozycja 4 - znak „%1” (U+1F600) nie należy do strony kodowej Windows-1250 i nie "
                        "może być wpisany.")
             .arg(smile)},
        {"dropped into a memo", true, Way::Drop, QStringLiteral("Señor"), QStringLiteral("Urząd "), refusedN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrompt prompt;
        ScopedPrompt scoped(prompt);
        Window w;
        QWidget* field = c.memo ? static_cast<QWidget*>(w.memo) : w.edit;
        RefuseOutsideCodePage(field, QStringLiteral("Pozycja 4"));
        w.edit->setText(QStringLiteral("Urząd "));
        w.memo->setPlainText(QStringLiteral("Urząd "));
        w.memo->moveCursor(QTextCursor::End);
        field->setFocus();
        Arrive(field, c.arrived, c.way);
        EXPECT_EQ(c.memo ? w.memo->toPlainText() : w.edit->text(), c.kept);
        ASSERT_EQ(prompt.Messages().size(), c.refusal.isEmpty() ? 0u : 1u);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(prompt.LastText(), c.refusal);
        }
    }

    // An input method's composition committing one ends with nothing committed.
    RecordingPrompt prompt;
    ScopedPrompt scoped(prompt);
    Window w;
    RefuseOutsideCodePage(w.edit, QStringLiteral("Pole „Nazwisko”"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("Muñoz"));
    QApplication::sendEvent(w.edit, &composed);
    QApplication::processEvents();
    EXPECT_EQ(w.edit->text(), QString());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_TRUE(prompt.LastText().startsWith(QStringLiteral("Pole „Nazwisko” - znak „ñ”")));

    // Unnamed, a field takes the text; the save refuses it then.
    Window unnamed;
    TypeText(unnamed.edit, QStringLiteral("ñ"));
    EXPECT_EQ(unnamed.edit->text(), QStringLiteral("ñ"));
}
