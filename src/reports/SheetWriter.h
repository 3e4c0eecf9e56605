#pragma once

// The one vocabulary every report page is written in: heads, grey row texts, column heads,
// numbered boxes, value boxes, squares with their texts, rows of text boxes (an address is
// rows of them) and lists, each appended to a PageDescription in the order written.
//
// Places are millimetres on the band. The grey static parts are named as the forms' designs
// name them (l1.. labels, m1.. memos, b1.. boxes, bars and grey cells); white static parts
// carry no name. A data box given by its entry line (the line where the paper form's entry
// begins) reaches down to Below under it, so that its value, written along the box's
// bottom, begins level with the form's entry.

#include "reports/PageDescription.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

namespace sheet {

inline constexpr double Below = 4.5;
inline constexpr double Square = 3.5;    // a check square
inline constexpr double CombClear = 0.5; // a comb's base line above the frame line under it
inline constexpr double HeadGap = 0.4;   // a grey head's text below its grey top

QString Utf8(const char* text);
// The component and the member of position pole: F<pole>, P<pole>.
QString Field(int pole);
QString Member(int pole);
// A box's caption: its number, and its words if any ("19.", "6. Urząd skarbowy").
QString Numbered(int pole, const QString& words = {});

// A paper form's point on the band: the form is measured from a corner that lies Dx, Dy
// from the sheet's corner, and the band lies 10 mm right of and 5 mm below the sheet's.
struct Grid {
    double Dx = 0, Dy = 0;

    constexpr double X(double x) const { return x + Dx - 10; }
    constexpr double Y(double y) const { return y + Dy - 5; }
    // A value box on the form's line y reaches 3.5 mm above it, so that the value written
    // along its bottom begins on the line; a row of cells begins 1.5 mm above the line; an
    // amount box ends at the form's column edge x; a check square stands 1 mm above and left
    // of the form's square at x/y.
    constexpr double Top(double y) const { return y + Dy - 5 - 3.5; }
    constexpr double CombTop(double y) const { return y + Dy - 5 - 1.5; }
    constexpr double Right(double x) const { return X(x) + 0.3; }
    constexpr double CheckX(double x) const { return X(x) - 1; }
    constexpr double CheckTop(double y) const { return y + Dy - 5 - 1; }
};

// The ten boxes of an address (country to post office) in rows of 3, 4 and 3 on the form's
// lines Ys, each box beginning 4 mm left of where its value begins on the form (the first
// of a row at the band's edge, the last reaching the other edge). Named by role (FKraj ...
// FPoczta) or by position (F23 ...); the house and flat numbers centred when asked.
struct AddressPlan {
    int First;                   // the position of the country
    bool ByRole;                 // FKraj ... rather than F<n>
    std::array<double, 3> Ys;    // the lines of the three rows
    std::array<double, 10> Xs;   // where each value begins
    bool CentredNumbers = false; // house and flat numbers centred
};

// A text box of a row: its component, member, left edge, width, caption, and whether its
// value is centred.
struct Entry {
    QString Name;
    QString Member;
    double X, W;
    QString Caption;
    bool Centred = false;
};

// A square: its member, where its cross begins, its text and how wide that text may run
// (0: up to the next square of the line, or to the line's end).
struct Choice {
    const char* Member;
    double X, Y;
    const char* Text;
    double TextW = 0;
};

// A page with its sheet: title, margins, band, and its footer if it has one.
PageDescription NewPage(const QString& title, PageMargins margins, double bandW = 190, double bandH = 290,
                        bool duplex = false, std::optional<FooterDescription> footer = std::nullopt);
// The footer of page pageNo at top: page 1's at the band's right edge, the others' at its left.
FooterDescription CornerFooter(TFormularz form, int pageNo, const QString& version, double bandW, double top,
                               double w = 38.1);

class Writer {
public:
    explicit Writer(PageDescription& page, double bandW = 190) : Page(page), BandW(bandW) {}

    PageDescription& Page;
    double BandW;
    double Y = 0;          // where the next part begins, for the parts written from the top down
    bool HeadsWrap = true; // false: every head holds one line
    // The grid of the squares' points when they are the paper form's points rather than the band's.
    std::optional<Grid> Points;

    PageComponent& Add(PageComponent c) { return Page.Add(std::move(c)); }
    QString NextL() { return QStringLiteral("l%1").arg(++labels_); }
    QString NextM() { return QStringLiteral("m%1").arg(++memos_); }
    QString NextB() { return QStringLiteral("b%1").arg(++boxes_); }

    // The height from Y down to bottom; Y moves there.
    double Down(double bottom);

    // A grey head in bold from y down h, across the band (or from x over w), wrapped when
    // HeadsWrap.
    PageComponent& Heading(double y, const QString& text, double h = 5, int size = 9, double x = 0,
                           double w = -1);
    // A grey head standing on a frame line: grey from top, its text HeadGap lower, so that an
    // accent of a capital stays clear of the line; head is placed from there down to top + h.
    PageComponent& GappedHead(PageComponent head, double top, double h);
    // A grey head across the band at Y; Y moves below it.
    void Section(const QString& text, double h = 5, int size = 9);

    // Grey text wrapped within its place: a row's or a column's words, a note.
    PageComponent& Grey(double x, double y, double w, double h, const QString& text, int size = 8,
                        bool bold = false);
    // Grey lines as given, as a memo.
    PageComponent& GreyMemo(double x, double y, double w, double h, const QString& text, int size = 7,
                            bool bold = false);
    // A row's grey text: Grey while it is at most labelChars long, a grey memo when longer.
    void RowText(double x, double y, double w, double h, const QString& text, int size = 8,
                 int labelChars = 70);
    // A grey title in bold in one line: a form's symbol or name.
    PageComponent& Title(double x, double y, double w, double h, const QString& text, int size);
    // White text: a small wrapped note, or lines as given.
    PageComponent& Note(double x, double y, double w, double h, const QString& text);
    PageComponent& Memo(double x, double y, double w, double h, const QString& text, int size = 7);

    // A grey bar, and a grey column head (a centred cell in bold).
    PageComponent& Bar(double x, double y, double w, double h);
    PageComponent& ColumnHead(double x, double y, double w, double h, const QString& text);
    // A grey framed column head whose bold text is broken into lines within the frame.
    void FramedHead(double x, double y, double w, double h, const QString& text);

    // A numbered box that shows its caption only: white, or grey where the office writes.
    PageComponent& Box(double x, double y, double w, double h, const QString& caption);
    PageComponent& GreyBox(double x, double y, double w, double h, const QString& caption);

    // The text box of position pole, F<pole> showing P<pole>, captioned with its number and words.
    PageComponent& Text(int pole, double x, double y, double w, double h, const QString& words);
    // A text box from top down to Below under its entry line.
    PageComponent& TextTo(const QString& name, const QString& member, double x, double top, double w,
                          double entry, const QString& caption);
    PageComponent& TextTo(int pole, double x, double top, double w, double entry, const QString& words);
    // The amount of position pole, in whole zloty or with grosze.
    PageComponent& Amount(int pole, double x, double y, double w, double h, const QString& caption,
                          bool whole);

    // A row of the form from top down h: its grey text left of amountX, the amount of
    // position pole from there to the band's edge. The text is a label, or with labelChars
    // >= 0 a memo when longer than that.
    void AmountRow(double top, double h, const QString& text, int pole, double amountX, bool whole,
                   int labelChars = -1);

    // Text boxes side by side from top down h.
    void Boxes(double top, double h, std::span<const Entry> entries);
    // Text boxes side by side from Y down to Below under entry; Y moves there.
    void Row(double entry, std::span<const Entry> entries);
    void Row(double entry, std::initializer_list<Entry> entries) { Row(entry, std::span(entries)); }

    // A check square whose cross begins at (x, y), its text to the right within w. Returns
    // the text.
    PageComponent& Check(const QString& member, double x, double y, const QString& text, double w,
                         int size = 7);
    // A check square at the form's square x/y on the grid, its words to the right in the
    // given size, wrapped within w over as many lines as asked.
    void Check(const Grid& g, const char* member, double x, double y, const QString& words, double w,
               int size = 8, int lines = 1);
    // The squares of a line; a text of no width reaches the next square, or end.
    void Checks(std::span<const Choice> choices, int size = 7, double end = 0);
    // A grey box of a position from Y down to bottom across x to x + w (the band when w < 0),
    // its caption in captionSize points (0: the boxes' own), with its squares; Y moves to
    // bottom. Returns the box.
    PageComponent& ChoiceBox(const QString& caption, double bottom, std::span<const Choice> choices,
                             double x = 0, double w = -1, int captionSize = 0, int size = 7);
    PageComponent& ChoiceBox(const QString& caption, double bottom, std::initializer_list<Choice> choices,
                             double x = 0, double w = -1, int captionSize = 0, int size = 7) {
        return ChoiceBox(caption, bottom, std::span(choices), x, w, captionSize, size);
    }
    // A grey note across the band at Y, h high; Y moves below it.
    void Remark(const QString& text, double h, int size = 7);

    // The boxes of an address, rowH high, on the grid, each captioned with its number and
    // the part of the address it holds, as the sheets word an address.
    void Address(const Grid& g, const AddressPlan& plan, double rowH = 8.5);

    // The cells of a date whose first digit begins at (x, y).
    PageComponent& Date(const QString& name, const QString& member, double x, double y, double h = 5);
    // A framed list: its caption at the top in the given size, its lines from the entry on,
    // where the form's first line begins.
    void Lines(const QString& name, const QString& member, double x, double top, double w, double h,
               double entry, const QString& caption, int size = 7);
    // The form's symbol, edition and page at the foot of the band.
    void Edition(const QString& form, const QString& edition, int page, int pages, double y);

private:
    int labels_ = 0, memos_ = 0, boxes_ = 0;
};

} // namespace sheet
