// NIP-1/A: the person's header from the main NIP-1 and back, the registration blocks and
// the verification text.

#include "records/nip/TNip1A.h"

#include "NipTesting.h"

namespace {

class TNip1ATest : public RecordTest {
protected:
    // The register row keeps its default name, Nowak Anna, while the header says Kowal Jan, so a
    // test can tell which of the two an attachment reads.
    int Main() {
        StoredDeclaration main;
        main.PodatId = AddRegisterRow(false, {});
        main.Header = {{"NIP", "526-104-08-28"},        {"NAZWISKO", "Kowal"}, {"IMIE", "Jan"},
                       {"DATAUR", QDate(1950, 1, 2)},   {"IMIE_DEKL", "Ewa"},  {"NAZW_DEKL", "Kowal"},
                       {"DATA_DEKL", QDate(2005, 6, 7)}};
        // Position 8 is filled so that an empty P5 after loading proves the number was left
        // behind, not that there was none to take.
        main.Texts = {{8, "44051401359"}};
        return main.Store();
    }

    // Everything the form requires, in registration B.1 only.
    static void Fill(TNip1A& r) {
        // The filer (positions 1 to 4) and the signer (34 to 36) are left to the caller: they come
        // from the main declaration after a Load, or are set by hand on a record that was never
        // loaded.
        r.SetPowodZgloszenia6(1, true);
        // Position 9 is missing from the loop because it holds a date, set on its own below.
        for (int pole : {7, 8, 10, 11, 12})
            nip::Text(r, pole) = QStringLiteral("x");
        nip::Date(r, 9) = QDate(2000, 1, 1);
        r.P5 = QStringLiteral("44051401359");
    }
};

TEST_F(TNip1ATest, ANewAttachmentTakesThePersonFromItsNip1AndWritesItBack) {
    const int main = Main();
    TNip1A r;
    // An attachment id of 0 asks for a new attachment, which is filled from the main declaration's
    // header.
    r.Load(main, 0);
    EXPECT_EQ(r.P1, QStringLiteral("526-104-08-28"));
    EXPECT_EQ(r.P2, QStringLiteral("Kowal"));
    EXPECT_EQ(r.P3, QStringLiteral("Jan"));
    EXPECT_EQ(r.P4, QDate(1950, 1, 2));
    EXPECT_EQ(r.P34, QStringLiteral("Ewa"));
    EXPECT_EQ(r.P36, QDate(2005, 6, 7));
    EXPECT_TRUE(r.P5.isEmpty()); // the NIP-1's PESEL is not taken
    EXPECT_EQ(r.Caption(), QStringLiteral("NIP-1/A - Kowal Jan"));

    // Changed after loading, so that finding Kowalski in the main row can only come from the
    // attachment's Save.
    r.P2 = QStringLiteral("Kowalski");
    Fill(r);
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(HeaderColumn(main, "NAZWISKO").AsString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(HeaderColumn(r.PitId, "SYMBOL").AsString(), QStringLiteral("N1A"));
    EXPECT_EQ(HeaderColumn(r.PitId, "FIRMA").AsString(), QStringLiteral("N"));
    TNip1A read;
    read.Load(main, r.PitId);
    // A clean text also covers P35, which is not compared above: left empty, it would be reported
    // as a missing surname of the signer.
    EXPECT_EQ(Verified(read), QStringLiteral("W formularzu nie znaleziono błędów"));
    EXPECT_TRUE(nip::Box(read, 6, 1));
    EXPECT_EQ(read.P5, QStringLiteral("44051401359"));
}

// A birth date that the main row keeps as day 0 (copied there from the register) is
// reported missing.
TEST_F(TNip1ATest, ABirthDateOfDayZeroIsReportedMissing) {
    StoredDeclaration main;
    main.PodatId = AddRegisterRow(false, {});
    main.Header = {{"DATAUR", QDate(1899, 12, 30)}};
    TNip1A r;
    r.Load(main.Store(), 0);
    EXPECT_TRUE(r.P4.isNull());
    // The record is otherwise almost empty and has other findings too, hence a search for the one
    // line instead of a comparison of the whole text.
    EXPECT_TRUE(Verified(r).contains(QStringLiteral("Pozycja 4 - brak daty urodzenia składającego\n")));
}

// P1 stays empty throughout. With box 1 the form passes without it; with box 2 or 3 the single
// line about position 1 is expected.
TEST_F(TNip1ATest, TheNipIsRequiredForAnUpdateOrAnEndOnly) {
    for (int box : {1, 2, 3}) {
        TNip1A r;
        Fill(r);
        r.P2 = r.P3 = r.P34 = r.P35 = QStringLiteral("x");
        r.P4 = r.P36 = QDate(2000, 1, 1);
        r.SetPowodZgloszenia6(box, true);
        EXPECT_EQ(Verified(r), box == 1 ? QStringLiteral("W formularzu nie znaleziono błędów")
                                        : QStringLiteral("Pozycja 1 - brak NIP\n"))
            << box;
    }
}

TEST_F(TNip1ATest, AFurtherRegistrationIsVerifiedWhenAnythingIsInIt) {
    TNip1A r;
    Fill(r);
    r.P1 = QStringLiteral("526-104-08-28");
    r.P2 = r.P3 = r.P34 = r.P35 = QStringLiteral("x");
    r.P4 = r.P36 = QDate(2000, 1, 1);
    // With blocks two to four untouched, none of their positions may be asked for.
    EXPECT_FALSE(r.HasRejestracja2() || r.HasRejestracja3() || r.HasRejestracja4());
    EXPECT_EQ(Verified(r), QStringLiteral("W formularzu nie znaleziono błędów"));
    // Use and completeness are judged differently: the blank is enough to make the block used, yet
    // position 22 is still reported missing along with the rest of 20 to 26.
    nip::Text(r, 22) = QStringLiteral(" "); // one blank in B.3 counts as used
    EXPECT_TRUE(r.HasRejestracja3());
    EXPECT_EQ(Verified(r),
              QStringLiteral("Pozycja 20 - brak powodu zgłoszenia informacji\n"
                             "Pozycja 21 - brak nazwy organu prowadzącego rejestr lub ewidencję\n"
                             "Pozycja 22 - brak nazwy rejestru\n"
                             "Pozycja 23 - brak daty rejestracji\n"
                             "Pozycja 24 - brak numeru w rejestrze\n"
                             "Pozycja 25 - brak nazwy\n"
                             "Pozycja 26 - brak nazwy skróconej\n"));
}

// Position 1 has no line, since no box of position 6 is set that would require the NIP. The five
// digits in P5 show that a PESEL is checked for form and not just for presence.
TEST_F(TNip1ATest, AnEmptyAttachmentReportsTheFilerBlockOneAndTheSigner) {
    TNip1A r;
    r.P5 = QStringLiteral("12345");
    const QString text = Verified(r);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Pozycja 2 - brak nazwiska składającego\n"
                                               "Pozycja 3 - brak imienia składającego\n"
                                               "Pozycja 4 - brak daty urodzenia składającego\n"
                                               "Pozycja 5 - nieprawidłowy numer PESEL\n"
                                               "Pozycja 6 - brak powodu zgłoszenia informacji\n")));
    // Position 34 follows directly on 12, which shows that the unused registration blocks between
    // them add no lines. Positions 7 to 11 are not compared here.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Pozycja 12 - brak nazwy skróconej\n"
                                             "Pozycja 34 - imię nie podane\n"
                                             "Pozycja 35 - nazwisko nie podane\n"
                                             "Pozycja 36 - data wypełnienia informacji nie podana\n")));
}

} // namespace
