#pragma once

// A report page bound to its edition's sheet: the coordinate table that says where the paper
// form has each position, the captions and headings the form prints, and the page's own
// difference from the overprint's points, written once. Its primitives take a position: the
// place comes from the position's point and the caption from the sheet, so that no point or
// caption is written on the page, and moving a point moves the overprint and the report page
// together. What the sheet has no point for (frames, heads, notes) the page still draws with
// the writer's own primitives, in millimetres on the band.
//
// A box whose entry is position k's line reaches down to Below under it, so that its value,
// written along the box's bottom, begins level with the form's entry; its frame begins the
// form's lead before the point. Cells (a NIP, a date) begin CombLead before the point, their
// base line clear of the box's bottom frame. A square stands where the form's cross begins.

#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/FormSheet.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace sheet {

inline constexpr double CombLead = 2; // a comb's first cell before the form's first digit

// Where a page lies off the overprint's points on purpose: added to every point it reads.
struct Offset {
    double Dx = 0, Dy = 0;
};

// What a page is bound to: the edition's points, captions, headings and fixed texts, where the table
// keeps the boxes of the positions printed through them, and how far before its point a
// text box's frame begins on the form.
struct SheetBinding {
    WspTable Points;
    CaptionTable Captions;
    HeadingTable Headings;
    std::span<const BoxRecords> Boxes = {};
    double Lead = 4;
    TextTable Texts = {};
};

// A text box of a row: its position, its component's name (empty: after the position),
// whether its value is centred, and its frame's left edge where the form's lead does not
// give it (the box follows a frame the sheet has no point for).
struct Slot {
    int K;
    const char* Name = "";
    bool Centred = false;
    double Left = -1;
};

struct Lined;
struct LinedSquare;

class BoundSheet : public Writer {
public:
    BoundSheet(PageDescription& page, const SheetBinding& sheet, Offset offset = {});

    const SheetCaptioned Words;

    // Position k's point (or its box b's) on the band; a point the sheet does not place is a
    // fault of the page and throws.
    double XOf(int k, int box = 0) const;
    double YOf(int k, int box = 0) const;
    // The record of box `box` of position k in the coordinate table, from the sheet's box
    // records; box 1 of a position they do not list is its one square, at the position's own
    // record.
    int Record(int k, int box) const;
    // The bottom of a box whose entry is position k's line.
    double Bottom(int k) const { return YOf(k) + Below; }

    // The heading of part `part` ("B.1.") as the form prints it, from top down h (across the
    // band, or from x over w).
    PageComponent& Part(const char* part, double top, double h = 5, int size = 9, double x = 0,
                        double w = -1);

    // The text box of position k from top down to its bottom, from left to right.
    PageComponent& Text(int k, double top, double left, double right, const char* name = "");
    // The text boxes of a row on the line of its first position, from Y down to their bottom;
    // each frame begins the form's lead before its point (the first at the band's edge) and
    // reaches the next (the last the band's edge). Y moves to the bottom.
    void Row(std::span<const Slot> boxes);
    void Row(std::initializer_list<Slot> boxes) { Row(std::span(boxes)); }
    // The ten positions of an address from first (country to post office), in rows of 3, 4
    // and 3 from Y on their points' lines, named by role; house and flat numbers and the post
    // code centred. A box listed in `kept` keeps that slot's left edge.
    void Address(int first, std::span<const Slot> kept = {});
    void Address(int first, std::initializer_list<Slot> kept) { Address(first, std::span(kept)); }

    // A framed box of position k from top down to bottom, from left to right, captioned from
    // the sheet (grey where the office writes); the frame of cells, a count or a memo.
    PageComponent& Frame(int k, double top, double bottom, double left, double right, bool grey = false);
    // The lines of position k from its point to the frame's bottom and right.
    PageComponent& Memo(int k, double bottom, double right, const char* name = "");
    // A list whose lines may rise, when they do not all fit below its first line, in the
    // numbered box that holds its first line, up to the box's caption.
    PageComponent& RiseInBox(PageComponent& list);
    // The cells of a date or a NIP of position k, first cell CombLead before its point and h
    // high, their base line CombClear above the box's bottom.
    PageComponent& Date(int k, double boxBottom, const char* name = "");
    PageComponent& Nip(int k, double w, double boxBottom, const char* name = "");
    // The cells of kind `kind` (Nip, Month, Date or Year) whose first digit is position k's
    // point, beginning lead.Dx before it and lead.Dy above it, w by h: F<k> showing P<k>
    // unless named.
    PageComponent& CellsAt(PartKind kind, int k, Offset lead, double w, double h, const char* name = "",
                           const char* member = "");

    // The squares of position k at their records, captioned with the sheet's box captions,
    // each text reaching the next square (the last to end).
    void Squares(int k, int count, double end, int size = 7);

    // The amount of position k in its column from left to right, from top down to its bottom,
    // captioned "k.": in zloty and grosze unless whole; in whole zloty as an integer box.
    PageComponent& Amount(int k, double top, double left, double right, bool whole);
    PageComponent& IntAmount(int k, double top, double left, double right);
    // A row of the form from Y down to position k's bottom: the sheet's words of k left of
    // amountX (a memo when longer than labelChars), its amount from there to the band's
    // edge. Y moves to the bottom.
    void AmountRow(int k, double amountX, bool whole, int labelChars = 70);

    using Writer::Amount;
    using Writer::AmountRow;
    using Writer::Count;
    using Writer::Date;
    using Writer::Memo;
    using Writer::Percent;
    using Writer::Row;
    using Writer::Text;

private:
    const TWspPoint& Point(int k, int box) const;
    // The record of box `box` of position k that the box records list; 0 when none does.
    int Listed(int k, int box) const;
    WspTable points_;
    std::span<const BoxRecords> boxes_;
    double lead_;
    Offset offset_;

    // A page laid on the form's own lines: places given in millimetres on the sheet (from the
    // paper's left and top edge) and taken onto the band by the page's margins and offset. A
    // row of boxes stands on the line of its entries, each box reaching Below under it and
    // beginning the form's lead before its entry (the row's first at the strip, which is
    // grey when nothing else stands there), and reaching the next box.
public:
    static constexpr double RowH = 8.5; // a row of such a form
    static constexpr double Strip = 5;  // the strip along the band's left edge
    double LineBottom = 1e9;            // the bottom of the last row on the band

    // A place on the sheet on the band, and position k's point (or its box b's) on the sheet.
    double BandX(double x) const { return x + offset_.Dx - Page.Margins.Left; }
    double BandY(double y) const { return y + offset_.Dy - Page.Margins.Top; }
    double SheetX(int k, int box = 0) const { return Point(k, box).X; }
    double SheetY(int k, int box = 0) const { return Point(k, box).Y; }
    // How far before its entry a box's frame begins on the form.
    double Lead() const { return lead_; }

    // A row of boxes on the entry line y, h high; the last box ends at `right` on the sheet
    // (the band's right edge unless given).
    void Line(double y, std::vector<Lined> boxes, double h = RowH, double right = 0);
    // Check squares on the line y with their labels, each label reaching the next square (the
    // last to `right` on the sheet); the squares P<k>_1, P<k>_2, ... of position k at x,
    // labelled with their box captions; box `box` of position k at x, its caption's first line
    // beside it and the lines after it below, restW wide.
    void LineSquares(double y, const std::vector<LinedSquare>& squares, double right = 0, int labelSize = 6);
    void LineSquares(double y, int k, const std::vector<double>& x, double right = 0);
    void LineSquare(double y, int k, int box, double x, double restW, double right = 0);
    // A grey head across the band from `top` on the sheet; a smaller one, a part's part.
    void HeadAt(double top, const QString& text, double h = 5, int size = 9);
    void SubHeadAt(double top, const QString& text, double h = 4.5) { HeadAt(top, text, h, 8); }
    // A grey note across the band (or from x over w) from `top` on the sheet.
    void NoteAt(double top, double h, const QString& text, int size = 6, double x = 0, double w = 0);
    // White lines of the form, not shaded, at x/top on the sheet.
    void PlainAt(double x, double top, double w, double h, const QString& text, int size = 7,
                 bool bold = false);
    // The ten positions of an address from `first` (country to post office) in rows of 3, 4 and
    // 3 on the lines y, h high, their entries at x on the sheet; house and flat number and post
    // code centred. Or every entry at its point, the first row firstH high.
    void AddressAt(int first, const std::array<double, 10>& x, const std::array<double, 3>& y,
                   bool centredPostCode = true, const std::array<double, 3>& h = {RowH, RowH, RowH});
    void AddressAt(int first, bool centredPostCode = true, double firstH = RowH);
    // A block's number in the strip of the row whose entry line is y.
    void BlockNumber(double y, const QString& number, double h = RowH);
    // A data component named after its position, renamed as the form's design names it.
    void Rename(const QString& from, const QString& to);

    // The rate of position k in per cent, and the count of position k (centred), from left to
    // right, from top down to its bottom, captioned "k.".
    PageComponent& Percent(int k, double top, double left, double right);
    PageComponent& Count(int k, double top, double left, double right);

private:
    void Lay(const Lined& e, double left, double w, double y, double top, double h);

public:
    // Rows that flow down the page from Y, each piece laid on its position's point in the
    // coordinate table: a box begins the form's lead left of its entry (a comb's a millimetre
    // more) and reaches the next box, or the band's right edge; the row ends Below under the
    // line of its entries, so that a value written along a box's bottom stands level with
    // the form's entry; the cells of a date, NIP or number begin CombLead before their entry,
    // and each check square stands on its cross. A row too low for the form's caption over a
    // value has the heads above it closed up first, then its captions a point smaller. The
    // captions of a row take one size, the largest all of them fit at. Heads wait to be laid
    // directly above the row that follows them.

    // How a piece writes its value.
    enum Style : unsigned {
        Plain = 0,
        Stored = 1,  // as stored (a text box), the default of cell rows
        Upper = 2,   // upper-cased (a cell row)
        Centred = 4, // centred in its box
        Big = 8,     // Arial 12 in the design
        Small = 16,  // the caption in 6 pt
    };

    // A check square of a group: its member, its text, the coordinate table's record of its
    // cross, and its component's name when it is not F and the member's position.
    struct Choice {
        QString Member;
        QString Text;
        int Record = 0;
        QString Name;
    };

    // A piece of a row.
    struct Item {
        enum class Kind : std::uint8_t { Text, Date, Nip, Cells, Count, Choices, Lines, Label, Empty };
        Kind What = Kind::Empty;
        double W = 0; // the width of a piece off the points; 0 for the rest of the band
        QString Caption;
        QString Name;    // the data component's, or the cells' of a comb nothing fills
        QString Member;  // empty for cells nothing fills
        QString BoxName; // the frame's, when the design names it
        int Pole = 0;    // the record of the entry
        unsigned Flags = Plain;
        bool Shaded = false; // a grey box of the office
        int CellCount = 0;
        double CellsW = 0, CellsH = 4.5; // the most room a comb's cells take
        int FontSize = 0;
        double MinH = 0; // a memo's or label's height; how far a box of squares reaches below them
        std::vector<Choice> Choices;
    };

    double RowHeight = 8.5;     // the height of a row of text boxes, as the form's rows
    bool KeepDataFonts = false; // the data keep their design font, Arial 11 unless given another

    // The pieces of position k, captioned from the sheet and named F and the number (or
    // `name`): a text box; a date in its box; a NIP in its 13 cells, as stored; a row of
    // `count` cells, as stored unless Upper; a count of attached forms in two cells, blank for
    // none; a list of lines in a memo, as stored, and a text label, upper-cased and wrapped,
    // each h high from its entry.
    Item TextBox(int k, unsigned flags = Plain, const char* name = nullptr) const;
    Item DateBox(int k, const char* name = nullptr) const;
    Item NipBox(int k, const char* name = nullptr) const;
    Item CellsBox(int k, int count, unsigned flags = Stored, const char* name = nullptr) const;
    Item CountBox(int k) const;
    Item LinesBox(int k, double h, int fontSize = 0) const;
    Item LabelBox(int k, double h) const;
    // The `count` squares of position k, box 1 first, each named P<k>_<box>; the one square of
    // a position, named F and the position, its text box 1's caption, in a box without
    // caption. Each square stands at its box's record.
    Item SquaresBox(int k, int count, const char* name = nullptr) const;
    Item OneSquare(int k, const char* name) const;
    // A grey box of the office off the points, w wide (0: the rest of the band), that shows
    // position k's caption only; a grey box of a date's empty cells named `cellsName`; a box
    // of position k with `count` empty cells named `cellsName` where its entry is.
    Item OfficeBox(int k, double w, const char* name) const;
    Item OfficeDate(int k, double w, const char* name, const char* cellsName) const;
    Item BlankCells(int k, int count, const char* cellsName) const;
    // A white box off the points w wide (0: the rest of the band) that shows its caption; a
    // box of check squares named `name`.
    static Item EmptyBox(double w, const QString& caption);
    static Item ChoicesBox(const QString& caption, std::vector<Choice> choices, const char* name = nullptr);

    // A grey head across the band, named `name`, h high, laid directly above the next row.
    void HeadAbove(const char* name, const QString& text, double h = 5);
    // A small white note across the band under the heads waiting, laid at once.
    void NoteAcross(const QString& text, double h = 3.5);
    // Pieces side by side on their points; a row of pieces off the points is h high.
    void FitRow(std::vector<Item> items, double h = 0);
    // A piece placed in the box x to x + w from y down h, its caption at most rowCaption
    // points.
    void Place(const Item& item, double x, double y, double w, double h, int rowCaption = 7);
    // The cells of a comb piece in the box x to x + w from y down h, drawn apart.
    void CombIn(const Item& item, double x, double y, double w, double h);
    // Codes of one character, P<k>_1 ..., in cells at the records from `first`, as stored, in
    // their design font of 6 pt, each labelled right of it with its box's caption; the
    // position's caption stands beside the first column's labels.
    void CodeCells(int k, int count, int first);
    // The cell of box `box` of position k, side by side millimetres from x/y on the band,
    // showing its one character as stored, centred, in the design's 6 pt whatever the print
    // settings say.
    PageComponent& CodeCell(int k, int box, double x, double y, double side);

private:
    struct Spot {
        double X = 0, Y = 0; // on the band
        bool On = false;
    };
    Spot At(int record) const;
    Spot SpotOf(const Item& item) const;
    double ItemBottom(const Item& item, const Spot& e) const;
    // The top of the highest of a piece's squares of the given side.
    double SquaresTop(const Item& item, double side) const;
    double WantedTop(const Item& item, const Spot& e, double bottom) const;
    // How a piece x to x + w from y is drawn: where its cells or lines begin, its squares'
    // side and the largest size its caption fits at.
    struct Look {
        double ContentTop = 0;
        double Side = Square;
        int CaptionSize = 7;
    };
    Look Measure(const Item& item, double x, double y, double w) const;
    PageComponent& DataPart(PageComponent c);
    // The heads waiting, one under another from `top`; gives where the last ends.
    double PlaceHeads(double top);
    // Where the words of a piece's squares that end their lines end, on one line at their
    // size: how far a box beside may take room from it.
    double LabelsRight(const Item& item) const;
    void PlaceChoices(const Item& item, double x, double w, double bottom, double side);
    Item PoleItem(Item::Kind kind, int k, unsigned flags, const char* name) const;
    Item CombBox(Item::Kind kind, int k, double w, double h, unsigned flags, const char* name) const;
    std::vector<std::pair<PageComponent, double>> heads_; // waiting for the next row
    bool squeezed_ = false; // the row being placed has its captions a point smaller
};

// A box of a row on the form's line (BoundSheet::Line): what it holds, its position, where its
// entry begins on the sheet (0: at the position's point) and how it is written.
struct Lined {
    enum class Is : std::uint8_t {
        Text,   // a text box of the position
        Date,   // a framed date
        Nip,    // a framed NIP in 13 cells
        Cells,  // framed character cells
        Count,  // a framed count in two cells, empty for 0
        Memo,   // a framed memo of the position's lines
        Frame,  // a framed caption without data (a group of squares, a signature)
        Office, // a grey box the tax office fills
    };
    Is Kind = Is::Text;
    int K = 0;
    double X = 0;
    int Cells = 0;
    bool Bare = false; // captioned with the position's number only
    Conversion Conv = Conversion::Default;
    TAlignment Align = TAlignment::taLeftJustify;
    const char* Name = ""; // empty: after the position
    double Y = 0;          // the cells' or memo's own line on the sheet; 0: the row's
    double Left = 0;       // the frame's left edge on the sheet; 0: from the lead
    bool Keeps = false;    // keeps its design font

    Lined& Named(const char* name) { return Name = name, *this; }
    Lined& At(double y) { return Y = y, *this; }
    Lined& From(double left) { return Left = left, *this; }
    Lined& Centred() { return Align = TAlignment::taCenter, *this; }
    Lined& Stored() { return Conv = Conversion::AsStored, *this; }
    Lined& NoDashes() { return Conv = Conversion::NoDashes, *this; }
    Lined& Upper() { return Conv = Conversion::Upper, *this; }
    Lined& KeepFont() { return Keeps = true, *this; }
};

// A check square whose cross the form has at X on the sheet, and its label.
struct LinedSquare {
    QString Member;
    double X;
    QString Label;
};

// The boxes of a row by kind: position k's entry at x on the sheet, or at its point where x is
// 0; a frame or the office's box without a point from x, captioned as position k (NumberFrame:
// with its number only).
namespace lined {
inline constexpr auto Text = [](int k, double x = 0) { return Lined{Lined::Is::Text, k, x}; };
inline constexpr auto Date = [](int k, double x = 0) { return Lined{Lined::Is::Date, k, x}; };
inline constexpr auto Nip = [](int k, double x = 0) { return Lined{Lined::Is::Nip, k, x}; };
inline constexpr auto Cells = [](int k, int cells, double x = 0) {
    return Lined{Lined::Is::Cells, k, x, cells};
};
inline constexpr auto Count = [](int k) { return Lined{Lined::Is::Count, k}; };
inline constexpr auto Memo = [](int k, double x) { return Lined{Lined::Is::Memo, k, x}; };
inline constexpr auto Frame = [](double x, int k) { return Lined{Lined::Is::Frame, k, x}; };
inline constexpr auto NumberFrame = [](double x, int k) { return Lined{Lined::Is::Frame, k, x, 0, true}; };
inline constexpr auto Office = [](double x, int k) { return Lined{Lined::Is::Office, k, x}; };
} // namespace lined

} // namespace sheet
