#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"

#include <string>

using namespace nip3edsheet;

namespace {

constexpr double BandH = 289.98;

// The head of NIP-B and NIP-C: the filer's NIP, kind, name lines and REGON or PESEL.
void FilerHead(BoundSheet& w, const Form& form) {
    Title(w, form, "Box0", 7);
    Head(w, "l2", "A.");
    w.FitRow({w.SquaresBox(2, 2, "BoxA")});
    w.FitRow({w.LinesBox(3, 12, 10)});
    w.FitRow({w.TextBox(4, Stored | Big)});
}

// The first part of partner n of NIP-D from position c: the reason and the date, the form of
// participation, then under the head of the identification data the kind, the name, the NIP
// and the REGON or PESEL.
void PartnerData(BoundSheet& w, int n, int c, const char* blockName, const char* dataName) {
    Head(w, blockName, Mark(n).c_str(), 4.5);
    w.FitRow({w.SquaresBox(c, 3), w.DateBox(c + 1)});
    w.FitRow({w.SquaresBox(c + 2, 5)});
    // The identification data begin with the kind of the partner: the form leaves no room
    // for a head between the kind and the name.
    Head(w, dataName, Mark(n, 1).c_str(), 4.5);
    w.FitRow({w.SquaresBox(c + 3, 3)});
    w.FitRow({w.TextBox(c + 4)});
    w.FitRow({w.NipBox(c + 5), w.TextBox(c + 6, Stored | Big | Small)});
}

// The second part of partner n from position c: the seat or residence address; the town of
// the third partner is written as stored.
void PartnerAddress(BoundSheet& w, int n, int c, const char* name) {
    Head(w, name, Mark(n, 2).c_str(), 4.5);
    Address(w, c + 7, Stored | Centred, c == 43 ? Stored : Plain);
}

// The pages of NIP-B, first to last.
const PagePlan NipBPages[] = {
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form& f) {
         FilerHead(w, f);
         Head(w, "l5", "B.");
         for (int bank = 5; bank <= 41; bank += 4)
             Account(w, bank);
         Footnotes(w);
     }},
    {{5, 5, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         Continued(w, "l11", "B.");
         for (int bank = 45; bank <= 77; bank += 4)
             Account(w, bank);
         SignOff(w, 81, "l20", "l23");
     }},
};

// The pages of NIP-C, first to last.
const PagePlan NipCPages[] = {
    {{5, 10, 10, 10},
     BandH,
     [](BoundSheet& w, const Form& f) {
         FilerHead(w, f);
         Head(w, "l5", "B.");
         for (int k = 0; k < 4; ++k)
             PlaceOfBusiness(w, 5 + 13 * k);
         Footnotes(w);
     }},
    {{5, 10, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         Continued(w, "l1", "B.");
         for (int k = 4; k < 8; ++k)
             PlaceOfBusiness(w, 5 + 13 * k);
         SignOff(w, 109, "l5", "l8");
     }},
};

// The pages of NIP-D, first to last.
const PagePlan NipDPages[] = {
    {{5, 10, 10, 10},
     BandH,
     [](BoundSheet& w, const Form& f) {
         Title(w, f, "Box0", 7);
         Head(w, "l4", "A.");
         w.FitRow({w.TextBox(2)});
         w.FitRow({w.TextBox(3), w.CellsBox(4, 9)});
         Head(w, "l6", "B.");
         PartnerData(w, 1, 5, "l8", "l11");
         PartnerAddress(w, 1, 5, "l12");
         PartnerData(w, 2, 24, "l13", "l16");
         Footnotes(w);
     }},
    {{5, 10, 10, 10},
     BandH,
     [](BoundSheet& w, const Form&) {
         PartnerAddress(w, 2, 24, "l1");
         PartnerData(w, 3, 43, "l2", "l5");
         PartnerAddress(w, 3, 43, "l6");
         SignOff(w, 62, "l7", "l9");
     }},
};

} // namespace

PageDescription NipB_3Page(const NipSheet& d, int n) {
    return Form(d, NipBPages, true).Page(n);
}

PageDescription NipC_3Page(const NipSheet& d, int n) {
    return Form(d, NipCPages, true).Page(n);
}

PageDescription NipD_3Page(const NipSheet& d, int n) {
    return Form(d, NipDPages, true).Page(n);
}
