// NIP-D edition 4: the company's header from the main NIP-2, partner blocks verified when
// they hold anything, the three kinds of box groups of a partner, the NIP checks of the
// company and the partners, and saving into both rows.

#include "records/nip/TNipD_4.h"

#include "NipAttachmentTesting.h"

namespace {

// Checks the edition 4 NIP-D record, whose verification gives findings by position. Its three
// partner blocks are 17 positions apart, at 5, 22 and 39, so the tests reach the same field of
// another partner by adding an offset to the block's start. Positions are set through the nip
// helpers or the record's own setters, Verified then fills the findings that are compared, and the
// last test saves and reads both rows back.
class TNipD_4Test : public RecordTest {};

TEST_F(TNipD_4Test, ANewSheetReportsItsHeaderButNoPartner) {
    const MainDeclaration main = StoreMain("N2", {{"NIP", "123"}, {"NAZWA", "  Alfa Sp. z o.o. "}});
    TNipD_4 r;
    r.Load(main.PitId, 0);
    EXPECT_EQ(r.P1, QStringLiteral("123"));
    EXPECT_EQ(r.P1Status.Color, 0); // shown as stored until it is checked
    // The name was stored with blanks around it, and the caption has to drop them.
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-D (4) - Alfa Sp. z o.o."));
    Verified(r);
    // The full list is compared, so it also proves that no partner position is asked for. The
    // invalid NIP is reported although loading left its status colour at 0.
    const std::vector<Finding> expected = {
        {1, "Nieprawidłowy NIP"}, {4, "REGON nie podany"}, {56, "Data wypełnienia nie podana"}};
    EXPECT_EQ(FindingRows(), expected);
}

TEST_F(TNipD_4Test, APartnerWithOnlyAFormOfParticipationIsVerified) {
    for (int first : {5, 22, 39}) {
        TNipD_4 r;
        r.P2 = r.P4 = QStringLiteral("x");
        r.P56 = QDate(2006, 1, 1);
        // Offset 2 is the form of participation: 7, 24 or 41. Ticking it is the only thing that
        // fills the partner.
        nip::SetBox(r, first + 2, 1, true);
        Verified(r);
        std::vector<int> expected;
        // Offsets 2, 4, 6 and 13 are left out: the form is ticked and the others are optional. For
        // the partner at 22 this gives 22, 23, 25, 27, 29 to 34, 36 and 37.
        for (int offset : {0, 1, 3, 5, 7, 8, 9, 10, 11, 12, 14, 15})
            expected.push_back(first + offset);
        EXPECT_EQ(FindingPositions(), expected) << "partner at " << first;
        EXPECT_EQ(FindingsAt(first + 5), QStringList{QStringLiteral("NIP nie podany")});
        EXPECT_EQ(FindingsAt(first + 3), QStringList{QStringLiteral("Rodzaj podmiotu nie podany")});
    }
}

TEST_F(TNipD_4Test, ReasonAndKindAreExclusiveAndTheFormsIndependent) {
    TNipD_4 r;
    r.SetFormaUczestnictwa7(1, true);
    r.SetFormaUczestnictwa7(2, true);
    r.SetFormaUczestnictwa7(6, true);
    EXPECT_TRUE(nip::Box(r, 7, 1) && nip::Box(r, 7, 2));
    r.SetRodzajPodmiotu25(1, true);
    r.SetRodzajPodmiotu25(3, true);
    // The boxes are ticked in the order 1, 3, 2, so the survivor is the last one set and not the
    // highest.
    r.SetRodzajPodmiotu25(2, true);
    EXPECT_FALSE(nip::Box(r, 25, 1) || nip::Box(r, 25, 3));
    EXPECT_TRUE(nip::Box(r, 25, 2));
    r.SetPowodZgloszenia39(3, true);
    // The reason has no box 4; the call must not clear box 3 on its way.
    r.SetPowodZgloszenia39(4, true);
    EXPECT_TRUE(nip::Box(r, 39, 3));
    EXPECT_EQ(record::FieldByName<TNipD_4>(QStringLiteral("P41_5")) != nullptr, true);
}

TEST_F(TNipD_4Test, NipChecksAreWiredToTheCompanyAndThePartners) {
    TNipD_4 r;
    // Position 9 holds no NIP, so nothing may be written there. Position 27 is the second
    // partner's NIP, 22 + 5, and keeps even an invalid number, marked by its status.
    r.CheckNip(9, QStringLiteral("123"));
    EXPECT_TRUE(nip::Text(r, 9).isEmpty());
    r.CheckNip(27, QStringLiteral("123"));
    EXPECT_EQ(nip::Text(r, 27), QStringLiteral("123"));
    EXPECT_EQ(r.P27Status.Hint, QStringLiteral("Nieprawidłowy NIP"));
    r.CheckNip(1, QStringLiteral("123"));
    EXPECT_EQ(r.P1Status.Color, 255);
    EXPECT_EQ(r.P4Status.Color, 0);
    Verified(r);
    EXPECT_EQ(FindingsAt(27), QStringList{QStringLiteral("Nieprawidłowy NIP")});
}

TEST_F(TNipD_4Test, ABlankFlatNumberFillsOnlyTheSecondAndThirdPartner) {
    TNipD_4 r;
    // Flat numbers stand at offset 13 of a block, so 18 and 35 are the first and second partner's.
    // The third gets an empty NIP mask at 44, which counts as nothing.
    nip::Text(r, 18) = QStringLiteral(" ");
    nip::Text(r, 35) = QStringLiteral(" ");
    nip::Text(r, 44) = QStringLiteral("-   -  -");
    EXPECT_FALSE(r.HasWspolnik1());
    EXPECT_TRUE(r.HasWspolnik2());
    EXPECT_FALSE(r.HasWspolnik3());
}

TEST_F(TNipD_4Test, SavingWritesTheMainHeaderAndThePartnersDates) {
    const MainDeclaration main = StoreMain("N2");
    TNipD_4 r;
    r.Load(main.PitId, 0);
    r.P1 = QStringLiteral("526-104-08-28");
    r.P2 = QStringLiteral("Alfa");
    r.P3 = QStringLiteral("A");
    r.P56 = QDate(2006, 6, 6);
    nip::Date(r, 23) = QDate(2006, 2, 2);
    r.SetFormaUczestnictwa41(4, true);
    // An invalid number must not stop the save; it is stored and marked again on loading.
    r.CheckNip(44, QStringLiteral("124"));
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(HeaderColumn(r.PitId, "SYMBOL").AsString(), QStringLiteral("ND"));
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("4"));
    EXPECT_EQ(HeaderColumn(main.PitId, "NAZWA").AsString(), QStringLiteral("Alfa"));
    EXPECT_EQ(HeaderColumn(main.PitId, "NAZWASKR").AsString(), QStringLiteral("A"));
    EXPECT_EQ(HeaderColumn(main.PitId, "DATA_DEKL").AsDate(), QDate(2006, 6, 6));
    // Dates are read between OpenDaty and CloseDaty, here under the attachment's id and not the
    // main declaration's.
    OpenDaty(r.PitId);
    EXPECT_EQ(GetData(r.PitId, 23), QDate(2006, 2, 2));
    CloseDaty();
    TNipD_4 back;
    back.Load(main.PitId, r.PitId);
    EXPECT_TRUE(nip::Box(back, 41, 4));
    EXPECT_EQ(back.P44Status.Color, 255); // a partner's NIP is checked as it loads
}

} // namespace
