#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNip3Wsp.h"

using namespace nip3edsheet;

namespace {

// The squares of the positions with two, from record 70 on.
constexpr sheet::BoxRecords Nip3Boxes[] = {{4, 70}, {6, 72}, {16, 74}, {26, 76}, {29, 78}};
const Form Nip3{Nip3Wsp, Nip3Captions, Nip3_3Headings, Nip3_3Texts, Nip3Boxes, 2, false};
constexpr double BandH = 290.25;

// The pages of the form, first to last.
const PagePlan Nip3Pages[] = {
    {{5, 10, 10, 0},
     BandH,
     [](BoundSheet& w) {
         MainFormOpening(w, Nip3);
         w.FitRow({w.CellsBox(8, 11), w.TextBox(9, Plain, "FNazwisko")});
         w.FitRow({w.TextBox(10, Plain, "FImie1"), w.TextBox(11)});
         w.FitRow({w.TextBox(12), w.TextBox(13)});
         w.FitRow({w.DateBox(14, "FDataUr"), w.TextBox(15)});
         w.FitRow({w.SquaresBox(16, 2, "BoxB1"), w.TextBox(17)});
         w.FitRow({w.TextBox(18), w.TextBox(19)});
         w.FitRow({w.TextBox(20)});
         Head(w, "QRLabel43", "B.2.", 4.5);
         w.FitRow({w.TextBox(21, Stored), w.DateBox(22), w.TextBox(23, Stored), w.DateBox(24)});
         Head(w, "QRLabel46", "B.3.", 4.5);
         ForeignNumbers(w, {25, 28});
         Foot(w, Nip3, 1, true);
     }},
    {{5, 10, 10, 0},
     BandH,
     [](BoundSheet& w) {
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
         w.Page.Footer =
             FooterDescription{TFormularz::fmNip3, 2, QStringLiteral("3"), {0, 275.17, 38.10, 6.09}};
     }},
};

} // namespace

PageDescription Nip3_3Page(int n) {
    return Nip3.Page(Nip3Pages, n);
}
