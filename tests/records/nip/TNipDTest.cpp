// NIP-D edition 3: the company's header and signer from the main NIP-2, and the
// verification text, which ends at an empty first partner.

#include "records/nip/TNipD.h"

#include "NipAttachmentTesting.h"

namespace {

// Checks the edition 3 NIP-D record, whose verification yields one text instead of a list of
// findings. New sheets load with id 0 from a stored N2 declaration, while the verification of a
// later partner starts from the in-memory sheet of Filled and adds a single field. Whole texts are
// compared, so an extra, missing or reordered line fails the test.
class TNipDTest : public RecordTest {};

TEST_F(TNipDTest, ANewSheetAsksForTheRegonAndAFirstPartner) {
    const MainDeclaration main =
        StoreMain("N2", {{"NAZWA", "Alfa"}, {"IMIE_DEKL", "Anna"}, {"DATA_DEKL", QDate(2005, 5, 5)}});
    TNipD r;
    r.Load(main.PitId, 0);
    EXPECT_EQ(r.P62, QStringLiteral("Anna"));
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-D - Alfa"));
    // An empty first partner gives a single line for the whole range 5-23, and the text stops
    // there.
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 4 REGON - brak wpisu\nPozycja 5-23 - brak danych\n"));
    // Later partners are not examined without a first one.
    nip::Text(r, 28) = QStringLiteral("Beta");
    EXPECT_TRUE(r.HasWspolnik2());
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 4 REGON - brak wpisu\nPozycja 5-23 - brak danych\n"));
}

// A sheet with its header and a complete first partner.
TNipD Filled() {
    TNipD r;
    r.P2 = r.P4 = QStringLiteral("x");
    r.SetPowodZgloszenia5(1, true);
    nip::Date(r, 6) = QDate(2005, 1, 1);
    r.SetRodzajPodmiotu8(2, true);
    // Positions 7, 10, 11 and 18 stay empty, and the text without errors expected of this sheet
    // shows that they are not required.
    for (int pole : {9, 12, 13, 14, 15, 16, 17, 19, 20})
        nip::Text(r, pole) = QStringLiteral("x");
    return r;
}

TEST_F(TNipDTest, AThirdPartnerHoldingOnlyATelephoneIsExamined) {
    TNipD r = Filled();
    // This has to hold first, so that the lines that follow can be put down to the telephone
    // number alone.
    ASSERT_EQ(Verified(r), QStringLiteral("W formularzu nie znaleziono błędów"));
    // The third partner spans the block from 43, so one entry at 60 calls for its required
    // positions. The second partner is still empty and adds no line, and 45, 48, 49 and 56 may
    // stay blank.
    nip::Text(r, 60) = QStringLiteral("58 1");
    EXPECT_EQ(Verified(r),
              QStringLiteral("Pozycja 43 powód złożenia informacji - brak wpisu\n"
                             "Pozycja 44 data przystąpienia lub wystąpienia ze spółki/grupy - brak wpisu\n"
                             "Pozycja 46 rodzaj podmiotu - brak wpisu\n"
                             "Pozycja 47 nazwa pełna - brak wpisu\n"
                             "Pozycja 50 kraj - brak wpisu\n"
                             "Pozycja 51 województwo - brak wpisu\n"
                             "Pozycja 52 powiat - brak wpisu\n"
                             "Pozycja 53 gmina - brak wpisu\n"
                             "Pozycja 54 ulica - brak wpisu\n"
                             "Pozycja 55 nr domu - brak wpisu\n"
                             "Pozycja 57 miejscowość - brak wpisu\n"
                             "Pozycja 58 kod pocztowy - brak wpisu\n"));
}

TEST_F(TNipDTest, WhatFillsAPartnerBlock) {
    TNipD r;
    nip::Text(r, 10) = QStringLiteral("-   -  -"); // a blank NIP mask
    nip::Text(r, 18) = QStringLiteral("  ");       // blanks in the first flat number
    EXPECT_FALSE(r.HasWspolnik1());
    nip::Text(r, 37) = QStringLiteral(" "); // but not in the second's
    EXPECT_TRUE(r.HasWspolnik2());
    // A form of participation is enough to fill the third partner, and ticking box 4 must not tick
    // its neighbours 1 and 5.
    r.SetFormaUczestnictwa45(4, true);
    EXPECT_TRUE(r.HasWspolnik3());
    EXPECT_FALSE(nip::Box(r, 45, 1) || nip::Box(r, 45, 5));
}

TEST_F(TNipDTest, SavingWritesTheMainHeaderAndTheDates) {
    const MainDeclaration main = StoreMain("N2");
    TNipD r;
    r.Load(main.PitId, 0);
    r.P3 = QStringLiteral("A");
    r.P63 = QStringLiteral("Nowak");
    r.P64 = QDate(2005, 6, 6);
    nip::Date(r, 44) = QDate(2004, 4, 4);
    r.SetPowodZgloszenia24(2, true);
    ASSERT_TRUE(r.Save());
    // One Save writes under two ids: the edition goes to the attachment's own row, the short name,
    // signer and date to the main declaration's.
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("3"));
    EXPECT_EQ(HeaderColumn(main.PitId, "NAZWASKR").AsString(), QStringLiteral("A"));
    EXPECT_EQ(HeaderColumn(main.PitId, "NAZW_DEKL").AsString(), QStringLiteral("Nowak"));
    EXPECT_EQ(HeaderColumn(main.PitId, "DATA_DEKL").AsDate(), QDate(2005, 6, 6));
    // Reading into a fresh record makes sure that the date and the box come from the database and
    // not from what r still holds.
    TNipD back;
    back.Load(main.PitId, r.PitId);
    EXPECT_EQ(nip::Date(back, 44), QDate(2004, 4, 4));
    EXPECT_TRUE(nip::Box(back, 24, 2));
}

} // namespace
