#include "BoundSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sheet {

namespace {

QString NameOr(const char* name, int k) {
    return *name ? QString::fromLatin1(name) : Field(k);
}

double CaptionDepth(int size);

} // namespace

BoundSheet::BoundSheet(PageDescription& page, const SheetBinding& sheet, Offset offset)
    : Writer(page, page.BandWidth), Words(sheet.Captions, sheet.Headings, sheet.Texts), points_(sheet.Points),
      boxes_(sheet.Boxes), lead_(sheet.Lead), offset_(offset) {}

int BoundSheet::Listed(int k, int box) const {
    int record = 0;
    for (const BoxRecords& b : boxes_)
        if (b.Pole == k && b.From <= box)
            record = b.First + box - b.From;
    return record;
}

int BoundSheet::Record(int k, int box) const {
    const int record = Listed(k, box);
    return record == 0 && box == 1 ? k : record;
}

const TWspPoint& BoundSheet::Point(int k, int box) const {
    const int record = box > 0 ? Listed(k, box) : k;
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
    return RiseInBox(Add(page::DataMemo(NameOr(name, k), Member(k), x, y, right - x, bottom - y)));
}

PageComponent& BoundSheet::RiseInBox(PageComponent& list) {
    const double x = list.Place.Left, y = list.Place.Top;
    for (auto c = Page.Components.rbegin(); c != Page.Components.rend(); ++c) {
        const ReportSize& f = c->Place;
        if (c->Kind == PartKind::TextBox && !c->IsData() && f.Left <= x && x < f.Left + f.Width &&
            f.Top <= y && y < f.Top + f.Height)
            return list.RisesTo(f.Top + CaptionDepth(c->CaptionSize > 0 ? c->CaptionSize : 7));
    }
    return list;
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

PageComponent& BoundSheet::CellsAt(PartKind kind, int k, Offset lead, double w, double h, const char* name,
                                   const char* member) {
    return Value(kind, NameOr(name, k), *member ? QString::fromLatin1(member) : Member(k), XOf(k) - lead.Dx,
                 YOf(k) - lead.Dy, w, h);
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
    return Writer::Percent(k, left, top, right - left, Bottom(k) - top, Numbered(k));
}

PageComponent& BoundSheet::Count(int k, double top, double left, double right) {
    return Writer::Count(k, left, top, right - left, Bottom(k) - top, Words(k));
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
        RiseInBox(Add(page::DataMemo(name, member, x, cy, room, bottom - 0.5 - cy)).KeepFont(e.Keeps));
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
        CheckSquare(s.Member, x, top);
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

// Rows that flow down the page on the sheet's points.

namespace sheet {

namespace {

constexpr double CaptionH = 3.5; // the caption line of a box, 7 pt
constexpr double SquareHalf = Square / 2;
constexpr double SmallSquare = 2.5;     // a square under a caption that leaves it less room
constexpr double ChoicesCaptionH = 4.2; // a caption above check squares, clear of them
constexpr double FullRowH = 8.3;        // a caption of 7 pt over a value of 11 pt
constexpr double LeastRowH = 8.0;       // a caption of 6 pt over a value of 11 pt
constexpr double MostDrop = 2.5;        // how far a row may reach further below its entries
constexpr int LeastCaptionSize = 6;     // pt: a position's caption smaller is hard to read
constexpr int SquareLabelSize = 7;      // pt: the words of every check square

using Item = BoundSheet::Item;

// How wide a text is at `points`, with room to spare: the layout is made before any font
// is at hand, so it goes by the number of characters.
double TextW(const QString& text, double points) {
    return 0.19 * points * static_cast<double>(text.size()) + 1;
}
// How wide a square's words are at `points`: a closer count than TextW's, as a square's
// words stand in a room of their own with nothing beside them to make room for.
double LabelW(const QString& text, double points) {
    return 0.16 * points * static_cast<double>(text.size());
}
// How high one line of text of `points` stands: 1.15 of its size.
double LineSpacing(int points) {
    return 1.15 * points * 0.3528;
}
// How high a head of `points` stands when closed up to make room for the row under it: one
// line of its size, with a hair to spare, so that it keeps its size; the gap above its text
// goes first (its capitals still stand clear of a frame line above).
double LeastHeadH(int points) {
    return points * 0.4054 + 0.05;
}
// How far below a box's top its caption's letters end, with a hair to spare: the inset
// and one line of the caption's size.
double CaptionDepth(int size) {
    return 0.1 + 1.15 * size * 0.4054 + 0.3;
}
// The largest caption size from 7 pt down to 5 pt at which a box's caption fits its width
// and the room above the squares, cells or lines under it; a box given just the width its
// caption wants keeps it, whatever the rounding of that width.
int CaptionSize(const QString& caption, double w, double above = 1e9) {
    for (int size = 7; size > 5; --size)
        if (TextW(QStringLiteral("M") + caption, size) <= w + 1e-6 && CaptionDepth(size) <= above)
            return size;
    return 5;
}

bool IsComb(Item::Kind k) {
    return k == Item::Kind::Date || k == Item::Kind::Nip || k == Item::Kind::Cells || k == Item::Kind::Count;
}
// Whether a piece's cells or lines stand under its caption from a millimetre above its entry.
bool UnderCaption(Item::Kind k) {
    return IsComb(k) || k == Item::Kind::Lines || k == Item::Kind::Label;
}

// The cells of a comb at `at`; a comb nothing fills has its cells named and no member.
PageComponent CombCells(const Item& item, const ReportSize& at) {
    switch (item.What) {
    case Item::Kind::Date:
        return page::DateCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height);
    case Item::Kind::Nip:
        return page::NipCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height)
            .Converted(Conversion::AsStored);
    case Item::Kind::Count:
        return page::MonthCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height).NoZero();
    default: {
        PageComponent c =
            page::Plotek(item.Name, item.Member, item.CellCount, at.Left, at.Top, at.Width, at.Height);
        if (!item.Member.isEmpty())
            c.Converted(item.Flags & BoundSheet::Upper ? Conversion::Upper : Conversion::AsStored);
        return c;
    }
    }
}

// The member of box b of position k ("P22_1").
QString BoxOf(int k, int b) {
    return QStringLiteral("P%1_%2").arg(k).arg(b);
}

} // namespace

BoundSheet::Item BoundSheet::PoleItem(Item::Kind kind, int k, unsigned flags, const char* name) const {
    Item i;
    i.What = kind;
    i.Caption = Words(k);
    i.Name = name ? QString::fromLatin1(name) : sheet::Field(k);
    i.Member = Member(k);
    i.Pole = k;
    i.Flags = flags;
    if (flags & Big)
        i.FontSize = 12;
    return i;
}

BoundSheet::Item BoundSheet::CombBox(Item::Kind kind, int k, double w, double h, unsigned flags,
                                     const char* name) const {
    Item i = PoleItem(kind, k, flags, name);
    i.CellsW = w;
    i.CellsH = h;
    return i;
}

BoundSheet::Item BoundSheet::EmptyBox(double w, const QString& caption) {
    Item i;
    i.What = Item::Kind::Empty;
    i.W = w;
    i.Caption = caption;
    return i;
}

BoundSheet::Item BoundSheet::ChoicesBox(const QString& caption, std::vector<Choice> choices,
                                        const char* name) {
    Item i = EmptyBox(0, caption);
    i.Shaded = true;
    i.BoxName = name ? QString::fromLatin1(name) : QString();
    i.What = Item::Kind::Choices;
    i.Choices = std::move(choices);
    return i;
}

BoundSheet::Item BoundSheet::TextBox(int k, unsigned flags, const char* name) const {
    return PoleItem(Item::Kind::Text, k, flags, name);
}

BoundSheet::Item BoundSheet::DateBox(int k, const char* name) const {
    return CombBox(Item::Kind::Date, k, 45, 4.5, Plain, name);
}

BoundSheet::Item BoundSheet::NipBox(int k, const char* name) const {
    return CombBox(Item::Kind::Nip, k, 65, 4.5, Stored, name);
}

BoundSheet::Item BoundSheet::CellsBox(int k, int count, unsigned flags, const char* name) const {
    Item i = CombBox(Item::Kind::Cells, k, 5.0 * count, 4.5, flags, name);
    i.CellCount = count;
    return i;
}

BoundSheet::Item BoundSheet::CountBox(int k) const {
    return CombBox(Item::Kind::Count, k, 12, 5, Plain, nullptr);
}

BoundSheet::Item BoundSheet::LinesBox(int k, double h, int fontSize) const {
    Item i = PoleItem(Item::Kind::Lines, k, Stored, nullptr);
    i.MinH = h;
    i.FontSize = fontSize;
    return i;
}

BoundSheet::Item BoundSheet::LabelBox(int k, double h) const {
    Item i = PoleItem(Item::Kind::Label, k, Plain, nullptr);
    i.MinH = h;
    return i;
}

BoundSheet::Item BoundSheet::SquaresBox(int k, int count, const char* name) const {
    std::vector<Choice> choices;
    for (int box = 1; box <= count; ++box)
        choices.push_back({BoxOf(k, box), Words.Words(k, box), Record(k, box), {}});
    return ChoicesBox(Words(k), std::move(choices), name);
}

BoundSheet::Item BoundSheet::OneSquare(int k, const char* name) const {
    return ChoicesBox(QString(), {{BoxOf(k, 1), Words.Words(k, 1), Record(k, 1), sheet::Field(k)}}, name);
}

BoundSheet::Item BoundSheet::OfficeBox(int k, double w, const char* name) const {
    Item i = EmptyBox(w, Words(k));
    i.Shaded = true;
    i.BoxName = name ? QString::fromLatin1(name) : QString();
    return i;
}

BoundSheet::Item BoundSheet::OfficeDate(int k, double w, const char* name, const char* cellsName) const {
    Item i = OfficeBox(k, w, name);
    i.What = Item::Kind::Date;
    i.Name = QString::fromLatin1(cellsName);
    i.CellsW = 45;
    return i;
}

BoundSheet::Item BoundSheet::BlankCells(int k, int count, const char* cellsName) const {
    Item i = CellsBox(k, count, Plain, cellsName);
    i.Member.clear();
    return i;
}

BoundSheet::Spot BoundSheet::At(int record) const {
    if (record <= 0 || static_cast<std::size_t>(record) > points_.size())
        return {};
    const TWspPoint& p = points_[record];
    if (p.X == 0 && p.Y == 0)
        return {};
    return {p.X + offset_.Dx - Page.Margins.Left, p.Y + offset_.Dy - Page.Margins.Top, true};
}

BoundSheet::Spot BoundSheet::SpotOf(const Item& item) const {
    if (item.What != Item::Kind::Choices)
        return At(item.Pole); // none for a box off the points, which has no position
    Spot e;
    for (const Choice& c : item.Choices) {
        const Spot at = At(c.Record);
        if (!at.On)
            continue;
        e.X = e.On ? std::min(e.X, at.X) : at.X;
        e.Y = e.On ? std::max(e.Y, at.Y) : at.Y;
        e.On = true;
    }
    return e;
}

double BoundSheet::ItemBottom(const Item& item, const Spot& e) const {
    switch (item.What) {
    case Item::Kind::Choices:
        return e.Y + std::max(SquareHalf + 0.5, item.MinH);
    case Item::Kind::Lines:
    case Item::Kind::Label:
        return e.Y - 1 + item.MinH;
    default:
        return e.Y + Below;
    }
}

double BoundSheet::SquaresTop(const Item& item, double side) const {
    double top = 1e9;
    for (const Choice& c : item.Choices)
        if (const Spot at = At(c.Record); at.On)
            top = std::min(top, at.Y - side / 2);
    return top;
}

double BoundSheet::WantedTop(const Item& item, const Spot& e, double bottom) const {
    if (UnderCaption(item.What))
        return e.Y - 1 - CaptionDepth(7);
    if (item.What == Item::Kind::Choices)
        return SquaresTop(item, Square) - (item.Caption.isEmpty() ? 1 : ChoicesCaptionH);
    return bottom - RowHeight;
}

void BoundSheet::HeadAbove(const char* name, const QString& text, double h) {
    // 9 pt in a head of 4.5 to 5 mm, 8 pt in a lower or a higher (two-line) one.
    const int size = h >= 4.5 && h <= 5 ? 9 : 8;
    PageComponent c =
        page::Label(0, 0, BandW, h, text).Font(size, true).Shade().Wrapped().As(TextKind::Heading);
    if (name)
        c.Named(QString::fromLatin1(name));
    heads_.emplace_back(std::move(c), h);
}

double BoundSheet::PlaceHeads(double top) {
    // Each head grey from its top, its text clear of the frame line it may stand on; a head
    // closed up has its text as far below its top as its height leaves room for.
    for (auto& [head, height] : heads_) {
        if (height >= LeastHeadH(head.FontSize) + HeadGap) {
            GappedHead(std::move(head), top, height);
        } else {
            const double gap = std::max(0.0, height - LeastHeadH(head.FontSize));
            if (gap > 0.05)
                GreyGap(head.Place.Left, top, head.Place.Width, gap);
            head.Place.Top = top + gap;
            head.Place.Height = height - gap;
            Add(std::move(head));
        }
        top += height;
    }
    heads_.clear();
    return top;
}

void BoundSheet::NoteAcross(const QString& text, double h) {
    Y = PlaceHeads(Y);
    Note(0, Y, BandW, h, text);
    Y += h;
}

void BoundSheet::FitRow(std::vector<Item> items, double h) {
    double headsH = 0;
    for (const auto& head : heads_)
        headsH += head.second;
    std::vector<Spot> entries;
    bool onGrid = false;
    double bottom = 0, top = 1e9;
    for (const Item& item : items) {
        entries.push_back(SpotOf(item));
        if (entries.back().On) {
            onGrid = true;
            bottom = std::max(bottom, ItemBottom(item, entries.back()));
        }
    }
    if (onGrid) {
        for (std::size_t k = 0; k < items.size(); ++k)
            top = std::min(top, entries[k].On ? WantedTop(items[k], entries[k], bottom) : bottom - RowHeight);
        if (h > 0)
            top = std::min(top, bottom - h);
        const double wanted = top;
        // A row begins where the one before ended unless the form leaves room between them.
        if (top < Y + headsH + 3)
            top = Y + headsH;
        // A row lower than the form's, too low for a caption over a line of value or over
        // its squares: the heads above it closed up first; then a row of boxes has its
        // captions a point smaller and reaches further below its entries.
        const bool boxes =
            std::any_of(items.begin(), items.end(), [](const Item& i) { return i.What == Item::Kind::Text; });
        if (top > wanted + 0.01 && (!boxes || bottom - top < FullRowH)) {
            for (auto& [head, height] : heads_) {
                const double least = LeastHeadH(head.FontSize);
                if (height <= least)
                    continue;
                headsH -= height - least;
                height = least;
            }
            top = std::max(wanted, Y + headsH);
        }
        if (boxes && bottom - top < FullRowH) {
            squeezed_ = true;
            bottom = std::max(bottom, std::min(top + LeastRowH, bottom + MostDrop));
        }
    } else {
        top = Y + headsH;
        bottom = top + (h > 0 ? h : RowHeight);
    }
    PlaceHeads(top - headsH);

    // Each box from its entry (or after the one before, off the points) to the next box.
    std::vector<double> lefts(items.size());
    double x = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k == 0)
            lefts[k] = 0;
        else if (entries[k].On)
            lefts[k] = std::max(entries[k].X - (IsComb(items[k].What) ? lead_ + 1 : lead_), lefts[k - 1] + 8);
        else if (std::all_of(items.begin() + static_cast<std::ptrdiff_t>(k), items.end(),
                             [](const Item& i) { return i.W > 0 && i.Pole == 0; }) &&
                 onGrid) {
            // Boxes off the points after boxes on them stand at the band's right edge.
            double w = 0;
            for (std::size_t j = k; j < items.size(); ++j)
                w += items[j].W;
            lefts[k] = BandW - w;
        } else
            lefts[k] = x;
        x = lefts[k] + items[k].W;
    }
    // A box too narrow for its caption takes room from the box before it, as far as that
    // box's entry and cells allow; so do squares that leave their caption too little room
    // above them, to have it beside them.
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (items[k].Caption.isEmpty())
            continue;
        const double right = k + 1 < items.size() ? lefts[k + 1] : BandW;
        const double wanted = TextW(QStringLiteral("M") + items[k].Caption, 7);
        const double least = std::max(
            entries[k - 1].On ? entries[k - 1].X + (IsComb(items[k - 1].What) ? 40 : 20) : lefts[k - 1] + 20,
            LabelsRight(items[k - 1]));
        // Squares beside their caption where it has too little room above them to be read with
        // ease, or too little for 7 pt while the box before leaves room for it whole beside them.
        const bool squares = items[k].What == Item::Kind::Choices && entries[k].On;
        const double besideRoom = entries[k].X - SquareHalf - 0.5;
        const bool beside =
            squares &&
            (CaptionDepth(LeastCaptionSize) > SquaresTop(items[k], SmallSquare) - top ||
             (CaptionDepth(7) > SquaresTop(items[k], Square) - top && least <= besideRoom - wanted));
        const double room = beside ? besideRoom : right;
        if (room - lefts[k] >= wanted)
            continue;
        lefts[k] = std::min(lefts[k], std::max(least, room - wanted));
    }
    // The captions of a row in one size: the largest every box's caption fits at.
    const auto widthOf = [&](std::size_t k) {
        return (k + 1 < items.size() ? lefts[k + 1] : BandW) - lefts[k];
    };
    int rowCaption = 7;
    for (std::size_t k = 0; k < items.size(); ++k)
        if (!items[k].Caption.isEmpty())
            rowCaption = std::min(rowCaption, Measure(items[k], lefts[k], top, widthOf(k)).CaptionSize);
    for (std::size_t k = 0; k < items.size(); ++k)
        Place(items[k], lefts[k], top, widthOf(k), bottom - top, rowCaption);
    squeezed_ = false;
    Y = bottom;
}

PageComponent& BoundSheet::DataPart(PageComponent c) {
    if (KeepDataFonts) {
        c.KeepFont();
        if (c.FontSize == 0 && c.Kind != PartKind::CheckBox)
            c.FontSize = 11;
    }
    return Add(std::move(c));
}

double BoundSheet::LabelsRight(const Item& item) const {
    double right = 0;
    for (const Choice& c : item.Choices) {
        const Spot e = At(c.Record);
        const bool last = std::none_of(item.Choices.begin(), item.Choices.end(), [&](const Choice& other) {
            const Spot o = At(other.Record);
            return o.On && std::abs(o.Y - e.Y) < 2 && o.X > e.X;
        });
        if (e.On && last && !c.Text.isEmpty())
            right = std::max(right, e.X + SquareHalf + 0.7 + LabelW(c.Text, SquareLabelSize) + 0.5);
    }
    return right;
}

void BoundSheet::PlaceChoices(const Item& item, double x, double w, double bottom, double side) {
    for (const Choice& c : item.Choices) {
        const Spot e = At(c.Record);
        if (!e.On)
            continue;
        const double sx = e.X - side / 2, sy = e.Y - side / 2;
        PageComponent& square = DataPart(page::Check(c.Member, sx, sy));
        square.Place.Width = square.Place.Height = side;
        if (!c.Name.isEmpty())
            square.Named(c.Name);
        if (c.Text.isEmpty())
            continue;
        // The text runs to the next square on its line, or to the box's edge.
        double limit = x + w - 0.5;
        for (const Choice& other : item.Choices)
            if (const Spot o = At(other.Record); o.On && std::abs(o.Y - e.Y) < 2 && o.X > e.X)
                limit = std::min(limit, o.X - SquareHalf - 0.5);
        // Every square's words in one size, words too long for their line wrapped within the
        // room below the square, down to the square under it; a point smaller only where even
        // that room cannot hold them.
        double below = bottom - 0.1;
        for (const Choice& other : item.Choices)
            if (const Spot o = At(other.Record); o.On && std::abs(o.X - e.X) < 2 && o.Y > e.Y + 2)
                below = std::min(below, o.Y - side / 2 - 0.3);
        const double lx = sx + side + 0.7, lw = limit - lx;
        const auto lines = [&](int size) { return std::ceil(LabelW(c.Text, size) / lw); };
        int size = SquareLabelSize;
        while (size > 5 && lines(size) > 1 && lines(size) * LineSpacing(size) > below - sy)
            --size;
        const bool fits = lines(size) <= 1;
        const double room = fits ? std::min(3.7, bottom - sy + 0.1) : std::max(3.7, below - sy);
        Add(page::Label(lx, sy - 0.1, lw, room, c.Text).Font(size).Wrapped(!fits).As(TextKind::SquareLabel));
    }
}

BoundSheet::Look BoundSheet::Measure(const Item& item, double x, double y, double w) const {
    const Spot e = SpotOf(item);
    Look look;
    // Cells and lines begin a millimetre above their entry; in a box whose top came lower
    // than the form's they may begin lower, down to just above the entry, to stay under
    // the caption.
    look.ContentTop = e.Y - 1;
    if (e.On && UnderCaption(item.What))
        look.ContentTop = std::clamp(y + CaptionDepth(7), e.Y - 1, e.Y - 0.3);
    double above = e.On ? look.ContentTop - y : 1e9; // the room over what the caption stands above
    if (item.What == Item::Kind::Choices || item.What == Item::Kind::Text)
        above = 1e9;
    // Squares on their crosses; smaller where the caption over them would leave too little
    // room for a caption still read with ease.
    for (const double s : {Square, SmallSquare}) {
        look.Side = s;
        const double room = std::min(above, SquaresTop(item, s) - y);
        if (item.Caption.isEmpty() || CaptionDepth(LeastCaptionSize) <= room || s == SmallSquare) {
            above = room;
            break;
        }
    }
    look.CaptionSize = CaptionSize(item.Caption, w, above);
    if (item.What == Item::Kind::Choices && e.On && look.CaptionSize < 7) {
        // Beside the squares, left of the first, where the row gave the box room for it to be
        // larger there.
        const int beside = CaptionSize(item.Caption, e.X - SquareHalf - 0.5 - x);
        if (beside >= LeastCaptionSize && beside > look.CaptionSize) {
            look.Side = Square;
            look.CaptionSize = beside;
        }
    }
    if (item.What == Item::Kind::Text && (item.Flags & Small || squeezed_))
        look.CaptionSize = std::min(6, look.CaptionSize);
    return look;
}

void BoundSheet::Place(const Item& item, double x, double y, double w, double h, int rowCaption) {
    const Spot e = SpotOf(item);
    const Look look = Measure(item, x, y, w);
    const double contentTop = look.ContentTop, side = look.Side;
    const int captionSize = std::min(look.CaptionSize, rowCaption);
    const auto box = [&] {
        PageComponent& b = Add(page::Box(x, y, w, h, item.Caption).Shade(item.Shaded));
        if (captionSize != 7)
            b.CaptionFont(captionSize);
        if (!item.BoxName.isEmpty())
            b.Named(item.BoxName);
    };
    switch (item.What) {
    case Item::Kind::Text: {
        PageComponent& c =
            DataPart(page::Text(item.Name, item.Member, x, y, w, h, item.Caption)
                         .Converted(item.Flags & Stored ? Conversion::AsStored : Conversion::Upper)
                         .Aligned(item.Flags & Centred ? TAlignment::taCenter : TAlignment::taLeftJustify));
        if (item.FontSize > 0)
            c.Font(item.FontSize);
        c.CaptionFont(captionSize);
        return;
    }
    case Item::Kind::Choices:
        box();
        PlaceChoices(item, x, w, y + h, side);
        return;
    case Item::Kind::Lines:
    case Item::Kind::Label: {
        box();
        const double mx = e.On ? e.X - 1.5 : x + 1.5, my = e.On ? contentTop : y + CaptionH;
        PageComponent c =
            item.What == Item::Kind::Lines
                ? page::DataMemo(item.Name, item.Member, mx, my, x + w - mx - 1, y + h - my - 0.5)
                      .Converted(Conversion::AsStored)
                : page::DataLabel(item.Name, item.Member, mx, my, x + w - mx - 1, y + h - my - 0.5)
                      .Converted(Conversion::Upper)
                      .Wrapped();
        if (item.FontSize > 0)
            c.Font(item.FontSize);
        PageComponent& placed = DataPart(std::move(c));
        if (item.What == Item::Kind::Lines)
            RiseInBox(placed);
        return;
    }
    case Item::Kind::Empty:
        box();
        return;
    default:
        box();
        CombIn(item, x, y, w, h);
        return;
    }
}

void BoundSheet::CombIn(const Item& item, double x, double y, double w, double h) {
    // Cells begin CombLead before the form's entry, at most as wide as the box leaves room,
    // their base line clear of the box's bottom frame.
    const Spot e = SpotOf(item);
    const double contentTop = Measure(item, x, y, w).ContentTop;
    const double cx = e.On ? e.X - CombLead : x + 3,
                 cy =
                     std::min(e.On ? contentTop : y + h - item.CellsH - 0.8, y + h - item.CellsH - CombClear);
    PageComponent cells = CombCells(item, {cx, cy, std::min(item.CellsW, x + w - cx - 1), item.CellsH});
    if (!item.Member.isEmpty()) {
        DataPart(std::move(cells));
        return;
    }
    // Cells of the design that no value reaches: drawn, never filled.
    cells.From = Source::None;
    Add(std::move(cells));
}

PageComponent& BoundSheet::CodeCell(int k, int box, double x, double y, double side) {
    PageComponent c = page::Cell(x, y, side, side, QString());
    c.Named(QStringLiteral("F%1_%2").arg(k).arg(box))
        .Font(6)
        .CellAligned(THAlignment::haCenter, TVAlignment::vaCenter)
        .Converted(Conversion::AsStored)
        .KeepFont();
    c.From = Source::Member;
    c.Member = BoxOf(k, box);
    return Add(std::move(c));
}

void BoundSheet::CodeCells(int k, int count, int first) {
    // The first column's labels take LabelW, its caption the rest up to the next column;
    // a label wider than its room wraps in two lines of 5 pt within its cell's height.
    constexpr double LabelW = 37, CellH = 5;
    double cellsTop = 1e9, firstX = 0, nextX = BandW;
    for (int b = 1; b <= count; ++b) {
        const Spot e = At(first + b - 1);
        cellsTop = std::min(cellsTop, e.Y - 1);
        if (b == 1)
            firstX = e.X;
        else if (e.X > firstX + 1)
            nextX = std::min(nextX, e.X - 1.5);
    }
    // The heads over the cells closed up, as far as their size allows, to end above them.
    double over = -(cellsTop - Y);
    for (const auto& head : heads_)
        over += head.second;
    for (auto& [head, height] : heads_) {
        const double cut = std::clamp(over, 0.0, height - LeastHeadH(head.FontSize));
        height -= cut;
        over -= cut;
    }
    Y = PlaceHeads(Y);
    double bottom = Y, captionY = 1e9;
    for (int b = 1; b <= count; ++b) {
        const Spot e = At(first + b - 1);
        const double cx = e.X - 1.5, cy = e.Y - 1;
        CodeCell(k, b, cx, cy, CellH);
        const double lx = cx + CellH + 1;
        const double lw = e.X > firstX + 1 ? BandW - lx - 0.5 : LabelW;
        const QString label = Words.Words(k, b);
        Add(page::Label(lx, cy, lw, CellH, label).Font(TextW(label, 6) <= lw ? 6 : 5).Wrapped());
        bottom = std::max(bottom, cy + CellH + 0.5);
        captionY = std::min(captionY, cy);
    }
    const double captionX = firstX - 1.5 + CellH + 1 + LabelW + 1;
    Add(page::Label(captionX, captionY, nextX - captionX - 1, bottom - captionY - 0.5, Words(k))
            .Font(7)
            .Wrapped());
    Y = bottom;
}

} // namespace sheet
