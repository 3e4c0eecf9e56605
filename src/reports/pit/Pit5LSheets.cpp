#include "Pit5LSheets.h"

#include "Pit5Plan.h"
#include "reports/BoundSheet.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetFormats.h"

// The three pages bound to their edition's sheet: every data box stands on its position's
// point, so that a value written along the box's bottom edge begins on the form's line. The
// grey parts are named as the form's design names them; the captions of the positions come
// from the edition's sheet, each page drawn with its own edition's points and words, the
// edition and the footer's place its sheet's.

using namespace pit5plan;
using sheet::SheetBinding;

namespace {

constexpr double Comb = 4.5;      // the height of a row of cells
constexpr double CombAbove = 1;   // a comb's top above its position's line
constexpr double CellLead = 0.5;  // a NIP's or REGON's first cell before the form's first digit
constexpr double MonthLead = 2.5; // the month's cells before the form's first digit
// The footer of pages 2 and 3 ends at the band's right edge (the form has it 0.03 mm
// further right, off the band).
constexpr double FooterLeft = BandW - 38.1;

SheetBinding Bound(const Pit5LSheet& edition) {
    const FormSheet& f = edition.Form;
    return {f.Points, f.Captions, f.Headings, {}, 1, f.Texts};
}

PageDescription NewPage(const Pit5LSheet& edition, int pageNo, double bandHeight, double footerLeft) {
    return sheet::NewPage(
        Utf8(edition.Form.Texts.Printed("symbol")), {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10}, BandW, bandHeight,
        true,
        FooterDescription{TFormularz::fmPit5L,
                          pageNo,
                          QString::fromLatin1(edition.Version),
                          {footerLeft, edition.FooterTops[static_cast<std::size_t>(pageNo - 1)], 38.1, 6.1}});
}

// ---- page 1: the header, parts A to D ----

PageDescription Page1(const Pit5LSheet& edition) {
    PageDescription p = NewPage(edition, 1, 287.07, 151.6);
    const SheetBinding sheet = Bound(edition);
    PitSheet s{p, sheet, Lower};
    s.Box(0, 5, 80, 12, s.Words(1));
    s.CellsAt(PartKind::Nip, 1, {CellLead, CombAbove}, 65, Comb, "FNIP");
    s.GreyBox(80, 5, 60, 12, s.Words(2));
    s.GreyBox(140, 5, BandW - 140, 12, s.Words(3));
    s.Title(0, 18.5, 30, 10, s.Words.Fixed("symbol"), 20);
    // The title on its two lines.
    for (double y = 18.5; const QString& line : s.Words.Fixed("title").split(QLatin1Char('\n'))) {
        s.Label(32, y, BandW - 32, 5, line, 11, true);
        y += 5;
    }
    s.Box(40, 30, 50, 12.5, s.Words(4));
    const double month = s.XOf(4) - MonthLead, top = s.YOf(4) - CombAbove;
    s.Value(PartKind::Month, QStringLiteral("FMies"), QStringLiteral("Mies"), month, top, 12, Comb);
    s.Value(PartKind::Year, QStringLiteral("FRok"), QStringLiteral("Rok"), month + YearAfter, top, 22, Comb);
    s.GreyMemo(0, 45, BandW, 32, s.Words.Fixed("basis"), 8).Wrapped();

    static constexpr sheet::Slot kept[] = {{.K = 17, .Left = 85}};
    Taxpayer(s, {{79, 97, 104, 129.5}, kept, {CellLead, CombAbove}});

    // Part C: the one source of income, its amounts in the form's four columns.
    static constexpr std::array<double, 6> edges = {0, 56, 88, 121, 154, BandW};
    IncomeHeads(s, 163, 172, edges);
    const double income = s.Bottom(19) - Row;
    s.Grey(0, income, edges[1], Row, s.Words.Words(19), 8);
    for (int i = 0; i < 4; ++i)
        s.Amount(19 + i, edges[i + 1], income, edges[i + 2] - edges[i + 1], Row, Numbered(19 + i), false);

    static constexpr Place partD[] = {
        {Line::Heading, 196.5, 5, 0, "D."},
        {Line::Amount, OnPoint, Row, 23, FromSheet},
        {Line::Amount, OnPoint, Row, 24, FromSheet},
    };
    Draw(s, partD);
    return p;
}

// ---- page 2: parts E to G ----

PageDescription Page2(const Pit5LSheet& edition) {
    PageDescription p = NewPage(edition, 2, 287.07, FooterLeft);
    const SheetBinding sheet = Bound(edition);
    PitSheet s{p, sheet, Lower};
    static constexpr Place lines[] = {
        {Line::Heading, 10, 5, 0, "E."},
        {Line::Amount, OnPoint, Row, 25, FromSheet},
        {Line::Heading, 25.5, 5, 0, "F."},
        {Line::Amount, OnPoint, 17, 26, FromSheet},
        {Line::Amount, OnPoint, 17, 27, FromSheet},
        {Line::Heading, 68, 5, 0, "G."},
        {Line::Heading, 73.5, 5, 0, "G.1."},
        {Line::Amount, OnPoint, 13, 28, FromSheet},
        {Line::Heading, 92.5, 5, 0, "G.2."},
        {Line::Amount, OnPoint, 11, 29, FromSheet},
        {Line::Heading, 110, 5, 0, "G.3."},
        {Line::Amount, OnPoint, Row, 30, FromSheet},
        {Line::Amount, OnPoint, Row, 31, FromSheet},
        {Line::Amount, OnPoint, Row, 32, FromSheet},
        {Line::Amount, OnPoint, Row, 33, FromSheet},
        {Line::Heading, 152, 5, 0, "G.4."},
        {Line::Note, 157, 3.5, 0, "G.4.note"},
        {Line::Decisions, 160.5, 23.5, 34},
        {Line::Amount, OnPoint, Row, 36, FromSheet},
        {Line::Amount, OnPoint, Row, 37, FromSheet},
        {Line::Amount, OnPoint, Row, 38, FromSheet},
        {Line::Heading, 211.5, 5, 0, "G.5."},
        {Line::Amount, OnPoint, Row, 39, FromSheet},
        {Line::Amount, OnPoint, Row, 40, FromSheet},
        {Line::Amount, OnPoint, Row, 41, FromSheet},
        {Line::Amount, OnPoint, Row, 42, FromSheet},
    };
    Draw(s, lines);
    return p;
}

// ---- page 3: parts H to K ----

// Part H: the row number column, where the REGON and the place begin, the cells' lead.
constexpr BusinessColumns HColumns{7, 98, {CellLead, CombAbove}};

PageDescription Page3(const Pit5LSheet& edition) {
    PageDescription p = NewPage(edition, 3, 292.89, FooterLeft);
    const SheetBinding binding = Bound(edition);
    PitSheet s{p, binding, Lower};
    const SheetCaptioned& sheet = s.Words;
    s.Heading(4.5, sheet.Heading("H."));
    s.Note(0, 10, BandW, 4, sheet.Fixed("cumulative"));
    // The lines of the four rows end where the form has them; the third row starts right
    // under the second. The form's line of the third row's NIP lies a millimetre less under
    // the second row's amounts than in the other rows: those amounts end a millimetre higher,
    // so that the NIP's and REGON's frames are a row high, their captions clear of the cells.
    BusinessRow(s, HColumns, 15.5, 43, 1);
    BusinessRow(s, HColumns, 41.5, 52, 2, s.Bottom(61) - Row);
    BusinessRow(s, HColumns, s.Bottom(61) - Row, 61, 3);
    BusinessRow(s, HColumns, 92, 70, 4);

    s.Heading(119.5, sheet.Heading("I."));
    const double w = BandW / 3;
    for (int i = 0; i < 3; ++i) {
        const int pole = 79 + i;
        s.Count(pole, i * w, s.Bottom(pole) - Row, w, Row, s.Words(pole));
    }

    Declaration(s, 137, sheet.Heading("J."), 14, sheet(82));
    Office(s, 167, sheet.Heading("K."), 83);
    return p;
}

} // namespace

PageDescription Pit5LPageOf(const Pit5LSheet& edition, int page) {
    static constexpr PageDescription (*const pages[])(const Pit5LSheet&) = {Page1, Page2, Page3};
    return InSheetFormats(pages[page - 1](edition), edition.Formats);
}
