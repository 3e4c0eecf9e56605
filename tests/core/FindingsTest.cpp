#include "core/Findings.h"

#include "platform/Prompt.h"
#include "support/DmFixture.h"

namespace {

using FindingsTest = DmFixture;

TEST_F(FindingsTest, RowsKeepTheirOrderAndTheSummaryCountsThem) {
    ClearBledy();
    EXPECT_EQ(BledySummary(), QStringLiteral(" W formularzu nie znaleziono błędów"));
    AddBlad({0, 12, QStringLiteral("NIP nie podany")});
    AddBlad({0, 3, QString(120, u'x')});
    AddBlad({0, 0, QStringLiteral("bez pozycji")});
    EXPECT_EQ(BledySummary(), QStringLiteral(" Liczba błędów i ostrzeżeń: 3"));
    MemTable& t = DM->BledyTbl;
    EXPECT_EQ(t.CurrentIndex(), 0);
    EXPECT_EQ(t.FieldByName(u"NrPola").AsInteger(), 12);
    EXPECT_EQ(t.ValueAt(1, 1).AsString(), QString(100, u'x')); // messages are cut to 100 characters
    EXPECT_EQ(t.ValueAt(2, 0).AsInteger(), 0);
    ClearBledy();
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 0);
}

// Findings added to a verification's own take their place among them by position: after the
// last one at their position or an earlier one, else before the first that names a position.
TEST_F(FindingsTest, AddedFindingsTakeTheirPlaceByPosition) {
    const TBlad cut8{0, 8, QStringLiteral("tekst skrócony do 80 znaków")};
    const TBlad cut2{0, 2, QStringLiteral("tekst skrócony do 40 znaków")};
    struct Case {
        const char* what;
        QString text;
        std::vector<TBlad> added;
        QString expected;
    };
    const Case cases[] = {
        {"between",
         QStringLiteral("Pozycja 1 - a\nPozycja 9 - b\n"),
         {cut8},
         QStringLiteral("Pozycja 1 - a\nPozycja 8 - tekst skrócony do 80 znaków\nPozycja 9 - b\n")},
        {"after its own position's",
         QStringLiteral("Pozycja 8 - a\nPozycja 8, 9 - b\nPozycja 12 - c\n"),
         {cut8},
         QStringLiteral(
             "Pozycja 8 - a\nPozycja 8, 9 - b\nPozycja 8 - tekst skrócony do 80 znaków\nPozycja 12 - c\n")},
        {"given out of order",
         QStringLiteral("Pozycja 5-21 - brak danych\n"),
         {cut8, cut2},
         QStringLiteral("Pozycja 2 - tekst skrócony do 40 znaków\nPozycja 5-21 - brak danych\n"
                        "Pozycja 8 - tekst skrócony do 80 znaków\n")},
        {"a line naming no position stays first",
         QStringLiteral("Uwaga\nPozycja 5 - a\n"),
         {cut2},
         QStringLiteral("Uwaga\nPozycja 2 - tekst skrócony do 40 znaków\nPozycja 5 - a\n")},
        {"an unordered text",
         QStringLiteral("Pozycja 1 - a\nPozycja 30 - b\nPozycja 7 - c\nPozycja 9 - d"),
         {cut8},
         QStringLiteral(
             "Pozycja 1 - a\nPozycja 30 - b\nPozycja 7 - c\nPozycja 8 - tekst skrócony do 80 znaków\n"
             "Pozycja 9 - d")},
        {"last, the text without its last line break",
         QStringLiteral("Pozycja 1 - a"),
         {cut8},
         QStringLiteral("Pozycja 1 - a\nPozycja 8 - tekst skrócony do 80 znaków\n")},
        {"lines ended by CR",
         QStringLiteral("Pozycja 1 - a\rPozycja 9 - b\r"),
         {cut8},
         QStringLiteral("Pozycja 1 - a\rPozycja 8 - tekst skrócony do 80 znaków\nPozycja 9 - b\r")},
        {"to no lines", QString(), {cut8}, QStringLiteral("Pozycja 8 - tekst skrócony do 80 znaków\n")},
        {"nothing added",
         QStringLiteral("Uwaga\rPozycja 5 - a\r\n"),
         {},
         QStringLiteral("Uwaga\rPozycja 5 - a\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(WithFindingsInOrder(LinesOfText(c.text), c.added)), c.expected) << c.what;

    // A line's place is its given position, whatever its wording names; the added ones lead to theirs.
    const FindingLines given = {{12, QStringLiteral("Część B Wiersz 1 - kwota nie podana\n")},
                                {3, QStringLiteral("Pozycja 9 - a\n")}};
    const FindingLines placed = {
        given[0], given[1], {8, QStringLiteral("Pozycja 8 - tekst skrócony do 80 znaków\n")}};
    EXPECT_EQ(WithFindingsInOrder(given, {cut8}), placed);

    // The table's rows likewise.
    ClearBledy();
    AddBlad({0, 3, QStringLiteral("a")});
    AddBlad({0, 0, QStringLiteral("b")});
    AddBlad({0, 12, QStringLiteral("c")});
    AddBladyInOrder({{0, 12, QStringLiteral("x")}, {0, 5, QStringLiteral("y")}, {0, 1, QStringLiteral("z")}});
    MemTable& t = DM->BledyTbl;
    std::vector<std::pair<int, QString>> rows;
    for (int row = 0; row < t.RecordCount(); ++row)
        rows.emplace_back(t.ValueAt(row, 0).AsInteger(), t.ValueAt(row, 1).AsString());
    const std::vector<std::pair<int, QString>> expected = {
        {1, QStringLiteral("z")}, {3, QStringLiteral("a")},  {5, QStringLiteral("y")},
        {0, QStringLiteral("b")}, {12, QStringLiteral("c")}, {12, QStringLiteral("x")}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(t.CurrentIndex(), 0);
}

TEST_F(FindingsTest, MessageBoxesGoThroughTheReplaceablePrompt) {
    RecordingPrompt prompt;
    ScopedPrompt installed(prompt);
    prompt.QueueAnswer(true);
    DM->ShowWarning(QStringLiteral("Uwaga na to"));
    EXPECT_TRUE(DM->Confirm(QStringLiteral("Usunąć?")));
    EXPECT_FALSE(DM->Confirm(QStringLiteral("Na pewno?")));
    ASSERT_EQ(prompt.Messages().size(), 3u);
    EXPECT_EQ(prompt.Messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("Uwaga na to"));
    EXPECT_EQ(prompt.Messages()[1].caption, QStringLiteral("Potwierdzenie"));
    EXPECT_EQ(prompt.Messages()[1].kind, RecordingPrompt::Shown::Kind::Confirm);
}

} // namespace
