#pragma once

// What the PIT-5 page descriptions share: the band's columns, the new page with its footer,
// the lines a page is drawn from, and the plan of pages 3 and 4 of a layout. A page is drawn
// from an edition's sheet (its words, points and footer) at the places of its layout.
// Pit5Front.cpp draws pages 1 and 2, Pit5Back.cpp pages 3 and 4, Pit5Sheets.cpp dresses them
// as each edition's form does.

#include "reports/BoundSheet.h"
#include "sheets/SheetCaptions.h"
#include "sheets/pit/Pit5Sheet.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace pit5plan {

constexpr double BandW = 189.97;
constexpr double Row = 8.5;                 // a row of the form
constexpr double AmountX = 140;             // the amount of a single-amount row
constexpr double AmountW = BandW - AmountX; //
constexpr double No = 8;                    // the row number column of part K
constexpr double YearAfter = 15;            // the year's cells after the month's

using sheet::Entry;
using sheet::Field;
using sheet::Member;
using sheet::Numbered;
using sheet::Utf8;
using sheet::Writer;

// A page of PIT-5 titled with the form's symbol.
inline PageDescription NewPage(const TextTable& texts, int pageNo, const char* version, double bandHeight,
                               double footerLeft, double footerTop) {
    return sheet::NewPage(Utf8(texts.Printed("symbol")), {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10}, BandW,
                          bandHeight, false,
                          FooterDescription{TFormularz::fmPit5,
                                            pageNo,
                                            Utf8(version),
                                            {footerLeft, footerTop, 38.1, pageNo == 2 ? 5.82 : 6.09}});
}

// The caption font of the numbered boxes whose number `size` gives (0: left as it is).
inline void CaptionFonts(PageDescription& p, const std::function<int(int)>& size, bool bold) {
    for (PageComponent& c : p.Components) {
        if (c.Kind != PartKind::TextBox && c.Kind != PartKind::CurrBox && c.Kind != PartKind::IntBox)
            continue;
        if (c.Caption.isEmpty())
            continue;
        const int n = c.Caption.section(QLatin1Char('.'), 0, 0).toInt();
        if (const int pt = size(n); pt > 0)
            c.CaptionFont(pt, bold);
    }
}
inline void CaptionFonts(PageDescription& p, int size, bool bold) {
    CaptionFonts(
        p, [size](int) { return size; }, bold);
}

using sheet::BoundSheet;

// The boxes of PIT-5L and of PIT-5's pages 1 and 2 end 5 mm under the form's entry line, half
// a millimetre lower than the overprint's values stand.
inline constexpr sheet::Offset Lower{0, 0.5};

// A PIT page bound to its edition's sheet: its heads hold one line.
struct PitSheet : BoundSheet {
    PitSheet(PageDescription& p, const sheet::SheetBinding& sheet, sheet::Offset offset = {})
        : BoundSheet(p, sheet, offset) {
        HeadsWrap = false;
    }
};

// One line of a page, top to bottom, at its place on the band.
enum class Line : std::uint8_t {
    Heading,   // a grey section head across the band
    Note,      // a small white note across the band
    Amount,    // grey row text on the left, the amount on the right, in its edition's format
    Headed,    // an amount row whose left part starts with the head of its section
    Text,      // grey row text on the left only
    Box,       // the amount box only
    List,      // a framed list: its caption at the top left, its lines from the form's first line on
    Kinds,     // "Podać rodzaj:" and the lines of the kinds on one row
    Decisions, // the numbers and the dates of the decisions, side by side
};

// The text of a line that is its position's caption on the edition's sheet.
inline constexpr const char* FromSheet = nullptr;
// The top of a line whose box ends where its position's box ends on the bound sheet.
inline constexpr double OnPoint = -1;

struct Place {
    Line Kind;
    double Top;
    double Height = Row;
    int Pole = 0;
    const char* Text = ""; // FromSheet: the caption of Pole; a heading's part ("E.1."); a note's key
    const char* Head = ""; // the part whose head a Headed row begins with
    double First = 0;      // a List's first line
    double Width = BandW;  // a List's frame
};

// Draws the lines in their order, the captions and the heads of parts taken from the sheet; a
// line at OnPoint ends where its position's box ends.
void Draw(BoundSheet& s, std::span<const Place> lines);

// Parts A and B of page 1, at the same positions on PIT-5 and PIT-5L: the office (5), the
// taxpayer's name, first name and date of birth (6 to 8) and the address (9 to 18), every
// text box a row high on its position's line.
struct TaxpayerPlan {
    std::array<double, 4> Heads;       // the heads of A, B, B.1 and B.2
    std::span<const sheet::Slot> Kept; // address boxes whose frames keep their own left edge
    sheet::Offset BirthLead;           // the date of birth's cells before and above its point
};
void Taxpayer(sheet::BoundSheet& s, const TaxpayerPlan& plan);

// The head of part C of page 1 from y: the part's head, the note that the amounts run from
// the year's start, and from top the heads of the five columns between edges, their letters
// below.
void IncomeHeads(BoundSheet& s, double y, double top, const std::array<double, 6>& edges);

// A row of cells (NIP 13, REGON 14) in its numbered frame from top down to position pole's
// bottom, the cells as wide as the form's (5.3 mm), lead before and above the form's first digit.
void CellRow(BoundSheet& s, int pole, double top, double x, double w, int count, sheet::Offset lead);
// Five columns across a row from `left` to the band's edge: the share, then income, costs,
// income less costs and loss, a row high down to bottom (0: the share's bottom).
void ShareAndAmounts(BoundSheet& s, double left, int share, double bottom = 0);
// The text box of position k a row high, ending where its box ends.
void RowBox(BoundSheet& s, int k, double x, double w);

// The columns of a business row: the row number's, where the REGON and the place begin, and
// where the cells begin off the form's digits.
struct BusinessColumns {
    double No, Split;
    sheet::Offset CellLead;
};
// A business of PIT-5's part K or PIT-5L's part H from top: the row number beside three rows
// of the form, NIP and REGON down to position first's bottom, then full name and place, then
// the share and the amounts down to bottom (0: their own bottom).
void BusinessRow(BoundSheet& s, const BusinessColumns& c, double top, int first, int row, double bottom = 0);

// ---- pages 2 to 4: parts E to N at the positions of each layout ----

struct Plan {
    std::vector<Place> Page2; // parts E.2 to J.1 (edition 13) or J.2
    std::vector<Place> Page3; // parts J.2 (edition 13) to J.5 and the head of part K
    int KFirst;               // part K: first position and rows
    int KRows;
    int LFirst;               // part L, two businesses of 16 positions
    int MFirst;               // part M, two rows of 7 positions
    std::vector<int> Counts;  // part N
    sheet::Offset Page4Off{}; // page 4's boxes off the edition's points
    double Footer1Top, Footer2Top, Footer2Height, Footer3Left, Footer3Top, Footer4Top;
    const char* SignName; // the name of the taxpayer's signature box
};

// The layout of the form of 2004 and before (edition 13), else that of edition 15, which
// every edition from 14 on keeps.
const Plan& PlanOf(const Pit5Sheet& form);

// Page 1 (the same positions in every edition), page 2 of an edition's layout, each from the
// edition's sheet.
PageDescription Page1(const Pit5Sheet& form, double footerTop);
PageDescription Page2(const Plan& plan, const Pit5Sheet& form);
// The taxpayer's declaration headed at y: the part's head, the sheet's statement and the box of
// the signature, signH high and captioned sign. Returns the box.
PageComponent& Declaration(BoundSheet& s, double y, const QString& head, double signH, const QString& sign);
// The office's part headed at y: the part's head, its remarks, and the identifier and the
// signature of the one receiving the form, at positions first to first + 2.
void Office(BoundSheet& s, double y, const QString& head, int first);

// Pages 3 and 4 of an edition's sheet at the positions of its layout.
PageDescription Page3(const Plan& plan, const Pit5Sheet& form);
PageDescription Page4(const Plan& plan, const Pit5Sheet& form);

} // namespace pit5plan
