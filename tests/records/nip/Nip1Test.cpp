// NIP-1 of edition 4 and every later edition of its design: prefill from the taxpayer
// register and from an earlier NIP-1 of either design, the attachment counts, the box groups,
// the number statuses and the findings; each of every edition's record class.

#include "NipEditions.h"
#include "NipTesting.h"

namespace {

// Load drives most of these tests. With id 0 it builds a new declaration from the taxpayer
// register, from the latest stored one or from both, depending on that one's edition; with a real
// id it reads the stored one back. The Check methods store a number together with a status that
// holds its colour and hint, while the Set methods tick boxes in groups. Verified then runs the
// form's checks and leaves its findings in a shared place, read through FindingsAt, FindingRows
// and FindingPositions, so it must be called before any of them.
template <class R> class Nip1Test : public RecordTest {
protected:
    // Columns in `extra` replace the defaults of the same name, so a test can blank or change a
    // single one.
    int AddPerson(const Columns& extra = {}) {
        // Account 1 is invalid and account 3 valid, with no account 2, so one load shows both
        // statuses and that the third account goes to its own positions.
        return AddRegisteredPerson({{"KODPOCZT", "30-001"},
                                    {"REGON", "123456785"},
                                    {"GLOWNADZIAL", "handel\r\nusługi"},
                                    {"KODPKD", "4711Z"},
                                    {"BANKNAZWA1", "Bank A"},
                                    {"BANKPOSIAD1", "Jan W."},
                                    {"BANKKONTO1", BadAccount},
                                    {"BANKNAZWA3", "Bank C"},
                                    {"BANKKONTO3", GoodAccount},
                                    {"RODZDOKUM", "3"},
                                    {"NAZWAORGREJ", "Wójt"},
                                    {"DATAREJ", QDate(2001, 2, 3)},
                                    {"NAZWASKR", "JW"}},
                                   extra);
    }
};
TYPED_TEST_SUITE(Nip1Test, Nip1Editions);

TYPED_TEST(Nip1Test, ANewDeclarationWithoutAnEarlierOneTakesTheRegister) {
    const int client = this->AddPerson();
    TypeParam r;
    r.Load(0, client);
    // The id stays 0 until Save, even though the other fields are already filled.
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(r.P1, GoodNip);
    EXPECT_EQ(r.P9, QStringLiteral("Wiśniewski"));
    EXPECT_EQ(r.P10, QStringLiteral("Jan"));
    EXPECT_EQ(r.P11, QStringLiteral("Piotr"));
    EXPECT_EQ(r.P13, QStringLiteral("Ewa"));
    EXPECT_EQ(r.P14, QDate(1944, 5, 14));
    EXPECT_EQ(r.P15, QStringLiteral("Łódź"));
    EXPECT_EQ(r.P8, GoodPesel);
    EXPECT_EQ(r.P27, QStringLiteral("Polska"));
    EXPECT_EQ(r.P34, QStringLiteral("Kraków"));
    EXPECT_EQ(r.P35, QStringLiteral("30-001"));
    EXPECT_EQ(r.P59, QStringLiteral("123456785"));
    // The register keeps the activities in one column with line breaks; each line becomes an
    // entry.
    EXPECT_EQ(r.P60, (QStringList{"handel", "usługi"}));
    EXPECT_EQ(r.P61, QStringLiteral("4711Z"));
    EXPECT_EQ(r.P64, QStringLiteral("Bank A"));
    EXPECT_EQ(r.P65, QStringLiteral("Jan W."));
    // An invalid number is still taken over as it stands. Only its status marks it, here colour
    // 255 with a hint, against colour 0 for the valid account below.
    EXPECT_EQ(r.P66, BadAccount);
    EXPECT_EQ(r.P66Status.Color, 255);
    EXPECT_EQ(r.P66Status.Hint, QStringLiteral("Nieprawidłowy numer rachunku"));
    EXPECT_EQ(r.P74, QStringLiteral("Bank C"));
    EXPECT_EQ(r.P76, GoodAccount);
    EXPECT_EQ(r.P76Status.Color, 0);
    EXPECT_EQ(r.P92, QStringLiteral("Wójt"));
    EXPECT_EQ(r.P94, QDate(2001, 2, 3));
    EXPECT_EQ(r.P97, QStringLiteral("JW"));
    // The register's kind of records "3" is the editor's fourth choice; its sex is not taken.
    EXPECT_TRUE(r.P78_4);
    EXPECT_FALSE(r.P78_1 || r.P78_2 || r.P78_3);
    // Sex stays open here, while a new declaration over a stored edition-three one does fill it.
    EXPECT_FALSE(r.P16_1 || r.P16_2);
    EXPECT_EQ(r.P129, QDate::currentDate());
    EXPECT_EQ(r.P122, 0);
}

TYPED_TEST(Nip1Test, TheRegistersKindOfRecordsSelectsOneBox) {
    // Codes count from 0 and boxes from 1, so "0" selects box 1. Box 0 means that none is ticked,
    // as for the unknown code "4" and for an empty one.
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 0}, {"", 0}};
    for (const auto& [code, box] : cases) {
        const int client = this->AddPerson({{"RODZDOKUM", code}});
        TypeParam r;
        r.Load(0, client);
        // All four are compared with the expected box, so a second ticked box fails as well.
        const bool boxes[] = {r.P78_1, r.P78_2, r.P78_3, r.P78_4};
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(boxes[k - 1], k == box) << "code " << code << " box " << k;
    }
}

TYPED_TEST(Nip1Test, ANewDeclarationOverAnEditionThreeOneMapsItsPositions) {
    // PESEL and the second first name are blanked so that the old declaration has gaps to fill.
    // The other register values stay, to show that they win.
    const int client = this->AddPerson({{"PESEL", QString()}, {"IMIE2", QString()}});
    StoredDeclaration old;
    old.PodatId = client;
    old.Header = {{"URZAD", "US Kraków-Krowodrza"}, {"IMIE_DEKL", "Anna"}, {"NAZW_DEKL", "Pełnomocna"}};
    // The keys are edition-three positions, and most land under another number: 21 goes to P22 and
    // 83 to P80. The bank fields even change order, 53 (the account) going to P56 and 54 (the
    // holder) to P55.
    old.Texts = {{8, GoodPesel},        {11, "Józef"},     {12, "stare"},     {21, "Niemcy"},
                 {26, "DE-1"},          {27, "Polska"},    {38, "fax"},       {52, "Bank P"},
                 {53, "PL-ACCOUNT"},    {54, "Posiadacz"}, {58, "123456785"}, {60, "4711Z"},
                 {83, "111-111-11-12"}, {84, "Biuro"},     {94, "Poczta B"},  {97, "Sąd"},
                 {102, "Skrót"},        {104, "Polska"},   {117, "Niemcy"},   {126, "Poczta D"}};
    old.Dates = {{99, QDate(1999, 9, 9)}};
    old.Store();

    TypeParam r;
    r.Load(0, client);
    EXPECT_EQ(r.P1, GoodNip); // identity from the register
    EXPECT_TRUE(r.P16_2);     // PLEC "M"
    EXPECT_EQ(r.P5, QStringLiteral("US Kraków-Krowodrza"));
    EXPECT_EQ(r.P125, QStringLiteral("Anna"));
    EXPECT_EQ(r.P126, QStringLiteral("Pełnomocna"));
    EXPECT_EQ(r.P8, GoodPesel);                // empty in the register: taken
    EXPECT_EQ(r.P11, QStringLiteral("Józef")); // empty in the register: taken
    EXPECT_EQ(r.P12, QStringLiteral("Adam"));  // the register's kept
    EXPECT_EQ(r.P22, QStringLiteral("Niemcy"));
    EXPECT_EQ(r.P25, QStringLiteral("DE-1"));
    EXPECT_EQ(r.P40, QStringLiteral("Polska"));
    EXPECT_EQ(r.P51, QStringLiteral("fax"));
    EXPECT_EQ(r.P54, QStringLiteral("Bank P"));
    EXPECT_EQ(r.P55, QStringLiteral("Posiadacz"));
    EXPECT_EQ(r.P56, QStringLiteral("PL-ACCOUNT"));
    EXPECT_TRUE(r.P53.isEmpty());
    EXPECT_EQ(r.P56Status.Color, 255); // no country: the old account is tested
    EXPECT_EQ(r.P59, QStringLiteral("123456785"));
    EXPECT_EQ(r.P61, QStringLiteral("4711Z"));
    // The first nine digits give a weighted sum of 45, which is 1 modulo 11, so the last digit 2
    // is wrong. The number is taken over all the same and flagged by its status.
    EXPECT_EQ(r.P80, QStringLiteral("111-111-11-12"));
    EXPECT_EQ(r.P80Status.Color, 255);
    EXPECT_EQ(r.P80Status.Hint, QStringLiteral("Nieprawidłowy NIP"));
    EXPECT_EQ(r.P81, QStringLiteral("Biuro"));
    EXPECT_EQ(r.P91, QStringLiteral("Poczta B"));
    EXPECT_EQ(r.P92, QStringLiteral("Sąd"));
    EXPECT_EQ(r.P97, QStringLiteral("Skrót"));
    EXPECT_EQ(r.P100, QStringLiteral("Polska"));
    EXPECT_EQ(r.P111, QStringLiteral("Niemcy"));
    EXPECT_EQ(r.P120, QStringLiteral("Poczta D"));
    EXPECT_EQ(r.P94, QDate(1999, 9, 9));
    // The date of filling in is always today's for a new declaration, whatever the source.
    EXPECT_EQ(r.P129, QDate::currentDate());
    EXPECT_EQ(r.PitId, 0);
}

TYPED_TEST(Nip1Test, ANewDeclarationCopiesTheLatestOneOfItsDesignAndSavesAsAnother) {
    const int client = this->AddPerson();
    TypeParam first;
    first.Load(0, client);
    // The values set from here on differ from the register's, so finding them in the copy proves
    // that it came from the stored declaration.
    first.P5 = QStringLiteral("US Kraków");
    first.P129 = QDate(2005, 1, 2);
    first.SetPrzeznaczenie(2, true);
    first.P60 = {QStringLiteral("produkcja")};
    // The weighted sum is 230, which leaves 10 modulo 11. No last digit can match that, so the
    // number is invalid and its status must show in the copy too.
    first.CheckNip(127, QStringLiteral("1234567891"));
    ASSERT_TRUE(first.Save());

    TypeParam copy;
    copy.Load(0, client);
    EXPECT_EQ(copy.PitId, 0);
    EXPECT_EQ(copy.P5, QStringLiteral("US Kraków"));
    EXPECT_TRUE(copy.P4_2);
    EXPECT_EQ(copy.P60, QStringList{QStringLiteral("produkcja")});
    EXPECT_EQ(copy.P127Status.Color, 255);
    EXPECT_EQ(copy.P129, QDate::currentDate());
    ASSERT_TRUE(copy.Save());
    EXPECT_NE(copy.PitId, first.PitId);
    // Saving the copy must insert a row of its own; the first one keeps its 2005 date.
    EXPECT_EQ(HeaderColumn(first.PitId, "DATA_DEKL").AsDate(), QDate(2005, 1, 2));
}

TYPED_TEST(Nip1Test, ANewDeclarationOverAnotherEditionTakesOnlyTheDate) {
    const int client = this->AddPerson();
    StoredDeclaration old;
    old.PodatId = client;
    // A later edition, whose positions the record may not know.
    const QByteArray later = QByteArray::number(QByteArray(TypeParam::Wersja).toInt() + 1);
    old.Wersja = later.constData();
    old.Header = {{"URZAD", "US"}};
    old.Store();
    TypeParam r;
    r.Load(0, client);
    // Not even the NIP is taken from the register here, although this client has one.
    EXPECT_TRUE(r.P1.isEmpty());
    EXPECT_TRUE(r.P5.isEmpty());
    EXPECT_EQ(r.P129, QDate::currentDate());
}

TYPED_TEST(Nip1Test, AStoredDeclarationCountsItsAttachments) {
    const int client = this->AddPerson();
    TypeParam r;
    r.Load(0, client);
    // The attachments refer to this declaration by its id, which exists only after the save.
    ASSERT_TRUE(r.Save());
    for (const char* symbol : {"NB", "NB", "NC", "N1A"}) {
        StoredDeclaration attachment;
        attachment.PodatId = client;
        attachment.Symbol = symbol;
        attachment.GlPitId = r.PitId;
        attachment.Store();
    }
    TypeParam read;
    read.Load(r.PitId, client);
    // NB is counted in P122 and NC in P123; the N1A attachment adds to neither.
    EXPECT_EQ(read.P122, 2);
    EXPECT_EQ(read.P123, 1);
}

TYPED_TEST(Nip1Test, AMissingTaxpayerIsWarnedAndTheRecordKept) {
    TypeParam r;
    // Set before loading, to show that a failed load leaves existing fields alone.
    r.P9 = QStringLiteral("zostaje");
    r.Load(0, 9876);
    EXPECT_EQ(this->Shown().LastText(), QStringLiteral("Brak podatnika o identyfikatorze 9876."));
    // The client's id is taken over even though the load fails; the date below is not filled.
    EXPECT_EQ(r.PodatId, 9876);
    EXPECT_EQ(r.P9, QStringLiteral("zostaje"));
    EXPECT_TRUE(r.P129.isNull());
}

TYPED_TEST(Nip1Test, ABoxFromTheRegisterSurvivesSaveAndReloadWithoutAFinding) {
    const int client = this->AddPerson();
    TypeParam r;
    r.Load(0, client);
    ASSERT_TRUE(r.Save());
    TypeParam read;
    read.Load(r.PitId, client);
    EXPECT_TRUE(read.P78_4);
    // Called for the findings it leaves behind; the returned text is not needed.
    Verified(read);
    EXPECT_TRUE(FindingsAt(78).isEmpty());
}

TYPED_TEST(Nip1Test, AccountStatusesFollowTheCountryOfTheirBank) {
    // `status` is a pointer to member, so one loop can read a different status field for each
    // position.
    struct Case {
        int pole;
        int kraj;
        const char* country;
        FieldStatus TypeParam::*status;
        int color;
    };
    // A number is tested when the country is blank or Poland, ignoring case and outer blanks; for
    // another country it gets colour 0. Positions 66 and 67 share country 63, yet only 66 is
    // excused by it.
    const Case cases[] = {
        {56, 53, "", &TypeParam::P56Status, 255},       {56, 53, " polska ", &TypeParam::P56Status, 255},
        {56, 53, "Niemcy", &TypeParam::P56Status, 0},   {66, 63, "Niemcy", &TypeParam::P66Status, 0},
        {71, 68, "Francja", &TypeParam::P71Status, 0},  {76, 73, "POLSKA", &TypeParam::P76Status, 255},
        {67, 63, "Niemcy", &TypeParam::P67Status, 255}, // the former refund account is always tested
    };
    for (const Case& c : cases) {
        TypeParam r;
        // The country has to be there before CheckAccount, which sets the status according to it.
        nip::Text(r, c.kraj) = QString::fromUtf8(c.country);
        r.CheckAccount(c.pole, BadAccount);
        EXPECT_EQ(nip::Text(r, c.pole), BadAccount);
        EXPECT_EQ((r.*c.status).Color, c.color) << c.pole << " " << c.country;
    }
    TypeParam r;
    r.CheckAccount(57, BadAccount); // not an account position: nothing is stored
    r.CheckNip(2, GoodNip);
    EXPECT_TRUE(r.P1.isEmpty());
    // The weighted sum of the first ten digits is 101, so the check digit must be 9, not 8.
    r.CheckPesel(QStringLiteral("44051401358"));
    EXPECT_EQ(r.P8Status.Hint, QStringLiteral("Nieprawidłowy PESEL"));
    // An empty number is not an error in itself: it resets the status left by the bad one. That it
    // is missing is reported by the verification.
    r.CheckPesel(QString());
    EXPECT_EQ(r.P8Status.Color, 0);
    EXPECT_FALSE(r.P8Status.ShowHint);
}

TYPED_TEST(Nip1Test, BoxGroupsAreExclusiveAndTheAttachedDocumentsIndependent) {
    TypeParam r;
    r.SetRodzajDokumentacji(2, true);
    r.SetRodzajDokumentacji(4, true);
    EXPECT_TRUE(r.P78_4 && !r.P78_2);
    // Unticking the selected box leaves the group empty; no other box takes over.
    r.SetRodzajDokumentacji(4, false);
    EXPECT_FALSE(r.P78_1 || r.P78_2 || r.P78_3 || r.P78_4);
    // There is no fifth box, so the call selects nothing.
    r.SetRodzajDokumentacji(5, true);
    EXPECT_FALSE(r.P78_4);
    nip::SetBox(r, 124, 1, true);
    nip::SetBox(r, 124, 7, true);
    EXPECT_TRUE(r.P124_1 && r.P124_7);
}

// A declaration that passes every check, built once per test.
template <class R> R Complete() {
    R r;
    // Numbers go through the Check methods so that value and status agree, as they would after
    // entry on the screen.
    r.CheckNip(1, GoodNip);
    r.SetPrzeznaczenie(1, true);
    r.P5 = QStringLiteral("US");
    r.CheckPesel(GoodPesel);
    r.P9 = r.P10 = r.P11 = r.P12 = r.P13 = r.P15 = QStringLiteral("x");
    // Birth date and sex must both match GoodPesel, or position 8 gets a finding.
    r.P14 = QDate(1944, 5, 14);
    r.SetPlec(2, true);
    r.P18 = r.P19 = r.P20 = QStringLiteral("x");
    r.P26 = QDate(2000, 1, 1);
    // Written directly, past CheckRegon, so even 59 may hold a plain "x"; these positions only
    // need to be filled.
    for (int pole : {27, 28, 29, 30, 31, 32, 34, 35, 64, 65, 61, 59, 101, 102, 103, 104, 105, 107})
        nip::Text(r, pole) = QStringLiteral("x");
    r.P100 = QStringLiteral("Polska");
    r.CheckAccount(66, GoodAccount);
    r.P58 = r.P99 = r.P129 = QDate(2006, 1, 1);
    r.P60 = {QStringLiteral("handel")};
    r.SetStatus(2, true);
    // Box 4 needs no address of the records, while box 1 would require 82 and what follows. Box 2
    // of position 79 in turn wants 80 and 81 left empty.
    r.SetRodzajDokumentacji(4, true);
    r.SetProwadzenieDokumentacji(2, true);
    return r;
}

TYPED_TEST(Nip1Test, ACompleteDeclarationHasNoFindingAndAFreshOneTheRequiredPositions) {
    TypeParam complete = Complete<TypeParam>();
    Verified(complete);
    // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(FindingRows().empty())
        << FindingRows().front().first << " " << FindingRows().front().second.toStdString();
    TypeParam fresh;
    Verified(fresh);
    // Positions that depend on an earlier choice are absent: 1 is required only for an update, 17
    // only with box 1 of the sex and 80 only with box 1 of 79.
    EXPECT_EQ(FindingPositions(),
              (std::vector<int>{4,  5,  8,  11, 12,  13,  14,  15,  16,  18,  19,  20, 26, 27,
                                28, 29, 30, 31, 32,  34,  35,  58,  59,  60,  61,  62, 64, 65,
                                66, 78, 79, 99, 100, 101, 102, 103, 104, 105, 107, 129}));
    EXPECT_EQ(FindingRows().front(), Finding(4, QStringLiteral("Przeznaczenie formularza nie podane")));
    EXPECT_EQ(FindingsAt(27), QStringList{QStringLiteral("Nazwa kraju nie podana")});
    EXPECT_EQ(FindingsAt(107), QStringList{QStringLiteral("Nazwa miejscowości nie podana")});
}

TYPED_TEST(Nip1Test, EachCheckReportsItsPositionAndWords) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything; each gets the
        // record as its argument.
        void (*change)(TypeParam&);
        int pole;
        const char* message; // nullptr: no finding at the position
    };
    const Case cases[] = {
        {"update without NIP",
         [](TypeParam& r) {
             // An identification may lack a NIP, so the purpose has to become an update before the
             // empty number counts.
             r.SetPrzeznaczenie(2, true);
             r.CheckNip(1, {});
         },
         1, "NIP nie podany"},
        {"bad NIP", [](TypeParam& r) { r.CheckNip(1, QStringLiteral("5261040829")); }, 1,
         "Nieprawidłowy NIP"},
        {"office changed on an identification", [](TypeParam& r) { r.SetZmianaUrzedu(1, true); }, 6,
         "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego"},
        {"previous office without box 2", [](TypeParam& r) { r.P7 = QStringLiteral("US 2"); }, 7,
         "Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2"},
        {"the same office twice",
         [](TypeParam& r) {
             // Without box 2 in position 6, position 7 would get the finding of the case above and
             // not the one about equal offices.
             r.SetZmianaUrzedu(2, true);
             r.P7 = r.P5;
         },
         7, "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam"},
        {"PESEL and birth date", [](TypeParam& r) { r.P14 = QDate(1944, 5, 15); }, 8,
         "Niezgodność PESEL - data urodzenia"},
        {"PESEL and sex",
         [](TypeParam& r) {
             // GoodPesel agrees with box 2, so box 1 contradicts it. That box also requires a
             // family name, hence P17.
             r.SetPlec(1, true);
             r.P17 = QStringLiteral("x");
         },
         8, "Niezgodność PESEL - płeć"},
        {"woman without family name",
         [](TypeParam& r) {
             // The PESEL is emptied first, so that the new sex does not clash with it as well.
             r.CheckPesel({});
             r.SetPlec(1, true);
         },
         17, "Nazwisko rodowe nie podane"},
        {"foreign number in Poland", [](TypeParam& r) { r.P22 = QStringLiteral(" polska "); }, 22,
         "Należy podać inny kraj"},
        {"foreign number without its country", [](TypeParam& r) { r.P25 = QStringLiteral("1"); }, 24,
         "Nazwa kraju nie podana"},
        {"no registered address but one given",
         [](TypeParam& r) {
             r.P37 = true;
             // 46 is one of the positions 40 to 49; a single filled one is enough for the finding.
             r.P46 = QStringLiteral("3");
         },
         37, "Jeżeli zaznaczono kwadrat w poz.37, to poz.40-49 powinny zostać puste"},
        {"registered address without its date", [](TypeParam& r) { r.P38 = true; }, 39,
         "Data zameldowania nie podana"},
        {"an update in the same office needs no date",
         [](TypeParam& r) {
             r.P38 = true;
             // P38 alone calls for the date, as the case before shows. An update with box 1 in
             // position 6 lifts that requirement.
             r.SetPrzeznaczenie(2, true);
             r.SetZmianaUrzedu(1, true);
         },
         39, nullptr},
        {"registered address without its town", [](TypeParam& r) { r.P38 = true; }, 47,
         "Nazwa miejscowości nie podana"},
        {"personal account abroad still tested",
         [](TypeParam& r) {
             // A foreign country gives this account colour 0 on entry, but the verification tests
             // the number regardless of country, so the finding appears all the same.
             r.P53 = QStringLiteral("Niemcy");
             r.P54 = r.P55 = QStringLiteral("x");
             r.CheckAccount(56, BadAccount);
         },
         56, "Nieprawidłowy numer rachunku"},
        {"REGON of the blanks of an empty masked edit",
         [](TypeParam& r) { r.CheckRegon(QStringLiteral("         ")); }, 59, "REGON nie podany"},
        {"a closing of a further account needs the account", [](TypeParam& r) { r.P72 = true; }, 71,
         "Numer rachunku nie podany"},
        {"office keeps the records without its NIP",
         [](TypeParam& r) { r.SetProwadzenieDokumentacji(1, true); }, 80, "NIP nie podany"},
        {"own records but an office named", [](TypeParam& r) { r.P81 = QStringLiteral("Biuro"); }, 81,
         "Pozycja powinna zostać pusta ponieważ zaznaczono w poz.79 kwadrat nr 2"},
        {"own records and only the blanks of an empty NIP",
         [](TypeParam& r) { r.P80 = QStringLiteral("-   -  -"); }, 80, nullptr},
        {"records kept without their address", [](TypeParam& r) { r.SetRodzajDokumentacji(1, true); }, 82,
         "Nazwa kraju nie podana"},
        {"a representative without a NIP", [](TypeParam& r) { r.P128 = QStringLiteral("adres"); }, 127,
         "NIP nie podany"},
        {"a representative's bad NIP", [](TypeParam& r) { r.CheckNip(127, QStringLiteral("1")); }, 127,
         "Nieprawidłowy NIP"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one change cannot affect the next.
        TypeParam r = Complete<TypeParam>();
        c.change(r);
        Verified(r);
        // Only the named position is examined; a change may cause findings elsewhere, as an office
        // change on an identification does at 6 while the case looks at 7.
        ExpectFindingAt(c.pole, c.message, c.what);
    }
}

} // namespace
