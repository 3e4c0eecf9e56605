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
#include "sheets/TWspTable.h"

#include <initializer_list>
#include <span>

namespace sheet {

inline constexpr double CombLead = 2; // a comb's first cell before the form's first digit

// Where a page lies off the overprint's points on purpose: added to every point it reads.
struct Offset {
    double Dx = 0, Dy = 0;
};

// The records of a position's boxes in the coordinate table: box b is record First + b - 1.
// A position whose boxes are not one run of records lists each run, the later ones from
// their first box From on.
struct BoxRecords {
    int Pole;
    int First;
    int From = 1;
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

class BoundSheet : public Writer {
public:
    BoundSheet(PageDescription& page, const SheetBinding& sheet, Offset offset = {});

    const SheetCaptioned Words;

    // Position k's point (or its box b's) on the band; a point the sheet does not place is a
    // fault of the page and throws.
    double XOf(int k, int box = 0) const;
    double YOf(int k, int box = 0) const;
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
    // The cells of a date or a NIP of position k, first cell CombLead before its point and h
    // high, their base line CombClear above the box's bottom.
    PageComponent& Date(int k, double boxBottom, const char* name = "");
    PageComponent& Nip(int k, double w, double boxBottom, const char* name = "");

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
    using Writer::Date;
    using Writer::Memo;
    using Writer::Row;
    using Writer::Text;

private:
    const TWspPoint& Point(int k, int box) const;
    WspTable points_;
    std::span<const BoxRecords> boxes_;
    double lead_;
    Offset offset_;

public:
    // The rate of position k in per cent, and the count of position k (centred), from left to
    // right, from top down to its bottom, captioned "k.".
    PageComponent& Percent(int k, double top, double left, double right);
    PageComponent& Count(int k, double top, double left, double right);
};

} // namespace sheet
