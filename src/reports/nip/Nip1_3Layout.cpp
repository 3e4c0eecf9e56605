#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip1Wsp.h"

using namespace nip3edsheet;

namespace {

// The squares of the positions with several, from record 148 on.
constexpr sheet::BoxRecords Nip1Boxes[] = {{4, 148},  {6, 150},  {16, 152}, {22, 154},  {25, 156}, {56, 158},
                                           {63, 161}, {81, 164}, {82, 168}, {116, 170}, {129, 172}};
const Form Nip1{Nip1Wsp, Nip1Captions, Nip1_3Headings, Nip1_3Texts, Nip1Boxes, 4, false};

// The pages of the form, first to last.
const PagePlan Nip1Pages[] = {
    {{5, 10, 10, 10},
     282.05,
     [](BoundSheet& w) {
         MainFormOpening(w, Nip1);
         w.FitRow({w.CellsBox(8, 11), w.TextBox(9, Plain, "FNazwisko")});
         w.FitRow({w.TextBox(10, Plain, "FImie1"), w.TextBox(11, Plain, "FImie2")});
         w.FitRow({w.TextBox(12, Plain, "FImie3"), w.TextBox(13, Plain, "FImie4")});
         w.FitRow({w.DateBox(14, "FDataur"), w.TextBox(15)});
         w.FitRow({w.SquaresBox(16, 2, "BoxB1"), w.TextBox(17)});
         w.FitRow({w.TextBox(18), w.TextBox(19, Stored)});
         w.FitRow({w.TextBox(20)});
         Head(w, "QRLabel46", "B.2.", 4.5);
         ForeignNumbers(w, {21, 24});
         Footnotes(w);
         Reference(w);
         w.Page.Footer =
             FooterDescription{TFormularz::fmNip1, 1, QStringLiteral("3"), {151.87, 270.14, 38.10, 6.09}};
     }},
    {{5, 5, 10, 0},
     285.75,
     [](BoundSheet& w) {
         Head(w, "QRLabel5", "B.3.");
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
         Foot(w, Nip1, 2);
     }},
    {{5, 10, 10, 0},
     290.25,
     [](BoundSheet& w) {
         Continued(w, "QRLabel1", "C.5.");
         for (const int bank : {69, 73, 77})
             Account(w, bank);
         Head(w, "QRLabel11", "C.6.");
         Head(w, "QRLabel16", "C.6.1.", 4.5);
         w.FitRow({w.SquaresBox(81, 4, "BoxC61")});
         w.FitRow({w.SquaresBox(82, 2, "BoxC62")});
         Head(w, "QRLabel19", "C.6.2.", 4.5);
         w.FitRow({w.NipBox(83), w.TextBox(84)});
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
         Foot(w, Nip1, 3);
     }},
    {{5, 10, 10, 0},
     290.51,
     [](BoundSheet& w) {
         Head(w, "QRLabel5", "C.8.");
         w.FitRow({w.OneSquare(103, "BoxC8")});
         Address(w, 104);
         Head(w, "QRLabel22", "C.9.");
         PlaceOfBusiness(w, 116);
         PlaceOfBusiness(w, 129);
         Head(w, "QRLabel41", "D.");
         w.FitRow({w.CountBox(142), w.CountBox(143), w.CountBox(144)});
         Head(w, "QRLabel15", "E.");
         Signer(w, 145);
         Head(w, "QRLabel23", "F.");
         OfficeNotes(w, 149, DesignOfficeNames);
         Foot(w, Nip1, 4);
     }},
};

} // namespace

PageDescription Nip1_3Page(int n) {
    return Nip1.Page(Nip1Pages, n);
}
