#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2AWsp.h"

#include <string>

using namespace nip3edsheet;

namespace {

constexpr double BandH = 289.98;

// The three squares of each reason position, in order from the record after the positions'.
constexpr sheet::BoxRecords Nip1ABoxes[] = {{6, 38}, {13, 41}, {20, 44}, {27, 47}};
constexpr sheet::BoxRecords Nip2ABoxes[] = {{5, 76}, {22, 79}, {39, 82}, {56, 85}};
const Form Nip1A{Nip1AWsp, Nip1ACaptions, Nip1AHeadings, Nip1ATexts, Nip1ABoxes, 2, true};
const Form Nip2A{Nip2AWsp, Nip2ACaptions, Nip2AHeadings, Nip2ATexts, Nip2ABoxes, 2, true};

// The separate internal unit n of NIP-2/A, two a page, its positions 17 apart from 5: the
// reason, the names, the NIP and REGON, the seat address with telephone and fax. The heads of
// a page's second unit are named apart.
void Unit(BoundSheet& w, int n) {
    const int k = 5 + 17 * (n - 1);
    const bool second = n % 2 == 0;
    Head(w, second ? "QRLabel16" : "QRLabel5", Mark(n).c_str());
    Head(w, second ? "QRLabel23" : "QRLabel42", Mark(n, 1).c_str(), 4.5);
    w.FitRow({w.SquaresBox(k, 3)});
    w.FitRow({w.TextBox(k + 1)});
    w.FitRow({w.TextBox(k + 2)});
    w.FitRow({w.NipBox(k + 3), w.CellsBox(k + 4, 15)});
    Head(w, second ? "QRLabel25" : "QRLabel15", Mark(n, 2).c_str(), 4.5);
    Address(w, k + 5);
}

// The registration n of NIP-1/A, its positions 7 apart from 6, its four heads named as
// `names` give: the reason, the register's organ, name, date and number, and the names under
// which the business is registered.
void Registration(BoundSheet& w, int n, std::array<const char*, 4> names) {
    const int k = 6 + 7 * (n - 1);
    QString head = w.Words.Heading(Mark(n).c_str());
    if (n == 1)
        head.remove(3, 1); // the first registration's head is printed "B.1 REJESTRACJA", no dot
    w.HeadAbove(names[0], head);
    Head(w, names[1], Mark(n, 1).c_str(), 4.5);
    w.FitRow({w.SquaresBox(k, 3)});
    Head(w, names[2], Mark(n, 2).c_str(), 4.5);
    w.FitRow({w.TextBox(k + 1)});
    w.FitRow({w.TextBox(k + 2)});
    w.FitRow({w.DateBox(k + 3), w.CellsBox(k + 4, 11)});
    Head(w, names[3], Mark(n, 3).c_str(), 4.5);
    w.FitRow({w.TextBox(k + 5)});
    w.FitRow({w.TextBox(k + 6)});
}

// The pages of the form, first to last.
const PagePlan Nip2APages[] = {
    {{5, 5, 10, 5},
     BandH,
     [](BoundSheet& w) {
         Title(w, Nip2A, "Box", 9);
         Head(w, "QRLabel41", "A.");
         w.FitRow({w.TextBox(2)});
         w.FitRow({w.TextBox(3), w.CellsBox(4, 11)});
         Unit(w, 1);
         Unit(w, 2);
         Foot(w, Nip2A, 1, true);
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w) {
         Unit(w, 3);
         Unit(w, 4);
         SignOff(w, 73, "QRLabel1", "QRLabel6");
         Foot(w, Nip2A, 2);
     }},
};

} // namespace

PageDescription Nip2A_3Page(int n) {
    return Nip2A.Page(Nip2APages, n);
}

namespace {

// The pages of the form, first to last.
const PagePlan Nip1APages[] = {
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w) {
         Title(w, Nip1A, "Box", 9);
         Head(w, "l2", "A.");
         w.FitRow({w.TextBox(2, Plain, "FNazwisko")});
         w.FitRow({w.TextBox(3, Plain, "FImie"), w.DateBox(4, "FDataUr")});
         w.FitRow({w.CellsBox(5, 11, Stored, "FPesel")});
         Head(w, "l3", "B.");
         Registration(w, 1, {"l4", "l5", "l6", "l7"});
         Registration(w, 2, {"l8", "l9", "l10", "l11"});
         Foot(w, Nip1A, 1, true);
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w) {
         Registration(w, 3, {"QRLabel16", "QRLabel23", "QRLabel22", "QRLabel24"});
         Registration(w, 4, {"QRLabel1", "QRLabel4", "QRLabel8", "QRLabel9"});
         SignOff(w, 34, "QRLabel10", "QRLabel18");
         Foot(w, Nip1A, 2);
     }},
};

} // namespace

PageDescription Nip1A_3Page(int n) {
    return Nip1A.Page(Nip1APages, n);
}
