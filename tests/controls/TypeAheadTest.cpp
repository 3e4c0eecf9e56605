// Completion of editors from dictionaries, typed key by key into a shown window.

#include "controls/TypeAhead.h"

#include "Typing.h"
#include "core/ValueStore.h"
#include "platform/MemTable.h"
#include "support/DmFixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A dictionary of one text column, in the order given.
std::unique_ptr<MemTable> Dictionary(const QString& field, const QStringList& values) {
    FieldDef def;
    def.Name = field;
    def.Size = 60;
    auto table = std::make_unique<MemTable>(std::vector<FieldDef>{def});
    table->Open();
    for (const QString& v : values) {
        table->Insert();
        table->FieldByName(field).SetAsString(v);
        table->Post();
    }
    return table;
}

// A shown window with a few editors.
struct Form {
    QWidget window;
    std::vector<QLineEdit*> editors;

    explicit Form(int count) {
        auto* layout = new QVBoxLayout(&window);
        for (int i = 0; i < count; ++i) {
            editors.push_back(new QLineEdit(&window));
            layout->addWidget(editors.back());
        }
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Focuses the editor as Tab does: the whole text selected.
    QLineEdit* Enter(int i) {
        QLineEdit* e = editors[std::size_t(i)];
        if (e->hasFocus())
            e->clearFocus();
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        return e;
    }
};

struct Shown {
    QString text;
    int selStart; // -1 when nothing is selected
    int selLength;
};

Shown Of(const QLineEdit* e) {
    return {e->text(), e->hasSelectedText() ? e->selectionStart() : -1,
            e->hasSelectedText() ? int(e->selectedText().size()) : 0};
}

void ExpectShown(const QLineEdit* e, const QString& text, int selStart, int selLength) {
    const Shown s = Of(e);
    EXPECT_EQ(s.text, text);
    EXPECT_EQ(s.selStart, selStart) << text.toStdString();
    EXPECT_EQ(s.selLength, selLength) << text.toStdString();
}

const QStringList Towns = {"Kraków", "Krosno", "Lublin", "Warszawa", "Wrocław"};

} // namespace

TEST(TypeAheadTest, TypingForwardCompletesAndSelectsTheAddedTail) {
    auto towns = Dictionary("MIASTO", Towns);
    Form form(1);
    TypeAhead handler({towns.get(), "MIASTO"}, &form.window);
    handler.Bind(form.editors[0]);
    QLineEdit* e = form.Enter(0);

    TypeText(e, "w");
    ExpectShown(e, "Warszawa", 1, 7);
    EXPECT_EQ(e->cursorPosition(), 1); // the caret stays after the typed letter
    TypeText(e, "r");
    ExpectShown(e, "Wrocław", 2, 5);

    // Narrowing moves to the next row in the dictionary's order.
    e->clear();
    TypeText(e, "k");
    ExpectShown(e, "Kraków", 1, 5);
    TypeText(e, "ro");
    ExpectShown(e, "Krosno", 3, 3);
}

TEST(TypeAheadTest, BackspaceAndDeleteRefuseTheProposal) {
    auto towns = Dictionary("MIASTO", Towns);
    Form form(1);
    TypeAhead handler({towns.get(), "MIASTO"}, &form.window);
    handler.Bind(form.editors[0]);
    QLineEdit* e = form.Enter(0);

    TypeText(e, "lu");
    ExpectShown(e, "Lublin", 2, 4);
    QTest::keyClick(e, Qt::Key_Backspace);
    ExpectShown(e, "Lu", -1, 0);

    TypeText(e, "b");
    ExpectShown(e, "Lublin", 3, 3);
    QTest::keyClick(e, Qt::Key_Delete);
    ExpectShown(e, "Lub", -1, 0);
    QTest::keyClick(e, Qt::Key_Backspace);
    ExpectShown(e, "Lu", -1, 0);
}

TEST(TypeAheadTest, FirstKeyOverAKeptTextDoesNotComplete) {
    auto towns = Dictionary("MIASTO", Towns);
    Form form(1);
    form.editors[0]->setText("Krosno");
    TypeAhead handler({towns.get(), "MIASTO"}, &form.window);
    handler.Bind(form.editors[0]);
    QLineEdit* e = form.Enter(0);
    EXPECT_EQ(TypeAhead::Tag(e), 6);

    TypeText(e, "w");
    ExpectShown(e, "w", -1, 0);
    TypeText(e, "a");
    ExpectShown(e, "Warszawa", 2, 6);
}

TEST(TypeAheadTest, WholeTextIsTheKeyWhenTypingInsideIt) {
    auto towns = Dictionary("MIASTO", Towns);
    Form form(1);
    form.editors[0]->setText("szawa");
    TypeAhead handler({towns.get(), "MIASTO"}, &form.window);
    handler.Bind(form.editors[0]);
    QLineEdit* e = form.Enter(0);
    QTest::keyClick(e, Qt::Key_Home);

    TypeText(e, "War");
    // "Wa" + "szawa" begins nothing; "War" + "szawa" is a town: everything behind the caret selected.
    ExpectShown(e, "Warszawa", 3, 5);
}

TEST(TypeAheadTest, ValueOfTheSameLengthKeepsTheTypedCase) {
    auto towns = Dictionary("MIASTO", Towns);
    Form form(1);
    TypeAhead handler({towns.get(), "MIASTO"}, &form.window);
    handler.Bind(form.editors[0]);
    QLineEdit* e = form.Enter(0);
    e->setText("warszaw"); // set by the program: no completion
    ExpectShown(e, "warszaw", -1, 0);

    TypeText(e, "a");
    ExpectShown(e, "warszawa", -1, 0);
}

TEST(TypeAheadTest, CaseSensitiveBindingUpperCasesOnlyALoneLetter) {
    auto towns = Dictionary("MIASTO", Towns);
    Form form(1);
    TypeAhead handler({towns.get(), "MIASTO"}, &form.window, true);
    handler.Bind(form.editors[0]);
    QLineEdit* e = form.Enter(0);

    TypeText(e, "w");
    ExpectShown(e, "Warszawa", 1, 7);

    e->setText("w");
    TypeText(e, "a");
    ExpectShown(e, "wa", -1, 0);
}

TEST(TypeAheadTest, VoivodeshipsCompleteInListOrder) {
    struct Case {
        const char* typed;
        const char* shown;
        int selStart;
    };
    const Case cases[] = {
        {"po", "Podkarpackie", 2},
        {"ś", "Śląskie", 1},
        {"pod", "Podkarpackie", 3},
        {"podl", "Podlaskie", 4},
        {"lub", "Lubelskie", 3},
        {"lubu", "Lubuskie", 4},
        {"pom", "Pomorskie", 3},
        {"ł", "Łódzkie", 1},
        {"x", "x", -1},
        {"xyz", "xyz", -1},
        {"zachodniopomorskiex", "Zachodniopomorskiex", -1},
    };
    Form form(1);
    TypeAhead handler(TypeAheadSource::Wojewodztwa(), &form.window);
    handler.Bind(form.editors[0]);
    QLineEdit* e = form.Enter(0);
    for (const Case& c : cases) {
        e->clear();
        TypeText(e, QString::fromUtf8(c.typed));
        const QString shown = QString::fromUtf8(c.shown);
        ExpectShown(e, shown, c.selStart, c.selStart < 0 ? 0 : int(shown.size()) - c.selStart);
    }
}

// Esc while a proposal stands takes the proposal back, the text as typed, and the dialog
// stays open; once nothing is proposed (taken back, moved past, typed on), Esc reaches the
// dialog and cancels it. The key goes through the window as a typed key does.
TEST(TypeAheadTest, EscTakesAStandingProposalBackAndOnlyThenCancelsTheDialog) {
    struct Case {
        const char* typed;
        std::function<void(QLineEdit*)> then; // what the user does before Esc
        const char* shown;                    // after the first Esc; the dialog closed when null
    };
    const Case cases[] = {
        {"ma", [](QLineEdit*) {}, "Ma"}, // the first letter as the first proposal gave it
        {"ś", [](QLineEdit*) {}, "ś"},
        {"ma", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_End); }, nullptr},
        {"maz", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Backspace); }, nullptr},
        {"x", [](QLineEdit*) {}, nullptr},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* editor = new QLineEdit(&dialog);
        layout->addWidget(editor);
        TypeAhead handler(TypeAheadSource::Wojewodztwa(), &dialog);
        handler.Bind(editor);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        editor->setFocus(Qt::TabFocusReason);
        TypeText(editor, QString::fromUtf8(c.typed));
        c.then(editor);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        if (c.shown == nullptr) {
            EXPECT_FALSE(dialog.isVisible()) << c.typed;
            EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.typed;
            continue;
        }
        ASSERT_TRUE(dialog.isVisible()) << c.typed;
        ExpectShown(editor, QString::fromUtf8(c.shown), -1, 0);
        EXPECT_EQ(editor->cursorPosition(), int(QString::fromUtf8(c.typed).size())) << c.typed;
        // Typing on completes again; Esc with nothing proposed then cancels.
        QTest::keyClick(editor, Qt::Key_Z);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible()) << c.typed;
    }
}

TEST(TypeAheadTest, SharedHandlerServesOnlyItsEditorsAndOnlyWhileOneHasTheFocus) {
    auto towns = Dictionary("MIASTO", Towns);
    Form form(3);
    TypeAhead handler({towns.get(), "MIASTO"}, &form.window);
    handler.Bind(form.editors[0]);
    handler.Bind(form.editors[1]);

    TypeText(form.Enter(0), "k");
    TypeText(form.Enter(1), "w");
    ExpectShown(form.editors[0], "Kraków", -1, 0); // left behind, selection gone with the focus
    ExpectShown(form.editors[1], "Warszawa", 1, 7);

    // A town editor the handler does not serve gets nothing.
    TypeText(form.Enter(2), "l");
    ExpectShown(form.editors[2], "l", -1, 0);

    // A change of a bound editor while another control is active completes nothing.
    form.editors[0]->clear();
    TypeText(form.editors[0], "l");
    ExpectShown(form.editors[0], "l", -1, 0);
}

TEST(TypeAheadTest, EmptyOrClosedDictionaryKeepsEveryKeystroke) {
    auto towns = Dictionary("MIASTO", {});
    Form form(2);
    TypeAhead empty({towns.get(), "MIASTO"}, &form.window);
    empty.Bind(form.editors[0]);
    auto closed = Dictionary("MIASTO", Towns);
    closed->Close();
    TypeAhead notOpen({closed.get(), "MIASTO"}, &form.window);
    notOpen.Bind(form.editors[1]);

    TypeText(form.Enter(0), "war");
    ExpectShown(form.editors[0], "war", -1, 0);
    TypeText(form.Enter(1), "war");
    ExpectShown(form.editors[1], "war", -1, 0);
}

class TypeAheadDmTest : public DmFixture {};

TEST_F(TypeAheadDmTest, FirstNamesFromTheDatabaseIgnorePolishCase) {
    DM->Imiona.Open();
    DM->Meskie.Open();
    Form form(2);
    TypeAhead all({&DM->Imiona, "IMIE"}, &form.window);
    all.Bind(form.editors[0]);
    TypeAhead male({&DM->Meskie, "IMIE"}, &form.window);
    male.Bind(form.editors[1]);

    TypeText(form.Enter(0), QString::fromUtf8("łu"));
    ExpectShown(form.editors[0], QString::fromUtf8("Łucja"), 2, 3);
    TypeText(form.Enter(1), QString::fromUtf8("ŁU"));
    ExpectShown(form.editors[1], QString::fromUtf8("Łukasz"), 2, 4);
    form.editors[1]->clear();
    TypeText(form.editors[1], QString::fromUtf8("mał"));
    ExpectShown(form.editors[1], QString::fromUtf8("Mał"), -1, 0); // Małgorzata is no male name
}

TEST_F(TypeAheadDmTest, ClosedDictionaryIsOpenedByTheFirstKeystroke) {
    ASSERT_FALSE(DM->Imiona.Active());
    Form form(1);
    TypeAhead names({&DM->Imiona, "IMIE", &OpenImiona}, &form.window);
    names.Bind(form.editors[0]);
    EXPECT_FALSE(DM->Imiona.Active()); // binding reads nothing

    TypeText(form.Enter(0), QString::fromUtf8("łu"));
    EXPECT_TRUE(DM->Imiona.Active());
    ExpectShown(form.editors[0], QString::fromUtf8("Łucja"), 2, 3);
}
