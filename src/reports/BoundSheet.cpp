#include "BoundSheet.h"

#include <stdexcept>
#include <string>

namespace sheet {

namespace {

QString NameOr(const char* name, int k) {
    return *name ? QString::fromLatin1(name) : Field(k);
}

} // namespace

BoundSheet::BoundSheet(PageDescription& page, const SheetBinding& sheet, Offset offset)
    : Writer(page, page.BandWidth), Words(sheet.Captions, sheet.Headings, sheet.Texts), points_(sheet.Points),
      boxes_(sheet.Boxes), lead_(sheet.Lead), offset_(offset) {}

const TWspPoint& BoundSheet::Point(int k, int box) const {
    int record = k;
    if (box > 0) {
        record = 0;
        for (const BoxRecords& b : boxes_)
            if (b.Pole == k && b.From <= box)
                record = b.First + box - b.From;
    }
    if (record == 0 || (points_[record].X == 0 && points_[record].Y == 0))
        throw std::logic_error("no point on the sheet for position " + std::to_string(k) + " box " +
                               std::to_string(box));
    return points_[record];
}

double BoundSheet::XOf(int k, int box) const {
    return Point(k, box).X + offset_.Dx - Page.Margins.Left;
}

double BoundSheet::YOf(int k, int box) const {
    return Point(k, box).Y + offset_.Dy - Page.Margins.Top;
}

PageComponent& BoundSheet::Part(const char* part, double top, double h, int size, double x, double w) {
    return Heading(top, Words.Heading(part), h, size, x, w);
}

PageComponent& BoundSheet::Text(int k, double top, double left, double right, const char* name) {
    return Add(page::Text(NameOr(name, k), Member(k), left, top, right - left, Bottom(k) - top, Words(k)));
}

void BoundSheet::Row(std::span<const Slot> boxes) {
    const auto left = [&](std::size_t i) {
        const Slot& s = boxes[i];
        return s.Left >= 0 ? s.Left : i == 0 ? 0 : XOf(s.K) - lead_;
    };
    const double top = Y, bottom = Bottom(boxes.front().K);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double right = i + 1 < boxes.size() ? left(i + 1) : BandW;
        Text(boxes[i].K, top, left(i), right, boxes[i].Name)
            .Aligned(boxes[i].Centred ? TAlignment::taCenter : TAlignment::taLeftJustify);
    }
    Y = bottom;
}

void BoundSheet::Address(int first, std::span<const Slot> kept) {
    static constexpr const char* roles[] = {"FKraj",    "FWojew", "FPowiat", "FGmina",    "FUlica",
                                            "FPosesja", "FLokal", "FMiasto", "FKodPoczt", "FPoczta"};
    const auto slot = [&](int part) {
        Slot s{first + part, roles[part], part == 5 || part == 6 || part == 8};
        for (const Slot& k : kept)
            if (k.K == s.K)
                s.Left = k.Left;
        return s;
    };
    Row({slot(0), slot(1), slot(2)});
    Row({slot(3), slot(4), slot(5), slot(6)});
    Row({slot(7), slot(8), slot(9)});
}

PageComponent& BoundSheet::Frame(int k, double top, double bottom, double left, double right, bool grey) {
    return grey ? GreyBox(left, top, right - left, bottom - top, Words(k))
                : Box(left, top, right - left, bottom - top, Words(k));
}

PageComponent& BoundSheet::Memo(int k, double bottom, double right, const char* name) {
    const double x = XOf(k), y = YOf(k);
    return Add(page::DataMemo(NameOr(name, k), Member(k), x, y, right - x, bottom - y));
}

PageComponent& BoundSheet::Date(int k, double boxBottom, const char* name) {
    constexpr double h = 5;
    const double top = std::min(YOf(k) - 0.5, boxBottom - CombClear - h);
    return Add(page::DateCells(NameOr(name, k), Member(k), XOf(k) - CombLead, top, 42, h));
}

PageComponent& BoundSheet::Nip(int k, double w, double boxBottom, const char* name) {
    constexpr double h = 4.5;
    const double top = std::min(YOf(k) - 0.5, boxBottom - CombClear - h);
    return Add(page::NipCells(NameOr(name, k), Member(k), XOf(k) - CombLead, top, w, h));
}

void BoundSheet::Squares(int k, int count, double end, int size) {
    for (int box = 1; box <= count; ++box) {
        const double next = box < count ? XOf(k, box + 1) - 0.5 : end;
        const double x = XOf(k, box);
        Check(QStringLiteral("P%1_%2").arg(k).arg(box), x, YOf(k, box), Words.Words(k, box),
              next - (x - 0.5 + Square + 1) - 0.5, size);
    }
}

PageComponent& BoundSheet::Amount(int k, double top, double left, double right, bool whole) {
    return Amount(k, left, top, right - left, Bottom(k) - top, Numbered(k), whole);
}

PageComponent& BoundSheet::IntAmount(int k, double top, double left, double right) {
    return Add(page::IntAmount(k, left, top, right - left, Bottom(k) - top, Numbered(k)));
}

void BoundSheet::AmountRow(int k, double amountX, bool whole, int labelChars) {
    const double top = Y;
    AmountRow(top, Down(Bottom(k)), Words.Words(k), k, amountX, whole, labelChars);
}

PageComponent& BoundSheet::Percent(int k, double top, double left, double right) {
    return Add(page::Percent(Field(k), k, left, top, right - left, Bottom(k) - top, Numbered(k)));
}

PageComponent& BoundSheet::Count(int k, double top, double left, double right) {
    return Add(page::Count(Field(k), k, left, top, right - left, Bottom(k) - top, Words(k)));
}

namespace {

constexpr double CellW = 4.5; // a character cell of a row on the form's line
constexpr double CombH = 5;   // the height of its cells
constexpr double DateW = 45;  // day, month and year in their cells

double CombWidth(const Lined& e) {
    switch (e.Kind) {
    case Lined::Is::Date:
        return DateW;
    case Lined::Is::Nip:
        return 13 * CellW;
    case Lined::Is::Count:
        return 2 * CellW;
    default:
        return e.Cells * CellW;
    }
}

} // namespace

void BoundSheet::Line(double y, std::vector<Lined> boxes, double h, double right) {
    const double bottom = BandY(y + Below);
    const double top = bottom - h;
    LineBottom = bottom;
    const double end = right > 0 ? BandX(right) : BandW;
    std::vector<double> lefts;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Lined& e = boxes[i];
        const double lead = (e.X != 0 ? BandX(e.X) : XOf(e.K)) - lead_;
        lefts.push_back(e.Left > 0 ? BandX(e.Left) : i == 0 ? std::min(Strip, lead) : lead);
    }
    if (!boxes.empty() && boxes.front().Left == 0 && lefts.front() >= Strip - 0.01)
        Bar(0, top, Strip, h);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        Lay(boxes[i], lefts[i], (i + 1 < boxes.size() ? lefts[i + 1] : end) - lefts[i], y, top, h);
}

void BoundSheet::Lay(const Lined& e, double left, double w, double y, double top, double h) {
    const QString name = NameOr(e.Name, e.K), member = Member(e.K);
    const QString caption = e.Bare ? Numbered(e.K) : Words(e.K);
    const double bottom = LineBottom;
    if (e.Kind == Lined::Is::Text) {
        Add(page::Text(name, member, left, top, w, h, caption))
            .Aligned(e.Align)
            .Converted(e.Conv)
            .CaptionFont(6, true)
            .KeepFont(e.Keeps);
        return;
    }
    if (e.Kind == Lined::Is::Office) {
        Add(page::Box(left, top, w, h, caption).Named(NextB()).Shade().CaptionFont(6));
        return;
    }
    Add(page::Box(left, top, w, h, caption).CaptionFont(6, e.Kind != Lined::Is::Frame));
    if (e.Kind == Lined::Is::Frame)
        return;
    // The cells, or the memo, from the entry's own line down to the box's bottom.
    const double x = (e.X != 0 ? BandX(e.X) : XOf(e.K)) - 0.5;
    const double cy = BandY(e.Y > 0 ? e.Y : y) - 0.5;
    const double room = left + w - 0.5 - x;
    if (e.Kind == Lined::Is::Memo) {
        Add(page::DataMemo(name, member, x, cy, room, bottom - 0.5 - cy)).KeepFont(e.Keeps);
        return;
    }
    const double cw = std::min(CombWidth(e), room);
    // The comb's base line keeps clear of the box's bottom frame.
    const double combTop = std::min(cy, bottom - CombClear - CombH);
    PageComponent cells;
    switch (e.Kind) {
    case Lined::Is::Date:
        cells = page::DateCells(name, member, x, combTop, cw, CombH);
        break;
    case Lined::Is::Nip:
        cells = page::NipCells(name, member, x, combTop, cw, CombH);
        break;
    case Lined::Is::Count:
        cells = page::MonthCells(name, member, x, combTop, cw, CombH).NoZero();
        break;
    default:
        cells = page::Plotek(name, member, e.Cells, x, combTop, cw, CombH);
        break;
    }
    Add(cells).Converted(e.Conv).KeepFont(e.Keeps);
}

void BoundSheet::LineSquares(double y, const std::vector<LinedSquare>& squares, double right, int labelSize) {
    const double end = right > 0 ? BandX(right) : BandW;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const LinedSquare& s = squares[i];
        // The square's cross at the form's point, a millimetre in from its left and half a
        // millimetre below its top, clear of the caption over it; raised as far as its box's
        // bottom needs, the cross still inside.
        const double x = BandX(s.X) - 1;
        const double top =
            std::max(std::min(BandY(y) - 0.5, LineBottom - CombClear - Square), BandY(y) - 3.2);
        Add(page::Check(s.Member, x, top));
        if (s.Label.isEmpty())
            continue;
        const double lx = x + 4;
        const double next = i + 1 < squares.size() ? BandX(squares[i + 1].X) - 1.5 : end - 0.5;
        Add(page::Label(lx, top - 0.2, next - lx, 3.5, s.Label).Font(labelSize).As(TextKind::SquareLabel));
    }
}

void BoundSheet::LineSquares(double y, int k, const std::vector<double>& x, double right) {
    std::vector<LinedSquare> squares;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int box = static_cast<int>(i) + 1;
        squares.push_back({QStringLiteral("P%1_%2").arg(k).arg(box), x[i], Words.Words(k, box)});
    }
    LineSquares(y, squares, right);
}

void BoundSheet::LineSquare(double y, int k, int box, double x, double restW, double right) {
    const QString caption = Words.Words(k, box);
    const qsizetype end = caption.indexOf(QLatin1Char('\n'));
    LineSquares(y, {{QStringLiteral("P%1_%2").arg(k).arg(box), x, caption.left(end)}}, right);
    if (end < 0)
        return;
    const QString rest = caption.mid(end + 1);
    PlainAt(x + 4, y + 2.8, restW, 3 * (1 + rest.count(QLatin1Char('\n'))) + 1, rest, 6);
}

void BoundSheet::HeadAt(double top, const QString& text, double h, int size) {
    GappedHead(page::Label(0, 0, BandW, h, text).Named(NextL()).Font(size, true).Shade(), BandY(top), h);
}

void BoundSheet::NoteAt(double top, double h, const QString& text, int size, double x, double w) {
    const double left = x > 0 ? BandX(x) : 0;
    Add(page::Memo(left, BandY(top), w > 0 ? w : BandW - left, h, text).Named(NextL()).Font(size).Shade());
}

void BoundSheet::PlainAt(double x, double top, double w, double h, const QString& text, int size, bool bold) {
    Add(page::Memo(BandX(x), BandY(top), w, h, text).Font(size, bold));
}

void BoundSheet::AddressAt(int first, const std::array<double, 10>& x, const std::array<double, 3>& y,
                           bool centredPostCode, const std::array<double, 3>& h) {
    for (int row = 0, i = 0; row < 3; ++row) {
        std::vector<Lined> boxes;
        for (const int last = row == 0 ? 3 : row == 1 ? 7 : 10; i < last; ++i) {
            Lined e = lined::Text(first + i, x[static_cast<std::size_t>(i)]);
            if (i == 5 || i == 6 || (i == 8 && centredPostCode))
                e.Centred();
            boxes.push_back(e);
        }
        Line(y[static_cast<std::size_t>(row)], boxes, h[static_cast<std::size_t>(row)]);
    }
}

void BoundSheet::AddressAt(int first, bool centredPostCode, double firstH) {
    std::array<double, 10> x{};
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = SheetX(first + static_cast<int>(i));
    AddressAt(first, x, {SheetY(first), SheetY(first + 3), SheetY(first + 7)}, centredPostCode,
              {firstH, RowH, RowH});
}

void BoundSheet::BlockNumber(double y, const QString& number, double h) {
    Add(page::Label(0.5, BandY(y + Below) - h + 0.5, Strip - 1, 4, number).Named(NextL()).Font(8, true));
}

void BoundSheet::Rename(const QString& from, const QString& to) {
    if (PageComponent* c = Page.Find(from))
        c->Name = to;
}

} // namespace sheet
