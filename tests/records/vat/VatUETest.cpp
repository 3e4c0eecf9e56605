// The VAT-UE information: its table with the generated rows and their two spellings, the
// round trip, the row amounts, the row checks with each country's VAT-number format, a new
// declaration, a stored one read back, and the caption.

#include "RegisterTesting.h"
#include "records/vat/TVatUE.h"

#include <functional>

using namespace currency_literals;

namespace {

// Adds nothing to RecordTest. It serves the tests that need clients, stored rows or the messages
// shown, while the row checks and the verification tests below work on a record in memory.
class VatUE : public RecordTest {};

// The 21 rows of both parts share one array: indexes 0 to 11 are part C and 12 to 20 are part D.
// The amount of index i is at position 27 + 4 * i, so index 12 has 75 and index 20 has 107.
TEST_F(VatUE, TheTableGeneratesEveryRowUnderBothNamesAndRoundTrips) {
    ExpectFieldTableConsistent<TVatUE>({"P1",
                                        "P6",
                                        "P7_1",
                                        "P7_2",
                                        "P8",
                                        "P9",
                                        "P18",
                                        "P19",
                                        "P20",
                                        "P21",
                                        "P22",
                                        "P23",
                                        "P24",
                                        "P27",
                                        "P107",
                                        "Wiersze[0].Kod",
                                        "Rows[0].KodKraju",
                                        "Wiersze[20].Numer",
                                        "Rows[20].NumerVat",
                                        "Rows[12].Trojstronna",
                                        "Wiersze[12].Trojstronna"});
    // Part D row 1 is row 12 of the array: code at 73, number at 74, amount at 75, mark at 76.
    struct Case {
        const char* Name;
        ValueKind Kind;
        int Pole;
    };
    // The amount is looked up as P75, by its position, while the code, number and mark of the same
    // row are looked up by row names.
    for (const Case c :
         {Case{"Rows[12].KodKraju", ValueKind::Tekst, 73}, Case{"Wiersze[12].Numer", ValueKind::Tekst, 74},
          Case{"P75", ValueKind::Kwota, 75}, Case{"Rows[12].Trojstronna", ValueKind::Logiczne, 76}}) {
        const FieldEntry<TVatUE>* f = record::FieldByName<TVatUE>(QLatin1String(c.Name));
        ASSERT_NE(f, nullptr) << c.Name;
        EXPECT_EQ(f->Kind, c.Kind) << c.Name;
        EXPECT_EQ(f->Pole, c.Pole) << c.Name;
    }
    TVatUE r;
    // Writes through the Rows spelling and reads the Wiersze member, which proves that both names
    // lead to the same storage and not to two copies.
    record::Set(r, *record::FieldByName<TVatUE>(QStringLiteral("Rows[20].NumerVat")),
                RecordValue(QStringLiteral("9")));
    EXPECT_EQ(r.Wiersze[20].Numer, QStringLiteral("9"));

    const int client = AddTaxpayer();
    ExpectRoundTripOf<TVatUE>(client, 2005, 3);
}

// The form prints the rows' amounts in whole zloty, so the record takes them so, rounded half up:
// the screen, the saved declaration and both printouts show one number.
TEST_F(VatUE, RowAmountsAreRoundedToWholeZlotyAndOtherPositionsWarn) {
    TVatUE r;
    // The first pair fixes the type of the list, so the others can be plain braces. The last case
    // leaves 12 zł in position 27, which the next check builds on.
    for (const auto& [typed, taken] :
         {std::pair{9870.50_zl, 9871_zl}, {9870.49_zl, 9870_zl}, {12.345_zl, 12_zl}}) {
        r.SetValue(27, typed);
        EXPECT_EQ(r.GetValue(27), taken) << typed.ToString();
    }
    // A negative amount is ignored, so the 12 zł from the loop remains and no message is shown.
    r.SetValue(27, -5_zl);
    EXPECT_EQ(r.GetValue(27), 12_zl);
    // Position 31 is still zero and has nothing to print. After 0.50 is rounded up to 1 zł it has.
    EXPECT_FALSE(r.PrintCheck(31));
    r.SetValue(31, 0.5_zl);
    EXPECT_TRUE(r.PrintCheck(31));
    EXPECT_TRUE(Shown().Messages().empty());

    struct Case {
        std::function<void()> Call;
        const char* Warning;
    };
    // Position 25 is the code of the first row, 108 the mark of the last one and 30 the number in
    // the second, so none is an amount. Rows are counted from 1 within their part: part C ends at
    // 12, which puts 13 out of range, and part D has no row 0.
    const Case cases[] = {
        {[&] { r.SetValue(25, 1_zl); }, "Brak pola: 25"},
        {[&] { EXPECT_EQ(r.GetValue(108), 0_zl); }, "Brak pola: 108"},
        {[&] { EXPECT_FALSE(r.PrintCheck(30)); }, "Vat-UE Druk. Błędny numer pola 30"},
        {[&] { EXPECT_FALSE(r.RowUsedC(13)); }, "Rząd poza zakresem - 13"},
        {[&] { EXPECT_FALSE(r.RowUsedD(0)); }, "Rząd poza zakresem - 0"},
    };
    for (const Case& c : cases) {
        c.Call();
        EXPECT_EQ(Shown().LastText(), QString::fromUtf8(c.Warning));
    }
}

// A declaration that passes every check, with no rows.
TVatUE Complete() {
    // P15, P18, P19, P20 and P23 are left unset, and the form still passes. Tests start from this
    // record and spoil one thing, so that the findings they expect come from that change alone.
    TVatUE r;
    r.Rok = 2005;
    // Mies holds the quarter here, not a month: the caption prints it as "3 kw".
    r.Mies = 3;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P6 = QStringLiteral("US Kraków");
    r.P7_1 = true;
    r.P8 = QStringList{QStringLiteral("Alfa")};
    r.P9 = QStringLiteral("Polska");
    r.P10 = QStringLiteral("Małopolskie");
    r.P11 = QStringLiteral("Kraków");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Długa");
    r.P14 = QStringLiteral("7");
    r.P16 = QStringLiteral("Kraków");
    r.P17 = QStringLiteral("30-001");
    r.P21 = QStringLiteral("Jan");
    r.P22 = QStringLiteral("Kowalski");
    r.P24 = QDate(2005, 10, 10);
    return r;
}

TEST(VatUERows, TheVatNumberIsCheckedInTheFormatOfItsCountryAsHeld) {
    struct Case {
        const char* Kod;
        const char* Numer;
        bool Valid;
    };
    // The country code is matched without regard to case, but the number is taken as held, so a
    // space before or after it makes it invalid. Austria needs the leading U, and a French number
    // may start with A but not with I. XX has no format to check against, so its number passes.
    const Case cases[] = {
        {"DE", "123456789", true},    {"DE", "12345678", false},    {"de", "123456789", true},
        {"AT", "U12345678", true},    {"AT", "12345678", false},    {"FR", "A1234567890", true},
        {"FR", "I1234567890", false}, {"NL", "123456789B01", true}, {"NL", "123456789B0", false},
        {"GB", "GD123", true},        {"DE", " 123456789", false},  {"DE", "123456789 ", false},
        {"CZ", "1234567890", true},   {"CZ", "1234567", false},     {"XX", "U12345678", true},
    };
    for (const Case& c : cases) {
        TVatUE r = Complete();
        r.Wiersze[0] = {QLatin1String(c.Kod), QLatin1String(c.Numer), false};
        // Position 27 is the amount of the first row. With it set the row lacks nothing, and the
        // number is the one thing left to report.
        r.SetValue(27, 100_zl);
        EXPECT_EQ(Verified(r), c.Valid ? QStringLiteral("W formularzu nie znaleziono błędów")
                                       : QStringLiteral("Część C Wiersz 1 - nieprawidłowy NIP\n"))
            << c.Kod << " " << c.Numer;
    }
}

TEST(VatUERows, AUsedRowReportsWhatItLacksUnderItsPartAndRowNumber) {
    TVatUE r = Complete();
    // One filled field is enough to make a row used, and a used row must have code, number and
    // amount. The mark is optional and is not asked for.
    r.Wiersze[2].Trojstronna = true;             // part C row 3: only the mark
    // Without a country code there is no format to apply, so XYZ is not called invalid; the
    // missing code and amount are reported instead.
    r.Wiersze[12].Numer = QStringLiteral("XYZ"); // part D row 1: a number without a code
    r.Wiersze[20].Kod = QStringLiteral("DE");    // part D row 9
    r.Wiersze[20].Numer = QStringLiteral("123456789");
    // Position 107 is the amount of index 20, which completes that row, so part D row 9 does not
    // appear in the expected text.
    r.SetValue(107, 5_zl);
    // 79 is 75 + 4, the amount of index 13.
    r.SetValue(79, 5_zl); // part D row 2: only the amount
    EXPECT_EQ(Verified(r),
              QStringLiteral("Część C Wiersz 3 - kod kraju nie podany\n"
                             "Część C Wiersz 3 - numer identyfikacyjny VAT kontrahenta nie podany\n"
                             "Część C Wiersz 3 - kwota nie podana\n"
                             "Część D Wiersz 1 - kod kraju nie podany\n"
                             "Część D Wiersz 1 - kwota nie podana\n"
                             "Część D Wiersz 2 - kod kraju nie podany\n"
                             "Część D Wiersz 2 - numer identyfikacyjny VAT kontrahenta nie podany\n"));
}

TEST(VatUEValidate, AnEmptyDeclarationAndTheCaption) {
    TVatUE r;
    r.P21 = QStringLiteral(" "); // the signer's names are not trimmed
    // Position 21 is absent from the list because the single space counts as an entry, while the
    // empty position 22 is reported.
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1 - NIP nie podany\n"
                                          "Pozycja 6 - urząd skarbowy nie podany\n"
                                          "Pozycja 7 - rodzaj podatnika nie podany\n"
                                          "Pozycja 8 - nazwa podatnika nie podana\n"
                                          "Pozycja 9 - kraj nie podany\n"
                                          "Pozycja 10 - województwo nie podane\n"
                                          "Pozycja 11 - powiat nie podany\n"
                                          "Pozycja 12 - gmina nie podana\n"
                                          "Pozycja 13 - ulica nie podana\n"
                                          "Pozycja 14 - nr domu nie podany\n"
                                          "Pozycja 16 - miejscowość nie podana\n"
                                          "Pozycja 17 - kod pocztowy nie podany\n"
                                          "Pozycja 22 - nazwisko nie podane\n"
                                          "Pozycja 24 - data wypełnienia nie podana\n"));
    // Replaces the whole record, so the space put in P21 above is gone and the wrong NIP is the
    // single finding.
    r = Complete();
    r.P1 = QStringLiteral("526-000-12-47");
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n"));
    // The caption takes just the first line of the name and trims it, so Beta and the spaces are
    // left out.
    r.P8 = QStringList{QStringLiteral("  Alfa  "), QStringLiteral("Beta")};
    EXPECT_EQ(r.Caption(), QStringLiteral("VAT-UE (3 kw/2005) - Alfa"));
    r.P8.clear();
    EXPECT_EQ(r.Caption(), QStringLiteral("VAT-UE (3 kw/2005) - "));
}

TEST_F(VatUE, ANewDeclarationCarriesTheOfficeAndSignerOfTheLatestOnly) {
    // The line break in the client's name splits it into two entries of P8.
    const int client = AddCompany(QStringLiteral("Alfa Sp. z o.o.\r\nOddział"));
    TVatUE earlier;
    earlier.Load(client, 2005, 2);
    EXPECT_EQ(earlier.P8, (QStringList{QStringLiteral("Alfa Sp. z o.o."), QStringLiteral("Oddział")}));
    earlier.P6 = QStringLiteral("US Gdańsk");
    earlier.P21 = QStringLiteral("Anna");
    earlier.P22 = QStringLiteral("Nowak");
    // The telephone, the row and the amount are filled in so that the new declaration can be shown
    // not to copy them.
    earlier.P23 = QStringLiteral("58 000 00 00");
    earlier.Wiersze[0] = {QStringLiteral("DE"), QStringLiteral("123456789"), true};
    earlier.SetValue(27, 100_zl);
    ASSERT_TRUE(earlier.Save());

    TVatUE r;
    r.Load(client, 2005, 3);
    // PitId stays 0 until the first save. Office and signer come from the second quarter's
    // declaration, the date is today's, and the rest starts empty.
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(r.P6, QStringLiteral("US Gdańsk"));
    EXPECT_EQ(r.P21, QStringLiteral("Anna"));
    EXPECT_EQ(r.P22, QStringLiteral("Nowak"));
    EXPECT_EQ(r.P24, QDate::currentDate());
    EXPECT_TRUE(r.P23.isEmpty());
    EXPECT_TRUE(r.Wiersze[0].Kod.isEmpty());
    EXPECT_EQ(r.GetValue(27), 0_zl);
    EXPECT_EQ(r.P19, 0);
    EXPECT_EQ(r.P20, 0);

    r.Load(client, 2005, 2); // the quarter is the stored month
    // The same object is loaded again, so the stored id, row and amount must replace the empty
    // values of the new declaration.
    EXPECT_EQ(r.PitId, earlier.PitId);
    EXPECT_EQ(r.Wiersze[0].Numer, QStringLiteral("123456789"));
    EXPECT_TRUE(r.Wiersze[0].Trojstronna);
    EXPECT_EQ(r.GetValue(27), 100_zl);
}

TEST_F(VatUE, AStoredDeclarationIsReadThroughTheEntryRules) {
    const int client = AddTaxpayer();
    TVatUE r;
    r.Load(client, 2005, 3);
    EXPECT_EQ(r.P8, QStringList{QStringLiteral("Kowalski Jan 17-05-1970")});
    r.Wiersze[1].Kod = QStringLiteral("XX"); // a code the picker does not offer
    ASSERT_TRUE(r.Save());
    // The marks and amounts are written directly to the tables, past the setters, to make a state
    // the setters would not allow: both boxes of an exclusive pair, a negative amount and one with
    // grosze.
    OpenLogiczne(r.PitId);
    SetLogiczne(r.PitId, 7, 1, true);
    SetLogiczne(r.PitId, 7, 2, true);
    CloseLogiczne();
    OpenKwoty(r.PitId);
    SetKwota(r.PitId, 31, -20_zl);
    SetKwota(r.PitId, 35, 9870.50_zl); // kept with its grosze before the rows took whole zloty
    CloseKwoty();

    TVatUE back;
    back.Load(client, 2005, 3);
    // Box 2 wins over box 1, as it would if both were ticked in turn. The negative amount is
    // refused and leaves 0, and 9870.50 is rounded to 9871.
    EXPECT_FALSE(back.P7_1);
    EXPECT_TRUE(back.P7_2);
    EXPECT_EQ(back.GetValue(31), 0_zl);
    EXPECT_EQ(back.GetValue(35), 9871_zl);
    EXPECT_EQ(back.Wiersze[1].Kod, QStringLiteral("XX"));
    ASSERT_TRUE(back.Save());
    // Position 29 is the code of row index 1, since 25 + 4 = 29. The unknown code has to survive
    // reading and saving, not be blanked.
    EXPECT_EQ(StoredTekst(r.PitId, 29), QStringLiteral("XX"));
}

} // namespace
