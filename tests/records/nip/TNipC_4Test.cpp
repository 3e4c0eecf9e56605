// NIP-C edition 4: the header of the main declaration, the NIP required by a main update,
// places verified when they hold anything (blanks count), and saving into both rows.

#include "records/nip/TNipC_4.h"

#include "NipAttachmentTesting.h"

namespace {

// Checks the edition 4 NIP-C record both in memory and against a stored main declaration.
// StoreMain writes the main row, Load with a second argument of 0 starts a new sheet for it, and
// after Save a second record or HeaderColumn shows what reached the database. Verified has to run
// before FindingsAt and FindingPositions, which take no record and report what the verification
// found.
class TNipC_4Test : public RecordTest {};

TEST_F(TNipC_4Test, ANewSheetTakesTheMainHeaderAndANameLineOnlyForANip1) {
    const MainDeclaration person = StoreMain("N1", {{"NIP", "123"}, {"NAZWISKO", "Nowak"}, {"IMIE", "Anna"}});
    TNipC_4 r;
    r.Load(person.PitId, 0);
    EXPECT_EQ(r.P2, QStringList{QStringLiteral("Nowak Anna")});
    EXPECT_EQ(r.P1Status.Color, 255); // the main declaration's invalid NIP shows at once
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-C (4) - Nowak Anna"));
    EXPECT_TRUE(r.P3.isEmpty());

    // The main row still holds Nowak and Anna, so a reload under the sheet's own id that leaves P2
    // empty shows that the name line is composed for a new sheet only.
    r.P2.clear();
    ASSERT_TRUE(r.Save());
    TNipC_4 stored;
    stored.Load(person.PitId, r.PitId);
    EXPECT_TRUE(stored.P2.isEmpty()); // a stored sheet gets no made-up line
    EXPECT_EQ(stored.Caption(), QStringLiteral("NIP-C (4)"));

    const MainDeclaration company = StoreMain("N2", {{"NAZWISKO", "Nowak"}});
    // NAZWISKO is filled here too, so it is the symbol N2, not an empty column, that keeps the
    // name line away.
    r.Load(company.PitId, 0);
    EXPECT_TRUE(r.P2.isEmpty());
    EXPECT_EQ(r.GlKind, 1);
}

TEST_F(TNipC_4Test, SavingANewSheetInsertsItsRowOnceAndWritesTheMainHeader) {
    const MainDeclaration main = StoreMain("N2");
    TNipC_4 r;
    r.Load(main.PitId, 0);
    // The main row was stored without a NIP and P1 is not assigned, so the number found in its
    // header later can only have come through CheckNip.
    r.CheckNip(QStringLiteral("526-104-08-28"));
    r.P2 = {QStringLiteral("Alfa")};
    r.P100 = QDate(2006, 6, 6);
    r.SetPowodAdresu52(2, true);
    nip::Text(r, 99) = QStringLiteral("za rogiem");
    ASSERT_TRUE(r.Save());
    // The second save must reuse the id that the first one gave; inserting again would make the
    // count 2.
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(CountAttachments(main.PitId, ::Kind::NipC), 1);
    EXPECT_EQ(HeaderColumn(r.PitId, "SYMBOL").AsString(), QStringLiteral("NC"));
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("4"));
    EXPECT_EQ(HeaderColumn(main.PitId, "NIP").AsString(), QStringLiteral("526-104-08-28"));
    EXPECT_EQ(HeaderColumn(main.PitId, "NAZWAMEM").AsString(), QStringLiteral("Alfa\r\n"));
    EXPECT_EQ(HeaderColumn(main.PitId, "DATA_DEKL").AsDate(), QDate(2006, 6, 6));
    TNipC_4 back;
    back.Load(main.PitId, r.PitId);
    EXPECT_TRUE(nip::Box(back, 52, 2));
    EXPECT_EQ(nip::Text(back, 99), QStringLiteral("za rogiem"));
}

TEST_F(TNipC_4Test, TheNipIsRequiredOnlyForAMainUpdate) {
    // Main symbol, box ticked in its position 4, and whether the NIP is then required: N1 needs it
    // with box 2 but not with box 1.
    const std::tuple<const char*, int, bool> cases[] = {{"N1", 1, false}, {"N1", 2, true}, {"N2", 3, true}};
    for (const auto& [symbol, box, required] : cases) {
        const MainDeclaration main = StoreMain(symbol, {}, {{4, box}});
        TNipC_4 r;
        r.Load(main.PitId, 0);
        Verified(r);
        EXPECT_EQ(FindingsAt(1), required ? QStringList{QStringLiteral("NIP nie podany")} : QStringList())
            << symbol << " box " << box;
    }
}

TEST_F(TNipC_4Test, PlacesAreVerifiedWhenTheyHoldAnything) {
    TNipC_4 r;
    r.P3 = QStringLiteral("   ");
    nip::Text(r, 59) = QStringLiteral("5"); // only the flat number of place 5
    Verified(r);
    const std::vector<int> expected = {2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13,
                                       52, 53, 54, 55, 56, 57, 58, 60, 61, 100};
    EXPECT_EQ(FindingPositions(), expected);
    EXPECT_EQ(FindingsAt(4), QStringList{QStringLiteral("Powód zgłoszenia adresu nie podany")});
    EXPECT_EQ(FindingsAt(5), QStringList{QStringLiteral("Nazwa kraju nie podana")});
    EXPECT_EQ(FindingsAt(13), QStringList{QStringLiteral("Kod pocztowy nie podany")});
    EXPECT_EQ(FindingsAt(100), QStringList{QStringLiteral("Data wypełnienia nie podana")});
    // A country of blanks is given (and fills its place).
    nip::Text(r, 5) = QStringLiteral(" ");
    // Places start 12 positions apart from 4, so the third has its reason at 4 + 2 * 12 = 28 and
    // its country at 29.
    nip::Text(r, 29) = QStringLiteral(" ");
    EXPECT_TRUE(r.HasAdres3());
    Verified(r);
    EXPECT_TRUE(FindingsAt(5).isEmpty());
    EXPECT_EQ(FindingsAt(28), QStringList{QStringLiteral("Powód zgłoszenia adresu nie podany")});
}

TEST_F(TNipC_4Test, EachPlacesReasonIsAnExclusivePair) {
    TNipC_4 r;
    r.SetPowodAdresu88(1, true);
    r.SetPowodAdresu88(2, true);
    EXPECT_FALSE(nip::Box(r, 88, 1));
    EXPECT_TRUE(nip::Box(r, 88, 2));
    // Unticking the last box leaves the pair empty, and place 8 then holds nothing again.
    r.SetPowodAdresu88(2, false);
    EXPECT_FALSE(r.HasAdres8());
    // The pair has no box 3, so this call must leave position 4 without a tick.
    r.SetPowodAdresu4(3, true);
    EXPECT_FALSE(nip::AnyBox(r, 4));
    EXPECT_NE(record::FieldByName<TNipC_4>(QStringLiteral("P88_2")), nullptr);
}

} // namespace
