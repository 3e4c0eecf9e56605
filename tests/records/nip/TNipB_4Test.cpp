// NIP-B edition 4: the header taken from and written back to the main declaration, the
// NIP required by a main update, the account numbers checked for banks in Poland only, and
// the account blocks verified when they hold anything.

#include "records/nip/TNipB_4.h"

#include "NipAttachmentTesting.h"
#include "records/nip/TNipC_4.h"

namespace {

// The header belongs to the main declaration's row, so the tests about the header and the NIP
// store a main declaration first. Those about accounts and field names use a record that was never
// loaded.
class TNipB_4Test : public RecordTest {};

TEST_F(TNipB_4Test, ANewAttachmentOfANip1TakesThePersonsNameAndPesel) {
    const MainDeclaration main = StoreMain("N1",
                                           {{"NIP", "123"},
                                            {"NAZWISKO", "Kowalski"},
                                            {"IMIE", "Jan"},
                                            {"DATAUR", QDate(1970, 5, 17)},
                                            {"DATA_DEKL", QDate(2006, 3, 1)}},
                                           {}, {{8, "70051701234"}});
    TNipB_4 r;
    r.Load(main.PitId, 0);
    EXPECT_EQ(r.PodatId, main.PodatId);
    // GlKind tells what the attachment belongs to: 0 for a main declaration stored as N1, 1 for
    // N2.
    EXPECT_EQ(r.GlKind, 0);
    EXPECT_EQ(r.P1, QStringLiteral("123"));
    // The number from the main declaration is checked while loading, so the short "123" is marked
    // without a call to CheckNip.
    EXPECT_EQ(r.P1Status.Color, 255);
    EXPECT_EQ(r.P2, QStringList{QStringLiteral("Kowalski Jan 17-05-1970")});
    EXPECT_EQ(r.P3, QStringLiteral("70051701234"));
    EXPECT_EQ(r.P54, QDate(2006, 3, 1));
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-B (4) - Kowalski Jan 17-05-1970"));
}

TEST_F(TNipB_4Test, ABirthDateOfDayZeroIsLeftOutOfTheNameLine) {
    const MainDeclaration main =
        StoreMain("N1", {{"NAZWISKO", "Kowalski"}, {"IMIE", "Jan"}, {"DATAUR", QDate(1899, 12, 30)}});
    TNipB_4 r;
    r.Load(main.PitId, 0);
    EXPECT_EQ(r.P2, QStringList{QStringLiteral("Kowalski Jan")});
}

TEST_F(TNipB_4Test, ANewAttachmentOfANip2TakesOnlyTheNameLinesItHas) {
    // Text 8 is stored on purpose: for a NIP-2 it must not end up in P3, as it does for a NIP-1.
    // The line break at the end of the name must not produce an empty third line.
    const MainDeclaration main = StoreMain("N2", {{"NAZWAMEM", "Alfa\r\nSp. z o.o.\r\n"}}, {}, {{8, "x"}});
    TNipB_4 r;
    r.Load(main.PitId, 0);
    EXPECT_EQ(r.GlKind, 1);
    EXPECT_EQ(r.P2, (QStringList{QStringLiteral("Alfa"), QStringLiteral("Sp. z o.o.")}));
    EXPECT_TRUE(r.P3.isEmpty());
    const MainDeclaration unnamed = StoreMain("N2");
    // The same record is loaded again, so Load has to drop the name lines of the previous main
    // declaration. Otherwise the caption would still show "Alfa".
    r.Load(unnamed.PitId, 0);
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-B (4)"));
}

TEST_F(TNipB_4Test, SavingWritesTheHeaderIntoTheMainRowThatANipCSharesAndInsertsItsRowOnce) {
    const MainDeclaration main = StoreMain("N1", {{"NAZWISKO", "Kowalski"}});
    TNipB_4 r;
    r.Load(main.PitId, 0);
    r.CheckNip(GoodNip);
    r.P2 = {QStringLiteral("Jan Kowalski"), QStringLiteral("Kraków")};
    r.P54 = QDate(2006, 4, 4);
    r.CheckAccount(7, GoodAccount);
    nip::At<bool>(r, 13, 1) = true;
    ASSERT_TRUE(r.Save());
    // The first Save inserts the row and sets PitId; the second must find that id and update the
    // row, so the count below stays at 1.
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(CountAttachments(main.PitId, ::Kind::NipB), 1);
    EXPECT_EQ(HeaderColumn(r.PitId, "SYMBOL").AsString(), QStringLiteral("NB"));
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("4"));
    EXPECT_EQ(HeaderColumn(r.PitId, "FIRMA").AsString(), QStringLiteral("T"));
    EXPECT_EQ(HeaderColumn(r.PitId, "GLPITID").AsInteger(), main.PitId);
    // The NIP and the date are looked up in the main declaration's row, while the symbol, edition
    // and link above are read from the attachment's.
    EXPECT_EQ(HeaderColumn(main.PitId, "NIP").AsString(), GoodNip);
    EXPECT_EQ(HeaderColumn(main.PitId, "DATA_DEKL").AsDate(), QDate(2006, 4, 4));

    // A new NIP-C of the same main declaration must see the name lines just saved, because both
    // attachments take them from the one shared row.
    TNipC_4 c;
    c.Load(main.PitId, 0);
    EXPECT_EQ(c.P2, r.P2);
    TNipB_4 back;
    back.Load(main.PitId, r.PitId);
    EXPECT_EQ(back.P2, r.P2);
    EXPECT_EQ(nip::Text(back, 7), GoodAccount);
    EXPECT_TRUE(nip::Box(back, 13, 1));
}

// The main declaration of any edition: a later one than today's is read alike.
TEST_F(TNipB_4Test, TheNipIsRequiredWhenTheMainDeclarationIsAnUpdate) {
    // Each case gives the symbol, the edition, the box ticked at position 4 and whether the NIP is
    // required. Box 1 leaves it optional, box 2 requires it, and so does box 3 of an N2.
    const std::tuple<const char*, const char*, int, bool> cases[] = {
        {"N1", "4", 1, false}, {"N1", "4", 2, true}, {"N2", "4", 1, false}, {"N2", "4", 2, true},
        {"N2", "4", 3, true},  {"N1", "5", 2, true}, {"N2", "5", 3, true},  {"N2", "5", 1, false}};
    for (const auto& [symbol, wersja, box, required] : cases) {
        // No NIP is given in the header, so the finding depends on the box alone.
        const MainDeclaration main = StoreMain(symbol, {}, {{4, box}}, {}, wersja);
        TNipB_4 r;
        r.Load(main.PitId, 0);
        Verified(r);
        EXPECT_EQ(FindingsAt(1).contains(QStringLiteral("NIP nie podany")), required)
            << symbol << " edition " << wersja << " box " << box;
    }
}

TEST_F(TNipB_4Test, AMainUpdateOfAClientGoneFromTheRegisterWarnsAndLeavesTheNipOptional) {
    StoredDeclaration update;
    // The id is used without a register row, so the client cannot be found when the main
    // declaration is looked up.
    update.PodatId = NewPodatId(); // never entered in the register
    update.Wersja = "4";
    update.Boxes = {{4, 2}};
    const int mainId = update.Store();
    TNipB_4 r;
    r.Load(mainId, 0);
    Verified(r);
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Brak podatnika o identyfikatorze %1.").arg(update.PodatId));
    // Box 2 is ticked, which would require the NIP for a registered client. Without the client the
    // requirement is dropped and the warning takes its place.
    EXPECT_TRUE(FindingsAt(1).isEmpty());
}

TEST_F(TNipB_4Test, AnAccountIsCheckedOnlyWhenItsBankIsInPoland) {
    struct Case {
        const char* kraj;
        QString konto;
        int color;
        QStringList findings;
    };
    // An empty country counts as Poland, and " polska " matches despite blanks and case. For a
    // bank abroad even verification stays silent, unlike in NIP-3 edition 4. A missing number gets
    // no colour but is still reported.
    const Case cases[] = {
        {"Niemcy", BadAccount, 0, {}},
        {" polska ", BadAccount, 255, {QStringLiteral("Nieprawidłowy numer rachunku")}},
        {"", BadAccount, 255, {QStringLiteral("Nieprawidłowy numer rachunku")}},
        {"", QString(), 0, {QStringLiteral("Numer rachunku nie podany")}},
    };
    for (const Case& c : cases) {
        TNipB_4 r;
        // The second account is used because it has a country position, 9. The country is set
        // before CheckAccount, which needs it to decide whether to check the number.
        nip::Text(r, 9) = QString::fromUtf8(c.kraj);
        nip::Text(r, 10) = nip::Text(r, 11) = QStringLiteral("x");
        r.CheckAccount(12, c.konto);
        EXPECT_EQ(r.P12Status.Color, c.color) << c.kraj;
        Verified(r);
        EXPECT_EQ(FindingsAt(12), c.findings) << c.kraj;
    }
}

TEST_F(TNipB_4Test, AnEmptyRecordAsksForItsHeaderAndTheFirstAccountOnly) {
    TNipB_4 r;
    Verified(r);
    // Position 1 is absent, since the NIP is required only by an update of a main declaration and
    // this record has none. The empty accounts after the first are absent too.
    const std::vector<Finding> expected = {{2, "Nazwa pełna / Nazwisko, imię, data urodzenia nie podane"},
                                           {3, "REGON / PESEL nie podany"},
                                           {5, "Nazwa banku nie podana"},
                                           {6, "Posiadacz rachunku nie podany"},
                                           {7, "Numer rachunku nie podany"},
                                           {54, "Data nie podana"}};
    EXPECT_EQ(FindingRows(), expected);
    // A closing mark alone fills block 2.
    nip::At<bool>(r, 13, 1) = true;
    Verified(r);
    EXPECT_EQ(FindingsAt(10), QStringList{QStringLiteral("Nazwa banku nie podana")});
    EXPECT_EQ(FindingsAt(11), QStringList{QStringLiteral("Posiadacz rachunku nie podany")});
    EXPECT_EQ(FindingsAt(12), QStringList{QStringLiteral("Numer rachunku nie podany")});
}

TEST_F(TNipB_4Test, TheClosingMarksAreReadByBothNames) {
    for (const char* name : {"P8", "P8_1", "P53", "P53_1"})
        EXPECT_NE(record::FieldByName<TNipB_4>(QString::fromLatin1(name)), nullptr) << name;
    // The short name is an alias: both names must resolve to one and the same field, so a value
    // read by either is the same.
    EXPECT_EQ(record::FieldByName<TNipB_4>(QStringLiteral("P8")),
              record::FieldByName<TNipB_4>(QStringLiteral("P8_1")));
}

} // namespace
