// NIP-2/A in both editions: the header taken from the main NIP-2 and written back, the own
// header row inserted once, the unit blocks, and the findings of each edition.

#include "records/nip/TNip2A_4.h"

#include "NipTesting.h"
#include "records/nip/TNip2A.h"

namespace {

// Checks the NIP-2/A attachment against one stored main declaration. SetUp stores a company and an
// N2 header, and the load tests open an attachment on main_ with own id 0, so its header positions
// come from that row. The save tests read the columns of both rows, because part of the record
// goes back to the main header and the rest to the attachment. The verification tests load
// nothing: they fill a record, run Verified and compare the positions or text it leaves, so
// Verified must run again after a change.
class TNip2ATest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        firm_ = AddRegisterRow(true, {{"NAZWA", "Alfa"}});
        StoredDeclaration main;
        main.PodatId = firm_;
        main.Symbol = "N2";
        main.Wersja = "4";
        // The last digit of this NIP is wrong: the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 over
        // 526104082 give 162, and 162 mod 11 is 8, not 9.
        main.Header = {{"NIP", "526-104-08-29"}, {"NAZWA", "Alfa Sp. z o.o."},
                       {"NAZWASKR", "Alfa"},     {"DATA_DEKL", QDate(2006, 2, 3)},
                       {"IMIE_DEKL", "Jan"},     {"NAZW_DEKL", "Prezes"}};
        main_ = main.Store();
    }
    int firm_ = 0;
    int main_ = 0;
};

TEST_F(TNip2ATest, ANewAttachmentShowsItsMainDeclarationsHeader) {
    TNip2A_4 r;
    r.Load(main_, 0);
    EXPECT_EQ(r.PodatId, firm_);
    EXPECT_EQ(r.P1, QStringLiteral("526-104-08-29"));
    // Loading also runs the number check: the wrong NIP is shown unchanged, with the hint beside
    // it.
    EXPECT_EQ(r.P1Status.Hint, QStringLiteral("Nieprawidłowy NIP"));
    EXPECT_EQ(r.P2, QStringLiteral("Alfa Sp. z o.o."));
    EXPECT_EQ(r.P3, QStringLiteral("Alfa"));
    EXPECT_EQ(r.P65, QDate(2006, 2, 3));
    EXPECT_TRUE(r.P4.isEmpty() && nip::Text(r, 6).isEmpty() && !nip::AnyBox(r, 5));
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-2/A (4) - Alfa Sp. z o.o."));

    TNip2A old;
    old.Load(main_, 0);
    EXPECT_EQ(old.P73, QStringLiteral("Jan"));
    EXPECT_EQ(old.P74, QStringLiteral("Prezes"));
    EXPECT_EQ(old.Caption(), QStringLiteral("NIP-2/A - Alfa Sp. z o.o."));
}

TEST_F(TNip2ATest, SavingInsertsTheOwnRowOnceAndWritesTheHeaderBack) {
    TNip2A_4 r;
    r.Load(main_, 0);
    r.P2 = QStringLiteral("Alfa Nowa");
    r.SetPowodZgloszenia20(2, true);
    nip::Text(r, 21) = QStringLiteral("Oddział");
    ASSERT_TRUE(r.Save());
    // The second save must recognise the row written by the first and update it; a second insert
    // would make the count below 2.
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(CountAttachments(main_, ::Kind::Nip2A), 1);
    EXPECT_EQ(HeaderColumn(main_, "NAZWA").AsString(), QStringLiteral("Alfa Nowa"));
    EXPECT_EQ(HeaderColumn(r.PitId, "GLPITID").AsInteger(), main_);
    EXPECT_EQ(HeaderColumn(r.PitId, "PODATID").AsInteger(), firm_);
    EXPECT_EQ(HeaderColumn(r.PitId, "SYMBOL").AsString(), QStringLiteral("N2A"));
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("4"));
    EXPECT_EQ(HeaderColumn(r.PitId, "FIRMA").AsString(), QStringLiteral("T"));
    EXPECT_EQ(HeaderColumn(r.PitId, "DATA_WPR").AsDate(), QDate::currentDate());
    // The name is kept in the main header alone, so the two rows cannot come to disagree about it.
    EXPECT_TRUE(HeaderColumn(r.PitId, "NAZWA").IsNull());

    TNip2A_4 read;
    read.Load(main_, r.PitId);
    EXPECT_TRUE(nip::Box(read, 20, 2));
    EXPECT_EQ(nip::Text(read, 21), QStringLiteral("Oddział"));

    TNip2A old;
    old.Load(main_, 0);
    old.P73 = QStringLiteral("Ewa");
    old.P75 = QDate(2006, 7, 8);
    ASSERT_TRUE(old.Save());
    EXPECT_EQ(HeaderColumn(main_, "IMIE_DEKL").AsString(), QStringLiteral("Ewa"));
    EXPECT_EQ(HeaderColumn(main_, "DATA_DEKL").AsDate(), QDate(2006, 7, 8));
}

TEST_F(TNip2ATest, AFailedSaveWritesNeitherTheAttachmentNorTheMainHeader) {
    TNip2A_4 r;
    r.Load(main_, 0);
    r.P2 = QStringLiteral("Nowa nazwa");
    // The last character is not in the code page, so the save throws. P2 is changed as well, to
    // show that the main header is not left half written.
    nip::Text(r, 6) = QStringLiteral("znak spoza strony kodowej: \u4e2d");
    EXPECT_ANY_THROW(r.Save());
    // The id must stay 0, or the record would pass for a stored one although no row exists.
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(CountAttachments(main_, ::Kind::Nip2A), 0);
    EXPECT_EQ(HeaderColumn(main_, "NAZWA").AsString(), QStringLiteral("Alfa Sp. z o.o."));
}

TEST_F(TNip2ATest, ACompanyMissingFromTheRegisterStopsTheSave) {
    TNip2A_4 r;
    // Both ids are set by hand instead of through Load, with a PodatId for which no register row
    // was added. Save answers with a message and false, not an exception.
    r.GlPitId = main_;
    r.PodatId = 5555;
    EXPECT_FALSE(r.Save());
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Brak podatnika o identyfikatorze 5555."));
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(CountAttachments(main_, ::Kind::Nip2A), 0);
}

TEST_F(TNip2ATest, NumberChecksKeepTheirPositions) {
    TNip2A_4 r;
    r.CheckRegon(4, QStringLiteral("12345678"));
    EXPECT_EQ(r.P4, QStringLiteral("12345678"));
    EXPECT_EQ(r.P4Status.Color, 255);
    EXPECT_EQ(r.P4Status.Hint, QStringLiteral("Nieprawidłowy REGON"));
    // An empty number counts as not given, so it clears the earlier colour and hint.
    r.CheckRegon(4, QString());
    EXPECT_EQ(r.P4Status.Color, 0);
    EXPECT_TRUE(r.P4Status.Hint.isEmpty());
    r.CheckNip(38, QStringLiteral("1"));
    EXPECT_EQ(r.P38Status.Color, 255);
    // The number itself is valid, but 2 is not a NIP position, so the call must leave P2 alone.
    r.CheckNip(2, QStringLiteral("526-104-08-28"));
    EXPECT_TRUE(r.P2.isEmpty());
    // Refused for its position too: the REGON is valid, its weighted sum 192 leaving 5 modulo 11,
    // which is the last digit.
    r.CheckRegon(8, QStringLiteral("123456785"));
    EXPECT_TRUE(nip::Text(r, 8).isEmpty());
    r.Clear();
    EXPECT_EQ(r.P38Status.Color, 0);
}

TEST_F(TNip2ATest, EditionFourReportsAFreshAttachmentAndOnlyTheUnitsGiven) {
    TNip2A_4 r;
    Verified(r);
    // Nothing between 18 and 65 is listed: the later units are not asked for while they are empty.
    EXPECT_EQ(FindingPositions(), (std::vector<int>{1, 2, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 17, 18, 65}));
    EXPECT_EQ(FindingRows()[3], Finding(5, QStringLiteral("Powód zgłoszenia jednostki nie podany")));

    // Unit B.1 complete: nothing about the other units until one of them holds something.
    r.P1 = QStringLiteral("526-104-08-28");
    r.P2 = r.P4 = QStringLiteral("x");
    r.P65 = QDate(2006, 1, 1);
    r.SetPowodZgloszenia5(1, true);
    for (int pole : {6, 10, 11, 12, 13, 14, 15, 17, 18})
        nip::Text(r, pole) = QStringLiteral("x");
    nip::Text(r, 8) = QStringLiteral("526-104-08-28");
    // An edit mask with nothing typed, like the lone blank below, counts as empty and must not
    // open the unit that starts at 20.
    nip::Text(r, 23) = QStringLiteral("-   -  -");
    nip::Text(r, 22) = QStringLiteral(" ");
    EXPECT_FALSE(r.HasJednostka20());
    Verified(r);
    EXPECT_TRUE(FindingRows().empty());
    r.SetPowodZgloszenia35(3, true);
    Verified(r);
    // Units lie 15 positions apart, so the third repeats the first with 30 added: 6 gives 36, 8
    // gives 38 and 18 gives 48. Position 35 is not listed because its box 3 is ticked.
    EXPECT_EQ(FindingPositions(), (std::vector<int>{36, 38, 40, 41, 42, 43, 44, 45, 47, 48}));
}

TEST_F(TNip2ATest, EditionThreeWritesLinesAndSummarisesAMissingFirstUnit) {
    TNip2A r;
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 2 nazwa pełna - brak wpisu\n"
                                          "Pozycja 4 REGON - brak wpisu\n"
                                          "Pozycja 5-21 - brak danych\n"
                                          "Pozycja 73 imię - brak wpisu\n"
                                          "Pozycja 74 nazwisko - brak wpisu\n"
                                          "Pozycja 75 data wypełnienia formularza - brak wpisu\n"));
    nip::Text(r, 27) = QStringLiteral("Polska"); // unit B.2 alone
    EXPECT_TRUE(Verified(r).contains(QStringLiteral("Pozycja 5-21 - brak danych\n")));
    EXPECT_FALSE(Verified(r).contains(QStringLiteral("Pozycja 22")));

    nip::Text(r, 27).clear();
    r.P2 = r.P4 = r.P73 = r.P74 = QStringLiteral("x");
    r.P75 = QDate(2006, 1, 1);
    r.SetPowodZgloszenia5(1, true);
    for (int pole : {6, 9, 10, 11, 12, 13, 14, 15, 17})
        nip::Text(r, pole) = QStringLiteral("x");
    nip::Text(r, 8) = QStringLiteral("-   -  -");
    nip::Text(r, 18) = QStringLiteral("   ");
    EXPECT_EQ(Verified(r).toStdString(),
              "Pozycja 8 NIP - brak wpisu\nPozycja 18 kod pocztowy - brak wpisu\n");

    // The REGON edit hands over its mask's blanks and dash when nothing is typed: such a
    // REGON is not given, and alone it does not make a unit filled.
    const QString blankRegon = QStringLiteral("         -     ");
    // In this edition the units are 17 positions apart, hence 9, 26, 43 and 60. The first unit is
    // filled by its other texts, so 9 is reported; the other three stay unfilled and bring no
    // line.
    for (int pole : {9, 26, 43, 60})
        nip::Text(r, pole) = blankRegon;
    EXPECT_EQ(Verified(r).toStdString(), "Pozycja 8 NIP - brak wpisu\nPozycja 9 REGON - brak wpisu\n"
                                         "Pozycja 18 kod pocztowy - brak wpisu\n");
}

} // namespace
