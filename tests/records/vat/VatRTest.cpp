// The VAT-R notice: its table and round trip, the four period pairs, the box groups, a new
// notice of a person and of a company, the signer kept in two places, and the verification
// text; each of every edition's record class.

#include "RegisterTesting.h"
#include "VatEditions.h"

namespace {

template <class R> class VatR : public RecordTest {};
// Binds the fixture to the VAT-R editions; TypeParam below is one of their record classes.
TYPED_TEST_SUITE(VatR, VatREditions);

// The listed names are looked up as strings, so renaming a member without its table entry shows up
// here. The second half saves a notice and reads it back, which needs a taxpayer in the database.
TYPED_TEST(VatR, TheTableNamesEveryMemberTheScreenAndPrintoutsReadAndRoundTrips) {
    ExpectFieldTableConsistent<TypeParam>(
        {"P1",      "P4_1",   "P4_2",    "P5",     "P6",   "P7_1",    "P7_2",   "P8",      "P9_3",
         "P10",     "P11",    "P12",     "P13",    "P14",  "P23",     "P24",    "P27",     "P28_1",
         "P28_10",  "P29",    "P30_3",   "P31a",   "P31b", "P31Mies", "P31Rok", "P33Mies", "P33Rok",
         "P35Mies", "P35Rok", "P37Mies", "P37Rok", "P37a", "P37b",    "P32_3",  "P34_4",   "P36_4",
         "P38_1",   "P38_2",  "P39",     "P40",    "P41",  "P42",     "P43"});
    const int client = this->AddTaxpayer();
    ExpectRoundTripOf<TypeParam>(client);
}

// A period is kept as "month/year" in a single text row, with 0 for a part not given.
TYPED_TEST(VatR, EachPeriodIsOneStoredTextAndAnUnreadablePartLoadsAsZero) {
    const int client = this->AddCompany();
    TypeParam r;
    r.Load(0, client);
    // Three states are prepared: 31 gets a month alone, 33 gets both parts, and 37 is left
    // untouched, which must still be stored as "0/0".
    r.SetOkresMiesiac(31, 3);
    r.SetOkresMiesiac(33, 2);
    r.SetOkresRok(33, 2005);
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(StoredTekst(r.PitId, 31), QStringLiteral("3/0"));
    EXPECT_EQ(StoredTekst(r.PitId, 33), QStringLiteral("2/2005"));
    EXPECT_EQ(StoredTekst(r.PitId, 37), QStringLiteral("0/0"));

    // Overwrites the stored rows directly, as the setters could not produce such texts.
    OpenTeksty(r.PitId);
    // Without a separator nothing can be read, so both parts load as 0 and the 7 is not taken as a
    // month.
    SetTekst(r.PitId, 35, QStringLiteral("7"));
    // The parts are read independently: the month becomes 0 while the year 2005 survives.
    SetTekst(r.PitId, 37, QStringLiteral("x/2005"));
    CloseTeksty();
    TypeParam back;
    back.Load(r.PitId, client);
    EXPECT_EQ(back.P31a, 3);
    EXPECT_EQ(back.P31b, 0);
    EXPECT_EQ(back.P33a, 2);
    EXPECT_EQ(back.P33b, 2005);
    EXPECT_EQ(back.P35a, 0);
    EXPECT_EQ(back.P35b, 0);
    EXPECT_EQ(back.P37a, 0);
    EXPECT_EQ(back.P37b, 2005);
}

// The period setters take positions 31, 33, 35 and 37 and refuse a bad value silently, keeping the
// earlier one.
TYPED_TEST(VatR, PeriodsTakeTheirFourPositionsAndYearsFrom1900) {
    TypeParam r;
    r.SetOkresRok(31, 2005);
    r.SetOkresRok(31, 1899);
    EXPECT_EQ(r.P31b, 2005);
    // Zero lies below 1900 but is accepted, because it is how a year is cleared.
    r.SetOkresRok(31, 0);
    EXPECT_EQ(r.P31b, 0);
    r.SetOkresMiesiac(31, 12);
    EXPECT_EQ(r.P31a, 12);
    // Position 30 holds no period: the calls must leave 31 alone, and asking for its text gives an
    // empty string.
    r.SetOkresMiesiac(30, 5);
    r.SetOkresRok(30, 2005);
    EXPECT_EQ(r.GetOkres(31), QStringLiteral("12/0"));
    EXPECT_EQ(r.GetOkres(30), QString());
}

// In group 36 setting a box clears the others, while the boxes of group 28 are independent.
TYPED_TEST(VatR, ExclusiveGroupsClearTheOtherBoxesAndGeneralInformationDoesNot) {
    TypeParam r;
    r.SetFormularzeVat(1, true);
    r.SetFormularzeVat(2, true);
    r.SetFormularzeVat(4, true);
    // Box 3 comes last so that clearing is seen on both sides of it, for lower and higher numbers.
    r.SetFormularzeVat(3, true);
    EXPECT_FALSE(r.P36_1 || r.P36_2 || r.P36_4);
    EXPECT_TRUE(r.P36_3);
    // Unsetting the chosen box leaves the group with no answer; no other box takes over.
    r.SetFormularzeVat(3, false);
    EXPECT_FALSE(r.P36_3);
    r.SetOgolneInformacje(1, true);
    r.SetOgolneInformacje(10, true);
    // Position 28 is set here with a number past box 10, and boxes 1 and 10 must come through
    // unchanged.
    r.SetOgolneInformacje(11, true);
    EXPECT_TRUE(r.P28_1 && r.P28_10);
}

// Stored rows can contradict the exclusive rule, which the setters would prevent. Loading resolves
// it in favour of the higher box, so the record never holds both.
TYPED_TEST(VatR, BothBoxesOfAnExclusiveGroupStoredSetLoadAsTheLaterOne) {
    const int client = this->AddCompany();
    TypeParam r;
    // A first argument of 0 starts a new notice for the client; after Save, PitId identifies the
    // stored one.
    r.Load(0, client);
    ASSERT_TRUE(r.Save());
    OpenLogiczne(r.PitId);
    SetLogiczne(r.PitId, 4, 1, true);
    SetLogiczne(r.PitId, 4, 2, true);
    CloseLogiczne();
    TypeParam back;
    back.Load(r.PitId, client);
    EXPECT_FALSE(back.P4_1);
    EXPECT_TRUE(back.P4_2);
}

// The same record object is loaded for a person, the person again, and a company, so values left
// over from an earlier load would be noticed.
TYPED_TEST(VatR, ANewNoticeOfAPersonAndOfACompany) {
    const int person = this->AddTaxpayer();
    // The first argument chooses the register: false for persons, true for companies. The blank
    // after "Adam" must be trimmed, giving "Adam, Ewa".
    SetRegisterTexts(false, person,
                     {{"IMIEOJCA", QStringLiteral("Adam ")},
                      {"IMIEMATKI", QStringLiteral("Ewa")},
                      {"PESEL", QStringLiteral("70051712345")}});
    // An earlier saved notice is needed to show what a new one takes over: the tax office is
    // copied, the signer is not.
    TypeParam earlier;
    earlier.Load(0, person);
    earlier.P5 = QStringLiteral("US Kraków");
    earlier.P39 = QStringLiteral("Anna");
    earlier.P40 = QStringLiteral("Nowak");
    ASSERT_TRUE(earlier.Save());
    // The signer is split on saving: the first name goes to text row 39, the surname to the
    // NAZW_DEKL column of the declaration's own row.
    EXPECT_EQ(StoredTekst(earlier.PitId, 39), QStringLiteral("Anna"));
    OpenPity(earlier.PitId);
    EXPECT_EQ(DM->Pity.FieldByName(u"NAZW_DEKL").AsString(), QStringLiteral("Nowak"));
    ClosePity();

    TypeParam r;
    r.Load(0, person);
    EXPECT_EQ(r.P10, QStringLiteral("Kowalski, Jan")); // no second name: no separator for it
    EXPECT_EQ(r.P11, QStringLiteral("Adam, Ewa"));
    EXPECT_EQ(r.P12, QStringLiteral("70051712345"));
    // Derived from the first six digits of the PESEL: 70, 05, 17 give 17 May 1970.
    EXPECT_EQ(r.P13, QDate(1970, 5, 17));
    EXPECT_EQ(r.P5, QStringLiteral("US Kraków"));
    EXPECT_TRUE(r.P39.isEmpty()); // the signer is not carried over
    EXPECT_EQ(r.P43, QDate::currentDate());
    EXPECT_EQ(r.Caption(),
              QStringLiteral("VAT-R (%1) - Kowalski, Jan").arg(QString::fromLatin1(TypeParam::Wersja)));
    // A person without the parents' names gets no lone separator in 11.
    SetRegisterTexts(false, person, {{"IMIEOJCA", QString()}, {"IMIEMATKI", QString()}});
    r.Load(0, person);
    EXPECT_EQ(r.P11, QString());

    const int company = this->AddCompany(QStringLiteral("Beta S.A."));
    SetRegisterTexts(true, company,
                     {{"NAZWASKR", QStringLiteral("Beta")}, {"REGON", QStringLiteral("123456785")}});
    r.Load(0, company);
    EXPECT_EQ(r.P10, QStringLiteral("Beta S.A."));
    EXPECT_EQ(r.P11, QStringLiteral("Beta"));
    EXPECT_EQ(r.P12, QStringLiteral("123456785"));
    // A company has no birth date, so the one from the person loaded before must be gone.
    EXPECT_FALSE(r.P13.isValid());
    // The tax office is taken from the same client's earlier notices, and this company has none.
    EXPECT_TRUE(r.P5.isEmpty());
}

TYPED_TEST(VatR, EveryMissingPositionInOrderAndTheIncompletePeriods) {
    TypeParam r;
    // Periods 31 and 37 are half filled, one with a month and the other with a year, and both are
    // reported. Periods 33 and 35 are wholly empty and raise nothing.
    r.P31a = 3;
    r.P37b = 2005;
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1 - NIP nie podany\n"
                                          "Pozycja 4 - cel złożenia zgłoszenia nie podany\n"
                                          "Pozycja 5 - urząd skarbowy nie podany\n"
                                          "Pozycja 7 - zakres zmiany danych nie podany\n"
                                          "Pozycja 9 - rodzaj podatnika nie podany\n"
                                          "Pozycja 10 - brak wpisu\n"
                                          "Pozycja 11 - brak wpisu\n"
                                          "Pozycja 12 - brak wpisu\n"
                                          "Pozycja 13 - brak wpisu\n"
                                          "Pozycja 14 - kraj nie podany\n"
                                          "Pozycja 15 - województwo nie podane\n"
                                          "Pozycja 16 - powiat nie podany\n"
                                          "Pozycja 17 - gmina nie podana\n"
                                          "Pozycja 18 - ulica nie podana\n"
                                          "Pozycja 19 - nr domu nie podany\n"
                                          "Pozycja 21 - miejscowość nie podana\n"
                                          "Pozycja 22 - kod pocztowy nie podany\n"
                                          "Pozycja 30 - nie zaznaczono żadnego kwadratu\n"
                                          "Pozycja 31 - należy wypełnić obydwa pola\n"
                                          "Pozycja 32 - nie zaznaczono żadnego kwadratu\n"
                                          "Pozycja 34 - nie zaznaczono żadnego kwadratu\n"
                                          "Pozycja 36 - nie zaznaczono żadnego kwadratu\n"
                                          "Pozycja 37 - należy wypełnić obydwa pola\n"
                                          "Pozycja 38 - brak informacji o załączniku\n"
                                          "Pozycja 39 - imię nie podane\n"
                                          "Pozycja 40 - nazwisko nie podane\n"
                                          "Pozycja 43 - data wypełnienia nie podana\n"));
    // A wrong check digit replaces the "not given" message. The expected wording has two spaces
    // before the dash. The other findings still follow, hence the comparison of the start alone.
    r.P1 = QStringLiteral("526-000-12-47");
    EXPECT_TRUE(Verified(r).startsWith(QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n")));
}

} // namespace
