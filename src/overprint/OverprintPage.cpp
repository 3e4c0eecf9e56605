#include "OverprintPage.h"

#include "core/Kinds.h"
#include "core/Margins.h"
#include "core/PrintSettings.h"
#include "platform/PrinterCanvas.h"

#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The width of the A4 sheet every form is printed on.
constexpr float SheetWidthMm = 210.0f;

// The canvas put in place of the current printer, when one is.
PrinterCanvas* ScopedPageCanvas = nullptr;

// The measures of a canvas, and nothing sent to it: a page printed on it is reckoned only.
class MeasuringCanvas : public PrinterCanvas {
public:
    explicit MeasuringCanvas(PrinterCanvas& measured) : measured_(measured) {}
    int DpiX() const override { return measured_.DpiX(); }
    int DpiY() const override { return measured_.DpiY(); }
    std::optional<QPoint> UnprintableOffset() const override { return measured_.UnprintableOffset(); }
    std::optional<int> PrintableWidth() const override { return measured_.PrintableWidth(); }
    bool MarginCuts() const override { return measured_.MarginCuts(); }
    // The printer turned as its pages will turn it, so that its printable area is the one
    // they print on.
    void SetPortrait() override { measured_.SetPortrait(); }
    void BeginJob(const QString&) override {}
    void EndJob() override {}
    void AbortJob() override {}
    void SetFont(const QString& name, int pointSize) override { measured_.SetFont(name, pointSize); }
    void TextOut(int, int, const QString&) override {}
    int TextWidth(const QString& text) const override { return measured_.TextWidth(text); }
    int TextHeight(const QString& text) const override { return measured_.TextHeight(text); }

private:
    PrinterCanvas& measured_;
};

// Millimetres of the table plus a whole-millimetre correction, at extended precision,
// rounded to single.
float Corrected(int correction, float mm) {
    return static_cast<float>(static_cast<long double>(correction) + mm);
}

} // namespace

OverprintPage::OverprintPage(TPrn& prn, std::uint8_t kind, int left, int top, WspTable table, Margins set)
    : Prn(prn), Kind(kind), Left(left), Top(top), Set(set), table_(table) {}

std::optional<OverprintPage::Margins> OverprintPage::MarginsBringingIn() const {
    const TPrn::Count& drawn = Prn.Printed;
    if (!Prn.MarginCuts || !drawn.Drawn() || (drawn.Left >= 0 && drawn.Top >= 0) || Prn.DpiX <= 0 ||
        Prn.DpiY <= 0)
        return std::nullopt;
    // Each millimetre more of a margin moves the page that much right or down.
    Margins in = Set;
    while (drawn.Left + Prn.MmToX(static_cast<float>(in.Left)) - Prn.MmToX(static_cast<float>(Set.Left)) < 0)
        ++in.Left;
    while (drawn.Top + Prn.MmToY(static_cast<float>(in.Top)) - Prn.MmToY(static_cast<float>(Set.Top)) < 0)
        ++in.Top;
    return in;
}

QPoint OverprintPage::At(int k) const {
    const TWspPoint& p = table_[k];
    return {Prn.MmToX(Corrected(FieldOffsetX(Kind, k), p.X)) + Left,
            Prn.MmToY(Corrected(FieldOffsetY(Kind, k), p.Y)) + Top};
}

int OverprintPage::YBelow(int k, float mm) const {
    return Prn.MmToY(Corrected(FieldOffsetY(Kind, k), table_[k].Y + mm)) + Top;
}

float OverprintPage::RoomRightOf(int x, float toMm) const {
    if (std::isinf(toMm) || Prn.DpiX <= 0)
        return TPrn::NoRoomLimit;
    return Prn.XToMm(Prn.MmToX(toMm) + Left - x);
}

float OverprintPage::RoomLeftOf(int x, float fromMm) const {
    if (std::isinf(fromMm) || Prn.DpiX <= 0)
        return TPrn::NoRoomLimit;
    return Prn.XToMm(x - Prn.MmToX(fromMm) - Left);
}

std::vector<CutValue> ReckonCuts(const std::function<void()>& print) {
    std::unique_ptr<QtPrinterCanvas> printer;
    if (!ScopedPageCanvas)
        printer = std::make_unique<QtPrinterCanvas>(CurrentPrinter());
    MeasuringCanvas measuring(ScopedPageCanvas ? *ScopedPageCanvas : *printer);
    const ScopedCanvas scoped(measuring);
    const CutValues cuts;
    print();
    std::vector<CutValue> values = cuts.Values();
    std::ranges::stable_sort(values, {}, &CutValue::Position);
    return values;
}

namespace overprint {

void NoteCut(const TPrn& prn, int position) {
    if (prn.Printed.Cut())
        CutValues::Note({position, prn.Printed.Shown, prn.Printed.Total});
}

void NoteValue(const OverprintPage& page, int position) {
    NoteCut(page.Prn, position);
    const auto changed = [](int margin, int set) {
        return margin != set ? std::optional(margin) : std::nullopt;
    };
    if (const std::optional<OverprintPage::Margins> in = page.MarginsBringingIn())
        CutValues::Note({position, page.Prn.Printed.Shown, page.Prn.Printed.Total, in->Page,
                         changed(in->Left, page.Set.Left), changed(in->Top, page.Set.Top)});
}

float Room::LaterTo(float belowMm, float lineMm) const {
    // A value shares a line's height when their lines would: their tops nearer than the
    // height of a line (and at least as near as two points of one line).
    const float near = std::max(LineMm, lineMm);
    float to = std::numeric_limits<float>::infinity();
    for (const Below& b : Under)
        if (std::abs(b.Dy - belowMm) < near)
            to = std::min(to, b.To);
    return to;
}

float CellsWidthMm(PrintOp op) {
    // A character of the print font is about 3 mm wide.
    constexpr float Character = 3.0f;
    switch (op) {
    case PrintOp::Spaced13:
        return 12 * 69.0f / 13 + Character;
    case PrintOp::Cells14:
        return Cells14Offsets.back() + Character;
    case PrintOp::Cells11:
        return Cells11Offsets.back() + Character;
    case PrintOp::Cells5:
        return Cells5Offsets.back() + Character;
    case PrintOp::Nip3223:
        return Nip3223Offsets.back() + Character;
    case PrintOp::Nip3322:
        return Nip3322Offsets.back() + Character;
    case PrintOp::Regon:
        return RegonOffsets.back() + Character;
    case PrintOp::Date:
        return DateOffsets.back() + Character;
    case PrintOp::Year:
        return YearOffsets.back() + Character;
    case PrintOp::TwoDigits:
        return 5 + Character;
    default:
        // A cross.
        return Character;
    }
}

std::vector<Room> RoomsOf(std::span<const Place> places) {
    // Points closer than this across are one point (items printed at the same place one or
    // the other).
    constexpr float Same = 0.05f;
    std::vector<Room> rooms(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        if (p.How == Reach::Cells && p.WidthMm == 0)
            continue;
        Room& room = rooms[i];
        if (p.Down > 0)
            room.Down = p.Down;
        for (const Place& q : places) {
            // An amount beside a boxed list's box, whatever line in the box it shares: the
            // box is the list's.
            if (p.How == Reach::Left && q.BoxRight < p.X && p.Y + LineMm > q.Y - q.Rise &&
                p.Y < q.Y + q.Depth) {
                room.From = std::max(room.From, q.BoxRight + GapMm);
                continue;
            }
            if (&q == &p || std::abs(q.Y - p.Y) >= LineMm || (q.How == Reach::Cells && q.WidthMm == 0))
                continue;
            if (p.How != Reach::Left && q.X > p.X + Same) {
                // The next value's beginning: a text's or boxes' point, or half the way to an
                // amount's end.
                const float to = q.How == Reach::Left ? (p.X + q.X) / 2 : q.X;
                room.To = std::min(room.To, to - GapMm);
            } else if (p.How == Reach::Left && q.X < p.X - Same) {
                const float from = q.How == Reach::Left    ? q.X
                                   : q.How == Reach::Right ? (p.X + q.X) / 2
                                                           : std::min(q.X + q.WidthMm, p.X);
                room.From = std::max(room.From, from + GapMm);
            }
        }
        room.To = std::min(room.To, p.BoxRight);
    }
    // A list's further lines run over the lines below its point, each up to the first value
    // at its height to the right of it: the beginning of a text or boxes, the room of an
    // amount. A value under the point itself leaves that line no room. Which values share
    // a line's height the line's own height says when it prints (Room::LaterTo).
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        if (p.How != Reach::Right)
            continue;
        for (std::size_t j = 0; j < places.size(); ++j) {
            const Place& q = places[j];
            // A list that rises in its box runs over the values above its point too.
            const bool over = q.Y > p.Y || (p.Rise > 0 && q.Y < p.Y);
            if (j == i || !over || q.X < p.X - Same || (q.How == Reach::Cells && q.WidthMm == 0))
                continue;
            const float to = q.X <= p.X + Same           ? p.X
                             : q.How != Reach::Left      ? q.X - GapMm
                             : std::isinf(rooms[j].From) ? (p.X + q.X) / 2 - GapMm
                                                         : rooms[j].From - 2 * GapMm;
            rooms[i].Under.push_back({q.Y - p.Y, to});
        }
    }
    return rooms;
}

} // namespace overprint

ScopedCanvas::ScopedCanvas(PrinterCanvas& canvas) : previous_(ScopedPageCanvas) {
    ScopedPageCanvas = &canvas;
}

ScopedCanvas::~ScopedCanvas() {
    ScopedPageCanvas = previous_;
}

void RunPage(const PageFrame& frame, WspTable table, const std::function<void(OverprintPage&)>& body) {
    std::unique_ptr<QtPrinterCanvas> printer;
    if (!ScopedPageCanvas)
        printer = std::make_unique<QtPrinterCanvas>(CurrentPrinter());
    PrinterCanvas& canvas = ScopedPageCanvas ? *ScopedPageCanvas : *printer;

    TPrn prn(canvas);
    if (frame.UpperCase)
        prn.SetUpperCase();
    const QString title = frame.Title ? QString::fromUtf16(frame.Title) : PageTitle(frame.Kind, frame.Page);
    canvas.SetPortrait();
    prn.SetDpiX(canvas.DpiX());
    prn.SetDpiY(canvas.DpiY());
    // A printer that does not tell its unprintable offset is taken to print from the
    // corner of the sheet.
    const QPoint offset = canvas.UnprintableOffset().value_or(QPoint(0, 0));
    // A printer that does not tell the width of its printable area is taken to leave the
    // same margin on the right of the A4 sheet as on the left.
    prn.PrintableRight = canvas.PrintableWidth().value_or(prn.MmToX(SheetWidthMm) - 2 * offset.x());
    prn.MarginCuts = canvas.MarginCuts();

    canvas.BeginJob(title);
    try {
        prn.SetFont(PrintFontName, PrintFontSize);
        const OverprintPage::Margins set{frame.Page, KindMarginLeft(frame.Kind, frame.Page),
                                         KindMarginTop(frame.Kind, frame.Page)};
        const int left = prn.MmToX(static_cast<float>(set.Left)) - offset.x();
        const int top = prn.MmToY(static_cast<float>(set.Top)) - offset.y();
        OverprintPage page(prn, frame.Kind, left, top, table, set);
        body(page);
    } catch (...) {
        // Nothing of a page that failed reaches the printer.
        canvas.AbortJob();
        throw;
    }
    canvas.EndJob();
}
