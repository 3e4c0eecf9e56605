#pragma once

// The cells of a screen whose captions the edition's form sheet gives: a cell named by its
// position shows the caption the form prints there, and the boxes of a position show their
// boxes' captions.
//
//     const SheetCells<TPcc2> S{Pcc2Captions};
//     a.Row({S.Text(6, &TPcc2::P6).Span(12)});            // "Urząd skarbowy, do którego ..."

#include "screens/ScreenDescription.h"
#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"

#include <vector>

// The caption of position k (or of its box `box`) as the sheet's table holds it.
inline QString SheetCaption(const CaptionTable& captions, int k, int box = 0) {
    return QString::fromUtf8(captions(k, box));
}

template <class R> class SheetCells {
public:
    using C = ScreenCells<R>;
    using Cell = CellDescription<R>;

    explicit constexpr SheetCells(CaptionTable captions) : captions_(captions) {}
    constexpr SheetCells(CaptionTable captions, HeadingTable headings, TextTable texts = {})
        : captions_(captions), headings_(headings), texts_(texts) {}

    // The caption of position k, or of its box `box`.
    QString operator()(int k, int box = 0) const { return SheetCaption(captions_, k, box); }
    // The heading of part `part` ("B.1.") as the screen words it.
    QString Heading(const char* part) const { return QString::fromStdString(headings_.OnScreen(part)); }
    // The sheet's text under `key` (a title, a note, a column head) as the screen words it.
    QString Fixed(const char* key) const { return QString::fromUtf8(texts_.OnScreen(key)); }
    // The captions of boxes 1 to count of position k.
    std::vector<QString> BoxCaptions(int k, int count) const {
        std::vector<QString> boxes;
        for (int box = 1; box <= count; ++box)
            boxes.push_back((*this)(k, box));
        return boxes;
    }
    // The captions of every box of position k the sheet gives, box 1 first.
    std::vector<QString> BoxCaptions(int k) const {
        std::vector<QString> boxes;
        for (const TSheetCaption& c : captions_.Records())
            if (c.K == k && c.Box > 0)
                boxes.push_back(QString::fromUtf8(c.Text));
        return boxes;
    }
    const CaptionTable& Table() const { return captions_; }

    Cell Text(int k, QString R::*member) const { return C::Text(k, (*this)(k), member); }
    Cell Memo(int k, QStringList R::*member) const { return C::Memo(k, (*this)(k), member); }
    Cell Date(int k, QDate R::*member) const { return C::Date(k, (*this)(k), member); }
    // A text, date or memo of position k kept through the record's field table rather than
    // in a member of its own (the slots of a form's repeated blocks).
    Cell Text(int k) const { return C::Field(CellKind::Text, k, (*this)(k)); }
    Cell Memo(int k) const { return C::Field(CellKind::Memo, k, (*this)(k)); }
    Cell Date(int k) const { return C::Field(CellKind::Date, k, (*this)(k)); }
    Cell Frame(int k) const { return C::Frame(k, (*this)(k)); }
    Cell Amount(int k) const { return C::Amount(k, (*this)(k)); }
    // Every box of position k the sheet gives, under the position's caption.
    Cell Boxes(int k, void (R::*setter)(int, bool)) const {
        return C::Boxes(k, (*this)(k), setter, BoxCaptions(k));
    }
    // Boxes 1 to count of position k, under the position's caption or under text where the
    // screen words the position otherwise.
    Cell Boxes(int k, void (R::*setter)(int, bool), int count) const {
        return Boxes(k, (*this)(k), setter, count);
    }
    Cell Boxes(int k, const QString& text, void (R::*setter)(int, bool), int count) const {
        return C::Boxes(k, text, setter, BoxCaptions(k, count));
    }
    // A row of the form: the caption of the box's position over eight columns, then the box.
    std::vector<Cell> Line(Cell box) const {
        const QString caption = (*this)(box.Pole);
        return {C::Note(caption).Span(8), box.Span(4)};
    }
    // Rows of the form, one a box, into `section`.
    void Lines(SectionDescription<R>& section, std::initializer_list<Cell> boxes) const {
        for (const Cell& box : boxes)
            section.Row(Line(box));
    }

private:
    static constexpr THeadingTable<0> NoHeadings{};
    CaptionTable captions_;
    HeadingTable headings_{NoHeadings};
    TextTable texts_;
};
