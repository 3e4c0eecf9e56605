// The engine's cells that fill or show texts of a small record: a "»" button that copies
// values into texts (empty ones included) and shows them with their statuses, without
// losing what was typed just before; a count shown blank for 0; a memo holding at most its
// characters.

#include "ScreenTesting.h"

#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class TCopyProbe : public TDeklaracja {
public:
    TCopyProbe() : TDeklaracja(::Kind::Nip1) {}

    QString P1, P2, P3;
    int P4 = 0;
    QStringList P5;
    FieldStatus P1Status;
    int Copies = 0;

    static constexpr const char* Wersja = "4";
    static FieldTable<TCopyProbe> Fields();

    void Load(int pitId, int podatId) {
        PitId = pitId;
        PodatId = podatId;
    }
    QString Caption() const { return QStringLiteral("Próba"); }
    void Validate() const {}
    bool Save() { return true; }
    // A number is "good" or nothing; anything else fails.
    void CheckNumer(const QString& text) {
        P1 = text;
        ResetFieldStatus(P1Status);
        if (!text.isEmpty() && text != QStringLiteral("good"))
            SetFieldWarning(P1Status, QStringLiteral("Nieprawidłowy NIP"));
    }
};

using F = FieldsOf<TCopyProbe>;
constexpr FieldEntry<TCopyProbe> CopyProbeFields[] = {
    F::Text(1, &TCopyProbe::P1),  F::Text(2, &TCopyProbe::P2), F::Text(3, &TCopyProbe::P3),
    F::Count(4, &TCopyProbe::P4), F::Memo(5, &TCopyProbe::P5),
};
FieldTable<TCopyProbe> TCopyProbe::Fields() {
    return CopyProbeFields;
}

using C = ScreenCells<TCopyProbe>;

// What the button copies: in turn a full set and an empty one.
struct Source {
    QString Numer, Nazwa;
};

ScreenDescription<TCopyProbe> Described(StoreMode mode, const Source& source) {
    ScreenDescription<TCopyProbe> s;
    s.FormName = QStringLiteral("CopyProbeFrm");
    s.Store = mode;
    s.Findings = FindingsView::Grid;
    ScreenPageDescription<TCopyProbe>& one = s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("Tab1"));
    SectionDescription<TCopyProbe>& a = one.Add(QStringLiteral("A. DANE"));
    a.Row({C::Text(1, QStringLiteral("NIP"), &TCopyProbe::P1)
               .CheckedBy(&TCopyProbe::CheckNumer)
               .ShowsStatus(&TCopyProbe::P1Status)
               .Span(5),
           C::CopyButton(QStringLiteral("NazwBtn"), QStringLiteral("Wprowadź NIP i nazwę\nbiura podatkowego"),
                         [source](TCopyProbe& r) {
                             ++r.Copies;
                             r.CheckNumer(source.Numer);
                             r.P2 = source.Nazwa;
                         })
               .Span(1),
           C::Text(2, QStringLiteral("Nazwa"), &TCopyProbe::P2).Span(6)});
    a.Row({C::Text(3, QStringLiteral("Uwagi"), &TCopyProbe::P3).Span(6),
           C::CountLabel(4, QStringLiteral("NIP-B"), &TCopyProbe::P4).Span(6)});
    a.Row({C::Memo(5, QStringLiteral("Opis"), &TCopyProbe::P5).MaxLen(10).Span(12)});
    return s;
}

class EntryScreenCopyTest : public ScreenTest {
protected:
    EntryScreen<TCopyProbe>& Open(StoreMode mode, const Source& source) {
        return Opened(std::make_unique<EntryScreen<TCopyProbe>>(Described(mode, source)), 0, 1);
    }
    // Clicks the button without moving the focus, as a button that takes none leaves it.
    static void Press(EntryScreen<TCopyProbe>& screen) {
        auto* button = Control<QToolButton>(screen, QStringLiteral("NazwBtn"));
        ASSERT_NE(button, nullptr);
        button->click();
    }
};

TEST_F(EntryScreenCopyTest, DescriptionIsConsistent) {
    ExpectScreenConsistent(Described(StoreMode::OnExit, {}), false);
}

// The button neither takes the focus nor loses what the focused edit holds; it copies
// empty values over filled ones too, and the texts and the number's status show at once.
TEST_F(EntryScreenCopyTest, CopyButtonFillsTextsAndShowsThem) {
    struct Case {
        const char* what;
        StoreMode mode;
        Source source;
        const char* red; // the number's hint after the copy; null: black
    };
    const Case cases[] = {
        {"an office with a bad number",
         StoreMode::OnExit,
         {QStringLiteral("123"), QStringLiteral("Biuro Rachunkowe")},
         "Nieprawidłowy NIP"},
        {"an office with nothing stored", StoreMode::OnExit, {}, nullptr},
        {"texts stored before verifying",
         StoreMode::BeforeVerify,
         {QStringLiteral("good"), QStringLiteral("Biuro")},
         nullptr},
    };
    for (const Case& c : cases) {
        EntryScreen<TCopyProbe>& screen = Open(c.mode, c.source);
        auto* button = Control<QToolButton>(screen, QStringLiteral("NazwBtn"));
        EXPECT_EQ(button->text(), QStringLiteral("»"));
        EXPECT_EQ(button->toolTip(), QStringLiteral("Wprowadź NIP i nazwę\nbiura podatkowego"));
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        Enter(screen, QStringLiteral("F1"), QStringLiteral("xyz")); // a bad number first: red
        Enter(screen, QStringLiteral("F2"), QStringLiteral("stara nazwa"));
        Type(screen, QStringLiteral("F3"), QStringLiteral("wpisane")); // still being typed
        Press(screen);
        EXPECT_EQ(screen.Record().Copies, 1) << c.what;
        EXPECT_EQ(screen.Record().P3, QStringLiteral("wpisane")) << c.what;
        EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F3"))->text(), QStringLiteral("wpisane"))
            << c.what;
        EXPECT_EQ(screen.Record().P1, c.source.Numer) << c.what;
        EXPECT_EQ(screen.Record().P2, c.source.Nazwa) << c.what;
        auto* numer = Control<QLineEdit>(screen, QStringLiteral("F1"));
        EXPECT_EQ(numer->text(), c.source.Numer) << c.what;
        EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F2"))->text(), c.source.Nazwa) << c.what;
        EXPECT_EQ(numer->palette().color(QPalette::Text), c.red ? QColor(Qt::red) : QColor(Qt::black))
            << c.what;
        EXPECT_EQ(numer->toolTip(), c.red ? QString::fromUtf8(c.red) : QString()) << c.what;
    }
}

TEST_F(EntryScreenCopyTest, CountLabelIsBlankForNone) {
    for (const int count : {0, 1, 12}) {
        EntryScreen<TCopyProbe>& screen = Open(StoreMode::OnExit, {});
        screen.Record().P4 = count;
        screen.ShowRecord();
        auto* label = Control<QLabel>(screen, QStringLiteral("F4Lbl"));
        EXPECT_EQ(label->text(), count == 0 ? QString() : QString::number(count));
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    }
}

// Typing or pasting past the limit keeps the text's first characters and what followed
// the caret; the record takes what the memo holds.
TEST_F(EntryScreenCopyTest, MemoHoldsAtMostItsCharacters) {
    EntryScreen<TCopyProbe>& screen = Open(StoreMode::OnExit, {});
    auto* memo = Control<QPlainTextEdit>(screen, QStringLiteral("F5"));
    FocusOn(screen, memo);
    QTest::keyClicks(memo, QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcdefghij"));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(2);
    memo->setTextCursor(cursor);
    memo->insertPlainText(QStringLiteral("XY"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcdefghij"));
    EXPECT_EQ(memo->textCursor().position(), 2);
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(screen.Record().P5, QStringList{QStringLiteral("abcdefghij")});
}

} // namespace
