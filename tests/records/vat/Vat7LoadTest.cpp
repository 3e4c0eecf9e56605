// Loading and saving every VAT-7 edition through the database: the prefill of a new
// declaration from the registers and the client's earlier declarations, the carry-over of
// the surplus, the telephone and the kind of taxpayer from the month before across edition 8
// and the 2006 design, and a stored declaration read back and recomputed.

#include "Vat7Testing.h"

using namespace currency_literals;

namespace {

// Each edition of the 2006 design, and edition 8.
template <class R> class Vat7Load : public RecordTest {};
TYPED_TEST_SUITE(Vat7Load, Vat7Editions);
// Edition 8 has a plain fixture because its position numbers differ from the 2006 design: the
// typed tests read texts such as P69 and P70, while edition 8 keeps its telephone and date in P64
// and P65.
class Vat7Edition8Load : public RecordTest {};

// Where each design keeps the telephone and the surplus carried in, and its input-tax total.
template <class R> QString& Telefon(Vat7Form<R>& r) {
    return r.P69;
}
// These overloads let SaveMonth and ExpectCarried be written once for both designs: the template
// takes any record built on Vat7Form, the plain function takes TVat7. Telefon returns a reference
// because SaveMonth also assigns through it.
QString& Telefon(TVat7& r) {
    return r.P64;
}
template <class R> Currency CarriedIn(const Vat7Form<R>& r) {
    return r.GetValue(42);
}
Currency CarriedIn(const TVat7& r) {
    return r.GetValue(39);
}
template <class R> Currency InputTax(const Vat7Form<R>& r) {
    return r.GetValue(50);
}
// In the carry-over cases no purchases are entered in the new month, so this total must equal the
// surplus carried in. That shows Load recomputes the totals after the prefill.
Currency InputTax(const TVat7& r) {
    return r.GetValue(47);
}

// Opens and closes the table by itself, so call it outside another OpenPity/ClosePity pair. The
// text is taken out before the table closes.
QString PityText(int pitId, const char16_t* column) {
    OpenPity(pitId);
    QString text = DM->Pity.FieldByName(column).AsString();
    ClosePity();
    return text;
}

TYPED_TEST(Vat7Load, ANewDeclarationOfAPersonWithoutEarlierVat7) {
    const int person = this->AddTaxpayer();
    TypeParam r;
    r.Load(person, 2006, 3);
    EXPECT_TRUE(Warnings().Messages().empty());
    // PitId stays 0 until the first Save, which is how a prefilled declaration is told from a
    // stored one.
    EXPECT_EQ(r.PitId, 0);
    EXPECT_FALSE(r.Firma);
    EXPECT_EQ(r.Rok, 2006);
    EXPECT_EQ(r.Mies, 3);
    EXPECT_EQ(r.P1, QStringLiteral("526-000-12-46"));
    EXPECT_EQ(r.P9, QStringLiteral("Kowalski Jan 17-05-1970"));
    EXPECT_EQ(r.P17, QStringLiteral("Kraków"));
    EXPECT_TRUE(r.P7_1 && r.P8_2);
    EXPECT_FALSE(r.P7_2 || r.P8_1);
    EXPECT_TRUE(r.P6.isEmpty() && r.P66.isEmpty() && r.P67.isEmpty() && r.P69.isEmpty());
    EXPECT_EQ(r.P70, QDate::currentDate());
    // With no February declaration even the surplus carried in, position 42, starts at zero.
    for (unsigned n = 20; n <= 59; ++n)
        EXPECT_EQ(r.GetValue(n), 0_zl) << n;
    for (unsigned n : {40u, 41u, 50u, 53u, 55u, 59u})
        EXPECT_TRUE(r.PrintCheck(n)) << n;
    EXPECT_FALSE(r.PrintCheck(20));
    EXPECT_EQ(
        r.Caption(),
        QStringLiteral("VAT-7 (%1) - Kowalski Jan 17-05-1970").arg(QString::fromLatin1(TypeParam::Wersja)));
}

TEST_F(Vat7Edition8Load, ANewDeclarationOfACompany) {
    // The padded name tells two uses apart: P9 keeps the register text with its spaces, while the
    // caption shows it trimmed.
    const int company = AddCompany(QStringLiteral(" ABC "));
    TVat7 r;
    r.Load(company, 2005, 3);
    EXPECT_TRUE(r.Firma);
    EXPECT_EQ(r.P1, QStringLiteral("123-456-32-18"));
    EXPECT_EQ(r.P9, QStringLiteral(" ABC "));
    EXPECT_TRUE(r.Nazwisko.isEmpty());
    EXPECT_TRUE(r.P7_1);
    EXPECT_FALSE(r.P8_1 || r.P8_2); // a company's kind is not assumed
    EXPECT_EQ(r.P65, QDate::currentDate());
    EXPECT_EQ(r.Caption(), QStringLiteral("VAT-7 (3/2005) - ABC"));
}

TYPED_TEST(Vat7Load, AClientInNeitherRegisterIsWarnedOnceAndTheRestIsPrefilled) {
    TypeParam r;
    // A leftover value in the record must be gone after Load, even when no register row is there
    // to overwrite it.
    r.P1 = QStringLiteral("left from an earlier load");
    r.Load(4242, 2006, 3);
    ASSERT_EQ(Warnings().Messages().size(), 1u);
    EXPECT_EQ(Warnings().LastText(), QStringLiteral("Brak podatnika o identyfikatorze 4242."));
    // For an unknown client the record ends up marked as a company. The purpose box and the date
    // are still filled, so the warning does not stop the load.
    EXPECT_TRUE(r.Firma);
    EXPECT_EQ(r.PitId, 0);
    EXPECT_TRUE(r.P1.isEmpty() && r.P9.isEmpty() && r.P6.isEmpty());
    EXPECT_TRUE(r.P7_1);
    EXPECT_EQ(r.P70, QDate::currentDate());
}

// A month saved by edition R the way the entry screen does it.
struct Month {
    int rok, mies;
    Entries entered;
    bool osobaPrawna; // box 1 of position 8, else box 2
    const char* telefon;
};

// Load comes first because it prefills the record, and whatever is set before it could be
// replaced. The id is read after Save, since a new record has 0 until then.
template <class R> int SaveMonth(int client, const Month& m, const QString& urzad = QString()) {
    R r;
    r.Load(client, m.rok, m.mies);
    // Set after Load, which gives a person box 2 by default; a case with osobaPrawna true has to
    // replace that choice.
    r.SetRodzajPodatnika(m.osobaPrawna ? 1 : 2, true);
    Enter(r, m.entered);
    // Assigned even when the text is empty, so a telephone prefilled from an earlier month does
    // not survive. The office below is different: an empty argument keeps what Load put there.
    Telefon(r) = QString::fromUtf8(m.telefon);
    if (!urzad.isEmpty())
        r.P6 = urzad;
    EXPECT_TRUE(r.Save());
    return r.PitId;
}

// Of the 2006 design (the edition under test) or edition 8.
enum class Design { Of2006, Edition8 };

struct CarryCase {
    const char* what;
    bool firma;
    Design prevDesign;
    Month prev;
    // Null leaves the edition as the saving class wrote it.
    const char* storedEdition; // the edition the previous month is kept under, when rewritten
    Design design;
    int rok, mies;
    Currency carried;
    const char* telefon;
};

// The month loaded here must have no declaration of its own, otherwise Load would read that one
// back instead of prefilling, and PitId would not be 0.
template <class R> void ExpectCarried(int client, const CarryCase& c) {
    R r;
    r.Load(client, c.rok, c.mies);
    EXPECT_EQ(r.PitId, 0) << c.what;
    EXPECT_EQ(CarriedIn(r), c.carried) << c.what;
    EXPECT_EQ(InputTax(r), c.carried) << c.what;
    EXPECT_EQ(Telefon(r), QString::fromUtf8(c.telefon)) << c.what;
    // The kind of taxpayer is the previous month's, replacing what a new one would get.
    EXPECT_EQ(r.P8_1, c.prev.osobaPrawna) << c.what;
    EXPECT_EQ(r.P8_2, !c.prev.osobaPrawna) << c.what;
}

TYPED_TEST(Vat7Load, TheSurplusTelephoneAndKindOfTaxpayerComeFromThePreviousMonth) {
    // Each case leaves a surplus by entering input tax without sales. In the first, 1,500 in
    // position 43 less the 300 claimed in 56 leaves 1,200, which January 2007 takes from December
    // 2006, so the step back also crosses the year. In the second, edition 8 gives 500 - 200 =
    // 300. The last two save a surplus and a telephone too, yet expect 0 and an empty text, while
    // the kind of taxpayer still carries over.
    const CarryCase cases[] = {
        {"the 2006 design into January: its position 59, not 55",
         true,
         Design::Of2006,
         {2006, 12, {{43, 1500_zl}, {56, 300_zl}}, true, "22 111 22 33"},
         nullptr,
         Design::Of2006,
         2007,
         1,
         1200_zl,
         "22 111 22 33"},
        {"edition 8 into the 2006 design: its position 55 and text 64",
         false,
         Design::Edition8,
         {2005, 12, {{40, 500_zl}, {53, 200_zl}}, true, "12 345 67 89"},
         nullptr,
         Design::Of2006,
         2006,
         1,
         300_zl,
         "12 345 67 89"},
        {"edition 8 into edition 8",
         true,
         Design::Edition8,
         {2005, 1, {{40, 500_zl}, {53, 100_zl}}, false, "600 100 200"},
         nullptr,
         Design::Edition8,
         2005,
         2,
         400_zl,
         "600 100 200"},
        {"the 2006 design into edition 8: position 55 and text 64, which that design does not keep",
         false,
         Design::Of2006,
         {2005, 3, {{43, 1500_zl}}, true, "22 111 22 33"},
         nullptr,
         Design::Edition8,
         2005,
         4,
         0_zl,
         ""},
        {"an edition neither 8 nor of the 2006 design gives its kind of taxpayer only",
         true,
         Design::Edition8,
         {2005, 11, {{40, 300_zl}}, false, "600 100 200"},
         "7",
         Design::Of2006,
         2005,
         12,
         0_zl,
         ""},
    };
    for (const CarryCase& c : cases) {
        // A new client per case keeps the months saved by one case from being found as the
        // previous month of another.
        const int client = c.firma ? this->AddCompany() : this->AddTaxpayer();
        const int prev = c.prevDesign == Design::Of2006 ? SaveMonth<TypeParam>(client, c.prev)
                                                        : SaveMonth<TVat7>(client, c.prev);
        // The row is saved as edition 8 and only its WERSJA is changed, so the amounts and texts
        // are all there and the edition alone decides that they are not taken. This has to happen
        // before ExpectCarried loads the next month.
        if (c.storedEdition) {
            OpenPity(prev);
            DM->Pity.Edit();
            DM->Pity.FieldByName(u"WERSJA").SetAsString(QString::fromUtf8(c.storedEdition));
            DM->Pity.Post();
            ClosePity();
        }
        if (c.design == Design::Of2006)
            ExpectCarried<TypeParam>(client, c);
        else
            ExpectCarried<TVat7>(client, c);
    }
}

TYPED_TEST(Vat7Load, OfficeAndSignerComeFromTheLatestVat7AndNothingFromOtherMonths) {
    for (const bool firma : {true, false}) {
        const int client = firma ? this->AddCompany() : this->AddTaxpayer();
        // January gives an older office, so May showing "US Gdańsk" would mean the lookup did not
        // pick the latest declaration.
        SaveMonth<TypeParam>(client, {2006, 1, {}, true, ""}, QStringLiteral("US Gdańsk"));
        {
            TypeParam march;
            march.Load(client, 2006, 3);
            march.P6 = QStringLiteral("US Sopot");
            march.P66 = QStringLiteral("Anna");
            march.P67 = QStringLiteral("Nowak");
            march.P69 = QStringLiteral("58 000 00 00");
            march.SetRodzajPodatnika(1, true);
            // March gets a surplus, a telephone and box 1 so that their absence in May means
            // something: these three come only from the month directly before, while the office
            // and signer come from the latest declaration however old.
            march.SetValue(43, 700_zl);
            ASSERT_TRUE(march.Save());
        }
        TypeParam may; // April has no declaration
        may.Load(client, 2006, 5);
        EXPECT_EQ(may.P6, QStringLiteral("US Sopot"));
        EXPECT_EQ(may.P66, QStringLiteral("Anna"));
        EXPECT_EQ(may.P67, QStringLiteral("Nowak"));
        EXPECT_TRUE(may.P69.isEmpty());
        EXPECT_EQ(may.GetValue(42), 0_zl);
        EXPECT_FALSE(may.P8_1);
        EXPECT_EQ(may.P8_2, !firma); // a person is "osoba fizyczna", a company nothing
    }
}

TYPED_TEST(Vat7Load, AStoredDeclarationIsReadBackAndRecomputed) {
    const int person = this->AddTaxpayer();
    TypeParam w;
    w.Load(person, 2006, 5);
    // Output tax 1,100 less input tax 200 leaves 900, and the 1,000 in position 51 takes position
    // 53 to -100, the amount DOZAPLATY is expected to hold.
    Enter(w, {{24, 5000_zl}, {25, 1100_zl}, {43, 200_zl}, {51, 1000_zl}});
    w.P60 = w.P62 = true;
    w.SetWniosekZwrot(2, true);
    w.SetWniosekPrzyspieszenie(2, true);
    w.P66 = QStringLiteral("Jan");
    w.P67 = QStringLiteral("Kowalski");
    w.P69 = QStringLiteral("600 000 000");
    w.P70 = QDate(2006, 6, 20);
    ASSERT_TRUE(w.Save());
    const int id = w.PitId;
    ASSERT_GT(id, 0);
    EXPECT_EQ(PityText(id, u"WERSJA"), QString::fromLatin1(TypeParam::Wersja));
    EXPECT_EQ(PityText(id, u"SYMBOL"), QStringLiteral("V7"));
    EXPECT_EQ(PityText(id, u"FIRMA"), QStringLiteral("N"));
    EXPECT_EQ(PityText(id, u"NAZWISKO"), QStringLiteral("Kowalski"));
    OpenPity(id);
    EXPECT_EQ(DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency(), -100_zl); // 53, not floored
    ClosePity();

    TypeParam r;
    // No id is passed: Load finds the stored row by client, year and month.
    r.Load(person, 2006, 5);
    EXPECT_EQ(r.PitId, id);
    // The range covers computed positions as well as entered ones, so a total that Load failed to
    // recompute would show up here.
    for (unsigned n = 20; n <= 59; ++n)
        EXPECT_EQ(r.GetValue(n), w.GetValue(n)) << n;
    // The limit is again 1,100 - 200 = 900. The 1,000 entered above it was kept, so the hint
    // informs and does not cut the amount.
    EXPECT_EQ(r.Status51.Hint, QStringLiteral("Wykazana kwota nie może\rprzekroczyć 900,00 zł"));
    EXPECT_TRUE(r.P60 && r.P62 && r.P64_2 && r.P65_2 && r.P7_1 && r.P8_2);
    EXPECT_FALSE(r.P61 || r.P63 || r.P64_1 || r.P65_1);
    EXPECT_EQ(r.P9, QStringLiteral("Kowalski Jan 17-05-1970"));
    EXPECT_EQ(r.P69, QStringLiteral("600 000 000"));
    EXPECT_EQ(r.P70, QDate(2006, 6, 20));

    // A second save edits the same row; the period stays as first written.
    r.SetMonth(6);
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(r.PitId, id);
    // The row is still found under May and not under June, and the latest id is unchanged, so the
    // second Save neither moved the row nor added another.
    EXPECT_EQ(FindPitId(Kind::Vat7, person, 2006, 5), id);
    EXPECT_EQ(FindPitId(Kind::Vat7, person, 2006, 6), 0);
    EXPECT_EQ(LastPitId(Kind::Vat7, person), id);
}

TEST_F(Vat7Edition8Load, StoresItsAmountDueAndEditionAndRecomputesOnLoad) {
    const int company = AddCompany();
    TVat7 w;
    w.Load(company, 2005, 6);
    // Tax of 220 on sales less 20 of input tax gives 200 due. The reloaded record must show the
    // same 220 in position 38 and 200 in position 50.
    Enter(w, {{22, 1000_zl}, {23, 220_zl}, {40, 20_zl}});
    w.SetCzynnosci(3, true);
    w.P64 = QStringLiteral("600 100 200");
    ASSERT_TRUE(w.Save());
    EXPECT_EQ(PityText(w.PitId, u"WERSJA"), QStringLiteral("8"));
    EXPECT_EQ(PityText(w.PitId, u"FIRMA"), QStringLiteral("T"));
    OpenPity(w.PitId);
    EXPECT_EQ(DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency(), 200_zl);
    ClosePity();

    TVat7 r;
    r.Load(company, 2005, 6);
    EXPECT_EQ(r.PitId, w.PitId);
    EXPECT_EQ(r.GetValue(38), 220_zl);
    EXPECT_EQ(r.GetValue(50), 200_zl);
    EXPECT_TRUE(r.P56_3);
    EXPECT_FALSE(r.P56_1 || r.P56_2 || r.P56_4 || r.P56_5);
    EXPECT_EQ(r.P64, QStringLiteral("600 100 200"));
}

} // namespace
