// NIP-2 edition 3: prefill from the company register or the latest NIP-2, the single boxes
// kept under box 1, and the verification text with its own wordings.

#include "records/nip/TNip2.h"

#include "NipTesting.h"

namespace {

// Checks how an edition three NIP-2 is filled and how it is verified. Load with id 0 takes the
// company's register row, or a copy of its latest NIP-2 once one has been saved, so the save
// between the two loads decides which source is seen. The verification cases go the other way:
// they start from Complete(), which has no finding, spoil one thing and compare the whole text. A
// new required position therefore has to be filled in Complete() too, or the cases fail together.
class TNip2Test : public RecordTest {};

// A declaration that passes every check.
TNip2 Complete() {
    TNip2 r;
    // Box 1 lets position 1 stay empty, as it does here; the same record with box 2 is reported
    // for its missing NIP.
    r.SetPrzeznaczenie(1, true);
    for (int pole :
         {5, 8, 9, 15, 16, 17, 18, 19, 20, 22, 23, 42, 61, 62, 63, 64, 65, 66, 67, 69, 70, 137, 138})
        nip::Text(r, pole) = QStringLiteral("x");
    r.SetRodzajDaty(1, true);
    r.P28 = r.P139 = QDate(2006, 1, 1);
    r.SetFormaOrganizacyjna(3, true);
    r.SetFormaPrawna(1, true);
    r.SetBilans(2, true);
    r.P41 = {QStringLiteral("handel")};
    r.SetRodzajDokumentacji(1, true);
    r.SetProwadzenieDokumentacji(1, true);
    // An x will not do here, because position 60 is tested as a NIP.
    r.P60 = QStringLiteral("526-104-08-28");
    return r;
}

TEST_F(TNip2Test, ANewDeclarationTakesTheRegisterOrTheLatestNip2) {
    const int firm = AddRegisterRow(true, {{"NIP", "5261040828"},
                                           {"NAZWA", "Beta"},
                                           {"REGON", "123456785"},
                                           {"TELEFON", "58 1"},
                                           {"FAKS", "58 2"},
                                           {"BILANS", "1"},
                                           {"RODZDOKUM", "0"},
                                           {"BANKKONTO3", "konto"},
                                           {"DOKMIASTO", "Sopot"},
                                           {"DOKFAKS", "58 3"},
                                           {"KRAJ", "Polska"}});
    TNip2 r;
    r.Load(0, firm);
    EXPECT_EQ(r.P1, QStringLiteral("5261040828"));
    EXPECT_EQ(r.P8, QStringLiteral("Beta"));
    EXPECT_EQ(r.P10, QStringLiteral("123456785"));
    EXPECT_EQ(r.P15, QStringLiteral("Polska"));
    EXPECT_EQ(r.P25, QStringLiteral("58 1"));
    EXPECT_EQ(r.P26, QStringLiteral("58 2"));
    // Register codes count from 0 and boxes from 1: BILANS 1 ticks box 2, and RODZDOKUM 0 below
    // ticks box 1.
    EXPECT_TRUE(r.P33_2 && !r.P33_1);
    EXPECT_TRUE(r.P58_1);
    // The accounts lie four positions apart, 47, 51 and 55, so the third one lands at 55.
    EXPECT_EQ(nip::Text(r, 55), QStringLiteral("konto"));
    EXPECT_EQ(r.P69, QStringLiteral("Sopot"));
    EXPECT_EQ(r.P73, QStringLiteral("58 3"));
    EXPECT_EQ(r.P139, QDate::currentDate());
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-2 - Beta"));

    r.P45 = true;
    r.SetStatus(7, QStringLiteral("-"));
    ASSERT_TRUE(r.Save());
    OpenLogiczne(r.PitId);
    EXPECT_TRUE(GetLogiczne(r.PitId, 45, 1));
    CloseLogiczne();
    TNip2 copy;
    // The call is the same as the first Load, but the company now has a saved NIP-2, so that is
    // copied. The id stays 0, which keeps the copy from overwriting its source when saved.
    copy.Load(0, firm);
    EXPECT_EQ(copy.PitId, 0);
    EXPECT_TRUE(copy.P45);
    EXPECT_EQ(copy.StatusText(), QStringLiteral("      -"));
    EXPECT_EQ(copy.P139, QDate::currentDate());
    // The single box is stored as box 1 of position 45, so the name P45_1 must lead to the same
    // field as P45.
    EXPECT_EQ(record::FieldByName<TNip2>(QStringLiteral("P45_1")),
              record::FieldByName<TNip2>(QStringLiteral("P45")));
}

TEST_F(TNip2Test, ACompleteDeclarationHasNoFinding) {
    EXPECT_EQ(Verified(Complete()), QStringLiteral("W formularzu nie znaleziono błędów"));
}

TEST_F(TNip2Test, EachCheckWritesItsLine) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to a plain function pointer, so a case can work on
        // nothing but the record it is given.
        void (*change)(TNip2&);
        // nullptr stands for the text of a declaration without findings.
        const char* lines; // the whole text
    };
    const Case cases[] = {
        {"an update without NIP", [](TNip2& r) { r.SetPrzeznaczenie(2, true); },
         "Pozycja 1 - brak NIP dla zgłoszenia aktualizacyjnego\n"},
        {"a successor without NIP", [](TNip2& r) { r.SetPrzeznaczenie(3, true); }, nullptr},
        {"an office change on an identification", [](TNip2& r) { r.SetZmianaDanych(2, true); },
         "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego\n"},
        {"an internal unit with a register",
         [](TNip2& r) {
             // Box 2 of position 29 excludes part B.2, and the date at 13 alone is enough to make
             // that part count as filled.
             r.SetFormaOrganizacyjna(2, true);
             r.P13 = QDate(2000, 1, 1);
         },
         "Pozycja Części B.2. nie należy wypełniać gdy zaznaczono w poz.29 kwadrat nr 2\n"},
        {"a register without its name", [](TNip2& r) { r.P11 = QStringLiteral("Sąd"); },
         "Pozycja 12 - nazwa rejestru nie podana\nPozycja 13 - data rejestracji nie podana\n"
         "Pozycja 14 - numer w rejestrze nie podany\n"},
        {"the seat without its town", [](TNip2& r) { r.P22.clear(); },
         "Pozycja 22 - miejscowość nie podana (adres siedziby)\n"},
        {"no kind of date and no date",
         [](TNip2& r) {
             // With both cleared, one line is expected: the missing date is not reported while its
             // kind is unknown.
             r.SetRodzajDaty(1, false);
             r.P28 = QDate();
         },
         "Pozycja 27 - rodzaj daty nie podany\n"},
        {"an end without its date",
         [](TNip2& r) {
             // The kind of date also picks the wording: with box 2 the line at 28 speaks of the
             // end of legal existence.
             r.SetRodzajDaty(2, true);
             r.P28 = QDate();
         },
         "Pozycja 28 - data ustania bytu prawnego nie podana\n"},
        {"a purpose of a foreign number alone", [](TNip2& r) { r.P39_2 = true; },
         "Pozycja 38 - kraj nie podany\nPozycja 40 - numer nie podany\n"},
        {"a closed account", [](TNip2& r) { nip::SetBox(r, 53, 1, true); },
         "Pozycja 50 - nazwa banku nie podana\nPozycja 51 - numer rachunku nie podany\n"
         "Pozycja 52 - posiadacz rachunku nie podany\n"},
        {"a bad NIP of the office after the lines before it",
         [](TNip2& r) {
             r.P8.clear();
             // The check digit should be 8, as in Complete(). The line for position 8 must still
             // stand before this one, so a bad NIP does not discard earlier findings.
             r.P60 = QStringLiteral("526-104-08-29");
         },
         "Pozycja 8 - nazwa pełna nie podana\nPozycja 60 - nieprawidłowy NIP\n"},
        {"a place of business with a phone only", [](TNip2& r) { r.P98 = QStringLiteral("tel"); },
         "Pozycja 87 - powód zgłoszenia adresu nie podany\n"
         "Pozycja 88 - kraj nie podany (adres miejsca prowadzenia działalności)\n"
         "Pozycja 89 - województwo nie podane (adres miejsca prowadzenia działalności)\n"
         "Pozycja 90 - powiat nie podany (adres miejsca prowadzenia działalności)\n"
         "Pozycja 91 - gmina nie podana (adres miejsca prowadzenia działalności)\n"
         "Pozycja 92 - ulica nie podana (adres miejsca prowadzenia działalności)\n"
         "Pozycja 93 - numer domu nie podany (adres miejsca prowadzenia działalności)\n"
         "Pozycja 95 - miejscowość nie podana (adres miejsca prowadzenia działalności)\n"
         "Pozycja 96 - kod pocztowy nie podany (adres miejsca prowadzenia działalności)\n"},
        {"the parent's register date alone", [](TNip2& r) { r.P119 = QDate(2000, 1, 1); },
         "Pozycja 117 - nazwa organu nie podana\nPozycja 118 - nazwa rejestru nie podana\n"
         "Pozycja 120 - numer w rejestrze nie podany\n"},
        // The masked edits of the numbers in a register hand over blanks when nothing is typed.
        {"the parent's register number of blanks alone",
         [](TNip2& r) { r.P120 = QStringLiteral("           "); }, nullptr},
        {"a register named with a number of blanks",
         [](TNip2& r) {
             r.P11 = QStringLiteral("Sąd");
             // Blanks alone must still give the line for 14, although the string is not empty.
             r.P14 = QStringLiteral("           ");
         },
         "Pozycja 12 - nazwa rejestru nie podana\nPozycja 13 - data rejestracji nie podana\n"
         "Pozycja 14 - numer w rejestrze nie podany\n"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one change from leaking into the next; since the
        // whole text is compared, an extra line fails the case too.
        TNip2 r = Complete();
        c.change(r);
        EXPECT_EQ(Verified(r).toStdString(), c.lines ? c.lines : "W formularzu nie znaleziono błędów")
            << c.what;
    }
}

TEST_F(TNip2Test, TwoWayPairsAndACodeTextOfAnotherLength) {
    TNip2 r;
    r.SetZmianaDanych(2, true);
    EXPECT_TRUE(r.P6_2 && !r.P6_1);
    // Clearing one box of this pair ticks the other, so the answer changes from box 2 to box 1
    // instead of disappearing.
    r.SetZmianaDanych(2, false);
    EXPECT_TRUE(r.P6_1 && !r.P6_2);
    const int firm = AddRegisterRow(true, {});
    StoredDeclaration old;
    old.PodatId = firm;
    old.Symbol = "N2";
    // Three codes where seven are expected: the text is dropped as a whole and read as seven
    // blanks, not padded to "+-+    ".
    old.Texts = {{34, "+-+"}};
    TNip2 read;
    read.Load(old.Store(), firm);
    EXPECT_EQ(read.StatusText(), QStringLiteral("       "));
}

} // namespace
