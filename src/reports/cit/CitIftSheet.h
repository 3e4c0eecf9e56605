#pragma once

// What the CIT-2 and IFT-1 page descriptions share: the band, a new page with its footer,
// and the writer that lays the static parts out and names the grey ones as the forms'
// designs do (l1.. labels, m1.. memos, b1.. boxes). A data box reaches from whatever lies
// above it down to Below under the line where the paper form's entry begins, so that its
// value, written along the box's bottom, begins level with the form's entry.

#include "reports/PageDescription.h"

namespace citsheet {

constexpr double BandW = 190;
constexpr double Below = 4.5;
constexpr double HeadH = 5;    // a section head
constexpr double Square = 3.5; // a check square

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
inline QString Field(int pole) {
    return QStringLiteral("F%1").arg(pole);
}
inline QString Member(int pole) {
    return QStringLiteral("P%1").arg(pole);
}
// A box's caption: its number and its words ("19.", "6. Urząd skarbowy").
inline QString Numbered(int pole, const char* words = "") {
    const QString text = Utf8(words);
    return text.isEmpty() ? QStringLiteral("%1.").arg(pole) : QStringLiteral("%1. %2").arg(pole).arg(text);
}

// Page 1 has its footer at the bottom right, page 2 at the bottom left; a long form symbol
// takes a wider footer so that it stays within its frame.
inline PageDescription NewPage(const char* title, TFormularz form, const char* version, int pageNo,
                               PageMargins margins, double bandHeight, bool duplex, double footerW = 38.1) {
    PageDescription p;
    p.Title = Utf8(title);
    p.Margins = margins;
    p.BandWidth = BandW;
    p.BandHeight = bandHeight;
    p.Duplex = duplex;
    const double footerLeft = pageNo == 1 ? BandW - footerW : 0;
    p.Footer = FooterDescription{form, pageNo, Utf8(version), {footerLeft, bandHeight - 6.5, footerW, 6.1}};
    return p;
}

struct Sheet {
    PageDescription& Page;
    int Labels = 0, Memos = 0, Boxes = 0;

    PageComponent& Add(PageComponent c) { return Page.Add(std::move(c)); }
    QString NextL() { return QStringLiteral("l%1").arg(++Labels); }
    QString NextM() { return QStringLiteral("m%1").arg(++Memos); }
    QString NextB() { return QStringLiteral("b%1").arg(++Boxes); }

    // A grey head across the band (or from x over w).
    void Heading(double y, const QString& text, double h = HeadH, int size = 9, double x = 0,
                 double w = BandW) {
        Add(page::Head(x, y, w, h, text, size).Named(NextL()).Wrapped());
    }
    // Grey text of a row or a column: a label in one line, a memo when longer.
    void RowText(double x, double y, double w, double h, const QString& text, int size = 8) {
        if (text.size() <= 70)
            Add(page::Label(x, y, w, h, text).Named(NextL()).Font(size).Shade().Wrapped());
        else
            Add(page::Memo(x, y, w, h, text).Named(NextM()).Font(size).Shade());
    }
    // A grey framed column head; its text is broken into lines within the frame, as the
    // form's long heads take two or three lines.
    void ColumnHead(double x, double y, double w, double h, const QString& text) {
        Add(page::Frame(x, y, w, h).Named(NextB()).Shade());
        Add(page::Label(x + 0.5, y + 0.5, w - 1, h - 1, text)
                .Named(NextL())
                .Font(7, true)
                .Aligned(TAlignment::taCenter)
                .Wrapped());
    }
    // A small white note.
    void Note(double x, double y, double w, double h, const QString& text, int size = 7) {
        Add(page::Memo(x, y, w, h, text).Font(size));
    }
    // A numbered box that shows its caption only: white, or grey where the office writes.
    void Box(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption));
    }
    void GreyBox(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption).Named(NextB()).Shade());
    }
    PageComponent& Text(int pole, double x, double y, double w, double h, const char* words) {
        return Add(page::Text(Field(pole), Member(pole), x, y, w, h, Numbered(pole, words)));
    }
    PageComponent& Amount(int pole, double x, double y, double w, double h, bool whole) {
        PageComponent& c = Add(page::Amount(pole, x, y, w, h, Numbered(pole)));
        if (!whole)
            c.Decimals();
        return c;
    }
    // A check square whose cross the form has at x, y, and its text to the right.
    void Check(const QString& member, double x, double y, double w, const QString& text) {
        Add(page::Check(member, x - 0.5, y - 0.5));
        Add(page::Label(x + Square + 0.5, y - 0.7, w, 4, text).Font(7));
    }
};

} // namespace citsheet
