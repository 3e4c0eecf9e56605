// The CIT-2 declaration: its table and round trip, the defaults of a cleared declaration,
// the computation (not floored where the form says so), the limits of entry, what is
// printed, the carry-over of a new declaration with its proposed period end, the advances
// of earlier months and the verification text; each of every edition's record class.

#include "../RecordTesting.h"
#include "CitEditions.h"

using namespace currency_literals;

namespace {

// Every check here goes through one record object: positions are filled by number with SetValue,
// and the derived ones are read back with GetValue. Where earlier declarations matter, Stored
// first saves them for a client, and a second object loads on top of them, so the order of saving
// and loading is part of those tests. Where only arithmetic or entry rules matter, Entered builds
// a cleared record in memory and nothing is saved. Refusals are observed through the messages that
// the fixture collects, which is why some tests also assert that none appeared.
template <class R> class Cit2 : public RecordTest {
protected:
    // A stored CIT-2 of the client for the period ending `doDnia`, whose advances since the
    // start of the year (position 42) are `advances`.
    int Stored(int client, const QDate& doDnia, Currency advances = Currency(),
               const QString& nazwa = QStringLiteral("Alfa Sp. z o.o.")) {
        // Load with id 0 starts a new declaration and may carry over data of one stored before, so
        // the fields the tests compare are set after it. Loading later would overwrite them.
        R r;
        r.Load(0, client);
        r.P4 = QDate(doDnia.year(), 1, 1);
        r.P5 = doDnia;
        r.P8 = nazwa;
        r.P53 = QStringLiteral("Anna Nowak");
        r.P54 = QStringLiteral("Jan Kowalski");
        // Position 41 is 39 less 40 but not below zero, and 42 is 40 plus 41. With 39 at zero,
        // advances of 200 give 41 = 0 and 42 = 200.
        r.SetValue(40, advances); // with no tax due, 42 = 40
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only stand in a function
        // returning void.
        EXPECT_TRUE(r.Save());
        return r.PitId;
    }
};

// Instantiates each TYPED_TEST below for every type of the list. The fixture is then a dependent
// base class, so its members must be reached through this->.
TYPED_TEST_SUITE(Cit2, Cit2Editions);

using Entries = std::vector<std::pair<unsigned, Currency>>;

// Entries are applied in the given order on top of the cleared defaults. A position may occur
// twice, and one that is refused or left out keeps its default, such as 19 in position 36.
template <class R> R Entered(const Entries& entries) {
    R r;
    r.Clear();
    for (const auto& [pole, amount] : entries)
        r.SetValue(pole, amount);
    return r;
}

TYPED_TEST(Cit2, TheTableNamesEveryMemberTheScreenAndPrintoutsReadAndRoundTrips) {
    // Members are named by strings, so the compiler will not notice one that is renamed; this list
    // has to be changed along with it.
    ExpectFieldTableConsistent<TypeParam>({"P1", "P4", "P5", "P6", "P7_1", "P7_2", "P8", "P9", "P18", "P19",
                                           "P42", "P48", "P49", "P52", "P53", "P54", "P56"});
    const int client = this->AddCompany();
    ExpectRoundTripOf<TypeParam>(client);
}

TYPED_TEST(Cit2, ADeclarationStartsAsFiledForTheFirstTimeAtNineteenPercent) {
    TypeParam r;
    // Ticked before Clear, so that the later check on P7_2 proves a reset and not just an initial
    // value.
    r.SetCel(2, true);
    r.Clear();
    EXPECT_EQ(r.GetValue(36), 19_zl);
    EXPECT_TRUE(r.P7_1);
    EXPECT_FALSE(r.P7_2);
}

TYPED_TEST(Cit2, ResultsFollowTheFormIncludingTheNegativeOnes) {
    // Expected lists only the positions that matter to a case; a wrong amount elsewhere goes
    // unnoticed.
    struct Case {
        const char* Name;
        Entries Input;
        std::vector<std::pair<unsigned, Currency>> Expected;
    };
    // Some of the sums: 600.55 is cut to 600, and 19% of it is 114. A loss of 400 less 50 is 350,
    // so deductions of 400 leave a base of 50 and a tax of 9.50. A tax of 10.40 less 20 is -9.60,
    // held as -9 where flooring would give -10. In the last case the second rate wins although it
    // comes after 40 and 45: 19.5% of 999 is 194.805, cut to 194.
    const Case cases[] = {
        {"income with grosze, base cut to zloty",
         {{19, 1000.55_zl}, {21, 400_zl}},
         {{22, 600.55_zl},
          {25, 600.55_zl},
          {34, 600_zl},
          {37, 114_zl},
          {39, 114_zl},
          {41, 114_zl},
          {42, 114_zl}}},
        {"loss reduced by the loss of art. 7",
         {{19, 100_zl}, {21, 500_zl}, {24, 50_zl}},
         {{23, 400_zl}, {26, 350_zl}, {25, 0_zl}, {34, 0_zl}, {35, 350_zl}}},
        {"lost deductions above the loss give a base",
         {{19, 100_zl}, {21, 500_zl}, {24, 50_zl}, {31, 400_zl}},
         {{33, 400_zl}, {34, 50_zl}, {35, 0_zl}, {37, 9.50_zl}}},
        {"deductions above the tax: cut towards zero, not floored",
         {{19, 52_zl}, {36, 20_zl}, {38, 20_zl}},
         {{37, 10.40_zl}, {39, -9_zl}, {41, 0_zl}, {42, 0_zl}}},
        {"a limitation above the advance is not floored",
         {{19, 1000_zl}, {36, 10_zl}, {43, 150_zl}},
         {{37, 100_zl}, {41, 100_zl}, {44, -50_zl}}},
        {"earlier advances and income spent on other purposes",
         {{19, 1000_zl}, {36, 10_zl}, {40, 30_zl}, {45, 999_zl}, {36, 19.5_zl}},
         {{37, 195_zl}, {39, 195_zl}, {41, 165_zl}, {42, 195_zl}, {46, 194_zl}}},
    };
    for (const Case& c : cases) {
        const TypeParam r = Entered<TypeParam>(c.Input);
        for (const auto& [pole, amount] : c.Expected)
            EXPECT_EQ(r.GetValue(pole), amount) << c.Name << ", position " << pole;
    }
}

TYPED_TEST(Cit2, EntryRefusesNegativesAndRatesAbove99AndCutsTheWholeZlotyPositions) {
    struct Case {
        unsigned Pole;
        Currency Entered, Held;
    };
    // Refused entries leave the value from Clear: 19 for a rate of 100, zero for -1. Accepted ones
    // are cut, not rounded, in whole-zloty positions, so 9.99 in 47 becomes 9, while 19 keeps its
    // grosze.
    for (const Case c : {Case{36, 100_zl, 19_zl}, Case{36, 99_zl, 99_zl}, Case{40, 123.45_zl, 123_zl},
                         Case{19, -1_zl, 0_zl}, Case{19, 12.34_zl, 12.34_zl}, Case{47, 9.99_zl, 9_zl}}) {
        const TypeParam r = Entered<TypeParam>({{c.Pole, c.Entered}});
        EXPECT_EQ(r.GetValue(c.Pole), c.Held) << c.Pole;
    }
    EXPECT_TRUE(this->Shown().Messages().empty());
    TypeParam r;
    r.SetValue(22, 0_zl); // the amount it holds: nothing, as at an entered position
    EXPECT_TRUE(this->Shown().Messages().empty());
    // Position 22 is derived from 19 and 21, so a differing amount is reported and dropped. The
    // message is checked before position 99 is read, since that read replaces the last text.
    r.SetValue(22, 5_zl);
    EXPECT_EQ(this->Shown().LastText(), QStringLiteral("Procedura: SetPole - pole: 22 nieokreślone."));
    EXPECT_EQ(r.GetValue(22), 0_zl);
    EXPECT_EQ(r.GetValue(99), 0_zl);
    EXPECT_EQ(this->Shown().LastText(), QStringLiteral("Procedura: GetField - pole: 99 nieokreślone."));
}

TYPED_TEST(Cit2, TotalsAreAlwaysPrintedOthersWhenNotZeroAndNumbersOutsideTheFormSilentlyNot) {
    TypeParam r;
    r.Clear();
    r.SetLiczbaZalacznikow(50, 2);
    r.SetLiczbaZalacznikow(51, -1);
    // 55 takes no attachment count; the call must pass without a message, which the last check of
    // the test confirms.
    r.SetLiczbaZalacznikow(55, 3);
    for (unsigned n : {34u, 35u, 37u, 39u, 40u, 41u, 42u, 44u, 36u, 50u})
        EXPECT_TRUE(r.PrintCheck(n)) << n;
    // These stay off the paper for different reasons: 19, 22, 33 and 46 are zero, 51 was given a
    // negative count, and 53 is a text, not an amount.
    for (unsigned n : {19u, 22u, 33u, 46u, 49u, 51u, 18u, 53u})
        EXPECT_FALSE(r.PrintCheck(n)) << n;
    EXPECT_TRUE(this->Shown().Messages().empty());
}

TYPED_TEST(Cit2, ANewDeclarationCarriesTheLatestOneAndProposesTheNextMonthEnd) {
    // Taken from the clock because a period is proposed only when the latest declaration belongs
    // to the current year; fixed dates would stop working after a year.
    const int year = QDate::currentDate().year();
    struct Case {
        QDate Latest, Proposed;
    };
    // January leads to 28 or 29 February, the leap-year flag adding 0 or 1. After November no
    // December period is proposed, and last year's March proposes nothing; both expect a null
    // date.
    for (const Case c : {Case{QDate(year, 10, 31), QDate(year, 11, 30)},
                         Case{QDate(year, 1, 31), QDate(year, 2, 28 + QDate::isLeapYear(year))},
                         Case{QDate(year, 11, 30), QDate()}, Case{QDate(year - 1, 3, 31), QDate()}}) {
        // A new client per case keeps the previous case's declaration from being the latest. Its
        // register name differs from the stored one, so P8 shows which source was used.
        const int client = this->AddCompany(QStringLiteral("Alfa w rejestrze"));
        this->Stored(client, c.Latest, Currency(), QStringLiteral("Alfa z deklaracji"));
        TypeParam r;
        r.Load(0, client);
        EXPECT_EQ(r.P5, c.Proposed) << c.Latest.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(r.P4, QDate(c.Latest.year(), 1, 1));
        EXPECT_EQ(r.P8, QStringLiteral("Alfa z deklaracji"));
        EXPECT_EQ(r.P53, QStringLiteral("Anna Nowak"));
        EXPECT_EQ(r.P54, QStringLiteral("Jan Kowalski"));
        EXPECT_EQ(r.P56, QDate::currentDate());
    }
    // Without an earlier declaration the name can come only from the register, and the period
    // stays blank for the user.
    const int fresh = this->AddCompany();
    TypeParam r;
    r.Load(0, fresh);
    EXPECT_FALSE(r.P4.isValid());
    EXPECT_FALSE(r.P5.isValid());
    EXPECT_EQ(r.P8, QStringLiteral("Alfa Sp. z o.o."));
    EXPECT_TRUE(r.P7_1);
}

TYPED_TEST(Cit2, PreviousAdvancesComeFromTheLatestEarlierPeriodOfTheSameYear) {
    const int client = this->AddCompany();
    this->Stored(client, QDate(2006, 2, 28), 200_zl);
    this->Stored(client, QDate(2006, 1, 31), 100_zl); // saved later, ends earlier
    this->Stored(client, QDate(2005, 12, 31), 300_zl);
    this->Stored(client, QDate(2006, 3, 31), 400_zl); // the declaration itself is not earlier than itself
    TypeParam r;
    r.Load(0, client);
    // The search uses the end date set here and wants a strictly earlier end in the same year.
    // February (200) and January (100) qualify, and February ends later.
    r.SetDoDnia(QDate(2006, 3, 31));
    EXPECT_EQ(r.GetPreviousAdvances(), 200_zl);
    // Only December 2005 ends before this date, and it belongs to another year, so the result is
    // zero.
    r.SetDoDnia(QDate(2006, 1, 31));
    EXPECT_EQ(r.GetPreviousAdvances(), 0_zl);
}

TYPED_TEST(Cit2, ThePeriodIsWrittenOnlyWhenTheRowIsInserted) {
    const int client = this->AddCompany();
    const int id = this->Stored(client, QDate(2006, 3, 31));
    TypeParam r;
    r.Load(id, client);
    EXPECT_EQ(r.P5, QDate(2006, 3, 31));
    r.SetDoDnia(QDate(2006, 4, 30));
    // Changed together with the period to prove that the second save did write the row; otherwise
    // an unchanged P5 would show nothing.
    r.P6 = QStringLiteral("US Gdańsk");
    ASSERT_TRUE(r.Save());
    TypeParam back;
    back.Load(id, client);
    EXPECT_EQ(back.P5, QDate(2006, 3, 31));
    EXPECT_EQ(back.P6, QStringLiteral("US Gdańsk"));
}

TYPED_TEST(Cit2, EveryMissingPositionInOrderWithTheFormsOwnSpacing) {
    TypeParam r;
    r.Clear();
    // Clear ticks the first purpose, so it has to be unticked to get the line for position 7.
    r.SetCel(1, false);
    // With 25 and 27 at zero, the limit for 28 is 0 and for 29 it is 0 - 10, so both amounts
    // exceed theirs.
    r.SetValue(28, 10_zl);
    r.SetValue(29, 5_zl);
    EXPECT_EQ(
        Verified(r),
        QStringLiteral("Pozycja 1 - NIP nie podany\n"
                       "Pozycja 4  - data nie podana\n"
                       "Pozycja 5  - data nie podana\n"
                       "Pozycja 6 - urząd skarbowy nie podany\n"
                       "Pozycja 7 - cel złożenia formularza nie podany\n"
                       "Pozycja 9 - kraj nie podany\n"
                       "Pozycja 10 - województwo nie podane\n"
                       "Pozycja 11 - powiat nie podany\n"
                       "Pozycja 12 - gmina nie podana\n"
                       "Pozycja 13 - ulica nie podana\n"
                       "Pozycja 14 - nr domu nie podany\n"
                       "Pozycja 16 - miejscowość nie podana\n"
                       "Pozycja 17 - kod pocztowy nie podany\n"
                       "Pozycja 28 - odliczana kwota nie może przekroczyć kwoty z poz.25 pomniejszonej o "
                       "kwotę z poz.27\n"
                       "Pozycja 29 - odliczana kwota nie może przekroczyć kwoty z poz.25 pomniejszonej o "
                       "sumę kwot z poz.27 i 28\n"
                       "Pozycja 53 - imię i nazwisko nie podane\n"
                       "Pozycja 54 - imię i nazwisko nie podane\n"
                       "Pozycja 56 - data wypełnienia deklaracji nie podana\n"));
    struct Case {
        QDate Od, Do;
        const char* Line;
    };
    // The record still has its other findings, hence contains and not equality.
    for (const Case c :
         {Case{QDate(2006, 1, 1), QDate(2007, 1, 31), "Pozycja 4, 5   - daty z różnych lat\n"},
          Case{QDate(2006, 3, 1), QDate(2006, 1, 31), "Pozycja 4  - data późniejsza od daty z poz.5\n"}}) {
        r.P4 = c.Od;
        r.P5 = c.Do;
        EXPECT_TRUE(Verified(r).contains(QString::fromUtf8(c.Line))) << c.Line;
    }
    // The weighted sum of the first nine digits is 127, which leaves 6 modulo 11, so a last digit
    // of 7 fails.
    r.P1 = QStringLiteral("526-000-12-47");
    EXPECT_TRUE(Verified(r).startsWith(QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n")));
}

} // namespace
