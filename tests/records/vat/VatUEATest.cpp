// The VAT-UE/A and VAT-UE/B sheets: their table and round trip, the header taken from the
// main VAT-UE and written back into it, the numbering of sheets of each kind, the row
// amounts taken as entered with their warnings, the rows' findings under part B, and what
// tells a VAT-UE/B from a VAT-UE/A.

#include "RegisterTesting.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"

#include <functional>

using namespace currency_literals;

namespace {

// Sheets hang on a saved VAT-UE, so a test first calls Main and then passes the returned id to
// SaveSheet or to a sheet's Load.
class VatUEA : public RecordTest {
protected:
    // A saved VAT-UE of a company for the third quarter of 2005, a taxpayer not a natural person.
    int Main(int client) {
        TVatUE r;
        r.Load(client, 2005, 3);
        // Ticks P7_1, which the sheets then show in their own header.
        r.SetRodzajPodatnika(1, true);
        EXPECT_TRUE(r.Save());
        return r.PitId;
    }
    // Works for both kinds of sheet. The order of the calls matters to the numbering test, since a
    // sheet's number follows from the ids of the saved sheets of its kind.
    template <class Sheet> int SaveSheet(int main) {
        Sheet s;
        s.Load(main, 0);
        EXPECT_TRUE(s.Save());
        return s.PitId;
    }
};

TEST_F(VatUEA, TheTableGeneratesFiftyThreeRowsAndRoundTrips) {
    ExpectFieldTableConsistent<TVatUEA>({"P1", "P6", "P7_1", "P7_2", "P8", "P11", "P219", "Wiersze[0].Kod",
                                         "Rows[52].KodKraju", "Rows[52].NumerVat",
                                         "Wiersze[52].Trojstronna"});
    // A row takes four positions, with the first amount at 11 and the first mark at 12. Row index
    // 52 therefore has its amount at 11 + 4 * 52 = 219 and its mark at 220.
    const FieldEntry<TVatUEA>* last = record::FieldByName<TVatUEA>(QStringLiteral("Rows[52].Trojstronna"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Pole, 220);
    const int client = AddCompany();
    const int main = Main(client);
    ExpectRoundTrip<TVatUEA>([&] {
        TVatUEA r;
        r.Load(main, 0);
        return r;
    });
}

TEST_F(VatUEA, SheetsOfEachKindAreNumberedFromOneInTheOrderOfTheirIds) {
    const int client = AddCompany();
    const int main = Main(client);
    // The VAT-UE/B is saved between the two VAT-UE/A sheets to show that it does not use up a
    // number: a2 is still sheet 2 of its kind.
    const int a1 = SaveSheet<TVatUEA>(main);
    const int b1 = SaveSheet<TVatUEB>(main);
    const int a2 = SaveSheet<TVatUEA>(main);

    TVatUEA a;
    a.Load(main, 0);
    // A new sheet gets the number after the saved ones of its kind: two VAT-UE/A give 3, and one
    // VAT-UE/B gives 2 further down.
    EXPECT_EQ(a.P6, 3);
    a.Load(main, a1);
    EXPECT_EQ(a.P6, 1);
    a.Load(main, a2);
    EXPECT_EQ(a.P6, 2);
    TVatUEB b;
    b.Load(main, 0);
    EXPECT_EQ(b.P6, 2);
    b.Load(main, b1);
    EXPECT_EQ(b.P6, 1);

    // The main declaration was saved before there were sheets, yet when read again it counts two
    // VAT-UE/A in P19 and one VAT-UE/B in P20.
    TVatUE ue;
    ue.Load(client, 2005, 3);
    EXPECT_EQ(ue.P19, 2);
    EXPECT_EQ(ue.P20, 1);
}

TEST_F(VatUEA, TheHeaderIsTheMainDeclarationsAndASavedSheetWritesItBack) {
    const int client = AddCompany(QStringLiteral("Alfa Sp. z o.o."));
    const int main = Main(client);
    TVatUEA a;
    a.Load(main, 0);
    EXPECT_EQ(a.PodatId, client);
    EXPECT_TRUE(a.Firma);
    EXPECT_EQ(a.Rok, 2005);
    EXPECT_EQ(a.Mies, 3);
    EXPECT_EQ(a.P1, QStringLiteral("123-456-32-18"));
    EXPECT_EQ(a.P8, QStringList{QStringLiteral("Alfa Sp. z o.o.")});
    EXPECT_TRUE(a.P7_1);
    EXPECT_EQ(a.Caption(), QStringLiteral("VAT-UE/A (3 kw/2005) - Alfa Sp. z o.o."));

    // NIP, name and kind of taxpayer are changed on the sheet, and its Save has to carry them into
    // the main declaration. The row and the amount stay with the sheet.
    a.P1 = QStringLiteral("526-000-12-46");
    a.P8 = QStringList{QStringLiteral("Alfa S.A."), QStringLiteral("w likwidacji")};
    a.SetRodzajPodatnika(2, true);
    a.Wiersze[52] = {QStringLiteral("DE"), QStringLiteral("123456789"), true};
    a.SetValue(219, 12.345_zl);
    ASSERT_TRUE(a.Save());

    TVatUE ue;
    ue.Load(client, 2005, 3);
    EXPECT_EQ(ue.P1, QStringLiteral("526-000-12-46"));
    EXPECT_EQ(ue.P8, a.P8);
    EXPECT_FALSE(ue.P7_1);
    EXPECT_TRUE(ue.P7_2);

    TVatUEA back;
    back.Load(main, a.PitId);
    EXPECT_TRUE(back.P7_2);
    EXPECT_EQ(back.Wiersze[52].Numer, QStringLiteral("123456789"));
    EXPECT_TRUE(back.Wiersze[52].Trojstronna);
    EXPECT_EQ(back.GetValue(219), 12_zl); // in whole zloty, as the sheet prints it
    // Looks past the record at the stored marks: the sheet has none for position 7, box 2, so the
    // P7_2 read back above came from the main declaration.
    OpenLogiczne(a.PitId);
    EXPECT_FALSE(GetLogiczne(a.PitId, 7, 2)); // the kind of taxpayer lives with the main declaration
    CloseLogiczne();
}

TEST_F(VatUEA, RowAmountsAreRoundedToWholeZlotyAndOtherNumbersWarnInTheSheetsWords) {
    TVatUEA r;
    r.SetValue(11, 9870.50_zl);
    EXPECT_EQ(r.GetValue(11), 9871_zl);
    // A negative amount is refused without a message, and the 9871 set before it stays.
    r.SetValue(11, -1_zl);
    EXPECT_EQ(r.GetValue(11), 9871_zl);
    EXPECT_TRUE(r.PrintCheck(11));
    EXPECT_FALSE(r.PrintCheck(219));
    EXPECT_TRUE(Shown().Messages().empty());
    struct Case {
        std::function<void()> Call;
        const char* Warning;
    };
    // Amounts sit at 11, 15 and so on up to 219. Position 12 is the mark of the first row, 8 the
    // name and 220 the mark of the last row, so none of them takes an amount. Row 54 is one past
    // the last sheet row.
    const Case cases[] = {
        {[&] { r.SetValue(12, 1_zl); }, "SetPole Brak pola: 12"},
        {[&] { EXPECT_EQ(r.GetValue(8), 0_zl); }, "GetPole Brak pola: 8"},
        {[&] { EXPECT_FALSE(r.PrintCheck(220)); }, "GetDruk Brak pola: 220"},
        {[&] { EXPECT_FALSE(r.RowUsed(54)); }, "Rząd poza zakresem - 54"},
    };
    for (const Case& c : cases) {
        c.Call();
        // If a call showed nothing, LastText would still be the previous warning. Neighbouring
        // cases expect different texts, so a missing warning fails the test.
        EXPECT_EQ(Shown().LastText(), QString::fromUtf8(c.Warning));
    }
}

TEST(VatUEAValidate, RowsAreReportedUnderPartBWithTheirSheetRowNumbers) {
    TVatUEB r;
    r.P1 = QStringLiteral("526-000-12-47");
    // The Austrian number lacks its leading U, which makes it invalid. Code, number and amount are
    // all given, so this is the one finding for the row.
    r.Wiersze[0] = {QStringLiteral("AT"), QStringLiteral("12345678"), false};
    r.SetValue(11, 10_zl);
    // The mark alone makes the row count as used, so its code, number and amount are each reported
    // as missing. Index 52 is printed as row 53, and the untouched rows between are not mentioned.
    r.Wiersze[52].Trojstronna = true;
    EXPECT_EQ(Verified(r),
              QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n"
                             "Pozycja 7 - rodzaj podatnika nie podany\n"
                             "Pozycja 8 - nazwa podatnika nie podana\n"
                             "Część B Wiersz 1 - nieprawidłowy NIP\n"
                             "Część B Wiersz 53 - kod kraju nie podany\n"
                             "Część B Wiersz 53 - numer identyfikacyjny VAT kontrahenta nie podany\n"
                             "Część B Wiersz 53 - kwota nie podana\n"));
}

TEST_F(VatUEA, AVatUEBDiffersOnlyInItsKindSymbolAndCaption) {
    const int client = AddCompany();
    const int main = Main(client);
    TVatUEB b;
    b.Load(main, 0);
    // Caption is called through the base class, so the VAT-UE/B wording must come from the object
    // itself and not from the type it is viewed as.
    TVatUEA& asA = b;
    EXPECT_EQ(b.Kind, Kind::VatUEB);
    EXPECT_EQ(b.Symbol(), QStringLiteral("VUEB"));
    EXPECT_EQ(asA.Caption(), QStringLiteral("VAT-UE/B (3 kw/2005) - Alfa Sp. z o.o."));
    // Without a name the caption keeps its dash and trailing space.
    b.P8.clear();
    EXPECT_EQ(asA.Caption(), QStringLiteral("VAT-UE/B (3 kw/2005) - "));
    ASSERT_TRUE(b.Save());
    EXPECT_EQ(CountAttachments(main, Kind::VatUEB), 1);
    EXPECT_EQ(CountAttachments(main, Kind::VatUEA), 0);
}

} // namespace
