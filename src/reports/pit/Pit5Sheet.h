#pragma once

// What the PIT-5 page descriptions share: the band's columns, the writer that names the
// grey parts as the form's design does, the new page with its footer, and the plan of pages
// 3 and 4 of an edition. Pit5Front.cpp draws pages 1 and 2, Pit5Back.cpp pages 3 and 4,
// Pit5Sheets.cpp derives the older editions.

#include "reports/PageDescription.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace pit5sheet {

constexpr double BandW = 189.97;
constexpr double Row = 8.5;                 // a row of the form
constexpr double AmountX = 140;             // the amount of a single-amount row
constexpr double AmountW = BandW - AmountX; //
constexpr double No = 8;                    // the row number column of part K

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
inline QString Field(int pole) {
    return QStringLiteral("F%1").arg(pole);
}
inline QString Member(int pole) {
    return QStringLiteral("P%1").arg(pole);
}
// A box's caption: its number, and its words if any ("68. Udział", "19.").
inline QString Numbered(int pole, const char* words = "") {
    const QString text = Utf8(words);
    return text.isEmpty() ? QStringLiteral("%1.").arg(pole) : QStringLiteral("%1. %2").arg(pole).arg(text);
}

inline const QString Narastajaco = QStringLiteral("Kwoty należy podawać narastająco od początku roku.");

// Names the grey parts as the form's design does (l1.. labels, m1.. memos, b1.. boxes);
// the white static parts carry no name.
struct Sheet {
    PageDescription& Page;
    int Labels = 0, Memos = 0, Boxes = 0;

    PageComponent& Add(PageComponent c) { return Page.Add(std::move(c)); }
    QString NextL() { return QStringLiteral("l%1").arg(++Labels); }
    QString NextM() { return QStringLiteral("m%1").arg(++Memos); }
    QString NextB() { return QStringLiteral("b%1").arg(++Boxes); }

    // A grey section head across the band.
    void Heading(double y, const QString& text) { Add(page::Head(0, y, BandW, 5, text, 9).Named(NextL())); }
    // The grey text of a row or a column, wrapped within its place.
    void RowText(double x, double y, double w, double h, const QString& text,
                 TAlignment align = TAlignment::taLeftJustify) {
        Add(page::Label(x, y, w, h, text).Named(NextL()).Font(8).Shade().Wrapped().Aligned(align));
    }
    // A grey column head, centred.
    void ColumnHead(double x, double y, double w, double h, const QString& text) {
        Add(page::Cell(x, y, w, h, text).Named(NextB()).Font(7, true).Shade());
    }
    // A small white note.
    void Note(double x, double y, double w, double h, const QString& text) {
        Add(page::Label(x, y, w, h, text).Font(7).Wrapped());
    }
    // A numbered box that only shows its caption: white, or grey where the office writes.
    void Box(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption));
    }
    void GreyBox(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption).Named(NextB()).Shade());
    }
    void Amount(int pole, double x, double y, double w, double h, const QString& caption, bool whole) {
        PageComponent& c = Add(page::Amount(pole, x, y, w, h, caption));
        if (!whole)
            c.Decimals();
    }
    // The lines of a text list under their numbered caption, framed.
    void Lines(double x, double y, double w, double h, int pole, const QString& caption) {
        RowText(x + 1, y + 0.5, w - 2, 4, QStringLiteral("%1. %2").arg(pole).arg(caption));
        Add(page::DataMemo(Field(pole), Member(pole), x + 1, y + 4.5, w - 2, h - 5));
        Add(page::Frame(x, y, w, h));
    }
    void Text(int pole, double x, double y, double w, double h, const char* words,
              TAlignment align = TAlignment::taLeftJustify) {
        Add(page::Text(Field(pole), Member(pole), x, y, w, h, Numbered(pole, words)).Aligned(align));
    }
};

inline PageDescription NewPage(int pageNo, const char* version, double bandHeight, double footerLeft,
                               double footerTop) {
    PageDescription p;
    p.Title = QStringLiteral("PIT-5");
    p.Margins = {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10};
    p.BandWidth = BandW;
    p.BandHeight = bandHeight;
    p.Footer = FooterDescription{
        TFormularz::fmPit5, pageNo, Utf8(version), {footerLeft, footerTop, 38.1, pageNo == 2 ? 5.82 : 6.09}};
    return p;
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

inline void ReplaceText(PageDescription& p, const char* from, const char* to) {
    for (PageComponent& c : p.Components)
        if (c.Caption == Utf8(from))
            c.Caption = Utf8(to);
}

// One line of a page, top to bottom, at its place on the band.
enum class Line : std::uint8_t {
    Heading,   // a grey section head across the band
    Note,      // a small white note across the band
    Amount,    // grey row text on the left, the amount on the right
    Whole,     // the same, the amount in whole zloty
    Headed,    // an amount row whose left part starts with the head of its section
    Text,      // grey row text on the left only
    Box,       // the amount box only
    List,      // a framed list: its caption at the top left, its lines from the form's first line on
    Kinds,     // "Podać rodzaj:" and the lines of the kinds on one row
    Decisions, // the numbers and the dates of the decisions, side by side
};

struct Place {
    Line Kind;
    double Top;
    double Height = Row;
    int Pole = 0;
    const char* Text = "";
    const char* Head = ""; // the section head of a Headed row
    double First = 0;      // a List's first line
    double Width = BandW;  // a List's frame
};

// Draws the lines in their order.
void Draw(Sheet& s, std::span<const Place> lines);

// ---- pages 3 and 4: parts J.3 to N at the positions of each edition ----

struct Plan {
    const char* Version;
    std::vector<Place> Page3; // parts J.2 (edition 13) to J.5 and the head of part K
    int KFirst;               // part K: first position, rows, where its first row begins
    int KRows;
    double KTop, KPitch;
    double KNipCells, KRegonCells;                   // where the cells of part K's NIP and REGON begin
    int LFirst;                                      // part L, two businesses of 16 positions
    int MFirst;                                      // part M, two rows of 7 positions
    std::vector<std::pair<int, const char*>> Counts; // part N
    double Footer3Left, Footer3Top, Footer4Top;
    const char* PermitDate; // the date captions of part L
    const char* StartDate;
    const char* Rules;    // the caption of the rules of the activity
    const char* SignName; // the name of the taxpayer's signature box
};

extern const Plan Plan15;
extern const Plan Plan13;

// Page 1 (the same positions in every edition), page 2 of editions 14 and 15 and of 13.
PageDescription Page1(const char* version, double footerTop);
PageDescription Page2_15();
PageDescription Page2_13();
// Pages 3 and 4 at the positions of an edition's plan.
PageDescription Page3(const Plan& plan);
PageDescription Page4(const Plan& plan);

} // namespace pit5sheet
