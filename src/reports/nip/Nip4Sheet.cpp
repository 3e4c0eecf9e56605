/*
 * Turns places in millimetres on the paper into components on the page's band by taking off the
 * margins. The free functions only describe entries, with captions and points from a Grid;
 * Sheet::Row works out the boxes and adds them. Row also leaves its bottom in LastBottom, which
 * Squares reads, so a row's squares must be written after the row itself. Addresses, the form's
 * head and captioned squares are put together from these calls.
 */
#include "Nip4Sheet.h"

#include <algorithm>

namespace nip4 {

namespace {

// A frame or grey box without a point: it shows position k's caption but no value.
Entry Box(Is kind, double x, const QString& caption) {
    Entry e;
    e.Kind = kind;
    e.X = x;
    e.Caption = caption;
    return e;
}

// An entry of position k captioned from the sheet g, at x or at the position's point.
Entry Make(Is kind, const Grid& g, int k, double x, int cells = 0) {
    // An x of 0 means "not given": only then is the grid asked for the point, which throws if the
    // sheet has none.
    Entry e = Box(kind, x != 0 ? x : g.X(k), Numbered(k, g.Caption(k)));
    // Row derives the field's and the member's names from this number. Entries made by Box alone
    // go without it, as they show no value.
    e.Pole = k;
    e.Cells = cells;
    return e;
}

// The width a comb would like, before Row cuts it to the room in its box. The default serves
// entries with a cell count of their own, 11 cells taking 11 * CellW; Text, Office, Frame and Memo
// leave Row before this is asked.
double CombWidth(const Entry& e) {
    switch (e.Kind) {
    case Is::Date:
        return DateW;
    case Is::Nip:
        return 13 * CellW;
    case Is::Count:
        return 2 * CellW;
    default:
        return e.Cells * CellW;
    }
}

} // namespace

Entry Text(const Grid& g, int k, double x) {
    return Make(Is::Text, g, k, x);
}
Entry Date(const Grid& g, int k, double x) {
    return Make(Is::Date, g, k, x);
}
Entry Nip(const Grid& g, int k, double x) {
    return Make(Is::Nip, g, k, x);
}
Entry Cells(const Grid& g, int k, int cells, double x) {
    return Make(Is::Cells, g, k, x, cells);
}
Entry Count(const Grid& g, int k) {
    return Make(Is::Count, g, k, 0);
}
Entry Memo(const Grid& g, int k, double x) {
    return Make(Is::Memo, g, k, x);
}
Entry Frame(double x, const Grid& g, int k) {
    return Box(Is::Frame, x, Numbered(k, g.Caption(k)));
}
// Shows the bare number, so neither a caption nor a point is needed from a grid.
Entry Frame(double x, int k) {
    return Box(Is::Frame, x, sheet::Numbered(k));
}
Entry Office(double x, const Grid& g, int k) {
    return Box(Is::Office, x, Numbered(k, g.Caption(k)));
}

// The entries stand on the line y; their boxes end Below under it and reach h upwards. Each box
// runs to the left edge of the next one, and the last to `right`, or to Right() if that is 0. The
// entries must therefore come from left to right, or a width turns negative.
void Sheet::Row(double y, std::vector<Entry> entries, double h, double right) {
    const double bottom = y + Below - MarginTop;
    const double top = bottom - h;
    LastBottom = bottom;
    const double end = (right > 0 ? right : Right()) - MarginLeft;
    std::vector<double> lefts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const double lead = e.X - MarginLeft - Lead;
        // A Left of the entry's own wins. Otherwise a box starts Lead before its point, but the
        // first one no later than Strip, so no gap opens beside the strip: with a Strip of 5, a
        // first lead of 9 gives 5 and one of 2 gives 2.
        lefts.push_back(e.Left > 0 ? e.Left - MarginLeft : i == 0 ? std::min(Strip, lead) : lead);
    }
    // The bar fills the strip only if the first box leaves it free and has no Left of its own. The
    // 0.01 takes up rounding in the subtraction.
    if (!entries.empty() && entries.front().Left == 0 && lefts.front() >= Strip - 0.01)
        Add(page::Bar(0, top, Strip, h).Named(NextB()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const double left = lefts[i];
        const double w = (i + 1 < entries.size() ? lefts[i + 1] : end) - left;
        // A given name replaces only the component's name; the member still follows from the
        // position.
        const QString name = e.Name.isEmpty() ? sheet::Field(e.Pole) : e.Name;
        const QString member = sheet::Member(e.Pole);
        if (e.Kind == Is::Text) {
            Add(page::Text(name, member, left, top, w, h, e.Caption))
                .Aligned(e.Align)
                .Converted(e.Conv)
                .CaptionFont(6, true)
                .KeepFont(e.Keeps);
            continue;
        }
        if (e.Kind == Is::Office) {
            Add(page::Box(left, top, w, h, e.Caption).Named(NextB()).Shade().CaptionFont(6));
            continue;
        }
        Add(page::Box(left, top, w, h, e.Caption).CaptionFont(6, e.Kind != Is::Frame));
        if (e.Kind == Is::Frame)
            continue;
        // The cells, or the memo, from the entry's own line down to the box's bottom.
        const double x = e.X - MarginLeft - 0.5;
        // An entry with a Y of its own stands on that line instead of the row's, while its box
        // stays the row's.
        const double cy = (e.Y > 0 ? e.Y : y) - MarginTop - 0.5;
        // Measured to half a millimetre inside the box's right edge; it is the memo's width and
        // the comb's upper limit.
        const double room = left + w - 0.5 - x;
        if (e.Kind == Is::Memo) {
            Add(page::DataMemo(name, member, x, cy, room, bottom - 0.5 - cy)).KeepFont(e.Keeps);
            continue;
        }
        // A comb of 15 cells of 5 in a room of 70 gets 70 and not 75, so it stays inside the
        // frame.
        const double cw = std::min(CombWidth(e), room);
        // The comb's base line keeps clear of the box's bottom frame.
        const double combTop = std::min(cy, bottom - CombClear - CombH);
        PageComponent cells;
        switch (e.Kind) {
        case Is::Date:
            cells = page::DateCells(name, member, x, combTop, cw, CombH);
            break;
        case Is::Nip:
            cells = page::NipCells(name, member, x, combTop, cw, CombH);
            break;
        case Is::Count:
            cells = page::MonthCells(name, member, x, combTop, cw, CombH).NoZero();
            break;
        default:
            cells = page::Plotek(name, member, e.Cells, x, combTop, cw, CombH);
            break;
        }
        Add(cells).Converted(e.Conv).KeepFont(e.Keeps);
    }
}

void Sheet::Squares(double y, std::vector<Square> squares, double right, int labelSize) {
    const double end = (right > 0 ? right : Right()) - MarginLeft;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const Square& s = squares[i];
        // The square's cross at the form's point, a millimetre in from its left and half a
        // millimetre below its top, clear of the caption over it; raised as far as its box's
        // bottom needs, the cross still inside.
        const double x = s.X - MarginLeft - 1;
        // Say y lies at 100 on the band, so the wanted top is 99.5. If the box's bottom allows 98,
        // the square goes to 98; if it allows only 96, it stops at 96.8, the highest place that
        // keeps the point inside the square.
        const double top = std::max(std::min(y - MarginTop - 0.5, LastBottom - CombClear - sheet::Square),
                                    y - MarginTop - 3.2);
        Add(page::Check(s.Member, x, top));
        if (s.Label.isEmpty())
            continue;
        const double lx = x + 4;
        // The next square begins 1 left of its point, so 1.5 ends this label half a millimetre
        // before it. The last label keeps the same distance from the end.
        const double next = i + 1 < squares.size() ? squares[i + 1].X - MarginLeft - 1.5 : end - 0.5;
        Add(page::Label(lx, top - 0.2, next - lx, 3.5, s.Label).Font(labelSize).As(TextKind::SquareLabel));
    }
}

void Sheet::Squares(double y, const Grid& g, int pole, const std::vector<double>& x, double right) {
    std::vector<Square> squares;
    // Boxes are counted from 1 without gaps: two places for position 6 give P6_1 and P6_2. A
    // position whose boxes start elsewhere needs the overload that takes ready squares.
    for (std::size_t i = 0; i < x.size(); ++i)
        squares.push_back({QStringLiteral("P%1_%2").arg(pole).arg(i + 1), x[i],
                           Utf8(g.Caption(pole, static_cast<int>(i) + 1))});
    Squares(y, squares, right);
}

void Sheet::CaptionedSquare(double y, const Grid& g, int pole, int box, double x, double restW,
                            double right) {
    const QString caption = Utf8(g.Caption(pole, box));
    // Without a line break this is -1, and left(-1) gives the whole caption, so it all goes beside
    // the square and nothing is left to write below.
    const qsizetype end = caption.indexOf(QLatin1Char('\n'));
    Squares(y, {{QStringLiteral("P%1_%2").arg(pole).arg(box), x, caption.left(end)}}, right);
    if (end < 0)
        return;
    const QString rest = caption.mid(end + 1);
    // Each line takes 3 and the memo 1 more: a rest with one break has two lines and is 7 high.
    Plain(x + 4, y + 2.8, restW, 3 * (1 + rest.count(QLatin1Char('\n'))) + 1, rest, 6);
}

void Sheet::Head(double top, const char* text, double h, int size) {
    GappedHead(page::Label(0, 0, Page.BandWidth, h, Utf8(text)).Named(NextL()).Font(size, true).Shade(),
               top - MarginTop, h);
}

void Sheet::Note(double top, double h, const char* text, int size, double x, double w) {
    // An x of 0 is the band's left edge and a w of 0 the rest of the band. With a left margin of 5
    // and a band of 190, an x of 40 starts at 35 and leaves a width of 155.
    const double left = x > 0 ? x - MarginLeft : 0;
    const double width = w > 0 ? w : Page.BandWidth - left;
    Add(page::Memo(left, top - MarginTop, width, h, Utf8(text)).Named(NextL()).Font(size).Shade());
}

// Places the text just as given, with no defaults for x or w, and leaves the memo unnamed and
// unshaded, unlike Note.
void Sheet::Plain(double x, double top, double w, double h, const QString& text, int size, bool bold) {
    Add(page::Memo(x - MarginLeft, top - MarginTop, w, h, text).Font(size, bold));
}

void Sheet::Footer(const SymbolFooter& f) {
    // Left and Top are already places on the band, so no margin is taken off here as it is in the
    // other methods.
    const double y = f.Top;
    const QString symbol = Utf8(f.Symbol);
    const double symbolW = 3 + 2.2 * symbol.size();
    double x = f.Left;
    Add(page::Label(x, y, symbolW, 6, symbol).Named(QStringLiteral("QRLabel45")).Font(12, true));
    x += symbolW;
    Add(page::Label(x, y + 2, 5, 4, QStringLiteral("(4)")).Named(QStringLiteral("QRLabel49")).Font(5));
    x += 5;
    Add(page::Label(x, y, 4, 6, QString::number(f.PageNo)).Named(QStringLiteral("QRLabel48")).Font(12));
    x += 4;
    Add(page::Label(x, y + 1.5, 6, 4, QStringLiteral("/%1").arg(f.Pages))
            .Named(QStringLiteral("QRLabel50"))
            .Font(7));
}

void Sheet::FormHead(const Grid& g, double statusX, const char* symbol, const char* whom, double w) {
    Row(g.Y(1), {Nip(g, 1).Named("FNIP").Stored(), Office(100, g, 2), Office(statusX, g, 3)}, 16);
    Plain(15, 22, 30, 10, symbol, 18, true);
    Plain(48, 22, w, 5, "ZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE", 10, true);
    Plain(48, 27.5, w, 4, whom, 8);
}

void Sheet::Notes(const std::array<Basis, 4>& lines) {
    static const char* const labels[] = {
        "Podstawa prawna:", "Składający:", "Termin składania:", "Miejsce składania:"};
    // Label i belongs to line i, so the caller's lines must follow the order of the labels above.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Note(lines[i].Top, 4, labels[i], 7, 10, 30);
        Note(lines[i].Top, lines[i].H, lines[i].Text, 7, 40, 0);
    }
}

void Sheet::Address(const Grid& g, int first, const std::array<double, 10>& x, double y1, double y2,
                    double y3, bool centredPostCode, double h) {
    AddressRows(g, first, x, {y1, y2, y3}, centredPostCode, {h, h, h});
}

void Sheet::Address(const Grid& g, int first, bool centredPostCode, double firstH) {
    std::array<double, 10> x{};
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = g.X(first + static_cast<int>(i));
    // The ten positions fall into rows of three, four and three: from 27 these are 27 to 29, 30 to
    // 33 and 34 to 36, hence the lines of first, first + 3 and first + 7. Only the first row may
    // have another height.
    AddressRows(g, first, x, {g.Y(first), g.Y(first + 3), g.Y(first + 7)}, centredPostCode,
                {firstH, RowH, RowH});
}

void Sheet::AddressRows(const Grid& g, int first, const std::array<double, 10>& x,
                        const std::array<double, 3>& y, bool centredPostCode,
                        const std::array<double, 3>& h) {
    std::vector<Entry> rows[3];
    for (int i = 0; i < 10; ++i) {
        // An x of 0 in the list falls back to the position's own point on the grid.
        Entry e = nip4::Text(g, first + i, x[static_cast<std::size_t>(i)]);
        // In an address from 27 these are positions 32 and 33, and 35, the post code, only on
        // request.
        if (i == 5 || i == 6 || (i == 8 && centredPostCode))
            e.Centred();
        rows[i < 3 ? 0 : i < 7 ? 1 : 2].push_back(e);
    }
    for (std::size_t r = 0; r < 3; ++r)
        Row(y[r], rows[r], h[r]);
}

void Sheet::Rename(const QString& from, const QString& to) {
    // A name that is not on the page is passed over without an error.
    if (PageComponent* c = Page.Find(from))
        c->Name = to;
}

void Sheet::BlockNumber(double y, const char* number, double h) {
    // Row's own sum for the top of a row, half a millimetre lower, so h must be the height that
    // row was given. A width of Strip - 1 from 0.5 leaves half a millimetre on both sides of the
    // strip.
    Add(page::Label(0.5, y + Below - MarginTop - h + 0.5, Strip - 1, 4, QString::fromLatin1(number))
            .Named(NextL())
            .Font(8, true));
}

} // namespace nip4
