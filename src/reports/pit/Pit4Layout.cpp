#include "Pit4Layout.h"

#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/pit/FPit4_17Captions.h"

// Every place is in millimetres on the band, which lies 10 mm right of the sheet's corner
// and 4 mm (page 1) or 5 mm (page 2) below it. The rows follow the paper form: each data box
// reaches down to Below under the line where the form's entry begins, so that its value,
// written along the box's bottom, begins level with the form's entry. The editions' entry
// lines lie at most a millimetre apart, and their columns at most four, so one grid of boxes
// holds all three; only the squares of position 7 stand where each edition has them. Every
// caption comes from the edition's form sheet.

namespace {

using namespace sheet;

constexpr double BandW = 190;
constexpr double Head = 5; // a grey section head

struct Spot {
    double X, Y;
};

// What an edition draws differently.
struct Design {
    const char* Version;
    CaptionTable Captions;
    Spot Kind[2];       // where the crosses of position 7 begin
    bool WholeAdvances; // the advances, their total and 44, 45, 49, 50, 52 in whole zloty
    bool PeriodLabel;   // the label under the period of the older forms
    const char* Notes;  // the explanations under part F of page 2, with the instruction; none when null
    double Footer2Top;  // the footer of page 2
};

constexpr const char* Notes2005 =
    "1) Deklarację składa płatnik podatku dochodowego od osób fizycznych, który pobrał zaliczki na podatek "
    "w danym miesiącu.\n"
    "2) W kolumnie \"Suma wypłat\" nie wykazuje się przychodów zwolnionych na podstawie art. 21, 52, 52a i "
    "52c ustawy.\n"
    "3) Kwoty wykazuje się w złotych i groszach.";
constexpr const char* Notes2006 =
    "1) Deklarację składa płatnik podatku dochodowego od osób fizycznych, który pobrał zaliczki na podatek "
    "w danym miesiącu.\n"
    "2) W kolumnie \"Suma wypłat\" nie wykazuje się przychodów zwolnionych od podatku.\n"
    "3) Kwoty z poz. 21 do 45, 49, 50 i 52 zaokrągla się do pełnych złotych.";

constexpr Design Edition15{"15", Pit4_15Captions, {{46, 106}, {135, 106}}, false, true, nullptr, 273.6};
constexpr Design Edition16{"16", Pit4_16Captions, {{38, 107}, {127, 107}}, false, true, Notes2005, 270.9};
constexpr Design Edition17{"17", Pit4_17Captions, {{38, 107}, {127, 107}}, true, false, Notes2006, 270.9};

PageDescription NewPage(const Design& d, int pageNo) {
    return sheet::NewPage(QStringLiteral("PIT-4"), {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10}, BandW,
                          pageNo == 1 ? 287 : 291.6, false,
                          FooterDescription{TFormularz::fmPit4, pageNo, Utf8(d.Version),
                                            pageNo == 1 ? ReportSize{151.9, 273.8, 38.1, 6.1}
                                                        : ReportSize{0.3, d.Footer2Top, 38.1, 6.1}});
}

// The grey head of part `part` across the band in one line, as the sheet words it, with
// `more` after it.
void Heading(Writer& s, double y, const char* part, double h = Head, int size = 9, const char* more = "") {
    s.Heading(y, QString::fromStdString(HeadingTable(Pit4Headings).Printed(part)) + Utf8(more), h, size)
        .Wrapped(false);
}

// Position pole's caption (or its box's) after its number, as the edition's sheet words it.
QString Captioned(const Design& d, int pole, int box = 0) {
    return Numbered(pole, Utf8(d.Captions(pole, box)));
}
// An amount box, whole zloty or with grosze.
void AmountBox(Writer& s, int pole, double x, double y, double w, double h, bool whole) {
    s.Amount(pole, x, y, w, h, Numbered(pole), whole);
}

// The rows of part C: the line of the first entry, and the rows 8.22 mm apart.
constexpr double FirstRow = 190;
constexpr double RowPitch = 8.22;
constexpr double CountX = 78, PaymentsX = 110, AdvancesX = 150;

PageDescription Page1(const Design& d) {
    PageDescription p = NewPage(d, 1);
    Writer s{p};
    // The NIP's thirteen cells a little above the form's entry line (12.5 mm). The head's
    // frames begin 1 mm down the band, 5 mm from the sheet's top edge, where many printers
    // print nothing; the band keeps the form's points.
    s.Box(0, 1, 95, 15, Captioned(d, 1));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 0.5, 10.5, 69, 4.5));
    s.GreyBox(95, 1, 50, 15, Captioned(d, 2));
    s.GreyBox(145, 1, 45, 15, Captioned(d, 3));

    s.Add(page::Label(0, 17, 28, 9, QStringLiteral("PIT-4")).Font(18, true));
    s.Add(page::Label(30, 17, 160, 5, Utf8("DEKLARACJA O POBRANYCH ZALICZKACH NA PODATEK DOCHODOWY"))
              .Font(10, true));
    s.Add(page::Label(30, 22, 160, 4, Utf8("od dochodów (przychodów) wypłaconych w miesiącu")).Font(8));
    // The month's and the year's cells a little above the form's entry line (39 mm).
    s.Box(55, 28, 22, 15, Captioned(d, 4));
    s.Add(page::MonthCells(QStringLiteral("FMies"), QStringLiteral("Mies"), 59.5, 37, 11, 5));
    s.Box(80, 28, 32, 15, Captioned(d, 5));
    s.Add(page::YearCells(QStringLiteral("FRok"), QStringLiteral("Rok"), 87, 37, 22, 5));
    if (d.PeriodLabel)
        s.Add(page::Label(115, 30, 75, 4, Utf8("Deklaracja za miesiąc i rok")).Named(s.NextL()).Font(7));
    s.Add(page::MemoBox(0, 44, BandW, 21,
                        Utf8("Podstawa prawna: Art. 38 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku "
                             "dochodowym od osób fizycznych.\n"
                             "Składający: Płatnicy podatku dochodowego od osób fizycznych.\n"
                             "Termin składania: Do dnia 20 miesiąca następującego po miesiącu, w którym "
                             "pobrano zaliczki.\n"
                             "Miejsce składania: Urząd skarbowy według siedziby albo miejsca zamieszkania "
                             "płatnika."))
              .Named(s.NextB())
              .Font(7)
              .Shade());

    // Part A: the office, its entry on the line 81.
    Heading(s, 65, "A.");
    s.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, 70, BandW, 81 + Below - 70,
                     Captioned(d, 6)));

    // Part B: the kind of payer, the name (its lines from 116) and the address.
    Heading(s, 85.5, "B.");
    s.Add(page::Label(0, 90.5, 95, 4, Utf8("* - dotyczy płatnika niebędącego osobą fizyczną"))
              .Named(s.NextL())
              .Font(7)
              .Shade());
    s.Add(page::Label(95, 90.5, 95, 4, Utf8("** - dotyczy płatnika będącego osobą fizyczną"))
              .Named(s.NextL())
              .Font(7)
              .Shade());
    s.GreyBox(0, 94.5, BandW, 16, Captioned(d, 7));
    const char* kinds[] = {d.Captions(7, 1), d.Captions(7, 2)};
    const char* members[] = {"P7_1", "P7_2"};
    for (int i = 0; i < 2; ++i) {
        const Spot at = d.Kind[i];
        s.Add(page::Check(Utf8(members[i]), at.X - 0.5, at.Y - 0.5));
        s.Add(page::Label(at.X + Square + 1, at.Y - 0.7, 50, 4, Utf8(kinds[i])).Font(8));
    }
    s.Box(0, 110.5, BandW, 20, Captioned(d, 8));
    s.Add(page::DataMemo(QStringLiteral("FNazwa"), QStringLiteral("P8"), 8, 115.5, 173.8, 11.6));

    Heading(s, 130.5, "B.2.", 4.5, 8);
    s.Y = 135;
    SheetCaptioned(d.Captions).AddressRows(s, 9, {140, 148.5, 157}, {45, 125, 55, 148, 168, 85, 115});
    // The postal code is written as stored.
    s.Page.Find(QStringLiteral("FKodPoczt"))->Converted(Conversion::AsStored);

    // Part C: the eight sources, each row with its count, payments and advances.
    Heading(s, 161.5, "C.");
    const double heads = 166.5, headsH = 9;
    s.ColumnHead(0, heads, CountX, headsH, Utf8("Źródła dochodów"));
    s.ColumnHead(CountX, heads, PaymentsX - CountX, headsH, Utf8("Liczba podatników"));
    s.ColumnHead(PaymentsX, heads, AdvancesX - PaymentsX, headsH, Utf8("Suma wypłat"));
    s.ColumnHead(AdvancesX, heads, BandW - AdvancesX, headsH, Utf8("Należne zaliczki"));
    double top = heads + headsH;
    for (int row = 1; row <= 8; ++row) {
        const double bottom = FirstRow + (row - 1) * RowPitch + Below, h = bottom - top;
        const int count = 16 + 3 * row;
        s.Grey(0, top, CountX - 0.8, h, Utf8(d.Captions(count)), 7);
        AmountBox(s, count, CountX, top, PaymentsX - CountX, h, true);
        AmountBox(s, count + 1, PaymentsX, top, AdvancesX - PaymentsX, h, false);
        AmountBox(s, count + 2, AdvancesX, top, BandW - AdvancesX, h, d.WholeAdvances);
        top = bottom;
    }
    const double total = FirstRow + 8 * RowPitch + Below;
    s.Add(page::Label(0, top, AdvancesX, total - top, Utf8(d.Captions(43)))
              .Named(s.NextL())
              .Font(8, true)
              .Shade()
              .Wrapped());
    AmountBox(s, 43, AdvancesX, top, BandW - AdvancesX, total - top, d.WholeAdvances);
    return p;
}

// The rows of page 2 from 44 to 53, their entries from the line 20, 8.5 mm apart.
struct Settlement {
    int Pole;
    bool Whole; // in whole zloty where the edition takes the advances so
};

constexpr Settlement Settlements[] = {
    {44, true}, {45, true}, {46, false}, {47, false}, {48, false},
    {49, true}, {50, true}, {51, false}, {52, true},  {53, false},
};

constexpr double SettlementX = 140;

PageDescription Page2(const Design& d) {
    PageDescription p = NewPage(d, 2);
    Writer s{p};
    Heading(s, 4, "C.", Head, 9, " (cd.)");
    double top = 9;
    double entry = 20;
    for (const Settlement& r : Settlements) {
        const double h = entry + Below - top;
        s.AmountRow(top, h, Utf8(d.Captions(r.Pole)), r.Pole, SettlementX, r.Whole && d.WholeAdvances);
        top = entry + Below;
        entry += 8.5;
    }

    // Part D: the explanation, its lines from the line 116.
    Heading(s, 101, "D.");
    s.Add(page::Label(1, 106.5, 188, 4, Captioned(d, 54)).Named(s.NextL()).Font(8).Shade());
    s.Add(page::DataMemo(QStringLiteral("F54"), QStringLiteral("P54"), 2, 115, 186, 33));
    s.Add(page::Frame(0, 106, BandW, 43));

    // Part E: the statement and the person signing, on the line 163.5.
    Heading(s, 149, "E.");
    s.Grey(0, 154, BandW, 3.5,
           Utf8("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności "
                "za podanie danych niezgodnych z rzeczywistością."),
           7);
    // The statement takes one line; the names' boxes reach up to it, so that a caption with
    // a descender clears the name written along the bottom.
    s.Add(page::Text(QStringLiteral("F55"), QStringLiteral("P55"), 0, 157.5, 60, 10.5, Captioned(d, 55)));
    s.Add(page::Text(QStringLiteral("F56"), QStringLiteral("P56"), 60, 157.5, 60, 10.5, Captioned(d, 56)));
    s.Box(120, 157.5, 70, 10.5, Captioned(d, 57));

    // Part F: the office's boxes.
    Heading(s, 168, "F.");
    s.GreyBox(0, 173, BandW, 25, Captioned(d, 58));
    s.GreyBox(0, 198, 95, 12, Captioned(d, 59));
    s.GreyBox(95, 198, 95, 12, Captioned(d, 60));
    if (d.Notes) {
        s.Add(page::Label(0, 212, 40, 4, Utf8("Objaśnienia:")).Named(s.NextL()).Font(8, true));
        s.Add(page::Memo(0, 216, BandW, 30, Utf8(d.Notes)).Named(s.NextM()).Font(7));
        s.Add(page::Label(40, 248, 150, 4, Utf8("*) Pouczenie")).Named(s.NextL()).Font(8, true));
        s.Add(
            page::Memo(40, 252, 150, 16,
                       Utf8("W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 53 lub wpłacenia "
                            "jej w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia "
                            "tytułu wykonawczego, zgodnie z przepisami ustawy o postępowaniu egzekucyjnym w "
                            "administracji."))
                .Named(s.NextM())
                .Font(7));
    }
    return p;
}

} // namespace

const PageDescription& Pit4_15Page1() {
    return DescribedOnce<[] { return Page1(Edition15); }>();
}
const PageDescription& Pit4_15Page2() {
    return DescribedOnce<[] { return Page2(Edition15); }>();
}
const PageDescription& Pit4_16Page1() {
    return DescribedOnce<[] { return Page1(Edition16); }>();
}
const PageDescription& Pit4_16Page2() {
    return DescribedOnce<[] { return Page2(Edition16); }>();
}
const PageDescription& Pit4_17Page1() {
    return DescribedOnce<[] { return Page1(Edition17); }>();
}
const PageDescription& Pit4_17Page2() {
    return DescribedOnce<[] { return Page2(Edition17); }>();
}
