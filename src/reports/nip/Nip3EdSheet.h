#pragma once

// What the edition-3 NIP report pages write alike, on the bound sheet of each form (see
// BoundSheet.h, its rows that flow down the page on the form's points): the head and foot of
// a page, the blocks the forms repeat (an address, a bank account, a place of business, a
// number given in another country, the signer, the office's notes) and section A of the main
// forms. Components are named as the forms' designs name them: F and the position number,
// the header fields by their own names (FNIP, FUrzad, FNazwisko ...). Every text comes from
// the form's sheet: captions, part headings and the fixed texts under their keys.
//
// A text box is upper-cased unless it is marked Stored; a cell row is written as stored
// unless it is marked Upper. On the attachment pages every data component keeps its design
// font (Arial 11, or the size the piece gives), whatever the print settings say.

#include "reports/BoundSheet.h"
#include "reports/PageDescription.h"
#include "sheets/nip/NipSheet.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace nip3edsheet {

using sheet::BoundSheet;
using Item = BoundSheet::Item;
using enum BoundSheet::Style;

// The names of the office's boxes as the forms' designs give them: the eight boxes of part F,
// then the cells of its two dates.
using OfficeNames = std::array<const char*, 10>;
inline constexpr OfficeNames DesignOfficeNames = {"QRTextBox25", "QRTextBox26", "QRTextBox27", "QRTextBox28",
                                                  "QRTextBox29", "QRTextBox30", "QRTextBox31", "QRTextBox32",
                                                  "QRDate1",     "QRDate2"};

struct Form;

// A page of an edition-3 form: its margins, its band's height and what writes it on the bound
// sheet of the form.
struct PagePlan {
    PageMargins Margins;
    double BandH;
    void (*Write)(BoundSheet&, const Form&);
};

// An edition-3 form drawn from an edition's sheet (its points lie on the band 10 mm right of
// and 5 mm below the sheet's corner, a box's frame beginning 3 mm before its point, its
// positions' squares at the records the sheet lists), its pages as `plans` write them, first
// to last, and whether it is an attachment, whose data keep their design fonts.
struct Form {
    Form(const NipSheet& d, std::span<const PagePlan> plans, bool attachment);

    sheet::SheetBinding Sheet;
    const char* Version; // the edition every footer marks, drawn as one component or in labels
    std::span<const PagePlan> Plans;
    int Pages;
    bool Attachment;

    // Page n (from 1): every page written, A4 with its plan's margins, the band 190 mm wide and
    // its plan's height, on a bound sheet of the form; then the captions of the same words (a caption's
    // number aside) set at one size throughout the form, and every box of their rows with
    // them: the smallest any of them takes, which fits them all. Twin rows (an address, a bank
    // account the form repeats) read alike. Page 1 carries the form's reference at the foot of
    // the band's left edge; a page whose plan sets no footer component has its footer drawn
    // with labels: the symbol (bold), the edition in brackets, the page and "/" with the count.
    PageDescription Page(int n) const;
};

// The head of part `part` from the form's sheet, named `name`, laid above the next row.
void Head(BoundSheet& w, const char* name, const char* part, double h = 5);
// The head of part `part` continued from the page before, named `name`.
void Continued(BoundSheet& w, const char* name, const char* part);
// The mark of part B's block n ("B.<n>."), or of its part sub ("B.<n>.<sub>."): the
// attachments' repeated blocks.
std::string Mark(int n, int sub = 0);
// The note of what * and ** in the captions stand for.
void Footnotes(BoundSheet& w);
// The filer's statement and the signer under it: the first name and surname (positions
// imie and imie + 1), the date of filling (imie + 2) and the box of the signature
// (imie + 3), 10 mm high.
void Signer(BoundSheet& w, int imie);
// Part F, the office's grey boxes of positions first to first + 7 in three rows: its
// notes, notesH high; who took the form in, when, and their signature; when the NIP was
// given and who registered it; when it was registered and their signature.
void OfficeNotes(BoundSheet& w, int first, const OfficeNames& names, double notesH = 10);
// What closes an attachment: part C, its head named cName, with the signer; part D, its
// head named dName, with the office's notes (position imie + 4, named after it).
void SignOff(BoundSheet& w, int imie, const char* cName, const char* dName);
// The twelve texts of an address from position `first` in the form's four rows:
// country, voivodeship, district; commune, street, house, flat; town, postal code, post
// office; telephone, fax (and `extra` beside them). The postal code, telephone and fax
// are written as stored; the flags change how the postal code, the town and the post
// office are written, `centred` whether house and flat are.
void Address(BoundSheet& w, int first, unsigned codeFlags = Stored | Centred, unsigned townFlags = Plain,
             bool centred = true, unsigned postFlags = Plain, std::vector<Item> extra = {});
// A place of business: its reason (the two squares of position `reason`) and its address,
// the postal code written as `codeFlags` say.
void PlaceOfBusiness(BoundSheet& w, int reason, unsigned codeFlags = Stored | Centred);
// Numbers the filer has been given in other countries, one row under another from each
// position kraj: the country, the kind of number (the two squares of position kraj + 1) and
// the number, written as `numberFlags` say (their rows' captions in one size, as every twin
// row of the form: Form::Page).
void ForeignNumbers(BoundSheet& w, std::initializer_list<int> numbers, unsigned numberFlags = Stored);
// A bank account in two rows: bank and number; holder, and the square of position
// bank + 3 in its box, named F and that position. The number is upper-cased unless
// `numberFlags` says Stored.
void Account(BoundSheet& w, int bank, unsigned numberFlags = Plain);
// The head of a form's first page: the NIP's box at the top left with the document's
// number and status beside it (numbered 2 and 3 on the main forms, not numbered on the
// attachments); under them the form's symbol, its title beside it and the grey box of its
// legal basis, named basisName and basisH high: the act the forms are filed under, then the
// form's own.
void Title(BoundSheet& w, const Form& form, const char* basisName, double basisH);
// Part B.1 of NIP-1 and NIP-3 after its head: the PESEL and the surname; the first name and
// the second, third and fourth (positions 10 to 13); the date of birth and the place; the
// sex (two squares) and the father's name; the mother's name and the identity document,
// written as `document` says; the citizenship. `names` name the boxes of positions 11 to 14
// (null: after the position).
void PersonRows(BoundSheet& w, const std::array<const char*, 4>& names, unsigned document);
// The opening of a main form's first page: its head (Title, the legal basis 14 mm high),
// section A (PurposeSection) and the heads of part B and of B.1.
void MainFormOpening(BoundSheet& w, const Form& form, int purposes = 2);

} // namespace nip3edsheet
