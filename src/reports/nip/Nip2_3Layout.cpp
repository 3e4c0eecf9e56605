/*
 * Describes a four-page form as a table of page plans, each holding margins, a band height and a
 * captureless lambda that writes the page from top to bottom. Rows flow down the band, so the
 * order of the calls is the order on paper, and a head has to come just before the row it stands
 * above. After the shared opening, positions run without a gap from 8 to 148. The entry point
 * hands the table to Form, which writes the pages and returns one.
 */
#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"

using namespace nip3edsheet;

namespace {

// Form places the foot by the smaller of this height and 288.4, so 288.4 decides here and the
// footer's symbol starts at 288.4 - 6 = 282.4.
constexpr double BandH = 289.98;

// The pages of the form, first to last.
const PagePlan Nip2Pages[] = {
    {{5, 10, 10, 10},
     BandH,
     [](BoundSheet& w, const Form& f) {
         MainFormOpening(w, f, 3);
         w.FitRow({w.TextBox(8)});
         w.FitRow({w.TextBox(9)});
         w.FitRow({w.CellsBox(10, 15)});
         Head(w, "QRLabel25", "B.2.", 4.5);
         w.FitRow({w.TextBox(11)});
         w.FitRow({w.TextBox(12)});
         w.FitRow({w.DateBox(13), w.CellsBox(14, 11)});
         Head(w, "QRLabel18", "B.3.", 4.5);
         // An address takes twelve positions, here 15 to 26, which is why the next page opens with
         // 27.
         Address(w, 15);
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         Head(w, "l1", "B.4.");
         w.FitRow({w.SquaresBox(27, 2, "B1")});
         w.FitRow({w.DateBox(28)});
         Head(w, "l2", "B.5.");
         // The forms' labels wrap below their squares.
         Item forms = w.SquaresBox(29, 4, "B2");
         forms.MinH = 7;
         w.FitRow({forms});
         w.FitRow({w.SquaresBox(30, 2, "B3")});
         w.FitRow({w.LabelBox(31, 9), w.CellsBox(32, 2)});
         w.FitRow({w.SquaresBox(33, 2, "BoxB4")});
         Head(w, "l6", "B.6.");
         // Has to be read before CodeCells adds its parts, so that the loop below leaves the
         // page's earlier labels alone.
         const std::size_t statuses = w.Page.Components.size();
         w.CodeCells(34, 7, w.Record(34, 1));
         // The seven statuses' words in one size, the one at which the longest hold their cells'
         // height in two lines.
         for (std::size_t i = statuses; i + 1 < w.Page.Components.size(); ++i)
             if (PageComponent& c = w.Page.Components[i];
                 c.Kind == PartKind::Label && c.Is != TextKind::Heading)
                 c.Font(5);
         Head(w, "l7", "B.7.");
         ForeignNumbers(w, {35, 38}, Plain);
         Head(w, "l9", "B.8.");
         w.FitRow(
             {w.LinesBox(41, 12), w.CellsBox(42, 5), w.OfficeBox(43, 22, "F43"), w.OfficeBox(44, 22, "F44")});
         Head(w, "l14", "B.9.");
         w.FitRow({w.OneSquare(45, "BoxB9")});
         // Each account takes four positions: 46 to 49, 50 to 53 and 54 to 57.
         for (const int bank : {46, 50, 54})
             Account(w, bank);
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         Head(w, "QRLabel5", "B.10.");
         w.FitRow({w.SquaresBox(58, 4, "BoxB10")});
         w.FitRow({w.SquaresBox(59, 2, "B1")});
         Head(w, "QRLabel46", "B.10.1.", 4.5);
         w.FitRow({w.NipBox(60), w.TextBox(61)});
         Head(w, "QRLabel8", "B.10.2.", 4.5);
         Address(w, 62, Upper | Centred);
         // The places of business, their postal codes upper-cased.
         Head(w, "QRLabel22", "B.11.");
         // Each place takes thirteen positions, its reason and twelve of address: 74 to 86, 87 to
         // 99, 100 to 112.
         for (const int reason : {74, 87, 100})
             PlaceOfBusiness(w, reason, Upper | Centred);
         Footnotes(w);
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         Head(w, "QRLabel41", "C.");
         Head(w, "QRLabel42", "C.1.", 4.5);
         w.FitRow({w.TextBox(113)});
         w.FitRow({w.TextBox(114)});
         w.FitRow({w.NipBox(115), w.CellsBox(116, 9, Upper)});
         Head(w, "QRLabel6", "C.2.", 4.5);
         w.FitRow({w.TextBox(117)});
         w.FitRow({w.TextBox(118)});
         w.FitRow({w.DateBox(119), w.CellsBox(120, 11, Upper)});
         Head(w, "QRLabel22", "C.3.", 4.5);
         Address(w, 121, Stored, Plain, false, Big);
         Head(w, "QRLabel4", "D.");
         w.FitRow({w.CountBox(133), w.CountBox(134), w.CountBox(135), w.CountBox(136)});
         Head(w, "QRLabel15", "E.");
         Signer(w, 137);
         Head(w, "QRLabel23", "F.");
         // The last two names go to the cells of the dates at positions 143 and 147.
         OfficeNotes(w, 141,
                     {"F141", "F142", "F143", "F144", "F145", "F146", "F147", "F148", "F142a", "F154a"});
     }},
};

} // namespace

PageDescription Nip2_3Page(const NipSheet& d, int n) {
    // Every page is written on each call, because caption sizes are evened out across the whole
    // form; n counts from 1, and a value outside 1 to 4 makes the vector's at() throw.
    return Form(d, Nip2Pages, false).Page(n);
}
