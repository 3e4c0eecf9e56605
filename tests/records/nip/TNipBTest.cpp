// NIP-B edition 3: the header of the main declaration (signer included), the default name
// line and PESEL of a new attachment of a NIP-1, and the verification text of what is
// missing, account blocks verified when they hold anything.

#include "records/nip/TNipB.h"

#include "NipAttachmentTesting.h"

namespace {

// Adds nothing to RecordTest. Verified returns the whole verification text here, and the tests
// compare it line by line, so wording, order and line ends all count.
class TNipBTest : public RecordTest {};

TEST_F(TNipBTest, AClearedRecordListsItsHeaderTheFirstAccountAndTheSigner) {
    // Account k takes positions 4k+1 to 4k+4, so the first is 5 to 8 and the nineteenth 77 to 80.
    // The first is asked for even when empty, the others are passed over. Position 8 is not
    // listed, so leaving it blank is no error.
    const TNipB r;
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1 NIP - brak wpisu\n"
                                          "Pozycja 2 rodzaj podmiotu - brak wpisu\n"
                                          "Pozycja 3 - brak wpisu\n"
                                          "Pozycja 4 - brak wpisu\n"
                                          "Pozycja 5 pełna nazwa banku (oddziału) - brak wpisu\n"
                                          "Pozycja 6 pełny numer rachunku - brak wpisu\n"
                                          "Pozycja 7 posiadacz rachunku - brak wpisu\n"
                                          "Pozycja 81 imię - brak wpisu\n"
                                          "Pozycja 82 nazwisko - brak wpisu\n"
                                          "Pozycja 83 data wypełnienia informacji - brak wpisu\n"));
}

// Everything but the accounts after the first given.
TNipB Filled() {
    TNipB r;
    r.P1 = QStringLiteral("526-104-08-28");
    r.SetRodzajPodmiotu(1, true);
    r.P3 = {QStringLiteral("Alfa")};
    r.P4 = r.P81 = r.P82 = QStringLiteral("x");
    // nip::Text gives access to a text field by its position number, which lets the tests reach a
    // field through a computed number.
    for (int pole : {5, 6, 7})
        nip::Text(r, pole) = QStringLiteral("x");
    r.P83 = QDate(2005, 1, 1);
    return r;
}

TEST_F(TNipBTest, AnyAccountHoldingOnlyItsHolderIsVerified) {
    // Shows that Filled() has no findings of its own, so whatever the loop reports comes from the
    // holder it adds.
    ASSERT_EQ(Verified(Filled()), QStringLiteral("W formularzu nie znaleziono błędów"));
    for (int k = 2; k <= 19; ++k) {
        TNipB r = Filled();
        // For k = 2 this is 9, so the holder goes into 11 and positions 9 and 10 are reported. For
        // k = 19 it is 77, with the holder in 79, just before the signer's block at 81.
        const int first = 4 * k + 1;
        nip::Text(r, first + 2) = QStringLiteral("Jan");
        EXPECT_EQ(Verified(r), QStringLiteral("Pozycja %1 pełna nazwa banku (oddziału) - brak wpisu\n"
                                              "Pozycja %2 pełny numer rachunku - brak wpisu\n")
                                   .arg(first)
                                   .arg(first + 1))
            << "account " << k;
    }
}

TEST_F(TNipBTest, AnAccountOfBlanksIsVerifiedAndReportedEmpty) {
    TNipB r = Filled();
    // Two rules meet here. Blanks count as content when deciding whether to verify the block, but
    // as nothing when its positions are checked. If the first decision trimmed the text, the three
    // account lines would be missing from the report.
    nip::Text(r, 9) = nip::Text(r, 10) = nip::Text(r, 11) = QStringLiteral("  ");
    r.P4 = QStringLiteral(" ");
    EXPECT_TRUE(r.HasRachunek9());
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 4 - brak wpisu\n"
                                          "Pozycja 9 pełna nazwa banku (oddziału) - brak wpisu\n"
                                          "Pozycja 10 pełny numer rachunku - brak wpisu\n"
                                          "Pozycja 11 posiadacz rachunku - brak wpisu\n"));
}

TEST_F(TNipBTest, ANewAttachmentOfANip1TakesTheMainHeaderANameLineAndThePesel) {
    // The lists are the header columns, the ticked boxes (none here) and the texts by position.
    // Text 8 of the main declaration is the one expected in P4.
    const MainDeclaration main = StoreMain("N1",
                                           {{"NIP", "526-104-08-28"},
                                            {"NAZWISKO", "Kowalski"},
                                            {"IMIE", "Jan"},
                                            {"IMIE_DEKL", "Anna"},
                                            {"NAZW_DEKL", "Nowak"},
                                            {"DATA_DEKL", QDate(2005, 2, 2)}},
                                           {}, {{8, "70051701234"}});
    TNipB r;
    // The first argument is the main declaration's id; 0 as the second asks for a new attachment.
    r.Load(main.PitId, 0);
    EXPECT_EQ(r.P1, QStringLiteral("526-104-08-28"));
    EXPECT_EQ(r.P3, QStringList{QStringLiteral("Kowalski Jan")});
    EXPECT_EQ(r.P4, QStringLiteral("70051701234"));
    EXPECT_EQ(r.P81, QStringLiteral("Anna"));
    EXPECT_EQ(r.P82, QStringLiteral("Nowak"));
    EXPECT_EQ(r.P83, QDate(2005, 2, 2));
    // The kind is left for the user to choose, even though the main declaration is a NIP-1.
    EXPECT_FALSE(r.P2_1 || r.P2_2);
}

TEST_F(TNipBTest, ANameOfTwoLinesIsCaptionedAndSavedWhole) {
    const MainDeclaration main = StoreMain("N2");
    TNipB r;
    r.Load(main.PitId, 0);
    // The blank after "Beta" separates two treatments: the caption drops it, while the saved text
    // keeps it and ends every line, the last included, with a line break.
    r.P3 = {QStringLiteral("Alfa"), QStringLiteral("Beta ")};
    r.P81 = QStringLiteral("Anna");
    r.SetRodzajPodmiotu(2, true);
    nip::At<bool>(r, 80, 1) = true;
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-B - Alfa\r\nBeta"));
    ASSERT_TRUE(r.Save());
    // The name and the signer are written to the main declaration's row, whereas the edition is
    // read from the attachment's own row.
    EXPECT_EQ(HeaderColumn(main.PitId, "NAZWAMEM").AsString(), QStringLiteral("Alfa\r\nBeta \r\n"));
    EXPECT_EQ(HeaderColumn(main.PitId, "IMIE_DEKL").AsString(), QStringLiteral("Anna"));
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("3"));
    TNipB back;
    back.Load(main.PitId, r.PitId);
    // The line break after the last line must not come back as an empty third line.
    EXPECT_EQ(back.P3, r.P3);
    EXPECT_TRUE(back.P2_2);
    EXPECT_TRUE(nip::Box(back, 80, 1));
    // Both names must lead to the same field, not to two fields that could differ.
    EXPECT_EQ(record::FieldByName<TNipB>(QStringLiteral("P80_1")),
              record::FieldByName<TNipB>(QStringLiteral("P80")));
}

} // namespace
