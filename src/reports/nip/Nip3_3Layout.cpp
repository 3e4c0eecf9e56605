/*
 * Describes the two pages as a table of plans, each with its margins, band height and a function
 * that writes the page's rows from top to bottom. Nip3_3Page puts the table and the caller's sheet
 * into a Form and asks it for page n. The order of calls inside a plan's function is the order of
 * the parts on the paper.
 */
#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"

using namespace nip3edsheet;

namespace {

// Shared by both plans. Page 2's footer starts at 275.17 and is 6.09 high, so it ends at 281.26,
// inside the band.
constexpr double BandH = 290.25;

// The pages of the form, first to last.
const PagePlan Nip3Pages[] = {
    {{5, 10, 10, 0},
     BandH,
     [](BoundSheet& w, const Form& f) {
         MainFormOpening(w, f);
         PersonRows(w, {nullptr, nullptr, nullptr, "FDataUr"}, Plain);
         Head(w, "QRLabel43", "B.2.", 4.5);
         w.FitRow({w.TextBox(21, Stored), w.DateBox(22), w.TextBox(23, Stored), w.DateBox(24)});
         Head(w, "QRLabel46", "B.3.", 4.5);
         ForeignNumbers(w, {25, 28});
     }},
    {{5, 10, 10, 0},
     BandH,
     [](BoundSheet& w, const Form& f) {
         Head(w, "QRLabel22", "B.4.");
         Address(w, 31, Stored, Plain, true, Big, {w.DateBox(43)});
         w.FitRow({w.OneSquare(44, "Box4")});
         Head(w, "QRLabel5", "B.5.");
         Address(w, 45, Stored, Plain, true, Plain, {w.DateBox(57)});
         Head(w, "QRLabel8", "B.6.");
         Account(w, 58, Stored);
         Head(w, "QRLabel41", "C.");
         w.FitRow({w.BlankCells(62, 2, "QRMonth1"), w.DateBox(63)});
         Head(w, "QRLabel13", "D.");
         Signer(w, 64);
         Head(w, "QRLabel20", "E.");
         w.FitRow({w.NipBox(68), w.LinesBox(69, 10)});
         Head(w, "QRLabel23", "F.");
         OfficeNotes(w, 70, DesignOfficeNames, 7);
         // The page number 2 is written out here, so it has to change along with the plan's place
         // in the table.
         w.Page.Footer = FooterDescription{
             TFormularz::fmNip3, 2, QString::fromLatin1(f.Version), {0, 275.17, 38.10, 6.09}};
     }},
};

} // namespace

PageDescription Nip3_3Page(const NipSheet& d, int n) {
    return Form(d, Nip3Pages, false).Page(n);
}
