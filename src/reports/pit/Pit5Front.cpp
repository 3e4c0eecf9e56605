#include "Pit5Plan.h"
#include "reports/BoundSheet.h"
#include "reports/SheetCaptioned.h"

#include <algorithm>
#include <span>

// Pages 1 and 2 on the grid of the paper form: every data box stands where the form has
// its position, so that a value written along the box's bottom edge begins on the form's
// line. A row of the form is 8.5 mm; an amount box ends a little right of the column's
// right edge, a text box begins a little left of where the form's text begins. Places are
// millimetres on the band (the sheet less the page margins).

namespace pit5plan {

namespace {

constexpr double Comb = 4.5;    // the height of a row of cells
constexpr double CombAbove = 2; // a comb's top above its position's line
constexpr double ListX = 38;    // where the lines of a list begin, right of their caption
constexpr double ListGap = 0.5; // a list's lines below the frame above them and above the one below

// The head of page 2 in every edition: part E and its first two rows.
constexpr Place Head2[] = {
    {Line::Heading, 9, 5, 0, "E."},
    {Line::Note, 14, 4, 0, "cumulative"},
    {Line::Heading, 19, 5, 0, "E.1."},
    {Line::Amount, OnPoint, Row, 34, FromSheet},
    {Line::Amount, OnPoint, Row, 35, FromSheet},
};

// Part D of page 1.
constexpr Place PartD[] = {
    {Line::Heading, 213.5, 5, 0, "D."},
    {Line::Amount, OnPoint, Row, 31, FromSheet},
    {Line::Amount, OnPoint, Row, 32, FromSheet},
    {Line::Amount, OnPoint, Row, 33, FromSheet},
};

// The lines of a text list under their numbered caption, framed.
void FramedList(BoundSheet& s, double x, double y, double w, double h, int pole) {
    s.Grey(x + 1, y + 0.5, w - 2, 4, s.Words(pole));
    s.Value(PartKind::Memo, Field(pole), Member(pole), x + 1, y + 4.5, w - 2, h - 5);
    s.Outline(x, y, w, h);
}

} // namespace

void Taxpayer(sheet::BoundSheet& s, const TaxpayerPlan& plan) {
    static const char* const heads[] = {"A.", "B.", "B.1.", "B.2."};
    for (std::size_t i = 0; i < plan.Heads.size(); ++i)
        s.Heading(plan.Heads[i], s.Words.Heading(heads[i]));
    constexpr double nameRight = 135; // where the frame of the date of birth begins
    const auto row = [&](int k, const char* name, double right) {
        s.Text(k, s.Bottom(k) - Row, 0, right, name);
    };
    row(5, "FUrzad", BandW);
    row(6, "FNazwisko", BandW);
    row(7, "FImie", nameRight);
    // The address's rows a row high each: every entry line Below above its row's end.
    s.Y = s.Bottom(9) - Row;
    s.Address(9, plan.Kept);
    s.Box(nameRight, s.Bottom(7) - Row, BandW - nameRight, Row, s.Words(8));
    s.CellsAt(PartKind::Date, 8, plan.BirthLead, 48, Comb, "FDataUr");
}

void IncomeHeads(BoundSheet& s, double y, double top, const std::array<double, 6>& edges) {
    s.Heading(y, s.Words.Heading("C."));
    s.Note(0, y + 5, BandW, 4, s.Words.Fixed("cumulative"));
    const char* const heads[] = {"C.sources", "C.revenue", "C.costs", "C.income", "C.loss"};
    const char* const letters[] = {"a", "b", "c", "d", "e"};
    for (std::size_t i = 0; i < 5; ++i) {
        s.ColumnHead(edges[i], top, edges[i + 1] - edges[i], 8.5, s.Words.Fixed(heads[i]));
        s.ColumnHead(edges[i], top + 8.5, edges[i + 1] - edges[i], 4, Utf8(letters[i]));
    }
}

void Draw(BoundSheet& s, std::span<const Place> lines) {
    // A Headed row's head at the size of the page's other heads of its level, the row's words
    // under it in the rest of the row.
    constexpr double headH = 4.6;
    for (Place l : lines) {
        const QString text = l.Kind == Line::Note  ? s.Words.Fixed(l.Text)
                             : l.Text == FromSheet ? s.Words.Words(l.Pole)
                                                   : QString();
        if (l.Top < 0)
            l.Top = s.Bottom(l.Pole) - l.Height;
        switch (l.Kind) {
        case Line::Heading:
            s.Heading(l.Top, s.Words.Heading(l.Text));
            break;
        case Line::Note:
            // In a row of 3 mm in 6 points, its letters clear of the line under it.
            s.Note(0, l.Top, BandW, l.Height, text).Font(l.Height < 3.5 ? 6 : 7);
            break;
        case Line::Amount:
            s.AmountRow(l.Top, l.Height, text, l.Pole, AmountX, false);
            break;
        case Line::Headed:
            s.Heading(l.Top, s.Words.Heading(l.Head), headH, 9, 0, AmountX);
            s.Grey(0, l.Top + headH, AmountX, l.Height - headH, text);
            s.Amount(l.Pole, AmountX, l.Top, AmountW, l.Height, Numbered(l.Pole), false);
            break;
        case Line::Text:
            s.Grey(0, l.Top, AmountX, l.Height, text);
            break;
        case Line::Box:
            s.Amount(l.Pole, AmountX, l.Top, AmountW, l.Height, Numbered(l.Pole), false);
            break;
        case Line::Kinds:
            // The words keep clear of the frame they open.
            s.Grey(0.5, l.Top + 0.5, 39.5, l.Height - 0.5, QStringLiteral("%1. %2").arg(l.Pole).arg(text));
            // The lines may rise beside the words, clear of the frame above and below them.
            s.Value(PartKind::Memo, Field(l.Pole), Member(l.Pole), 42, l.Top + 3.7, BandW - 43,
                    l.Height - 3.7 - ListGap)
                .RisesTo(l.Top + ListGap);
            s.Outline(0, l.Top, BandW, l.Height);
            break;
        case Line::Decisions:
            FramedList(s, 0, l.Top, BandW / 2, l.Height, l.Pole);
            FramedList(s, BandW / 2, l.Top, BandW / 2, l.Height, l.Pole + 1);
            break;
        case Line::List: {
            const double bottom = l.Top + l.Height;
            s.Outline(0, l.Top, l.Width, l.Height);
            s.Grey(1, l.Top + 0.5, ListX - 2, 4, QStringLiteral("%1. %2").arg(l.Pole).arg(text));
            // The first line keeps clear of the frame above it; lines that do not fit below it
            // rise beside the caption.
            const double first = std::max(l.First, l.Top + ListGap);
            s.Value(PartKind::Memo, Field(l.Pole), Member(l.Pole), ListX, first, l.Width - ListX - 1,
                    bottom - ListGap - first)
                .RisesTo(l.Top + ListGap);
            break;
        }
        }
    }
}

// ---- page 1: the header, parts A to D (the same positions in every edition) ----

PageDescription Page1(const Pit5Sheet& form, double footerTop) {
    const FormSheet& f = form.Form;
    PageDescription p = NewPage(f.Texts, 1, form.Version, 287.07, 151.87, footerTop);
    PitSheet s{p, {f.Points, f.Captions, f.Headings, {}, 2, f.Texts}, Lower};
    s.Box(0, 5, 80, 11.5, s.Words(1));
    s.CellsAt(PartKind::Nip, 1, {sheet::CombLead, CombAbove}, 65, Comb, "FNIP");
    s.GreyBox(80, 5, 60, 11.5, s.Words(2));
    s.GreyBox(140, 5, BandW - 140, 11.5, s.Words(3));
    s.Title(0, 18.5, 28, 10, s.Words.Fixed("symbol"), 20);
    s.Label(30, 18.5, BandW - 30, 5, s.Words.Fixed("title"), 11, true);
    s.Note(30, 23.5, BandW - 30, 4, s.Words.Fixed("subtitle"));
    s.Box(46, 30, 46, 12, s.Words(4));
    const double month = s.XOf(4) - sheet::CombLead, top = s.YOf(4) - CombAbove;
    s.Value(PartKind::Month, QStringLiteral("FMies"), QStringLiteral("Mies"), month, top, 12, Comb);
    s.Value(PartKind::Year, QStringLiteral("FRok"), QStringLiteral("Rok"), month + YearAfter, top, 22, Comb);
    s.GreyMemo(0, 45, BandW, 31, s.Words.Fixed("basis"), 8).Wrapped();

    static constexpr sheet::Slot kept[] = {{.K = 14, .Left = 148}, {.K = 15, .Left = 168}};
    Taxpayer(s, {{78.5, 98, 104.5, 130}, kept, {5, 0.5}});

    // Part C: the sources in rows, the amounts in the form's four columns.
    static constexpr std::array<double, 6> edges = {0, 58, 92, 125, 158, BandW};
    IncomeHeads(s, 163.5, 173, edges);
    for (int r = 0; r < 3; ++r) {
        const double y = s.Bottom(19 + 4 * r) - Row;
        s.Grey(0, y, edges[1] - 0.8, Row, s.Words.Words(19 + 4 * r), 7);
        for (int i = 0; i < 4; ++i) {
            const int pole = 19 + 4 * r + i;
            s.Amount(pole, edges[i + 1], y, edges[i + 2] - edges[i + 1], Row, Numbered(pole), false);
        }
    }

    Draw(s, PartD);
    return p;
}

// Parts E to J.1 or J.2 of an edition's layout: the head of page 2, then the plan's lines.
PageDescription Page2(const Plan& plan, const Pit5Sheet& form) {
    const FormSheet& f = form.Form;
    PageDescription p = NewPage(f.Texts, 2, form.Version, 287.07, 0, plan.Footer2Top);
    p.Footer->Place.Height = plan.Footer2Height;
    PitSheet s{
        p, {.Points = f.Points, .Captions = f.Captions, .Headings = f.Headings, .Texts = f.Texts}, Lower};
    Draw(s, Head2);
    Draw(s, plan.Page2);
    return p;
}

} // namespace pit5plan
