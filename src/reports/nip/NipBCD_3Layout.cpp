#include "NipBCD_3Layout.h"

#include "Nip3EdSheet.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipBWsp.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipCWsp.h"
#include "sheets/nip/FNipDCaptions.h"
#include "sheets/nip/FNipDWsp.h"

using namespace nip3edsheet;

namespace {

constexpr double BandH = 289.98;

const char* const Basis = "Załącznik do zgłoszenia identyfikacyjnego / aktualizacyjnego NIP-1 lub NIP-2.";

constexpr CaptionTable CaptionsB(NipBCaptions);
constexpr CaptionTable CaptionsC(NipCCaptions);
constexpr CaptionTable CaptionsD(NipDCaptions);

// The head of NIP-B and NIP-C: the filer's NIP, kind (squares at grid records `square`
// and the next, captioned from the edition's sheet), name lines and REGON or PESEL.
void FilerHead(Writer& w, const CaptionTable& captions, const char* symbol,
               std::initializer_list<const char*> title, int square) {
    w.Header(captions(1), false);
    w.Title(symbol, title, Basis, "Box0", 7);
    w.Section("l2", "A. DANE IDENTYFIKACYJNE PODMIOTU");
    w.Row({Squares(captions, 2, {square, square + 1}, "BoxA")});
    w.Row({LinesBox(3, captions(3), 12, 10)});
    w.Row({Text(captions, 4, Stored | Big)});
}

// A place of business of NIP-C from position b (its squares at grid records `square` and
// the next): the reason and the address.
void PlaceOfBusiness(Writer& w, int b, int square) {
    w.Row({Squares(CaptionsC, b, {square, square + 1})});
    w.Address(b + 1);
}

// The first part of a partner of NIP-D from position c (its squares at grid records from
// `square`): the reason and the date, the form of participation, then under the head of
// the identification data the kind, the name, the NIP and the REGON or PESEL.
void PartnerData(Writer& w, int c, int square, const char* blockName, const char* blockHead,
                 const char* dataName, const char* dataHead) {
    w.Section(blockName, blockHead, 4.5);
    w.Row({Squares(Numbered(c, CaptionsD(c)), {{BoxOf(c, 1), CaptionsD(c, 1), square},
                                               {BoxOf(c, 2), CaptionsD(c, 2), square + 1},
                                               {BoxOf(c, 3), CaptionsD(c, 3), square + 2}}),
           DateBox(CaptionsD, c + 1)});
    w.Row({Squares(CaptionsD, c + 2, {square + 3, square + 4, square + 5, square + 6, square + 7})});
    // The identification data begin with the kind of the partner: the form leaves no room
    // for a head between the kind and the name.
    w.Section(dataName, dataHead, 4.5);
    w.Row({Squares(CaptionsD, c + 3, {square + 8, square + 9, square + 10})});
    w.Row({Text(CaptionsD, c + 4)});
    w.Row({NipBox(c + 5, CaptionsD(c + 5)), Text(CaptionsD, c + 6, Stored | Big | Small)});
}

// The second part of a partner: the seat or residence address; the town of the third
// partner is written as stored.
void PartnerAddress(Writer& w, int c, const char* name, const char* head) {
    w.Section(name, head, 4.5);
    w.Address(c + 7, Stored | Centred, c == 43 ? Stored : Plain);
}

} // namespace

const PageDescription& NipB_3Page1() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-B", {5, 5, 10, 10}, BandH);
        Writer w(p, NipBWsp, true);
        FilerHead(w, CaptionsB, "NIP-B",
                  {"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2", "WYKAZ RACHUNKÓW BANKOWYCH"}, 85);
        w.Section("l5", "B. WYKAZ RACHUNKÓW BANKOWYCH");
        for (int bank = 5; bank <= 41; bank += 4)
            w.Account(CaptionsB, bank, bank + 3);
        w.Footnotes();
        w.Foot(BandH, "NIP-B", "3", 1, 2, "Min.Fin. 2822/IB");
        return p;
    }();
    return page;
}

const PageDescription& NipB_3Page2() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-B", {5, 5, 10, 10}, BandH);
        Writer w(p, NipBWsp, true);
        w.Section("l11", "B. WYKAZ RACHUNKÓW BANKOWYCH (cd.)");
        for (int bank = 45; bank <= 77; bank += 4)
            w.Account(CaptionsB, bank, bank + 3);
        w.SignOff(CaptionsB, 81, "l20",
                  "C. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", "l23", "F84");
        w.Foot(BandH, "NIP-B", "3", 2, 2);
        return p;
    }();
    return page;
}

const PageDescription& NipC_3Page1() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-C", {5, 10, 10, 10}, BandH);
        Writer w(p, NipCWsp, true);
        FilerHead(w, CaptionsC, "NIP-C",
                  {"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2", "MIEJSCA PROWADZENIA DZIAŁALNOŚCI"}, 112);
        w.Section("l5", "B. MIEJSCA PROWADZENIA DZIAŁALNOŚCI");
        for (int k = 0; k < 4; ++k)
            PlaceOfBusiness(w, 5 + 13 * k, 114 + 2 * k);
        w.Footnotes();
        w.Foot(BandH, "NIP-C", "3", 1, 2, "Min.Fin. 2823/IB");
        return p;
    }();
    return page;
}

const PageDescription& NipC_3Page2() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-C", {5, 10, 10, 10}, BandH);
        Writer w(p, NipCWsp, true);
        w.Section("l1", "B. MIEJSCA PROWADZENIA DZIAŁALNOŚCI (cd.)");
        for (int k = 4; k < 8; ++k)
            PlaceOfBusiness(w, 5 + 13 * k, 114 + 2 * k);
        w.SignOff(CaptionsC, 109, "l5",
                  "C. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", "l8", "F112");
        w.Foot(BandH, "NIP-C", "3", 2, 2);
        return p;
    }();
    return page;
}

const PageDescription& NipD_3Page1() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-D", {5, 10, 10, 10}, BandH);
        Writer w(p, NipDWsp, true);
        w.Header(CaptionsD(1), false);
        w.Title("NIP-D", {"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2", "INFORMACJA O WSPÓLNIKACH"}, Basis, "Box0", 7);
        w.Section("l4", "A. DANE IDENTYFIKACYJNE SPÓŁKI LUB GRUPY");
        w.Row({Text(CaptionsD, 2)});
        w.Row({Text(CaptionsD, 3), CellsBox(CaptionsD, 4, 9)});
        w.Section("l6", "B. WSPÓLNICY / SPÓŁKI WCHODZĄCE W SKŁAD GRUPY");
        PartnerData(w, 5, 65, "l8", "B.1. DANE WSPÓLNIKA / SPÓŁKI WCHODZĄCEJ W SKŁAD GRUPY", "l11",
                    "B.1.1. DANE IDENTYFIKACYJNE");
        PartnerAddress(w, 5, "l12", "B.1.2. ADRES SIEDZIBY* / ADRES ZAMIESZKANIA **");
        PartnerData(w, 24, 76, "l13", "B.2. DANE WSPÓLNIKA / SPÓŁKI WCHODZĄCEJ W SKŁAD GRUPY", "l16",
                    "B.2.1. DANE IDENTYFIKACYJNE");
        w.Footnotes();
        w.Foot(BandH, "NIP-D", "3", 1, 2, "Min.Fin. 2824/IB");
        return p;
    }();
    return page;
}

const PageDescription& NipD_3Page2() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-D", {5, 10, 10, 10}, BandH);
        Writer w(p, NipDWsp, true);
        PartnerAddress(w, 24, "l1", "B.2.2. ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **");
        PartnerData(w, 43, 87, "l2", "B.3. DANE WSPÓLNIKA / SPÓŁKI WCHODZĄCEJ W SKŁAD GRUPY", "l5",
                    "B.3.1. DANE IDENTYFIKACYJNE");
        PartnerAddress(w, 43, "l6", "B.3.2. ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **");
        w.SignOff(CaptionsD, 62, "l7", "C. OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", "l9",
                  "F65");
        w.Foot(BandH, "NIP-D", "3", 2, 2);
        return p;
    }();
    return page;
}
