#pragma once

// The writer of the edition-3 NIP report pages: a page laid out from the top down in rows
// of numbered boxes, each box on the paper form's sheet (sheets/nip). A row is a list of
// items side by side (text boxes, date, NIP and cell rows in their boxes, groups of check
// squares, counts of attachments, empty or grey boxes). The grid gives every item its
// place: a box begins 3 mm left of where the form has its entry and reaches to the next
// box, or to the band's right edge; the row ends 4.5 mm below the line of its entries, so
// that a value written along a box's bottom stands level with the form's entry; the cells
// of a date, NIP or number begin at their entry, and each check square stands on its
// cross. Section heads are laid directly above the row that follows them. Components are
// named as the forms' designs name them: F and the position number, the header fields by
// their own names (FNIP, FUrzad, FNazwisko ...).
//
// A text box is upper-cased unless it is marked Stored; a cell row is written as stored
// unless it is marked Upper. On the attachment pages every data component keeps its design
// font (Arial 11, or the size the item gives), whatever the print settings say.

#include "NipParts.h"
#include "reports/PageDescription.h"
#include "reports/SheetWriter.h"
#include "sheets/SheetCaptions.h"
#include "sheets/TWspTable.h"

#include <array>
#include <string>
#include <vector>

namespace nip3edsheet {

inline constexpr double BandW = 190;
inline constexpr double Comb = 4.5;
using sheet::Square;

// How an item writes its value.
enum Style : unsigned {
    Plain = 0,
    Stored = 1,  // as stored (a text box), the default of cell rows
    Upper = 2,   // upper-cased (a cell row)
    Centred = 4, // centred in its box
    Big = 8,     // Arial 12 in the design
    Small = 16,  // the caption in 6 pt
};

// A check square of a group: its member, its text, the grid record of its cross, and its
// component's name when it is not F and the member's position ("F39" for P39_1).
struct Choice {
    QString Member;
    QString Text;
    int Record = 0;
    QString Name;
};

struct Item {
    enum class Kind : std::uint8_t { Text, Date, Nip, Cells, Count, Choices, Lines, Label, Empty };
    Kind What = Kind::Empty;
    double W = 0; // the width of an item off the grid; 0 for the rest of the band
    QString Caption;
    QString Name;    // the data component's, or the cells' of a comb nothing fills
    QString Member;  // empty for cells nothing fills
    QString BoxName; // the frame's, when the design names it
    int Pole = 0;    // the grid record of the entry
    unsigned Flags = Plain;
    bool Shaded = false; // a grey box of the office
    int CellCount = 0;
    double CellsW = 0, CellsH = Comb; // the most room a comb's cells take
    int FontSize = 0;
    double MinH = 0; // a memo's or label's height; how far a box of squares reaches below them
    std::vector<Choice> Choices;
};

// "5. Gmina" of position 5 and its words.
using nipparts::Numbered;

// "5. Gmina" of position 5 captioned on the edition's sheet.
inline QString Numbered(const CaptionTable& captions, int pole) {
    return Numbered(pole, captions(pole));
}

// The boxes of a position, captioned from the edition's sheet and named F and the number
// (or `name`): a text box; a date in its box; a NIP in its 13 cells, as stored; a row of
// `count` cells, as stored unless Upper; a count of attached forms in two cells, blank for
// none.
Item Text(const CaptionTable& captions, int pole, unsigned flags = Plain, const char* name = nullptr);
Item DateBox(const CaptionTable& captions, int pole, const char* name = nullptr);
Item NipBox(const CaptionTable& captions, int pole, const char* name = nullptr);
Item CellsBox(const CaptionTable& captions, int pole, int count, unsigned flags = Stored,
              const char* name = nullptr);
Item CountBox(const CaptionTable& captions, int pole);
// A list of lines in a memo inside its box, as stored, h high from its entry; a text label
// inside its box, upper-cased and wrapped, h high from its entry.
Item LinesBox(const CaptionTable& captions, int pole, double h, int fontSize = 0);
Item LabelBox(const CaptionTable& captions, int pole, double h);
// The squares of position `pole`, box 1 first, at the grid records `records`: the position
// numbered and every box captioned from the edition's sheet, each named P<pole>_<box>.
Item Squares(const CaptionTable& captions, int pole, const std::vector<int>& records,
             const char* name = nullptr);
// The one square of a position at grid record `record`, named F and the position, its text
// box 1's caption, in a box without caption named `name`.
Item OneSquare(const CaptionTable& captions, int pole, int record, const char* name);
// A grey box of the office off the grid, w wide (0: the rest of the band), that shows the
// caption of position `pole` only, named `name`.
Item Grey(const CaptionTable& captions, int pole, double w, const char* name);
// A box of position `pole` with `count` empty cells, named `cellsName`, where its entry is.
Item BlankCells(const CaptionTable& captions, int pole, int count, const char* cellsName);

// The names of the office's boxes as the forms' designs give them: the eight boxes of part F,
// then the cells of its two dates.
using OfficeNames = std::array<const char*, 10>;
inline constexpr OfficeNames DesignOfficeNames = {"QRTextBox25", "QRTextBox26", "QRTextBox27", "QRTextBox28",
                                                  "QRTextBox29", "QRTextBox30", "QRTextBox31", "QRTextBox32",
                                                  "QRDate1",     "QRDate2"};

// An edition-3 form: its symbol, the grid and captions of its sheet, how many pages it has
// and whether it is an attachment, whose data keep their design fonts.
struct Form {
    const char* Symbol;
    WspTable Grid;
    CaptionTable Captions;
    int Pages;
    bool Attachment;

    // A page of the form, A4 with the given margins, the band 190 mm wide and bandH high,
    // written by `write` on a writer of the form (made once by DescribedOnce).
    template <class Write> PageDescription Make(PageMargins margins, double bandH, Write write) const;
};

// The edition-3 layer over the report writer: rows of items placed on the form's grid,
// Y where the next row may begin.
class Writer : public sheet::Writer {
public:
    Writer(PageDescription& page, const Form& form) : sheet::Writer(page, nip3edsheet::BandW), form_(form) {}

    double RowHeight = 8.5; // the height of a row of text boxes, as the form's rows

    // A grey head across the band, named as the form's design names it, laid directly
    // above the next row.
    void Section(const char* name, const std::string& text, double h = 5);
    // A small white note across the band, laid at once.
    void Note(const char* text, double h = 3.5);
    // The note of what * and ** in the captions stand for.
    void Footnotes();
    // The filer's statement and the signer under it: the first name and surname (positions
    // imie and imie + 1), the date of filling (imie + 2) and the box of the signature
    // (imie + 3), 10 mm high.
    void Signer(int imie);
    // Part F, the office's grey boxes of positions first to first + 7 in three rows: its
    // notes, notesH high; who took the form in, when, and their signature; when the NIP was
    // given and who registered it; when it was registered and their signature.
    void OfficeNotes(int first, const OfficeNames& names, double notesH = 10);
    // What closes an attachment: part C, its head named cName, with the signer; part D, its
    // head named dName, with the office's notes (position imie + 4, named after it).
    void SignOff(int imie, const char* cName, const char* cHead, const char* dName);
    // Items side by side on the grid; a row of items off the grid is h high.
    void Row(std::vector<Item> items, double h = 0);
    // The twelve texts of an address from position `first` in the form's four rows:
    // country, voivodeship, district; commune, street, house, flat; town, postal code, post
    // office; telephone, fax (and `extra` beside them). The postal code, telephone and fax
    // are written as stored; the flags change how the postal code, the town and the post
    // office are written, `centred` whether house and flat are.
    void Address(int first, unsigned codeFlags = Stored | Centred, unsigned townFlags = Plain,
                 bool centred = true, unsigned postFlags = Plain, std::vector<Item> extra = {});
    // A place of business: its reason (the squares of position `reason` at grid records
    // `square` and the next) and its address, the postal code written as `codeFlags` say.
    void PlaceOfBusiness(int reason, int square, unsigned codeFlags = Stored | Centred);
    // A number the filer has been given in another country in a row: the country, the kind of
    // number (the squares of position kraj + 1 at grid records `square` and the next) and the
    // number, written as `numberFlags` say.
    void ForeignNumber(int kraj, int square, unsigned numberFlags = Stored);
    // Such numbers one row under another, each {kraj, square}, their rows' captions in one
    // size, the smallest any of them takes, so that the rows read alike.
    void ForeignNumbers(std::initializer_list<std::pair<int, int>> numbers, unsigned numberFlags = Stored);
    // A bank account in two rows: bank and number; holder, and the square of position
    // bank + 3 (at grid record `square`) in its box, named F and that position. The number
    // is upper-cased unless `numberFlags` says Stored.
    void Account(int bank, int square, unsigned numberFlags = Plain);
    // Section A of the main forms: the form's purpose (4, in `purposes` squares), the tax
    // office (5), the change of office (6, in two squares) and the earlier office (7) under
    // the heading `heading`; the squares at the grid records from `firstSquare`.
    void PurposeSection(const std::string& heading, int firstSquare, int purposes = 2);
    // Codes of one character, P<pole>_1 ..., in cells at the grid records from `first`, as
    // stored, in their design font of 6 pt, each labelled right of it with its box's caption;
    // the position's caption stands beside the first column's labels.
    void CodeCells(int pole, int count, int first);
    // The head of a form's first page: the NIP's box at the top left with the document's
    // number and status beside it (numbered 2 and 3 on the main forms, not numbered on the
    // attachments); under them the form's symbol, its title beside it and the grey box of its
    // legal basis: the act the forms are filed under, then `basis`.
    void Title(std::initializer_list<const char*> title, const char* basis, const char* basisName,
               double basisH);
    // The footer drawn with labels: the form's reference on the left when given, the symbol
    // (bold), the edition in brackets, the page and "/" with the page count.
    void Foot(int pageNo, const char* reference = nullptr);
    // The form's reference at the foot of the band's left edge.
    void Reference(const char* reference);

private:
    // The first row of Title: the NIP's box, the document's number and status.
    void Header();
    struct Entry {
        double X = 0, Y = 0; // on the band
        bool On = false;
    };
    Entry At(int record) const;
    Entry EntryOf(const Item& item) const;
    double Bottom(const Item& item, const Entry& e) const;
    // The top of the highest of an item's squares of the given side.
    double SquaresTop(const Item& item, double side) const;
    double WantedTop(const Item& item, const Entry& e, double bottom) const;
    // How an item x to x + w from y is drawn: where its cells or lines begin, its squares'
    // side and the largest size its caption fits at.
    struct Look {
        double ContentTop = 0;
        double Side = Square;
        int CaptionSize = 7;
    };
    Look Measure(const Item& item, double x, double y, double w) const;
    // An item placed, its caption at most rowCaption points, the size of the row's captions.
    void Place(const Item& item, double x, double y, double w, double h, int rowCaption);
    PageComponent& Data(PageComponent c);
    // The heads waiting, one under another from `top`; gives where the last ends.
    double PlaceHeads(double top);
    // Where the words of an item's squares that end its lines end, on one line at their size:
    // how far a box beside may take room from it.
    double LabelsRight(const Item& item) const;
    void PlaceChoices(const Item& item, double x, double w, double bottom, double side);
    Form form_;
    std::vector<std::pair<PageComponent, double>> heads_; // waiting for the next row
    bool squeezed_ = false; // the row being placed has its captions a point smaller
};

template <class Write> PageDescription Form::Make(PageMargins margins, double bandH, Write write) const {
    PageDescription p = sheet::NewPage(sheet::Utf8(Symbol), margins, BandW, bandH);
    Writer w(p, *this);
    write(w);
    return p;
}

} // namespace nip3edsheet
