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

#include <cstdint>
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

// A text box of a row: its component, member, left edge, width, caption, and whether its
// value is centred.
struct Entry {
    QString Name;
    QString Member;
    double X, W;
    QString Caption;
    bool Centred = false;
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
    // Grey with nothing in it: the gap between a grey text and the box beside it.
    PageComponent& GreyGap(double x, double y, double w, double h);
    // A white cell, its text centred.
    PageComponent& Cell(double x, double y, double w, double h, const QString& text);
    PageComponent& ColumnHead(double x, double y, double w, double h, const QString& text);
    // A grey framed column head whose bold text is broken into lines within the frame.
    void FramedHead(double x, double y, double w, double h, const QString& text);

    // A numbered box that shows its caption only: white, or grey where the office writes.
    PageComponent& Box(double x, double y, double w, double h, const QString& caption);
    PageComponent& GreyBox(double x, double y, double w, double h, const QString& caption);

    // The text box of position pole, F<pole> showing P<pole>, captioned with its number and words;
    // a text box of any member, captioned as given.
    PageComponent& Text(int pole, double x, double y, double w, double h, const QString& words);
    PageComponent& Text(const QString& name, const QString& member, double x, double y, double w, double h,
                        const QString& caption);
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

    // A check square from (x, y), without text.
    PageComponent& CheckSquare(const QString& member, double x, double y);
    // A check square whose cross begins at (x, y), its text to the right within w. Returns
    // the text.
    PageComponent& Check(const QString& member, double x, double y, const QString& text, double w,
                         int size = 7);

    // A grey note across the band at Y, h high; Y moves below it.
    void Remark(const QString& text, double h, int size = 7);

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

public:
    // White text in one line: a symbol, title or edition mark the form prints on white.
    PageComponent& Label(double x, double y, double w, double h, const QString& text, int size,
                         bool bold = false) {
        return Add(page::Label(x, y, w, h, text).Font(size, bold));
    }
    // A white frame with nothing in it.
    PageComponent& Outline(double x, double y, double w, double h) { return Add(page::Frame(x, y, w, h)); }
    // A member's value from the place's corner: its cells (kind Nip, Month, Date or Year), its
    // text on one line (Label) or its lines wrapped within the place (Memo).
    PageComponent& Value(PartKind kind, const QString& name, const QString& member, double x, double y,
                         double w, double h);
    // A member's text in `count` character cells from the place's corner.
    PageComponent& Cells(const QString& name, const QString& member, int count, double x, double y, double w,
                         double h);
    // White lines as given in a frame, in the given size.
    PageComponent& MemoBox(double x, double y, double w, double h, const QString& text, int size = 7);
    // The count, or the share in percent, of position pole in its box, F<pole>.
    PageComponent& Count(int pole, double x, double y, double w, double h, const QString& caption);
    PageComponent& Percent(int pole, double x, double y, double w, double h, const QString& caption);
};

} // namespace sheet
