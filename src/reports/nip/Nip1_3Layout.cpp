/*
 * Describes the pages of NIP-1, edition 3, as a table of plans, each with its margins, a height
 * and a function that fills the page. Nip1_3Page wraps the sheet and the table in a Form and asks
 * it for page n. The functions capture nothing and work through the writer w. Their rows state no
 * vertical position, so the order of the calls is the order on the page.
 */
#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"

using namespace nip3edsheet;

namespace {

// The pages of the form, first to last.
const PagePlan Nip1Pages[] = {
    {{5, 10, 10, 10},
     282.05,
     [](BoundSheet& w, const Form& f) {
         MainFormOpening(w, f);
         PersonRows(w, {"FImie2", "FImie3", "FImie4", "FDataur"}, Stored);
         Head(w, "QRLabel46", "B.2.", 4.5);
         // Each start covers three positions, 21 to 23 and 24 to 26; page 2 goes on with 27.
         ForeignNumbers(w, {21, 24});
         Footnotes(w);
         // The frame ends at 151.87 + 38.10 = 189.97 across and 270.14 + 6.09 = 276.23 down, short
         // of the plan's 282.05.
         w.Page.Footer = FooterDescription{
             TFormularz::fmNip1, 1, QString::fromLatin1(f.Version), {151.87, 270.14, 38.10, 6.09}};
     }},
    {{5, 5, 10, 0},
     285.75,
     [](BoundSheet& w, const Form&) {
         Head(w, "QRLabel5", "B.3.");
         // An address takes twelve positions, here 27 to 38, so the next box is 39.
         Address(w, 27);
         w.FitRow({w.OneSquare(39, "BoxB3")});
         Head(w, "QRLabel22", "B.4.");
         Address(w, 40);
         Head(w, "QRLabel4", "B.5.");
         Account(w, 52);
         Head(w, "QRLabel41", "C.");
         Head(w, "QRLabel12", "C.1.", 4.5);
         w.FitRow({w.SquaresBox(56, 3, "BoxC1")});
         w.FitRow({w.DateBox(57)});
         Head(w, "QRLabel18", "C.2.", 4.5);
         w.FitRow({w.CellsBox(58, 9)});
         Head(w, "QRLabel19", "C.3.", 4.5);
         w.FitRow({w.LinesBox(59, 12), w.CellsBox(60, 5), w.OfficeBox(61, 22, "kod61"),
                   w.OfficeBox(62, 22, "kod62")});
         Head(w, "QRLabel24", "C.4.", 4.5);
         w.FitRow({w.SquaresBox(63, 3, "BoxC4")});
         Head(w, "QRLabel30", "C.5.", 4.5);
         w.FitRow({w.OneSquare(64, "BoxC5")});
         Account(w, 65);
     }},
    {{5, 10, 10, 0},
     290.25,
     [](BoundSheet& w, const Form&) {
         Continued(w, "QRLabel1", "C.5.");
         // An account takes four positions: the one on page 2 has 65 to 68, these three run from
         // 69 to 80.
         for (const int bank : {69, 73, 77})
             Account(w, bank);
         Head(w, "QRLabel11", "C.6.");
         Head(w, "QRLabel16", "C.6.1.", 4.5);
         w.FitRow({w.SquaresBox(81, 4, "BoxC61")});
         w.FitRow({w.SquaresBox(82, 2, "BoxC62")});
         Head(w, "QRLabel19", "C.6.2.", 4.5);
         // Box 84 has to be on the page before F84 is looked up below.
         w.FitRow({w.NipBox(83), w.TextBox(84)});
         // The accounting office's full name is written smaller while it is wider than its box,
         // down to 6 pt, and cut at the box on its one line beyond that.
         w.Page.Find(QStringLiteral("F84"))->OneLine = true;
         Head(w, "QRLabel25", "C.6.3.", 4.5);
         Address(w, 85);
         Head(w, "QRLabel8", "C.7.");
         Head(w, "QRLabel29", "C.7.1.", 4.5);
         w.FitRow({w.TextBox(97)});
         w.FitRow({w.TextBox(98)});
         w.FitRow({w.DateBox(99), w.CellsBox(100, 11)});
         Head(w, "QRLabel31", "C.7.2.", 4.5);
         w.FitRow({w.TextBox(101)});
         w.FitRow({w.TextBox(102)});
         Footnotes(w);
     }},
    {{5, 10, 10, 0},
     290.51,
     [](BoundSheet& w, const Form&) {
         Head(w, "QRLabel5", "C.8.");
         w.FitRow({w.OneSquare(103, "BoxC8")});
         Address(w, 104);
         Head(w, "QRLabel22", "C.9.");
         // A place of business takes thirteen positions: 116 to 128, then 129 to 141.
         PlaceOfBusiness(w, 116);
         PlaceOfBusiness(w, 129);
         Head(w, "QRLabel41", "D.");
         w.FitRow({w.CountBox(142), w.CountBox(143), w.CountBox(144)});
         Head(w, "QRLabel15", "E.");
         Signer(w, 145);
         Head(w, "QRLabel23", "F.");
         OfficeNotes(w, 149, DesignOfficeNames);
     }},
};

} // namespace

PageDescription Nip1_3Page(const NipSheet& d, int n) {
    return Form(d, Nip1Pages, false).Page(n);
}
