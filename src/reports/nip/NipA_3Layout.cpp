#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"

#include <string>

using namespace nip3edsheet;

namespace {

constexpr double BandH = 289.98;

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

// The pages of NIP-2/A, first to last.
const PagePlan Nip2APages[] = {
    {{5, 5, 10, 5},
     BandH,
     [](BoundSheet& w, const Form& f) {
         Title(w, f, "Box", 9);
         Head(w, "QRLabel41", "A.");
         w.FitRow({w.TextBox(2)});
         w.FitRow({w.TextBox(3), w.CellsBox(4, 11)});
         Unit(w, 1);
         Unit(w, 2);
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         Unit(w, 3);
         Unit(w, 4);
         SignOff(w, 73, "QRLabel1", "QRLabel6");
     }},
};

// The pages of NIP-1/A, first to last.
const PagePlan Nip1APages[] = {
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form& f) {
         Title(w, f, "Box", 9);
         Head(w, "l2", "A.");
         w.FitRow({w.TextBox(2, Plain, "FNazwisko")});
         w.FitRow({w.TextBox(3, Plain, "FImie"), w.DateBox(4, "FDataUr")});
         w.FitRow({w.CellsBox(5, 11, Stored, "FPesel")});
         Head(w, "l3", "B.");
         Registration(w, 1, {"l4", "l5", "l6", "l7"});
         Registration(w, 2, {"l8", "l9", "l10", "l11"});
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         Registration(w, 3, {"QRLabel16", "QRLabel23", "QRLabel22", "QRLabel24"});
         Registration(w, 4, {"QRLabel1", "QRLabel4", "QRLabel8", "QRLabel9"});
         SignOff(w, 34, "QRLabel10", "QRLabel18");
     }},
};

} // namespace

PageDescription Nip2A_3Page(const NipSheet& d, int n) {
    return Form(d, Nip2APages, true).Page(n);
}

PageDescription Nip1A_3Page(const NipSheet& d, int n) {
    return Form(d, Nip1APages, true).Page(n);
}
