/*
 * Exercises the list of findings a form's verification produces, kept as rows of DM->BledyTbl, and
 * the message boxes of the data module. The table belongs to the data module the fixture provides,
 * so a test clears it before adding rows and counting them. Findings can be appended as they come
 * or placed by position, and the placing rule is checked twice, once on lines of text and once on
 * the table's rows.
 */
#include "core/Findings.h"

#include "platform/Prompt.h"
#include "support/DmFixture.h"
#include "support/QtPrinters.h"

namespace {

using FindingsTest = DmFixture;

// Positions 12, 3 and 0 go in and stay in that order, because a plain add appends without sorting.
TEST_F(FindingsTest, RowsKeepTheirOrderAndTheSummaryCountsThem) {
    ClearBledy();
    // An empty list has a sentence of its own instead of a count of 0.
    EXPECT_EQ(BledySummary(), QStringLiteral(" W formularzu nie znaleziono błędów"));
    AddBlad({0, 12, QStringLiteral("NIP nie podany")});
    AddBlad({0, 3, QString(120, u'x')});
    // Position 0 stands for a finding that names no position; it is still stored and counted.
    AddBlad({0, 0, QStringLiteral("bez pozycji")});
    EXPECT_EQ(BledySummary(), QStringLiteral(" Liczba błędów i ostrzeżeń: 3"));
    MemTable& t = DM->BledyTbl;
    // The current row is the first one, not the last added, and FieldByName reads the current row,
    // hence 12 below.
    EXPECT_EQ(t.CurrentIndex(), 0);
    EXPECT_EQ(t.FieldByName(u"NrPola").AsInteger(), 12);
    EXPECT_EQ(t.ValueAt(1, 1).AsString(), QString(100, u'x')); // messages are cut to 100 characters
    EXPECT_EQ(t.ValueAt(2, 0).AsInteger(), 0);
    ClearBledy();
    // Clearing empties the table but leaves it open, so rows can be added again at once.
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 0);
}

// Findings added to a verification's own take their place among them by position: after the
// last one at their position or an earlier one, else before the first that names a position.
TEST_F(FindingsTest, AddedFindingsTakeTheirPlaceByPosition) {
    const TBlad cut8{0, 8, QStringLiteral("tekst skrócony do 80 znaków")};
    const TBlad cut2{0, 2, QStringLiteral("tekst skrócony do 40 znaków")};
    // The expected lines are built with the default wording. An added line keeps that wording and
    // its own line end even among lines that end in CR.
    const FindingLine line8 = PozycjaLine(8, cut8.Opis), line2 = PozycjaLine(2, cut2.Opis);
    const auto at = [](int n, const char* message, PozycjaWords words = {}) {
        return PozycjaLine(n, QString::fromUtf8(message), words);
    };
    const FindingLine uwaga = RemarkLine(QStringLiteral("Uwaga\n"));
    const PozycjaWords cr{.After = {}, .Separator = QStringLiteral(" - "), .Eol = QStringLiteral("\r")};
    struct Case {
        const char* what;
        FindingLines given;
        std::vector<TBlad> added;
        FindingLines expected;
    };
    // In the unordered text 1, 30, 7, 9 the last line at position 8 or earlier is 7, so the new
    // line follows it, although 30 stands before. Position 2 added to a remark and a line at 5
    // finds no earlier position, so it goes before 5 and after the remark. A last line without its
    // line break gets one before anything follows it.
    const Case cases[] = {
        {"between", {at(1, "a"), at(9, "b")}, {cut8}, {at(1, "a"), line8, at(9, "b")}},
        {"after its own position's, whatever the line names beside it",
         {at(8, "a"), at(8, "b", {.After = QStringLiteral(", 9")}), at(12, "c")},
         {cut8},
         {at(8, "a"), at(8, "b", {.After = QStringLiteral(", 9")}), line8, at(12, "c")}},
        {"given out of order",
         {at(5, "brak danych", {.After = QStringLiteral("-21")})},
         {cut8, cut2},
         {line2, at(5, "brak danych", {.After = QStringLiteral("-21")}), line8}},
        {"a line naming no position stays first", {uwaga, at(5, "a")}, {cut2}, {uwaga, line2, at(5, "a")}},
        // The place is the line's given position, not what its words say.
        {"a line worded without its position",
         {{3, QStringLiteral("Poz. 3 - a\n")}, {12, QStringLiteral("Część B Wiersz 1 - kwota nie podana\n")}},
         {cut8},
         {{3, QStringLiteral("Poz. 3 - a\n")},
          line8,
          {12, QStringLiteral("Część B Wiersz 1 - kwota nie podana\n")}}},
        {"an unordered text",
         {at(1, "a"), at(30, "b"), at(7, "c"), at(9, "d")},
         {cut8},
         {at(1, "a"), at(30, "b"), at(7, "c"), line8, at(9, "d")}},
        {"last, the text without its last line break",
         {{1, QStringLiteral("Pozycja 1 - a")}},
         {cut8},
         {at(1, "a"), line8}},
        {"lines ended by CR",
         {at(1, "a", cr), at(9, "b", cr)},
         {cut8},
         {at(1, "a", cr), line8, at(9, "b", cr)}},
        {"to no lines", {}, {cut8}, {line8}},
        {"nothing added", {uwaga, at(5, "a")}, {}, {uwaga, at(5, "a")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithFindingsInOrder(c.given, c.added), c.expected) << c.what;

    // The table's rows likewise.
    ClearBledy();
    AddBlad({0, 3, QStringLiteral("a")});
    AddBlad({0, 0, QStringLiteral("b")});
    AddBlad({0, 12, QStringLiteral("c")});
    // x (12) goes after c, which has the same position. y (5) goes right after a (3) and not after
    // b, since position 0 does not count as an earlier one. z (1) has nothing before it and goes
    // ahead of a, the first row that names a position.
    AddBladyInOrder({{0, 12, QStringLiteral("x")}, {0, 5, QStringLiteral("y")}, {0, 1, QStringLiteral("z")}});
    MemTable& t = DM->BledyTbl;
    std::vector<std::pair<int, QString>> rows;
    for (int row = 0; row < t.RecordCount(); ++row)
        rows.emplace_back(t.ValueAt(row, 0).AsInteger(), t.ValueAt(row, 1).AsString());
    const std::vector<std::pair<int, QString>> expected = {
        {1, QStringLiteral("z")}, {3, QStringLiteral("a")},  {5, QStringLiteral("y")},
        {0, QStringLiteral("b")}, {12, QStringLiteral("c")}, {12, QStringLiteral("x")}};
    EXPECT_EQ(rows, expected);
    // Inserting rows must leave the first row current, as appending does.
    EXPECT_EQ(t.CurrentIndex(), 0);
}

TEST_F(FindingsTest, MessageBoxesGoThroughTheReplaceablePrompt) {
    RecordingPrompt prompt;
    // Declared after the prompt it installs, so it is destroyed first, while that prompt still
    // exists.
    ScopedPrompt installed(prompt);
    // One answer is queued for two questions. The warning does not use it up, the first question
    // takes it, and the second, with nothing queued, gets false.
    prompt.QueueAnswer(true);
    DM->ShowWarning(QStringLiteral("Uwaga na to"));
    EXPECT_TRUE(DM->Confirm(QStringLiteral("Usunąć?")));
    EXPECT_FALSE(DM->Confirm(QStringLiteral("Na pewno?")));
    // This has to stop the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(prompt.Messages().size(), 3u);
    EXPECT_EQ(prompt.Messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("Uwaga na to"));
    EXPECT_EQ(prompt.Messages()[1].caption, QStringLiteral("Potwierdzenie"));
    EXPECT_EQ(prompt.Messages()[1].kind, RecordingPrompt::Shown::Kind::Confirm);
}

} // namespace
