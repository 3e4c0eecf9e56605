// Texts as typed or pasted: control characters dropped, a text the code page cannot hold
// refused naming its field.

#include "controls/TextInput.h"

#include "Typing.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string_view>

using namespace std::string_view_literals;

namespace {
// A text with every character of the literal, NULs included.
QString Text(std::u16string_view text) {
    return QStringView(text).toString();
}

struct Window {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);

    Window() {
        (new QVBoxLayout(&window))->addWidget(edit);
        FilterControlCharacters(edit);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
};
} // namespace

TEST(TextInputTest, ControlCharactersAreDroppedAndEverythingElseKept) {
    struct Case {
        std::u16string_view text, oneLine, withLineBreaks;
    };
    const Case cases[] = {
        {u"Nowak"sv, u"Nowak"sv, u"Nowak"sv},
        {u"No\0wak"sv, u"Nowak"sv, u"Nowak"sv},
        {u"\tNowak\r\n"sv, u"Nowak"sv, u"Nowak\n"sv},
        {u"a\u0001b\u001Fc\u007Fd"sv, u"abcd"sv, u"abcd"sv},
        {u"a\u0085b\u009Fc"sv, u"abc"sv, u"abc"sv}, // the C1 codes
        // a no-break space and a byte of older data that code page 1250 leaves undefined
        {u"Łódź\u00A0ul.\uF781"sv, u"Łódź\u00A0ul.\uF781"sv, u"Łódź\u00A0ul.\uF781"sv},
        {u"wiersz 1\nwiersz 2"sv, u"wiersz 1wiersz 2"sv, u"wiersz 1\nwiersz 2"sv},
    };
    for (const Case& c : cases) {
        const QString text = Text(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(WithoutControlCharacters(text), Text(c.oneLine));
        EXPECT_EQ(WithoutControlCharacters(text, true), Text(c.withLineBreaks));
    }
}

TEST(TextInputTest, AnEditDropsControlCharactersTypedPastedOrSet) {
    Window w;
    TypeText(w.edit, QStringLiteral("Ab"));
    QTest::sendKeyEvent(QTest::Click, w.edit, Qt::Key_unknown, QString(QChar(u'\0')), Qt::NoModifier);
    TypeText(w.edit, QStringLiteral("c"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("Abc"));

    // Pasted in the middle: the caret stays after what arrived.
    w.edit->setCursorPosition(1);
    QApplication::clipboard()->setText(Text(u"\0x\ty\r\n"sv));
    w.edit->paste();
    EXPECT_EQ(w.edit->text(), QStringLiteral("Axybc"));
    EXPECT_EQ(w.edit->cursorPosition(), 3);

    w.edit->setText(Text(u"Kowal\0ski\u0085"sv));
    EXPECT_EQ(w.edit->text(), QStringLiteral("Kowalski"));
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
