// NIP-1 edition 3: a stored declaration loads with its groups and counts, a cleared one
// starts a business, and the verification text ends its lines with a carriage return.

#include "records/nip/TNip1.h"

#include "NipTesting.h"

namespace {

class TNip1Test : public RecordTest {};

// A declaration that passes every check.
TNip1 Complete() {
    // The starting point of the checks below: a case changes a field or two, and whatever it then
    // reports comes from that change. A new required position must be filled here too, or the
    // cases will show its line as well.
    TNip1 r;
    r.SetIdentyfikacyjne(true);
    r.P8 = QStringLiteral("44051401359");
    // P14 does not agree with the PESEL, whose holder was born on 14 May 1944, and the declaration
    // must still pass.
    r.P14 = r.P57 = r.P99 = r.P147 = QDate(2006, 1, 1);
    // Box 2 fits the man's PESEL above; box 1 would be reported as a mismatch.
    r.SetPlec(2, true);
    // A presence check is satisfied by any text, so "x" will do. Positions with a checked number
    // or a date are set apart.
    for (int pole :
         {5,  9,  10, 11, 12, 13, 15, 18, 19, 20,  27,  28,  29,  30,  31,  32,  34,  35,  58,  60,  85,
          86, 87, 88, 89, 90, 92, 93, 97, 98, 100, 101, 104, 105, 106, 107, 108, 109, 111, 112, 145, 146})
        nip::Text(r, pole) = QStringLiteral("x");
    r.P59 = {QStringLiteral("handel")};
    r.SetStatus(1, true);
    r.SetRodzajDaty(1, true);
    r.SetRodzajDokumentacji(2, true);
    r.SetProwadzenieDokumentacji(2, true);
    return r;
}

TEST_F(TNip1Test, AStoredDeclarationLoadsWithItsGroupsAndCounts) {
    const int person = AddRegisterRow(false, {});
    TNip1 cleared;
    cleared.Clear();
    EXPECT_TRUE(cleared.P56_1); // a cleared record starts a business

    StoredDeclaration old;
    old.PodatId = person;
    old.Header = {
        {"NAZWISKO", "Nowak"}, {"IMIE", "Anna"}, {"MIASTO", "Łódź"}, {"DATA_DEKL", QDate(2004, 4, 4)}};
    // Nothing is stored for position 56, which lets the test see whether Load removes the box that
    // a cleared record starts with.
    old.Boxes = {{81, 4}, {39, 1}, {4, 2}};
    old.Texts = {{141, "ostatni"}};
    const int id = old.Store();
    // Linked to the declaration by GlPitId, these are what the counts are made from: one N1A gives
    // P142 = 1, one NB gives P143 = 1 and two NC give P144 = 2.
    for (const char* symbol : {"N1A", "NB", "NC", "NC"}) {
        StoredDeclaration attachment;
        attachment.PodatId = person;
        attachment.Symbol = symbol;
        attachment.GlPitId = id;
        attachment.Store();
    }
    TNip1 r;
    r.Load(id, person);
    EXPECT_FALSE(r.P56_1 || r.P56_2 || r.P56_3); // none stored: box 1 cleared again
    EXPECT_TRUE(r.P81_4);
    EXPECT_TRUE(r.P39 && r.P4_2 && !r.P4_1);
    // The values come back from different tables: the town and the date from the header row,
    // position 141 from the stored texts.
    EXPECT_EQ(r.P47, QStringLiteral("Łódź"));
    EXPECT_EQ(r.P141, QStringLiteral("ostatni"));
    EXPECT_EQ(r.P147, QDate(2004, 4, 4));
    EXPECT_EQ(r.P142, 1);
    EXPECT_EQ(r.P143, 1);
    EXPECT_EQ(r.P144, 2);
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-1 (3) - Nowak Anna"));
}

// If this fails, look here first: the cases of the next test start from the same record and would
// fail with it.
TEST_F(TNip1Test, ACompleteDeclarationHasNoFinding) {
    EXPECT_EQ(Verified(Complete()), QStringLiteral("W formularzu nie znaleziono błędów"));
}

TEST_F(TNip1Test, EachCheckWritesItsLine) {
    struct Case {
        const char* what;
        void (*change)(TNip1&);
        const char* lines; // nullptr: no finding
    };
    // The bad NIP is GoodNip with its last digit raised from 8 to 9, so just the check digit is
    // wrong. In the case of the foreign number, " Polska" is recognised as Poland despite its
    // leading blank.
    const Case cases[] = {
        {"a bad NIP", [](TNip1& r) { r.P1 = QStringLiteral("5261040829"); },
         "Pozycja 1 - nieprawidłowy NIP\r"},
        {"PESEL against the birth date is not checked", [](TNip1& r) { r.P14 = QDate(1999, 9, 9); }, nullptr},
        {"PESEL against the sex",
         [](TNip1& r) {
             // The PESEL belongs to a man, so box 1 contradicts it. P17 is filled as well, leaving
             // the mismatch as the one line expected.
             r.SetPlec(1, true);
             r.P17 = QStringLiteral("x");
         },
         "Pozycja 16 - niezgodność PESEL - płeć\r"},
        {"a residence address asked for by box 39",
         [](TNip1& r) {
             // Setting box 39 makes the address required. P40 is filled and so has no line, and
             // position 46 may stay empty without one.
             r.P39 = true;
             r.P40 = QStringLiteral("x");
         },
         "Pozycja 41 - województwo nie podane (adres miejsca zamieszkania)\r"
         "Pozycja 42 - powiat nie podany (adres miejsca zamieszkania)\r"
         "Pozycja 43 - gmina nie podana (adres miejsca zamieszkania)\r"
         "Pozycja 44 - ulica nie podana (adres miejsca zamieszkania)\r"
         "Pozycja 45 - numer domu nie podany (adres miejsca zamieszkania)\r"
         "Pozycja 47 - miejscowość nie podana (adres miejsca zamieszkania)\r"
         "Pozycja 48 - kod pocztowy nie podany (adres miejsca zamieszkania)\r"},
        {"the address of the records always", [](TNip1& r) { r.P92.clear(); },
         "Pozycja 92 - miejscowość nie podana (adres przechowywania dokumentacji rachunkowej)\r"},
        {"a bad account ends its line with a line feed",
         [](TNip1& r) {
             // The neighbours 69 and 71 are filled so that the account number, wrong in its last
             // digit, is the only thing to report.
             nip::Text(r, 69) = nip::Text(r, 71) = QStringLiteral("x");
             nip::Text(r, 70) = QStringLiteral("61109010140000071219812875");
         },
         "Pozycja 70 - nieprawidłowy numer rachunku\n"},
        {"a suspension without its date",
         [](TNip1& r) {
             // P57 serves both kinds of date: with box 2 chosen, its absence is reported as a
             // missing date of suspension.
             r.SetRodzajDaty(2, true);
             r.P57 = QDate();
         },
         "Pozycja 57 - data zawieszenia działalności nie podana\r"},
        {"a foreign number in Poland with no purpose", [](TNip1& r) { r.P24 = QStringLiteral(" Polska"); },
         "Pozycja 24 - należy podać inny kraj\rPozycja 25 - cel nie podany\rPozycja 26 - numer nie podany\r"},
        {"an accounting office without its name", [](TNip1& r) { r.P83 = QStringLiteral("526-104-08-28"); },
         "Pozycja 84 - nazwa pełna/nazwisko i imię nie podane\r"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that no change reaches the next one.
        TNip1 r = Complete();
        c.change(r);
        // Compared as UTF-8 bytes, which makes the line ends count: "\r" and "\n" are not
        // interchangeable here.
        EXPECT_EQ(Verified(r).toStdString(), c.lines ? c.lines : "W formularzu nie znaleziono błędów")
            << c.what;
    }
}

} // namespace
