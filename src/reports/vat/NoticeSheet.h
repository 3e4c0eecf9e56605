#pragma once

// The writer of the report pages of the VAT notices (VAT-R with VAT-R/UE, and VAT-Z): one
// page laid out from the top down on the rows of its paper form. The overprint's table
// gives where each entry begins on the sheet; the band lies 10 mm right of and 5 mm below
// the sheet's corner, so a sheet point (x, y) is (x - 10, y - 5) on the band. A row of
// text boxes reaches from where the last part ended down to Below under its entry, so its
// value, written along the box's bottom, begins level with the form's entry; a square,
// a date and a period stand where their crosses and digits begin.

#include "reports/PageDescription.h"

#include <initializer_list>

namespace notice {

inline constexpr double BandW = 190;
inline constexpr double Below = 4.5;
inline constexpr double Square = 3.5;

// A sheet point on the band.
constexpr double BandX(double sheetX) {
    return sheetX - 10;
}
constexpr double BandY(double sheetY) {
    return sheetY - 5;
}

// A text box of a row: its component, member, left edge and width on the band, caption.
struct TextCell {
    const char* Name;
    const char* Member;
    double X, W;
    const char* Caption;
    bool Centred = false;
};

// A square of a box position: its member, where its cross begins on the sheet, its text
// and how wide that text may run.
struct Choice {
    const char* Member;
    double SheetX, SheetY;
    const char* Text;
    double TextW;
};

class Writer {
public:
    explicit Writer(PageDescription& page) : page_(page) {}

    double Y = 0; // where the next part begins

    PageComponent& Add(PageComponent c) { return page_.Add(std::move(c)); }
    QString NextL() { return QStringLiteral("l%1").arg(++labels_); }

    // The height from Y down to bottom; Y moves there.
    double Down(double bottom);

    // A grey head across the band, wrapped when it needs two lines.
    void Section(const QString& text, double h = 5, int size = 9);
    // A grey note across the band.
    void Note(const QString& text, double h, int size = 7);
    // Text boxes side by side whose entries begin at the sheet's line sheetY.
    void Row(double sheetY, std::initializer_list<TextCell> cells);
    // A grey box of a position (named `name`, or unnamed) from Y down to bottom, across
    // x to x + w, with its squares; Y moves to bottom. A low box takes a smaller caption
    // (captionSize points; 0 keeps the boxes' own), clear of the squares under it.
    void Squares(const QString& caption, double bottom, std::initializer_list<Choice> choices, double x = 0,
                 double w = BandW, const QString& name = {}, int captionSize = 0);
    // The squares alone, each with its text to the right.
    void Checks(std::initializer_list<Choice> choices);
    // A white box of a date from top to bottom, its cells where the date's digits begin.
    void DateBox(const QString& name, const QString& member, double x, double top, double w, double bottom,
                 double sheetX, double sheetY, const QString& caption);
    // A period of a month (or quarter) and a year in a box: the month's cells where its
    // digits begin, the year's cells yearDx mm to the right; the caption in captionSize
    // points (0: the boxes' own).
    void PeriodBox(const QString& monthName, const QString& monthMember, const QString& yearName,
                   const QString& yearMember, double x, double top, double w, double bottom, double sheetX,
                   double sheetY, double yearDx, const QString& caption, int captionSize = 0);
    // The NIP's box at the top left and the document's number and status beside it.
    void Header(const QString& caption, const QString& member, double sheetX, double sheetY, double bottom);

private:
    PageDescription& page_;
    int labels_ = 0;
};

// A report page of a notice: A4, margins top 5, bottom 10, left 10, right 10 mm, the band
// 190 x 290 mm, no footer component (the form's symbol is drawn at its foot).
PageDescription NoticePage(const QString& title);

} // namespace notice
