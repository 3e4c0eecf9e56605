#pragma once

// One page routine for every overprint unit. A unit describes each page of its paper form
// as data: its frame (kind, page number, case mode, job title) and the list of what it
// prints, in print order, each item naming its table record, its operation and the record
// member (or the run of amount positions) it prints:
//
//     using P = PrintItems<TVat7_9>;
//     constexpr PrintItem<TVat7_9> Page1[] = {
//         P::Spaced13(1, &TVat7_9::P1),           // the NIP, dashes included
//         P::TwoDigits(4, &TVat7_9::Mies),
//         P::Text(6, &TVat7_9::P6),
//         P::Cross(71, &TVat7_9::P7_1),           // only when the box is set
//         P::Amounts(20, 41, FormatWholeAmount),  // each through PrintCheck and GetValue
//     };
//     void PrintVat7_9Page1() { PrintPage(*CurrentVat7_9, {::Kind::Vat7, 1}, Vat7_9Wsp, Page1); }
//
// A page whose texts stand at consecutive positions writes them as one run, and joins its
// items and runs into one list in print order:
//
//     constexpr auto Page1 = ItemList(P::Spaced13(1, &R::P1),
//                                     P::Texts(6, {&R::P6, &R::P7, &R::P8}),  // 6, 7 and 8
//                                     P::Amounts(20, 41, FormatAmount));
//
// PrintPage runs the page as one print job on the page canvas: the job title, portrait,
// the printer's resolution and unprintable offset, the print font, the margins of the kind
// and page, then every item at its record's place, each value within the room its box on
// the form gives it (PageRooms below). A job is ended only when it was begun;
// an error after the job has begun aborts it, so the printer receives no half-printed
// form, and the error passes on unchanged.
//
// The page canvas is the current printer (platform/PrinterCanvas.h) unless a ScopedCanvas
// puts another one in its place.
//
// A value that must be cut to stay in its room is noted with its position by every
// CutValues collector living (core/CutValues.h); ReckonCuts runs a command's pages on the
// printer's measures without printing, so that the clerk is told the positions before the
// paper shows them.

#include "TPrn.h"
#include "core/CutValues.h"
#include "platform/Currency.h"
#include "records/HoldsAmounts.h"
#include "records/RecordField.h"
#include "records/TableParts.h"
#include "sheets/TWspTable.h"

#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class PrinterCanvas;

// What a page is, besides its items.
struct PageFrame {
    std::uint8_t Kind = 0;
    int Page = 1;
    bool UpperCase = true;           // text through the case mode comes out in capitals
    const char16_t* Title = nullptr; // a unit's own job title; else "<kind> - Strona <page>"
};

// The values the pages `print` prints would cut, reckoned on the page canvas's measures (the
// printer's resolution, printable area and fonts) with nothing sent to it: no job is begun
// and no text drawn. Each position once, in position order.
std::vector<CutValue> ReckonCuts(const std::function<void()>& print);

// The state of one page while its items print: the helper, the margins in pixels and the
// unit's table.
class OverprintPage {
public:
    // The page's number and its margins as set, in millimetres.
    struct Margins {
        int Page = 1, Left = 0, Top = 0;
    };
    OverprintPage(TPrn& prn, std::uint8_t kind, int left, int top, WspTable table, Margins set);

    TPrn& Prn;
    const std::uint8_t Kind;
    const int Left, Top; // margins in device pixels, less the unprintable offset
    const Margins Set;

    // The margins that bring what prn.Printed drew onto the printable area; none when it
    // drew nothing, lies there already or the canvas loses nothing outside it (a PDF file).
    std::optional<Margins> MarginsBringingIn() const;

    // The device pixel of table record k: its millimetres with the per-position
    // correction, each axis converted on its own, plus the margins.
    QPoint At(int k) const;
    // The device y of mm below table record k, corrected as record k is.
    int YBelow(int k, float mm) const;
    // The millimetres from device x right to the table's x toMm, and from the table's x
    // fromMm right to device x; no limit for an infinite bound.
    float RoomRightOf(int x, float toMm) const;
    float RoomLeftOf(int x, float fromMm) const;

private:
    WspTable table_;
};

// Runs one page as one print job; `body` prints its items.
void RunPage(const PageFrame& frame, WspTable table, const std::function<void(OverprintPage&)>& body);

// The canvas the pages print on while it lives (tests, and the PDF of a benchmark).
class ScopedCanvas {
public:
    explicit ScopedCanvas(PrinterCanvas& canvas);
    ~ScopedCanvas();
    ScopedCanvas(const ScopedCanvas&) = delete;
    ScopedCanvas& operator=(const ScopedCanvas&) = delete;

private:
    PrinterCanvas* previous_;
};

enum class PrintOp : std::uint8_t {
    Text,      // PrintText
    Lines,     // PrintLines
    Spaced,    // PrintSpaced: a text in a row of boxes
    Spaced13,  // PrintSpaced13: a NIP as entered, dashes included
    Cells14,   // PrintCells14: REGON in 14 boxes
    Cells11,   // PrintCells11: PESEL
    Cells5,    // PrintCells5: PKD
    Nip3223,   // the NIP's ten digits in boxes grouped 3-2-2-3
    Nip3322,   // ... grouped 3-3-2-2
    Regon,     // PrintRegon
    Date,      // PrintDate
    Year,      // PrintYear
    TwoDigits, // PrintTwoDigits
    Cross,     // PrintCross when the box is set
    Amounts,   // the amount positions K to Last, each when PrintCheck says so, ending at X
    Count,     // a count of attached forms, when PrintCheck says so, ending at X
};

// The record member an item prints, a function deriving its value, or a function reaching
// a member that the record keeps by position.
template <class R>
using PrintSource =
    std::variant<std::monostate, QString R::*, QStringList R::*, QDate R::*, int R::*, bool R::*,
                 QString (*)(const R&), QStringList (*)(const R&), QDate (*)(const R&), int (*)(const R&),
                 bool (*)(const R&), const QString& (*)(const R&), const QStringList& (*)(const R&),
                 const QDate& (*)(const R&), const int& (*)(const R&), const bool& (*)(const R&)>;

// A list's box on the form, in millimetres from where its first line stands (its item's
// point): how far its lines may rise above that line and reach below it, and its width right
// of the point. Every list keeps to its box: its lines in one size, made smaller while they
// pass its height or width, then cut, the cut told.
struct ListBox {
    float Above = 0;
    float Below = 0;
    float Width = 0;
};

template <class R> struct PrintItem {
    PrintOp Op = PrintOp::Text;
    std::int16_t K = 0;    // the table record; the first position of an amount run
    std::int16_t Last = 0; // the last position of an amount run
    PrintSource<R> Source{};
    QString (*Format)(Currency) = nullptr; // amounts: FormatAmount, FormatWholeAmount ...
    bool (*Takes)(int) = nullptr;          // the positions of a run this item prints; all when null
    bool (*When)(const R&) = nullptr;      // printed only when it answers true
    float Dx = 0;                          // millimetres right of the record: a value beside a position
    bool ClampY = false;                   // a negative y is raised to 0
    bool Upper = false;                    // upper-cased by the page itself, whatever the case mode
    float FitMm = 0;                       // a text fitted to this width (TPrn::PrintFitted)
    std::int16_t KY = 0;                   // a derived point: the y of this record instead of K's
    float Dy = 0;                          // millimetres below that y
    float DepthMm = 0;                     // its box's depth below the point; 0: the usual
    LinesBox Box{};                        // a list's box on the form: its height
    float BoxWidth = TPrn::NoRoomLimit;    // ... and its width right of the point

    constexpr PrintItem Beside(float mm) const { return With(&PrintItem::Dx, mm); }
    // A point the form has no record of: x at record K, y at record ky plus mm (each axis
    // with the correction of its own record).
    constexpr PrintItem Under(int ky, float mm) const {
        return With(&PrintItem::KY, static_cast<std::int16_t>(ky)).With(&PrintItem::Dy, mm);
    }
    constexpr PrintItem Clamped() const { return With(&PrintItem::ClampY, true); }
    constexpr PrintItem Upcased() const { return With(&PrintItem::Upper, true); }
    constexpr PrintItem FittedTo(float mm) const { return With(&PrintItem::FitMm, mm); }
    // A value whose box on the form reaches mm below its point, less than the usual depth
    // (overprint::ValueDepthMm).
    constexpr PrintItem Within(float mm) const { return With(&PrintItem::DepthMm, mm); }
    constexpr PrintItem Only(bool (*takes)(int)) const { return With(&PrintItem::Takes, takes); }
    constexpr PrintItem If(bool (*when)(const R&)) const { return With(&PrintItem::When, when); }
    constexpr bool Boxed() const { return BoxWidth < TPrn::NoRoomLimit; }

    // The item with its member m set to v.
    template <class M> constexpr PrintItem With(M PrintItem::*m, M v) const {
        PrintItem i = *this;
        i.*m = v;
        return i;
    }
};

// The builders of a unit's items.
template <class R> struct PrintItems {
    using Item = PrintItem<R>;
    // An item of any operation but a list, which is made with its box (Lines).
    static constexpr Item Of(PrintOp op, int k, PrintSource<R> source) {
        if (op == PrintOp::Lines)
            throw "a list is made with its box";
        return Item{.Op = op, .K = static_cast<std::int16_t>(k), .Source = source};
    }
    static constexpr Item Text(int k, PrintSource<R> s) { return Of(PrintOp::Text, k, s); }
    // A list of lines at record k in its box on the form.
    static constexpr Item Lines(int k, PrintSource<R> s, ListBox box) {
        if (!(box.Below > 0 && box.Above >= 0 && box.Width > 0))
            throw "a list's box has no room";
        return Item{.Op = PrintOp::Lines,
                    .K = static_cast<std::int16_t>(k),
                    .Source = s,
                    .Box = LinesBox{box.Above, box.Below},
                    .BoxWidth = box.Width};
    }
    static constexpr Item Spaced(int k, PrintSource<R> s) { return Of(PrintOp::Spaced, k, s); }
    static constexpr Item Spaced13(int k, PrintSource<R> s) { return Of(PrintOp::Spaced13, k, s); }
    static constexpr Item Cells14(int k, PrintSource<R> s) { return Of(PrintOp::Cells14, k, s); }
    static constexpr Item Cells11(int k, PrintSource<R> s) { return Of(PrintOp::Cells11, k, s); }
    static constexpr Item Cells5(int k, PrintSource<R> s) { return Of(PrintOp::Cells5, k, s); }
    static constexpr Item Nip3223(int k, PrintSource<R> s) { return Of(PrintOp::Nip3223, k, s); }
    static constexpr Item Nip3322(int k, PrintSource<R> s) { return Of(PrintOp::Nip3322, k, s); }
    static constexpr Item Regon(int k, PrintSource<R> s) { return Of(PrintOp::Regon, k, s); }
    static constexpr Item Date(int k, PrintSource<R> s) { return Of(PrintOp::Date, k, s); }
    static constexpr Item Year(int k, PrintSource<R> s) { return Of(PrintOp::Year, k, s); }
    static constexpr Item TwoDigits(int k, PrintSource<R> s) { return Of(PrintOp::TwoDigits, k, s); }
    static constexpr Item Cross(int k, PrintSource<R> s) { return Of(PrintOp::Cross, k, s); }
    static constexpr Item Count(int k, PrintSource<R> s) { return Of(PrintOp::Count, k, s); }
    // Positions first to last, each at its own record, through the record's PrintCheck and
    // GetValue, in the format given.
    static constexpr Item Amounts(int first, int last, QString (*format)(Currency)) {
        Item i = Of(PrintOp::Amounts, first, {});
        i.Last = static_cast<std::int16_t>(last);
        i.Format = format;
        return i;
    }
    static constexpr Item Amount(int k, QString (*format)(Currency)) { return Amounts(k, k, format); }
    // Items of one operation at the records from `first` on, each printing its member:
    // first + i prints members[i].
    template <class M, std::size_t N>
    static constexpr std::array<Item, N> Run(PrintOp op, int first, M R::*const (&members)[N]) {
        std::array<Item, N> run{};
        for (std::size_t i = 0; i < N; ++i)
            run[i] = Of(op, first + static_cast<int>(i), members[i]);
        return run;
    }
    template <std::size_t N> static constexpr auto Texts(int first, QString R::*const (&members)[N]) {
        return Run(PrintOp::Text, first, members);
    }
    template <std::size_t N> static constexpr auto Crosses(int first, bool R::*const (&members)[N]) {
        return Run(PrintOp::Cross, first, members);
    }
};

namespace overprint {

template <class R> constexpr std::array<PrintItem<R>, 1> AsRun(const PrintItem<R>& item) {
    return {item};
}
template <class R, std::size_t N>
constexpr const std::array<PrintItem<R>, N>& AsRun(const std::array<PrintItem<R>, N>& run) {
    return run;
}

} // namespace overprint

// A page's items from single items and runs of them, in the order written.
template <class... Parts> constexpr auto ItemList(const Parts&... parts) {
    return table_parts::Join(overprint::AsRun(parts)...);
}

// The items of a unit's pages, from page 1 in order.
template <class R, class... Page> constexpr auto PagesOf(const Page&... pages) {
    return std::array<std::span<const PrintItem<R>>, sizeof...(Page)>{pages...};
}

// The items of page `page` of a unit whose pages are given in order from page 1; none for
// another number.
template <class R>
std::span<const PrintItem<R>> NumberedPage(int page, std::span<const std::span<const PrintItem<R>>> pages) {
    if (page < 1 || static_cast<std::size_t>(page) > pages.size())
        return {};
    return pages[static_cast<std::size_t>(page - 1)];
}

namespace overprint {

// The room of a value on its line, in millimetres of the table. Every text, list and amount
// keeps to the room its box on the form gives it, reckoned once per page from the points
// of all the page's items: the boxes of a line lie side by side, so a box ends where the
// next value on its line begins.
//
// - A text (or a list of lines) begins at its point and runs right up to the next point
//   on its line: the beginning of the next text or row of boxes, or the end of an amount
//   ending there, less half the way to it (the amount takes the other half); the last
//   one on its line runs to the edge of the printable area, or to the width the unit
//   gives it (PrintItem::FittedTo). A list's further lines also stop short of the values
//   below it that share their height (the lines' height as printed); a value under the
//   list's point leaves no room for that line, which goes with the lines after it. A list
//   keeps to its box's width, and its lines rising in the box stop short of the values
//   above its point the same way. A text in a row of evenly set boxes (PrintOp::Spaced)
//   keeps its boxes and loses the characters past its room.
// - A NIP as stored (PrintOp::Spaced13) has the same room to its right: a run of thirteen
//   boxes that passes it prints without its dashes, or with its boxes set closer
//   (TPrn::PrintSpaced13).
// - An amount or count ends at its point and runs left to the end of the value before it
//   on its line: an amount's end, the last box of a row of boxes, or half the way to the
//   point of a text, and never past the printable area's left edge; nor into the box of a
//   list (PrintItems::Lines) at its height.
// - Other rows of boxes, dates, years and digits have their cells where the form has them and
//   are never made smaller to fit across; a cross is made smaller only to fit its square.
// - Down the page, every value but a list (which keeps to its own box) and a cross stays
//   within the depth its box reaches below its point, where the form's entry line is:
//   ValueDepthMm, or less where the unit says so (PrintItem::Within). Its line taller than
//   that, it is printed a point smaller at a time, as one too wide is.
//
// Two points are on one line when their heights differ by less than LineMm. A value stops
// GapMm short of the next one, so that the two never touch and always read as two.
enum class Reach : std::uint8_t {
    Right, // a text beginning at its point
    Left,  // an amount ending at its point
    Cells, // boxes from the point, WidthMm wide
};

// A value below a text's point, to its right or under it: how far below (Dy) and where a
// line of the text at its height ends (To).
struct Below {
    float Dy = 0;
    float To = 0;
};

// How far below its point a box of the form reaches: the rows of the forms stand 8.5 mm
// apart, each value's line on the lower part of its row.
inline constexpr float ValueDepthMm = 4.5f;

struct Room {
    float From = -std::numeric_limits<float>::infinity();
    float To = std::numeric_limits<float>::infinity();
    float Down = ValueDepthMm; // how far below its point its box reaches
    std::vector<Below> Under;  // a text's: what its list's further lines stop short of

    // Where a further line of a list ends, its top belowMm under the point and lineMm high
    // (infinite when nothing below shares its height).
    float LaterTo(float belowMm, float lineMm) const;
};

struct Place {
    float X = 0, Y = 0;
    Reach How = Reach::Right;
    float WidthMm = 0; // the boxes' width
    // A list's box: how far its lines may rise over the point and reach below it, and where
    // they end.
    float Rise = 0, Depth = 0;
    float BoxRight = std::numeric_limits<float>::infinity();
    float Down = 0; // a value's box's depth below the point, where it is not the usual
};

inline constexpr float LineMm = 3.0f;
inline constexpr float GapMm = 1.0f;

// The rooms of the places of one page, in the same order.
std::vector<Room> RoomsOf(std::span<const Place> places);

// How far the boxes of op reach from the point: the last cell's offset and a character.
float CellsWidthMm(PrintOp op);

// The places of a page's items: one for each item, and for each position of an amount run,
// in the order the page prints them. A position a run does not take has a place of no
// reach.
template <class R> std::vector<Place> PlacesOf(std::span<const PrintItem<R>> items, WspTable table) {
    std::vector<Place> places;
    for (const PrintItem<R>& item : items) {
        if (item.Op == PrintOp::Amounts) {
            for (int k = item.K; k <= item.Last; ++k) {
                if (item.Takes && !item.Takes(k))
                    places.push_back({0, 0, Reach::Cells, 0});
                else
                    places.push_back(
                        {.X = table[k].X, .Y = table[k].Y, .How = Reach::Left, .Down = item.DepthMm});
            }
            continue;
        }
        const float x = table[item.K].X + item.Dx;
        const float y = item.KY != 0 ? table[item.KY].Y + item.Dy : table[item.K].Y;
        switch (item.Op) {
        case PrintOp::Text:
        case PrintOp::Lines:
        case PrintOp::Spaced:
            places.push_back(
                {x, y, Reach::Right, 0, item.Box.Above, item.Box.Below, x + item.BoxWidth, item.DepthMm});
            break;
        case PrintOp::Count:
            places.push_back({.X = x, .Y = y, .How = Reach::Left, .Down = item.DepthMm});
            break;
        default:
            places.push_back({.X = x,
                              .Y = y,
                              .How = Reach::Cells,
                              .WidthMm = CellsWidthMm(item.Op),
                              .Down = item.DepthMm});
            break;
        }
    }
    return places;
}

template <class R> std::size_t PlaceCount(std::span<const PrintItem<R>> items) {
    std::size_t n = 0;
    for (const PrintItem<R>& item : items)
        n += item.Op == PrintOp::Amounts ? static_cast<std::size_t>(item.Last - item.K + 1) : 1;
    return n;
}

// The rooms of a page's items, reckoned at the page's first print and kept: the same items
// on the same table have the same rooms.
template <class R> const std::vector<Room>& PageRooms(std::span<const PrintItem<R>> items, WspTable table) {
    static std::map<std::tuple<const void*, std::size_t, const void*>, std::vector<Room>> kept;
    const auto key = std::make_tuple(static_cast<const void*>(items.data()), items.size(),
                                     static_cast<const void*>(table.Records().data()));
    auto found = kept.find(key);
    if (found == kept.end())
        found = kept.emplace(key, RoomsOf(PlacesOf<R>(items, table))).first;
    else if (found->second.size() != PlaceCount(items))
        found->second = RoomsOf(PlacesOf<R>(items, table)); // another list at a freed address
    return found->second;
}

template <class T, class R> T Read(const R& r, const PrintSource<R>& source) {
    if (const auto member = std::get_if<T R::*>(&source))
        return r.**member;
    if (const auto derived = std::get_if<T (*)(const R&)>(&source))
        return (*derived)(r);
    if (const auto reached = std::get_if<const T& (*)(const R&)>(&source))
        return (*reached)(r);
    // An item whose source does not suit its operation is a fault of the unit's list.
    throw std::logic_error("overprint item without a source of its kind");
}

// The position an item prints: that of the record's field whose member it prints, else its
// table record.
template <class R> int PositionOf(const PrintItem<R>& item) {
    if constexpr (requires { R::Fields(); }) {
        const auto same = [&item](const FieldEntry<R>& f) {
            return std::visit(
                [&f](const auto& s) {
                    using S = std::decay_t<decltype(s)>;
                    if constexpr (std::is_member_object_pointer_v<S>) {
                        const auto m = std::get_if<S>(&f.Member);
                        return m != nullptr && *m == s;
                    } else
                        return false;
                },
                item.Source);
        };
        for (const FieldEntry<R>& f : R::Fields())
            if (same(f) && FieldPosition(f) != 0)
                return FieldPosition(f);
    }
    return item.K;
}

// The value counted in prn.Printed since the count was last cleared, when it was cut: noted
// with its position in every CutValues collector living.
void NoteCut(const TPrn& prn, int position);
// The same, and the value noted also when it stands in the printer's unprintable margin,
// with the margins of its page that bring it in.
void NoteValue(const OverprintPage& page, int position);

// rooms: the rooms of the run's positions, from K on.
template <class R>
void PrintAmounts(OverprintPage& page, const R& r, const PrintItem<R>& item, const Room* rooms) {
    if constexpr (!HoldsAmounts<R>)
        throw std::logic_error("overprint amount of a record without amounts");
    else
        for (int k = item.K; k <= item.Last; ++k) {
            if ((item.Takes && !item.Takes(k)) || !r.PrintCheck(static_cast<unsigned>(k)))
                continue;
            const QPoint at = page.At(k);
            const Room& room = rooms[k - item.K];
            page.Prn.Printed = {};
            page.Prn.DepthMm = room.Down;
            page.Prn.PrintRight(at.x(), at.y(), item.Format(r.GetValue(static_cast<unsigned>(k))),
                                page.RoomLeftOf(at.x(), room.From));
            page.Prn.DepthMm = TPrn::NoRoomLimit;
            NoteValue(page, k);
        }
}

// The device pixel of an item that is not an amount run, before a negative y is raised.
template <class R> QPoint PointOf(const OverprintPage& page, const PrintItem<R>& item) {
    QPoint at = page.At(item.K);
    if (item.Dx != 0)
        at.rx() += page.Prn.MmToX(item.Dx);
    if (item.KY != 0)
        at.setY(page.YBelow(item.KY, item.Dy));
    return at;
}

// One item that is not an amount run, within its room.
template <class R>
void PrintValue(OverprintPage& page, const R& r, const PrintItem<R>& item, const Room* rooms) {
    QPoint at = PointOf(page, item);
    if (item.ClampY && at.y() < 0)
        at.setY(0);
    const int x = at.x(), y = at.y();
    TPrn& prn = page.Prn;
    const float right = page.RoomRightOf(x, rooms->To);
    const auto text = [&] {
        const QString s = Read<QString>(r, item.Source);
        return item.Upper ? TPrn::UpperCased(s) : s;
    };
    switch (item.Op) {
    case PrintOp::Text:
        if (item.FitMm > 0)
            return prn.PrintFitted(x, y, text(), std::min(item.FitMm, right));
        return prn.PrintText(x, y, text(), right);
    case PrintOp::Lines: {
        QStringList lines = Read<QStringList>(r, item.Source);
        if (item.Upper)
            for (QString& line : lines)
                line = TPrn::UpperCased(line);
        return prn.PrintLines(
            x, y, lines, right,
            [&page, x, rooms](float belowMm, float lineMm) {
                return page.RoomRightOf(x, rooms->LaterTo(belowMm, lineMm));
            },
            item.Box);
    }
    case PrintOp::Spaced:
        return prn.PrintSpaced(x, y, text(), right);
    case PrintOp::Spaced13:
        return prn.PrintSpaced13(x, y, text(), right);
    case PrintOp::Cells14:
        return prn.PrintCells14(x, y, text());
    case PrintOp::Cells11:
        return prn.PrintCells11(x, y, text());
    case PrintOp::Cells5:
        return prn.PrintCells5(x, y, text());
    case PrintOp::Nip3223:
        return prn.PrintNip3223(x, y, text());
    case PrintOp::Nip3322:
        return prn.PrintNip3322(x, y, text());
    case PrintOp::Regon:
        return prn.PrintRegon(x, y, text());
    case PrintOp::Date:
        return prn.PrintDate(x, y, Read<QDate>(r, item.Source));
    case PrintOp::Year:
        return prn.PrintYear(x, y, Read<int>(r, item.Source));
    case PrintOp::TwoDigits:
        return prn.PrintTwoDigits(x, y, Read<int>(r, item.Source));
    case PrintOp::Cross:
        if (Read<bool>(r, item.Source))
            prn.PrintCross(x, y);
        return;
    case PrintOp::Count:
        if constexpr (!HoldsAmounts<R>)
            throw std::logic_error("overprint count of a record without amounts");
        else if (r.PrintCheck(static_cast<unsigned>(item.K)))
            prn.PrintRight(x, y, QString::number(Read<int>(r, item.Source)), page.RoomLeftOf(x, rooms->From));
        return;
    case PrintOp::Amounts:
        return;
    }
}

// rooms: the item's room, or for an amount run the rooms of its positions.
template <class R> void Print(OverprintPage& page, const R& r, const PrintItem<R>& item, const Room* rooms) {
    if (item.When && !item.When(r))
        return;
    if (item.Op == PrintOp::Amounts) {
        PrintAmounts(page, r, item, rooms);
        return;
    }
    TPrn::Count& printed = page.Prn.Printed;
    printed = {};
    page.Prn.DepthMm = rooms->Down;
    PrintValue(page, r, item, rooms);
    page.Prn.DepthMm = TPrn::NoRoomLimit;
    // A value raised to the printable area's top edge still stands in the margin on the form.
    if (const int y = PointOf(page, item).y(); item.ClampY && y < 0 && printed.Drawn())
        printed.Top = std::min(printed.Top, y);
    NoteValue(page, PositionOf(item));
}

} // namespace overprint

// Prints one page of record r: the frame, then the items in their order.
template <class R>
void PrintPage(const R& r, const PageFrame& frame, WspTable table, std::span<const PrintItem<R>> items) {
    RunPage(frame, table, [&](OverprintPage& page) {
        const overprint::Room* room = overprint::PageRooms<R>(items, table).data();
        for (const PrintItem<R>& item : items) {
            overprint::Print(page, r, item, room);
            room += item.Op == PrintOp::Amounts ? item.Last - item.K + 1 : 1;
        }
    });
}

// One page's print job.
using PagePrint = void (*)();

// An edition's overprint as the program calls it: the print job of each page, page 1 first,
// and what page n prints (nothing for another number), in print order.
template <class R> struct Printout {
    std::span<const PagePrint> Pages;
    std::span<const PrintItem<R>> (*Items)(int);
};

// The pages of one form edition: page n prints Pages[n - 1] (PagesOf) of the current record
// *Current as one job of kind K and page n, at the points of Table; text through the case
// mode comes out in capitals unless Upper is false.
template <class R, R*& Current, std::uint8_t K, const auto& Table, const auto& Pages, bool Upper = true>
struct EditionPages {
    static std::span<const PrintItem<R>> Page(int page) { return NumberedPage<R>(page, Pages); }
    template <int N> static void Print() { PrintPage<R>(*Current, {K, N, Upper}, Table, Pages[N - 1]); }
    static constexpr auto Jobs = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<PagePrint, sizeof...(I)>{&Print<static_cast<int>(I) + 1>...};
    }
    (std::make_index_sequence<std::size(Pages)>());
    static constexpr Printout<R> Out{Jobs, &Page};
};

// The table records the pages' items read, each once, in ascending order.
template <class R> std::vector<int> UsedRecords(std::initializer_list<std::span<const PrintItem<R>>> pages) {
    std::vector<int> used;
    for (const auto& items : pages)
        for (const PrintItem<R>& item : items) {
            for (int k = item.K; k <= (item.Op == PrintOp::Amounts ? item.Last : item.K); ++k)
                if (!item.Takes || item.Takes(k))
                    used.push_back(k);
            if (item.KY != 0)
                used.push_back(item.KY);
        }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}
