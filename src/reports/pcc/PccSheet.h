#pragma once

// What the PCC page descriptions share: the band, the writer that lays the form's parts out
// and names the grey ones as the form's design does (l1.. labels, m1.. memos, b1.. boxes),
// and the edition mark at the foot of each page.
//
// Places are millimetres on the band. A data box is given by the line where the form's
// entry begins (`entry`, the top of the written text): it reaches from its top down to
// Below under that line, so that its value, written along the box's bottom, begins level
// with the form's entry.

#include "reports/PageDescription.h"

namespace pccsheet {

constexpr double BandW = 190;
constexpr double Below = 4.5;
constexpr double Square = 3.5; // a check square

inline QString Field(int pole) {
    return QStringLiteral("F%1").arg(pole);
}
inline QString Member(int pole) {
    return QStringLiteral("P%1").arg(pole);
}
inline QString Numbered(int pole, const QString& words) {
    return QStringLiteral("%1. %2").arg(pole).arg(words);
}

struct Sheet {
    PageDescription& Page;
    int Labels = 0, Memos = 0, Boxes = 0;

    PageComponent& Add(PageComponent c) { return Page.Add(std::move(c)); }
    QString NextL() { return QStringLiteral("l%1").arg(++Labels); }
    QString NextM() { return QStringLiteral("m%1").arg(++Memos); }
    QString NextB() { return QStringLiteral("b%1").arg(++Boxes); }

    // A grey head across the band.
    void Head(double y, double h, const QString& text, int size = 9) {
        Add(page::Head(0, y, BandW, h, text, size).Named(NextL()).Wrapped());
    }
    // Grey text wrapped within its place: a row's or a column's words, a note.
    void Grey(double x, double y, double w, double h, const QString& text, int size = 8, bool bold = false) {
        Add(page::Label(x, y, w, h, text).Named(NextL()).Font(size, bold).Shade().Wrapped());
    }
    // A longer grey text, as a memo.
    void GreyMemo(double x, double y, double w, double h, const QString& text, int size = 7,
                  bool bold = false) {
        Add(page::Memo(x, y, w, h, text).Named(NextM()).Font(size, bold).Shade());
    }
    // A numbered box with only its caption: white where the user writes by hand, grey where
    // the office does or where squares stand.
    void Box(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption));
    }
    void GreyBox(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption).Named(NextB()).Shade());
    }
    // A text box from top down to Below under its entry line.
    PageComponent& Text(const QString& name, const QString& member, double x, double top, double w,
                        double entry, const QString& caption) {
        return Add(page::Text(name, member, x, top, w, entry + Below - top, caption));
    }
    PageComponent& Text(int pole, double x, double top, double w, double entry, const QString& words) {
        return Text(Field(pole), Member(pole), x, top, w, entry, Numbered(pole, words));
    }
    // A check square whose cross begins at (x, y), its words to the right within w.
    void Check(const QString& member, double x, double y, const QString& words, double w, int size = 7) {
        Add(page::Check(member, x - 0.5, y - 0.5));
        Add(page::Label(x - 0.5 + Square + 1, y - 0.7, w, 4, words).Font(size));
    }
    // The cells of a date whose first cell's character begins at (x, y).
    void Date(int pole, double x, double y) {
        Add(page::DateCells(Field(pole), Member(pole), x - 2, y - 0.5, 42, 4.5));
    }
    // The lines of a list in a frame: the caption at the top, in the given size, and the
    // lines written from the entry on, where the form's first line begins.
    void Lines(const QString& name, const QString& member, double x, double top, double w, double h,
               double entry, const QString& caption, int size = 7) {
        Add(page::Frame(x, top, w, h));
        Add(page::Label(x + 1, top + 0.3, w - 2, entry - top - 0.3, caption)
                .Named(NextL())
                .Font(size)
                .Shade());
        Add(page::DataMemo(name, member, x + 1, entry, w - 2, top + h - entry));
    }
    // The form's symbol, edition and page at the foot of the band.
    void Edition(const QString& form, const QString& edition, int page, int pages, double y) {
        Add(page::Label(BandW - 42, y, 16, 5, form).Font(9, true));
        Add(page::Label(BandW - 26, y, 8, 5, edition).Font(8));
        Add(page::Label(BandW - 14, y, 5, 5, QString::number(page))
                .Font(8, true)
                .Aligned(TAlignment::taRightJustify));
        Add(page::Label(BandW - 9, y, 9, 5, QStringLiteral("/%1").arg(pages)).Font(8));
    }
};

inline PageDescription NewPage(const QString& title, PageMargins margins) {
    PageDescription p;
    p.Title = title;
    p.Margins = margins;
    p.BandWidth = BandW;
    p.BandHeight = 290;
    return p;
}

} // namespace pccsheet
