#include "Pit8ABand.h"
#include "Pit8ASheets.h"
#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/pit/FPit13Captions.h"

// PIT-13, edition 10: page 1 the header, the taxpayer and the income from shares and
// securities with the advance; page 2 the limitation of the advance by decisions of the
// tax authority, the amount to pay, the date of filling and the office's boxes.

using namespace sheet;
using namespace pit8aband;

namespace {

constexpr Grid G{Pit13CornerX, Pit13CornerY};
const SheetCaptioned W{Pit13Captions, Pit13Headings};

FooterDescription Footer(int pageNo, double left, double top) {
    return {TFormularz::fmPit13, pageNo, QStringLiteral("10"), {left, top, 38.1, 6.09}};
}

PageDescription Page1() {
    PageDescription p = NewPage(QStringLiteral("PIT-13"), 5);
    p.Footer = Footer(1, 151.6, 277.0);
    Writer s = PitWriter(p, BandW);
    NipRow(
        s, W, 13,
        page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), G.X(5) - 2, G.CombTop(3.5), 60, Comb));
    FormTitle(
        s, 19, 26, 20, QStringLiteral("PIT-13"),
        QStringLiteral("DEKLARACJA NA ZALICZKĘ MIESIĘCZNĄ NA PODATEK DOCHODOWY"),
        QStringLiteral("od dochodów z odpłatnego zbycia udziałów (akcji) i innych papierów wartościowych"));
    s.Add(page::Box(28, 36, 33, 12, W(4)).Named(s.NextB()));
    s.Add(page::MonthCells(QStringLiteral("FMies"), QStringLiteral("Mies"), G.X(35) - 2, G.CombTop(36), 12,
                           Comb));
    s.Add(page::Box(61, 36, 33, 12, W(5)).Named(s.NextB()));
    s.Add(
        page::YearCells(QStringLiteral("FRok"), QStringLiteral("Rok"), G.X(68) - 2, G.CombTop(36), 22, Comb));
    s.GreyMemo(0, 50, BandW, 26,
               QStringLiteral(
                   "Podstawa prawna: Art. 44 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym "
                   "od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.).\n"
                   "Składający: Podatnicy uzyskujący dochody z odpłatnego zbycia udziałów, akcji i innych "
                   "papierów wartościowych.\n"
                   "Termin składania: Do 20 dnia każdego miesiąca za miesiąc poprzedni.\n"
                   "Miejsce składania: Urząd skarbowy według miejsca zamieszkania podatnika."),
               8)
        .Wrapped();
    s.Heading(78, W.Heading("A."), 5, 9, 0, HeadW);
    s.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, G.Top(80), BandW, Row, W(6)));
    s.Heading(94, W.Heading("B."), 5, 9, 0, HeadW);
    s.Heading(99.5, W.Heading("B.1."), 5, 9, 0, HeadW);
    // The rows of 7 and of 8 and 9 begin 1 mm higher, so that 9's caption stands above its cells.
    const double row8 = G.Top(114) - 1, row8H = G.Top(114) + Row - row8;
    s.Add(
        page::Text(QStringLiteral("FNazwisko"), QStringLiteral("Nazwisko"), 0, row8 - Row, BandW, Row, W(7)));
    s.Add(page::Text(QStringLiteral("FImie"), QStringLiteral("Imie"), 0, row8, 128, row8H, W(8)));
    s.Box(128, row8, BandW - 128, row8H, W(9));
    s.Add(page::DateCells(QStringLiteral("FDataUr"), QStringLiteral("DataUr"), G.X(144) - 2, G.CombTop(114),
                          45, Comb));
    s.Heading(G.Top(131) - 5.5, W.Heading("B.2."), 5, 9, 0, HeadW);
    s.Address(G, {10, true, {131, 139.5, 148}, {10, 49, 130, 10, 58, 152, 172, 10, 88.5, 119}, true});

    // Part C: four rows of revenue, costs and income, the first on two lines, and the sums.
    const double textW = 62, r1 = G.Right(107), r2 = G.Right(147.5), r3 = G.Right(188);
    const double lefts[] = {textW, r1, r2}, rights[] = {r1, r2, r3};
    s.Heading(163, W.Heading("C."), 5, 9, 0, HeadW);
    const double headTop = 168.5;
    s.ColumnHead(0, headTop, textW, G.Top(181) - headTop, QStringLiteral("Źródła przychodów"));
    const char* heads[] = {"Przychód", "Koszty uzyskania", "Dochód"};
    for (std::size_t c = 0; c < 3; ++c)
        s.ColumnHead(lefts[c], headTop, rights[c] - lefts[c], G.Top(181) - headTop, Utf8(heads[c]));
    const struct {
        int First;
        double Y, Height;
    } rows[] = {{20, 181, 2 * Row}, {23, 198, Row}, {26, 206.5, Row}, {29, 215, Row}, {32, 223.5, Row}};
    for (const auto& row : rows) {
        const double top = G.Top(row.Y);
        s.Grey(0, top, textW, row.Height, W.Words(row.First));
        for (std::size_t c = 0; c < 3; ++c) {
            const int pole = row.First + static_cast<int>(c);
            s.Add(page::Amount(pole, lefts[c], top, rights[c] - lefts[c], Row, Numbered(pole)).Decimals());
        }
    }
    // The box without a caption on the second line of the first row: never filled, it shows
    // its design amount in its design font.
    s.Add(page::Amount(0, lefts[1], G.Top(181) + Row, rights[1] - lefts[1], Row, QString())
              .Named(QStringLiteral("QRCurrBox2")));
    p.Components.back().From = Source::None;
    p.Components.back().KeepFont();
    s.Heading(G.Top(240) - 5.5, W.Heading("D."), 5, 9, 0, HeadW);
    s.Grey(0, G.Top(240), r2, Row, W.Words(35));
    s.Add(page::Amount(35, r2, G.Top(240), r3 - r2, Row, Numbered(35)).Decimals());
    s.Grey(0, G.Top(248.5), r2, Row, W.Words(36));
    s.Add(page::Amount(36, r2, G.Top(248.5), r3 - r2, Row, Numbered(36)).Decimals());
    return p;
}

PageDescription Page2() {
    PageDescription p = NewPage(QStringLiteral("PIT-13"), 5);
    p.Footer = Footer(2, 0.3, 273.6);
    Writer s = PitWriter(p, BandW);
    s.Heading(2, W.Heading("E."), 5, 9, 0, HeadW);
    s.Note(0, 7.5, BandW, 6.5,
           QStringLiteral("Ograniczenie poboru zaliczek na podstawie decyzji organu podatkowego wydanej na "
                          "podstawie art. 22 § 2a Ordynacji podatkowej."));
    const double boxTop = 14, boxBottom = G.Top(28);
    s.Box(0, boxTop, BandW / 2, boxBottom - boxTop, W(37));
    s.Add(page::DataMemo(QStringLiteral("F37"), QStringLiteral("P37"), G.X(10) - 1, G.Top(13.5) + 3, 83,
                         boxBottom - G.Top(13.5) - 3.5));
    s.Box(BandW / 2, boxTop, BandW / 2, boxBottom - boxTop, W(38));
    s.Add(page::DataMemo(QStringLiteral("F38"), QStringLiteral("P38"), G.X(101) - 1, G.Top(13.5) + 3, 83,
                         boxBottom - G.Top(13.5) - 3.5));
    const double amountX = 140, amountR = G.Right(188);
    for (const auto& [pole, y] : {std::pair{39, 28.0}, {40, 36.5}, {41, 45.0}, {42, 62.0}}) {
        if (pole == 42)
            s.Heading(G.Top(y) - 5.5, W.Heading("F."), 5, 9, 0, HeadW);
        s.Grey(0, G.Top(y), amountX, Row, W.Words(pole));
        s.Add(page::Amount(pole, amountX, G.Top(y), amountR - amountX, Row, Numbered(pole)).Decimals());
    }
    s.Heading(75.5, W.Heading("G."), 5, 9, 0, HeadW);
    s.Box(0, 81, BandW / 2, 11, W(43));
    s.Add(
        page::DateCells(QStringLiteral("F43"), QStringLiteral("P43"), G.X(42) - 2, G.CombTop(80), 45, Comb));
    s.Box(BandW / 2, 81, BandW / 2, 11, W(44));
    OfficePart(s, W, 94, "H.", 45, true);
    return p;
}

} // namespace

const PageDescription& Pit13_1_10Page() {
    return DescribedOnce<Page1>();
}

const PageDescription& Pit13_2_10Page() {
    return DescribedOnce<Page2>();
}
