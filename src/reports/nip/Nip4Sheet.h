#pragma once

// What the edition-4 NIP page descriptions share. The pages lie on the official form's
// grid: every entry is given at the point of the sheet (millimetres from the paper's
// left and top edge) where the paper form's entry begins, and the sheet builds the box
// around it on the band. A box reaches Below under its entry's line, so that its value,
// written along the box's bottom, begins level with the form's entry; a row of boxes on
// one line shares its top and bottom, each box reaching from Lead before its entry to the
// next box. Character cells, dates, counts and memos lie inside a framed box carrying
// the position's caption, their first cell at the entry. Grey parts are named as the
// forms' designs name them: l1.. heads and notes, b1.. grey frames and bars.

#include "Nip4Grid.h"
#include "NipParts.h"
#include "reports/PageDescription.h"
#include "reports/SheetWriter.h"

#include <array>
#include <vector>

namespace nip4 {

constexpr double MarginLeft = 10; // every page's left and top margin: the band's origin
constexpr double MarginTop = 5;   // on the sheet
constexpr double RowH = 8.5;      // a row of the form
constexpr double Lead = 2;        // a box's left edge before its entry
constexpr double Strip = 5;       // the grey strip along the band's left edge
constexpr double CellW = 4.5;     // a character cell
constexpr double CombH = 5;       // the height of the cells
constexpr double DateW = 45;      // day, month and year in their cells

using sheet::Below; // a box's bottom below its entry's line
using sheet::CombClear;
using sheet::Utf8;

enum class Is : std::uint8_t {
    Text,   // a text box of the member
    Date,   // a framed date
    Nip,    // a framed NIP in 13 cells
    Cells,  // framed character cells (TQRPlotek)
    Count,  // a framed count in two cells, empty for 0
    Memo,   // a framed memo of the member's lines
    Frame,  // a framed caption without data (a group of squares, a signature)
    Office, // a grey box the tax office fills
};

// One box of a row.
struct Entry {
    Is Kind = Is::Text;
    int Pole = 0;
    double X = 0; // where the form's entry begins on the sheet
    QString Caption;
    int Cells = 0;
    Conversion Conv = Conversion::Default;
    TAlignment Align = TAlignment::taLeftJustify;
    QString Name;       // empty: "F" and the position
    double Y = 0;       // the cells' or memo's own line on the sheet; 0: the row's
    double Left = 0;    // the box's left edge on the sheet; 0: Lead before X (the row's first: the strip)
    bool Keeps = false; // keeps its design font

    Entry& Named(const char* name) {
        Name = QString::fromLatin1(name);
        return *this;
    }
    Entry& At(double y) {
        Y = y;
        return *this;
    }
    Entry& From(double left) {
        Left = left;
        return *this;
    }
    Entry& Centred() {
        Align = TAlignment::taCenter;
        return *this;
    }
    Entry& Stored() {
        Conv = Conversion::AsStored;
        return *this;
    }
    Entry& NoDashes() {
        Conv = Conversion::NoDashes;
        return *this;
    }
    Entry& Upper() {
        Conv = Conversion::Upper;
        return *this;
    }
    Entry& KeepFont() {
        Keeps = true;
        return *this;
    }
};

using nipparts::Numbered;

// The entries of position k, captioned with its number and its caption on the sheet g; the
// entry at x on the sheet, or at the position's point where x is 0.
Entry Text(const Grid& g, int k, double x = 0);
Entry Date(const Grid& g, int k, double x = 0);
Entry Nip(const Grid& g, int k, double x = 0);
Entry Cells(const Grid& g, int k, int cells, double x = 0);
Entry Count(const Grid& g, int k);
Entry Memo(const Grid& g, int k, double x);
// A frame (a group of squares, a signature) or a grey box the office fills, which has no point
// of its own, from x; captioned as position k on the sheet g, or with k's number only.
Entry Frame(double x, const Grid& g, int k);
Entry Frame(double x, int k);
Entry Office(double x, const Grid& g, int k);

// A check square whose cross the form has at X, Y on the sheet, and its label.
struct Square {
    QString Member;
    double X;
    QString Label;
};

// A line of the main forms' opening notes: its words, H high from Top on the sheet.
struct Basis {
    double Top, H;
    const char* Text;
};

// The act the main forms are filed under, and when a filing is due where it is the same.
inline constexpr const char* RegistrationAct =
    "Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników i płatników (Dz. "
    "U. z 2004 r. Nr 269, poz. 2681, z późn. zm.), zwana dalej „ustawą”.";
inline constexpr const char* FilingTerm =
    "Przed dokonaniem pierwszej czynności podlegającej opodatkowaniu lub przed złożeniem pierwszej "
    "deklaracji; zgłoszenie aktualizacyjne w terminie 7 dni od dnia, w którym nastąpiła zmiana danych.";

// The page's footer drawn by four labels: the form's symbol, its edition, the page and
// the count of pages, in one line from `left` on the band.
struct SymbolFooter {
    const char* Symbol;
    int PageNo, Pages;
    double Left, Top;
};

// The NIP layer over the report writer: its rows, squares and heads are given at the
// paper form's points on the sheet and placed on the band.
struct Sheet : sheet::Writer {
    explicit Sheet(PageDescription& page) : sheet::Writer(page, page.BandWidth) {}

    double LastBottom = 1e9; // the bottom of the last row on the band

    double Right() const { return MarginLeft + Page.BandWidth; }

    // A row of boxes on the entry line y; h is the row's height, `right` where its last
    // box ends on the sheet (the band's right edge unless given).
    void Row(double y, std::vector<Entry> entries, double h = RowH, double right = 0);
    // Check squares on the line y with their labels, each label reaching to the next
    // square (the last to `right` on the sheet).
    void Squares(double y, std::vector<Square> squares, double right = 0, int labelSize = 6);
    // The squares P<pole>_1, P<pole>_2, ... of a position at x on the line y, labelled with
    // their captions on the sheet `g`.
    void Squares(double y, const Grid& g, int pole, const std::vector<double>& x, double right = 0);
    // The square of box `box` of a position at x on the line y, labelled with its caption on
    // the sheet g; the lines the sheet breaks the caption into after its first stand below
    // the label, restW wide.
    void CaptionedSquare(double y, const Grid& g, int pole, int box, double x, double restW,
                         double right = 0);
    // A grey head across the band, from `top` on the sheet.
    void Head(double top, const char* text, double h = 5, int size = 9);
    void SubHead(double top, const char* text, double h = 4.5) { Head(top, text, h, 8); }
    // A grey note across the band (or from x over w, on the sheet).
    void Note(double top, double h, const char* text, int size = 6, double x = 0, double w = 0);
    // A white text of the form, not shaded.
    void Plain(double x, double top, double w, double h, const QString& text, int size = 7,
               bool bold = false);
    void Footer(const SymbolFooter& f);
    // The head of a main form's first page: the NIP's box beside the office's boxes of the
    // document number (from 100 on the sheet) and the status (from statusX), then the form's
    // symbol and, `w` wide beside it, the kind of filing and whom the form is for.
    void FormHead(const Grid& g, double statusX, const char* symbol, const char* whom, double w);
    // The opening notes under the head, each line's grey label at the sheet's left and its
    // words beside it: the legal basis, who files, when and where.
    void Notes(const std::array<Basis, 4>& lines);
    // The ten positions of an address from `first` (country, voivodeship, district;
    // commune, street, house and flat number; town, post code, post office) on the rows
    // y1, y2 and y3, their entries at x, captioned from the sheet g; house number, flat
    // number and post code centred.
    void Address(const Grid& g, int first, const std::array<double, 10>& x, double y1, double y2, double y3,
                 bool centredPostCode = true, double h = RowH);
    // The same with every entry at its point on the sheet g; the first row firstH high.
    void Address(const Grid& g, int first, bool centredPostCode = true, double firstH = RowH);
    // A data component named after its position, renamed as the form's design names it.
    void Rename(const QString& from, const QString& to);

    // A block number in the grey strip of the row whose entry line is y.
    void BlockNumber(double y, const char* number, double h = RowH);

private:
    // The address's three rows on the lines y, h high.
    void AddressRows(const Grid& g, int first, const std::array<double, 10>& x,
                     const std::array<double, 3>& y, bool centredPostCode, const std::array<double, 3>& h);
};

// A page of the given band on A4 with the report margins of the forms.
inline PageDescription NewPage(const char* title, PageMargins margins, double bandWidth, double bandHeight) {
    return sheet::NewPage(Utf8(title), margins, bandWidth, bandHeight);
}

// The page p with what `draw` writes on it through a Sheet, reading the entries' points and
// captions from the grid g.
template <class Draw> PageDescription Drawn(PageDescription p, const Grid& g, Draw draw) {
    Sheet s{p};
    draw(s, g);
    return p;
}

} // namespace nip4
