// The VAT-Z notice: its table and round trip, a new notice of a company and of a person,
// the period pair kept as one text, the verification text and the caption.

#include "../RecordTesting.h"
#include "records/vat/Okres.h"
#include "records/vat/TVatZ_4.h"

namespace {

// Adds nothing to RecordTest; it is for the tests that need a client or stored rows. The setter
// and verification tests below do without it.
class VatZ : public RecordTest {};

TEST_F(VatZ, TheTableNamesEveryMemberTheScreenAndPrintoutsReadAndRoundTrips) {
    ExpectFieldTableConsistent<TVatZ_4>({"P1", "P4", "P5_1", "P5_2", "P6", "P7", "P16", "P17", "P18", "P19",
                                         "P20", "P21_1", "P21_4", "P22", "P23Mies", "P23Rok", "P24", "P25",
                                         "P26"});
    const int client = AddTaxpayer(); // a person's surname, first name and birth date are stored too
    ExpectRoundTripOf<TVatZ_4>(client);
}

TEST_F(VatZ, ANewNoticeOfACompanyTicksBoxOneAndOfAPersonNoBox) {
    const int company = AddCompany(QStringLiteral("Beta S.A."));
    TVatZ_4 earlier;
    // The first argument is the notice's id and 0 starts a new one. This notice is saved so that
    // the next new one of the same client has an office and a signer to take over.
    earlier.Load(0, company);
    earlier.P4 = QStringLiteral("US Gdańsk");
    earlier.P24 = QStringLiteral("Anna");
    earlier.P25 = QStringLiteral("Nowak");
    ASSERT_TRUE(earlier.Save());

    TVatZ_4 r;
    r.Load(0, company);
    EXPECT_TRUE(r.Firma);
    // A company gets box 1 of the taxpayer pair without being asked.
    EXPECT_TRUE(r.P5_1);
    EXPECT_FALSE(r.P5_2);
    EXPECT_EQ(r.P6, QStringLiteral("Beta S.A."));
    EXPECT_EQ(r.P4, QStringLiteral("US Gdańsk"));
    EXPECT_EQ(r.P24, QStringLiteral("Anna"));
    EXPECT_EQ(r.P25, QStringLiteral("Nowak"));
    EXPECT_EQ(r.P26, QDate::currentDate());
    EXPECT_EQ(r.Caption(), QStringLiteral("VAT-Z (4) - Beta S.A."));

    const int person = AddTaxpayer();
    // The object still holds the company's notice, so this also shows that Load clears what the
    // new client does not have: the box, the company flag and the tax office.
    r.Load(0, person);
    EXPECT_FALSE(r.Firma);
    EXPECT_FALSE(r.P5_1);
    EXPECT_FALSE(r.P5_2);
    EXPECT_EQ(r.P6, QStringLiteral("Kowalski Jan 17-05-1970"));
    EXPECT_TRUE(r.P4.isEmpty()); // no VAT-Z of this client yet
}

TEST_F(VatZ, ThePeriodIsOneStoredTextAndReadsBackAsTwoNumbers) {
    const int client = AddTaxpayer();
    struct Case {
        int Mies, Rok;
        const char* Stored;
    };
    // The second case shows that a period left empty is stored too, as "0/0", and is read back as
    // two zeros.
    for (const Case c : {Case{4, 2006, "4/2006"}, Case{0, 0, "0/0"}}) {
        TVatZ_4 r;
        r.Load(0, client);
        r.SetOkresMiesiac(c.Mies);
        r.SetOkresRok(c.Rok);
        ASSERT_TRUE(r.Save());
        // Reads position 23 from the table itself, because the round trip through the record alone
        // would not show the format of the text.
        OpenTeksty(r.PitId);
        EXPECT_EQ(GetTekst(r.PitId, 23), QLatin1String(c.Stored));
        CloseTeksty();
        TVatZ_4 back;
        // Here the notice's id is given, so the stored notice is read and the text is split into
        // month and year again.
        back.Load(r.PitId, client);
        EXPECT_EQ(back.P23Mies, c.Mies) << c.Stored;
        EXPECT_EQ(back.P23Rok, c.Rok) << c.Stored;
    }
}

TEST(OkresText, AnUnreadablePartReadsAsZero) {
    struct Case {
        const char* Text;
        int Mies, Rok;
    };
    // The slash decides what is read: "7" has none, so both numbers are 0 even though it looks
    // like a month. With a slash the two parts are read apart, so "x/2005" loses the month but
    // keeps the year.
    for (const Case c : {Case{"7/2005", 7, 2005}, Case{"/2006", 0, 2006}, Case{"4/", 4, 0}, Case{"abc", 0, 0},
                         Case{"7", 0, 0}, Case{"", 0, 0}, Case{"x/2005", 0, 2005}}) {
        EXPECT_EQ(okres::OkresMiesiac(QLatin1String(c.Text)), c.Mies) << c.Text;
        EXPECT_EQ(okres::OkresRok(QLatin1String(c.Text)), c.Rok) << c.Text;
    }
}

TEST(VatZSetters, TheYearTakesZeroOr1900OnAndTheReasonIsOneBox) {
    TVatZ_4 r;
    r.SetOkresRok(2006);
    // 1899 is below the lowest year taken, so the call changes nothing and 2006 stays. Zero is let
    // through because it stands for an empty year.
    r.SetOkresRok(1899);
    EXPECT_EQ(r.P23Rok, 2006);
    r.SetOkresRok(0);
    EXPECT_EQ(r.P23Rok, 0);

    r.SetPrzyczyna(1, true);
    // Ticking box 3 clears box 1. Unticking box 3 afterwards brings nothing back, so the group can
    // be empty again.
    r.SetPrzyczyna(3, true);
    EXPECT_FALSE(r.P21_1);
    EXPECT_TRUE(r.P21_3);
    r.SetPrzyczyna(3, false);
    EXPECT_FALSE(r.P21_1 || r.P21_2 || r.P21_3 || r.P21_4);
}

// A notice that passes every check; the flat number, town, postal code, post office,
// telephone, fax and e-mail may stay empty.
TVatZ_4 Complete() {
    // The period is not set either: both numbers are zero, which passes as a period left out.
    TVatZ_4 r;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P4 = QStringLiteral("US Kraków");
    r.P5_1 = true;
    r.P6 = QStringLiteral("Alfa");
    r.P7 = QStringLiteral("Polska");
    r.P8 = QStringLiteral("Małopolskie");
    r.P9 = QStringLiteral("Kraków");
    r.P10 = QStringLiteral("Kraków");
    r.P11 = QStringLiteral("Długa");
    r.P12 = QStringLiteral("7");
    r.P20 = QDate(2006, 3, 31);
    r.P21_2 = true;
    r.P22 = QStringLiteral("US Kraków");
    r.P24 = QStringLiteral("Jan");
    r.P25 = QStringLiteral("Kowalski");
    r.P26 = QDate(2006, 4, 3);
    return r;
}

TEST(VatZValidate, EveryMissingPositionInOrderAndNoneForACompleteNotice) {
    // A notice straight from its constructor, not loaded for a client, so nothing is prefilled.
    // Position 23 is not listed because its month and year are both zero.
    EXPECT_EQ(
        Verified(TVatZ_4()),
        QStringLiteral("Pozycja 1 - NIP nie podany\n"
                       "Pozycja 4 - urząd skarbowy nie podany\n"
                       "Pozycja 5 - rodzaj podatnika nie podany\n"
                       "Pozycja 6 - nazwa nie podana\n"
                       "Pozycja 7 - kraj nie podany\n"
                       "Pozycja 8 - województwo nie podane\n"
                       "Pozycja 9 - powiat nie podany\n"
                       "Pozycja 10 - gmina nie podana\n"
                       "Pozycja 11 - ulica nie podana\n"
                       "Pozycja 12 - nr domu nie podany\n"
                       "Pozycja 20 - data zaprzestania wykonywania czynności nie podana\n"
                       "Pozycja 21 - przyczyna zaprzestania wykonywania czynności nie podana\n"
                       "Pozycja 22 - urząd skarbowy, w którym złożono ostatnią deklarację VAT nie podany\n"
                       "Pozycja 24 - imię nie podane\n"
                       "Pozycja 25 - nazwisko nie podane\n"
                       "Pozycja 26 - data wypełnienia zgłoszenia nie podana\n"));
    EXPECT_EQ(Verified(Complete()), QStringLiteral("W formularzu nie znaleziono błędów"));

    // A wrong NIP gets a different message from a missing one. An office made up of spaces counts
    // as missing.
    TVatZ_4 r = Complete();
    r.P1 = QStringLiteral("526-000-12-47");
    r.P4 = QStringLiteral("   ");
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1 - nieprawidłowy NIP\n"
                                          "Pozycja 4 - urząd skarbowy nie podany\n"));
}

TEST(VatZValidate, ThePeriodNeedsBothNumbersOrNeither) {
    struct Case {
        int Mies, Rok;
        bool Reported;
    };
    for (const Case c : {Case{4, 0, true}, Case{0, 2006, true}, Case{0, 0, false}, Case{4, 2006, false}}) {
        TVatZ_4 r = Complete();
        // The members are set directly, so the verification is tested apart from the setters.
        // Month 4 with year 0, or year 2006 with month 0, is half a period and is reported; both
        // or neither passes.
        r.P23Mies = c.Mies;
        r.P23Rok = c.Rok;
        EXPECT_EQ(Verified(r), c.Reported ? QStringLiteral("Pozycja 23 - należy wypełnić obydwa pola\n")
                                          : QStringLiteral("W formularzu nie znaleziono błędów"))
            << c.Mies << "/" << c.Rok;
    }
}

} // namespace
