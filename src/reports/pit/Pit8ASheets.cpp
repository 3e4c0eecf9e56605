#include "Pit8ASheets.h"

#include "Pit8ABand.h"
#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/pit/FPit8ACaptions.h"

// PIT-8A, edition 11: page 1 the header, the office and the payer; page 2 part C (thirteen
// rows of a base, a rate and the tax, the total, the payer's fee and the amount due), the
// declaration of the payer and the office's boxes.

using namespace sheet;
using namespace pit8aband;

namespace {

constexpr Grid G{};
const CaptionTable Captions(Pit8ACaptions);
const SheetCaptioned W{Pit8ACaptions, Pit8AHeadings};

PageDescription Page1() {
    PageDescription p = NewPage(QStringLiteral("PIT-8A"), 5);
    Writer s = PitWriter(p, BandW);
    NipRow(
        s, W, 12,
        page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), G.X(13) - 2, G.CombTop(14.5), 70, Comb)
            .Converted(Conversion::Upper));
    FormTitle(s, 18, 30, 20, QStringLiteral("PIT-8A"),
              QStringLiteral("DEKLARACJA O ZRYCZAŁTOWANYM PODATKU DOCHODOWYM"),
              QStringLiteral("od niektórych przychodów osiąganych przez osoby fizyczne"));
    s.Add(page::Label(0, 33, 38, 5, QStringLiteral("za miesiąc i rok:")).Font(8, true));
    s.Add(page::Box(40, 44, 28, 12, W(4)).Named(s.NextB()));
    s.Add(page::MonthCells(QStringLiteral("Fmies"), QStringLiteral("Mies"), G.X(57) - 2, G.CombTop(57), 12,
                           Comb));
    s.Add(page::Box(68, 44, 32, 12, W(5)).Named(s.NextB()));
    s.Add(
        page::YearCells(QStringLiteral("FRok"), QStringLiteral("Rok"), G.X(84) - 2, G.CombTop(57), 22, Comb));
    s.GreyMemo(0, 58, BandW, 27,
               QStringLiteral(
                   "Podstawa prawna: Art. 42 ust. 1a ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od "
                   "osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej "
                   "\"ustawą\".\n"
                   "Składający: Płatnicy zryczałtowanego podatku dochodowego od osób fizycznych.\n"
                   "Termin składania: Do 20 dnia miesiąca następującego po miesiącu, w którym pobrano "
                   "podatek.\n"
                   "Miejsce składania: Urząd skarbowy według siedziby lub miejsca zamieszkania płatnika."),
               8)
        .Wrapped();
    s.Heading(88, W.Heading("A."), 5, 9, 0, HeadW);
    s.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, G.Top(107), BandW, Row,
                     Captioned(Captions, 6)));
    s.Heading(108, W.Heading("B."), 5, 9, 0, HeadW);
    s.Box(0, 114, BandW, 19, W(7));
    s.Check(G, "P7_1", 58, 134, W.Words(7, 1), 70);
    s.Check(G, "P7_2", 146, 134, W.Words(7, 2), 35);
    s.Box(0, 133, BandW, 18, Captioned(Captions, 8));
    s.Add(page::DataMemo(QStringLiteral("FNazwa"), QStringLiteral("P8"), 8, 136.5, 178.1, 11.4));
    s.Heading(152, W.Heading("B.2."), 5, 9, 0, HeadW);
    s.Address(G, {9, true, {166, 174.5, 183}, {20, 59, 140, 20, 68, 162, 182, 20, 98.5, 129}, true});
    s.Note(0, 185, BandW, 4,
           QStringLiteral("Kwoty podatku wykazuje się w części C deklaracji, na stronie 2."));
    return p;
}

// A row's words are the caption of its base.
struct TaxRow {
    int Base, Rate, Tax; // Rate: the position of an entered rate, or 0
    const char* Fixed;   // the rate printed on the form when none is entered
};

constexpr TaxRow Rows[] = {
    {19, 0, 20, "10"}, {21, 0, 22, "10"}, {23, 0, 24, "20"}, {25, 0, 26, "20"}, {27, 28, 29, ""},
    {30, 31, 32, ""},  {33, 34, 35, ""},  {36, 37, 38, ""},  {39, 40, 41, ""},  {42, 0, 43, "19"},
    {44, 0, 45, "19"}, {46, 0, 47, "19"}, {48, 49, 50, ""},
};

// The columns of part C, from the form's ends of the base, rate and tax columns; the rate's
// box reaches 5 mm into the tax column, so that a rate of two decimals fits it in the print
// font.
constexpr double RowTextW = 95;
const double BaseRight = G.Right(144), RateRight = G.Right(155) + 5, TaxRight = G.Right(198);

PageDescription Page2() {
    PageDescription p = NewPage(QStringLiteral("PIT-8A"), 10);
    Writer s = PitWriter(p, BandW);
    s.Title(0, 3, 60, 5, QStringLiteral("PIT-8A"), 11);
    s.Heading(23, W.Heading("C."), 5, 9, 0, HeadW);
    const double headTop = 29, headH = G.Top(48) - headTop;
    s.ColumnHead(0, headTop, RowTextW, headH, QStringLiteral("Źródła przychodów"));
    s.ColumnHead(RowTextW, headTop, BaseRight - RowTextW, headH, QStringLiteral("Podstawa obliczenia"));
    s.ColumnHead(BaseRight, headTop, RateRight - BaseRight, headH, QStringLiteral("Stawka %"));
    s.ColumnHead(RateRight, headTop, TaxRight - RateRight, headH, QStringLiteral("Zryczałtowany podatek"));
    for (int i = 0; const TaxRow& row : Rows) {
        const double top = G.Top(48 + 8.5 * i++);
        // The text's lines end a millimetre before the base column's frame, the grey filled up to it.
        s.Grey(0, top, RowTextW - 1, Row, W.Words(row.Base));
        s.Add(page::Label(RowTextW - 1, top, 1, Row, QString()).Shade());
        s.Add(page::Amount(row.Base, RowTextW, top, BaseRight - RowTextW, Row, Numbered(row.Base)));
        if (row.Rate != 0)
            s.Add(page::Amount(row.Rate, BaseRight, top, RateRight - BaseRight, Row, Numbered(row.Rate))
                      .Decimals());
        else
            s.Add(page::Cell(BaseRight, top, RateRight - BaseRight, Row, Utf8(row.Fixed)).Font(10, true));
        s.Add(page::Amount(row.Tax, RateRight, top, TaxRight - RateRight, Row, Numbered(row.Tax)).Decimals());
    }
    const struct {
        int Pole;
        double Y;
    } totals[] = {{51, 158.5}, {52, 167}, {53, 175.5}};
    for (const auto& t : totals) {
        s.Grey(0, G.Top(t.Y), RateRight, Row, W.Words(t.Pole));
        s.Add(page::Amount(t.Pole, RateRight, G.Top(t.Y), TaxRight - RateRight, Row, Numbered(t.Pole))
                  .Decimals());
    }
    s.Heading(178, W.Heading("D."), 5, 9, 0, HeadW);
    s.Note(0, 183.5, BandW, 8,
           QStringLiteral(
               "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
               "podanie danych niezgodnych z rzeczywistością. Podpisuje płatnik lub osoba "
               "wyznaczona do obliczenia i pobrania podatku."));
    Signer(s, Captions, 54, G.Top(207), W(56));
    OfficePart(s, W, 218, "E.", 57, true);
    return p;
}

} // namespace

const PageDescription& Pit8A_1_11Page() {
    return DescribedOnce<Page1>();
}

const PageDescription& Pit8A_2_11Page() {
    return DescribedOnce<Page2>();
}
