#pragma once

// What each form edition says of its positions, side by side: the points of its sheet's
// coordinate table, the captions and box labels of its sheet's caption table, the captions
// and box labels its entry screen shows, and the captions and box labels its report pages
// draw, with the page and the place. The form tests compare the sides with each other and
// with the reviewed records of the editions.
//
// A screen cell says what its description gives it: a position's caption (with the words of
// a note standing before a bare "n." in its row), the caption of each of its boxes (with the
// note continued below it), the caption of each of its one-character codes. A report page
// says what its components draw: a data component's caption, the text beside a check square
// (the label or memo right of the square on its line, with the lines right below it that no
// other square takes; a square with none beside it inside a box numbered with its position
// is labelled by that box's caption), the caption of a static box or cell numbered with a
// position, and the grey text written just before a value box on its line. A note beside a
// position's boxes on the screen, or a row of notes under a row of boxes in columns, goes on
// with the labels of the boxes it stands by.
// A position and box of a report component come from its position, or from its member
// through the record's field table; a component that names neither says nothing here.
// A form that numbers its closing part (the signature's and the office's boxes) with numbers
// the record gives to other positions has that part's caption table in its sheet: a
// numbered static box of a number that table holds is that part's box, said of it.

#include "reports/PageDescription.h"
#include "sheets/FormSheet.h"
#include "sheets/SheetCaptions.h"
#include "sheets/TWspTable.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TEntryScreen;

namespace form_sides {

// One caption or box label a side gives a position (box 0) or one of its boxes (1, 2, ...).
struct Said {
    int Pole = 0;
    int Box = 0;
    QString Text;
    int Page = 0;         // the report page, 1 for the first; 0 on the sheet and the screen
    ReportSize Place;     // on the report page's band, in mm
    bool Closing = false; // a box of the form's closing part, numbered apart from the record
    QString Font = {};    // on a report page: the size and weight its words are drawn in
};

// What a report page draws of its own, or a screen of its own: a text that is no caption or
// box label of a position (a title, a part's heading, a column head, a note, a legal basis,
// a fixed rate, the footer), a frame or grey bar, and a value box that stands for no
// position; on the screen, a part's heading.
struct Drawn {
    int Page = 0;      // the report page, 1 for the first; the screen page, 1 for the first
    QString What;      // "text", "frame", "bar", "value P8", "footer", "title", "part"
    QString Text;      // empty for a frame or a bar
    ReportSize Place;  // on the report page's band, in mm
    int Order = 0;     // on the screen: the order of its page's parts
    QString Font = {}; // a text's size and weight
};

// A part heading or a fixed text of the sheet: "heading B.1." or "text title", its words as
// the form prints them and, where the sheet gives them, as the screen shows them.
struct SheetWord {
    QString Name, Printed, OnScreen;
};

struct Sides {
    std::vector<TWspRecord> Points; // the sheet's coordinate table, record by record
    std::vector<Said> Sheet, Screen, Report;
    std::vector<Drawn> Pages, ScreenParts; // what the report pages and the screen draw of their own
    // The sheet's captions as its entry screen words them (its screen variant; the printed
    // ones where the sheet has none).
    std::vector<Said> SheetOnScreen;
    std::vector<SheetWord> Words; // the sheet's headings and fixed texts, in its order
};

// A position both printouts of an edition show: its overprint point and its component on
// the report page.
struct GridRow {
    QString Position;
    int OverprintPage = 0, ReportPage = 0;
    QPointF Point;  // mm on the sheet
    QRectF Box;     // mm on the sheet
    double TextTop; // mm on the sheet; NaN when the page drew no text for it
    // An amount's one sample value as the overprint prints it and as the page writes it in
    // its box; both empty for a position that is not an amount.
    QString Overprinted, Drawn;
};

std::ostream& operator<<(std::ostream& os, const GridRow& r);

// A cell of an entry screen that edits or shows what is not its own (ScreenCells.h): typing
// into it changed the member of another position (Other: that position, 0 for a member of
// none) or left its own as it was (Other: the position of a member kept unsaved that it
// changed, else its own), or with every member holding
// a value of its own it showed another member's value (Other: that member's position, -1
// for no member's).
struct CellFault {
    enum Way { Typed, Shown };
    int Cell = 0; // the cell's position; 0 for a cell of none
    Way How = Typed;
    int Other = -1;
    std::string Text;
};

// An edition of the declarations list that has an entry screen and report pages, as the forms
// table (FormTable.h) lists it.
struct FormCase {
    const char* Name; // "VAT-R", "NIP-2 (4)"
    std::uint8_t Kind;
    const char* Edition; // as the declarations list names it; empty for a form of one edition
    std::uint8_t Main;   // the declaration it is attached to; its own kind for a declaration
    bool OfPerson;       // filed by a person rather than a company
    std::function<Sides()> Read;
    std::function<std::vector<GridRow>()> Grid; // the positions its overprint and pages both show
    // Its report pages filled with values of their own: every text box not showing its own
    // member's value in its box, or showing it twice on a page.
    std::function<std::vector<std::string>()> OwnValues;
    // Its entry screen's cells: typing into each, then showing every member's own value; what
    // a cell did that is not its own.
    std::function<std::vector<CellFault>()> Cells;
    // Its entry screen's description checked against its record (ExpectScreenConsistent,
    // tests/screens/ScreenConsistency.h), with the check's two arguments.
    std::function<void(bool everyEnteredAmount, const std::set<int>& labelsOverEntered)> CheckScreen;
    // Its entry screen, made as the declarations list makes it (before any declaration is opened).
    std::function<std::unique_ptr<TEntryScreen>()> MakeScreen;
    FormSheet Sheet; // its points, captions, headings and texts
    // Its record left empty and filled so that its checks fail: each finding naming a position
    // its entry screen has no cell for (FindingCells.h).
    std::function<std::vector<std::string>()> FindingsWithoutCell;
    // Its entry screen's amount cells left holding what their fields refuse (RefusedCells.h):
    // each refusal not told with its position and reason, or not kept as held before.
    std::function<std::vector<std::string>()> Refusals;
};

// Every edition of the forms table, the declarations list's order: the rows of each family,
// each family's in a unit of its own (FormsNip.cpp, FormsPit.cpp, FormsVat.cpp,
// FormsPccCitIft.cpp), so that a unit reads only its family's screens, sheets and printouts.
const std::vector<FormCase>& FormCases();
std::vector<FormCase> NipForms();
std::vector<FormCase> PitForms();
std::vector<FormCase> VatForms();
std::vector<FormCase> PccCitIftForms();

// A caption or label as its meaning is compared: without the leading number of its position
// or box ("28.", "1.", "1)", a frame's bare "30") and a row's number after it ("19. 1. ..."),
// in small letters, with every blank and line break set aside (a
// word broken at a line's end by a dash joined again), so that "art.119" and "art. 119", or
// a label broken over other lines, mean the same.
QString Meaning(const QString& text);

// The file name of an edition's record: its name with every character other than a letter or
// a digit left out ("NIP-2 (4)" gives "NIP24"), and ".txt".
QString RecordFileName(const FormCase& c);

// The name of case i in a test's name: its record's name with letters, digits and '_' only.
std::string TestName(std::size_t i);

// The record of an edition: one line for each point of its sheet and each caption or label a
// side gives, sorted by position, box, side, page and place, so that any change shows as a
// changed line.
QStringList RecordLines(const Sides& s);

} // namespace form_sides
