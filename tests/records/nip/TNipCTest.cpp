// NIP-C edition 3: the header of the main declaration, the verification text of what is
// missing (places examined when they hold anything, an empty first place reported as a
// whole), and saving into both rows.

#include "records/nip/TNipC.h"

#include "NipAttachmentTesting.h"

namespace {

// Gives the tests a stored main declaration to attach a sheet to. The tests about verification
// alone use Filled() instead and touch no row.
class TNipCTest : public RecordTest {
protected:
    // Every call stores another declaration, so a test that needs its id later has to keep the
    // returned value. The header is complete, signer included, which leaves a new sheet with only
    // its own positions to fill.
    MainDeclaration Main() {
        return StoreMain("N2", {{"NIP", "526-104-08-28"},
                                {"NAZWAMEM", "Alfa\r\n"},
                                {"IMIE_DEKL", "Anna"},
                                {"NAZW_DEKL", "Nowak"},
                                {"DATA_DEKL", QDate(2005, 5, 5)}});
    }
};

TEST_F(TNipCTest, AnUntouchedSheetAsksForTheKindTheNumberAndAFirstPlace) {
    const MainDeclaration main = Main();
    TNipC r;
    r.Load(main.PitId, 0);
    EXPECT_EQ(r.P109, QStringLiteral("Anna"));
    EXPECT_EQ(r.P111, QDate(2005, 5, 5));
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-C - Alfa"));
    // The number, name, signer and date come from the main declaration and are not asked for. The
    // empty first place gives one line for 5-17 instead of a line for each position.
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 2 rodzaj podmiotu - brak wpisu\n"
                                          "Pozycja 4 - brak wpisu\n"
                                          "Pozycja 5-17 - brak danych\n"));
}

// A sheet with its header, kind, number, signer and a complete first place.
TNipC Filled() {
    TNipC r;
    r.P1 = QStringLiteral("526-104-08-28");
    r.SetRodzajPodmiotu(1, true);
    r.P3 = {QStringLiteral("Alfa")};
    r.P4 = r.P109 = r.P110 = QStringLiteral("x");
    r.P111 = QDate(2005, 1, 1);
    r.SetPowodAdresu5(1, true);
    // Positions 15 to 17 stay empty, and the sheet still verifies without errors, so they are
    // optional.
    for (int pole = 6; pole <= 14; ++pole)
        nip::Text(r, pole) = QStringLiteral("x");
    return r;
}

TEST_F(TNipCTest, APlaceHoldingOnlyATelephoneIsExamined) {
    TNipC r = Filled();
    ASSERT_EQ(Verified(r), QStringLiteral("W formularzu nie znaleziono błędów"));
    // Places take 13 positions each, starting at 5, 18, 31 and so on. Position 42 is 31 + 11, so
    // this one text makes the whole third place examined. Positions 38, 41 and 43 are empty too
    // but are not reported.
    nip::Text(r, 42) = QStringLiteral("58 123");
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 31 powód zgłoszenia adresu - brak wpisu\n"
                                          "Pozycja 32 kraj - brak wpisu\n"
                                          "Pozycja 33 województwo - brak wpisu\n"
                                          "Pozycja 34 powiat - brak wpisu\n"
                                          "Pozycja 35 gmina - brak wpisu\n"
                                          "Pozycja 36 ulica - brak wpisu\n"
                                          "Pozycja 37 nr domu - brak wpisu\n"
                                          "Pozycja 39 miejscowość - brak wpisu\n"
                                          "Pozycja 40 kod pocztowy - brak wpisu\n"));
}

TEST_F(TNipCTest, BlanksFillAPlaceButAreReportedAsMissing) {
    TNipC r = Filled();
    // Hyphens and blanks alone, as an unfilled input mask leaves them, must count as no NIP.
    r.P1 = QStringLiteral("-   -  -");
    // The eighth place starts at 5 + 7 * 13 = 96, so 97 is its country. The blanks make the place
    // count as filled, yet the country itself is reported as missing.
    nip::Text(r, 97) = QStringLiteral("  ");
    EXPECT_TRUE(r.HasAdres8());
    const QString text = Verified(r);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Pozycja 1 NIP - brak wpisu\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pozycja 97 kraj - brak wpisu\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Pozycja 105 kod pocztowy - brak wpisu\n")));
}

TEST_F(TNipCTest, SavingANewSheetInsertsItsRowAndWritesTheMainHeader) {
    const MainDeclaration main = Main();
    TNipC r;
    r.Load(main.PitId, 0);
    // Differs from the "Nowak" stored by Main(), so the check on NAZW_DEKL below can tell whether
    // Save wrote to the main row.
    r.P110 = QStringLiteral("Kowalska");
    r.SetPowodAdresu96(2, true);
    nip::Text(r, 108) = QStringLiteral("fax");
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(HeaderColumn(r.PitId, "SYMBOL").AsString(), QStringLiteral("NC"));
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("3"));
    EXPECT_EQ(HeaderColumn(r.PitId, "FIRMA").AsString(), QStringLiteral("T"));
    EXPECT_EQ(HeaderColumn(main.PitId, "NAZW_DEKL").AsString(), QStringLiteral("Kowalska"));
    TNipC back;
    // Loading with both ids reads the stored sheet, so the box and the fax number prove to have
    // reached the database.
    back.Load(main.PitId, r.PitId);
    EXPECT_TRUE(nip::Box(back, 96, 2));
    EXPECT_EQ(nip::Text(back, 108), QStringLiteral("fax"));
}

} // namespace
