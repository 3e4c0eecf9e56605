#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "reports/DescribedOnce.h"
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
const char* const SignOffHead = "C. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO";

constexpr CaptionTable CaptionsC(NipCCaptions);
constexpr CaptionTable CaptionsD(NipDCaptions);
constexpr Form NipB{"NIP-B", NipBWsp, CaptionTable(NipBCaptions), 2, true};
constexpr Form NipC{"NIP-C", NipCWsp, CaptionsC, 2, true};
constexpr Form NipD{"NIP-D", NipDWsp, CaptionsD, 2, true};

// The head of NIP-B and NIP-C: the filer's NIP, kind (squares at grid records `square`
// and the next, captioned from the edition's sheet), name lines and REGON or PESEL.
void FilerHead(Writer& w, const CaptionTable& captions, std::initializer_list<const char*> title,
               int square) {
    w.Title(title, Basis, "Box0", 7);
    w.Section("l2", "A. DANE IDENTYFIKACYJNE PODMIOTU");
    w.Row({Squares(captions, 2, {square, square + 1}, "BoxA")});
    w.Row({LinesBox(captions, 3, 12, 10)});
    w.Row({Text(captions, 4, Stored | Big)});
}

// The first part of a partner of NIP-D from position c (its squares at grid records from
// `square`): the reason and the date, the form of participation, then under the head of
// the identification data the kind, the name, the NIP and the REGON or PESEL.
void PartnerData(Writer& w, int c, int square, const char* blockName, const char* blockHead,
                 const char* dataName, const char* dataHead) {
    w.Section(blockName, blockHead, 4.5);
    w.Row({Squares(CaptionsD, c, {square, square + 1, square + 2}), DateBox(CaptionsD, c + 1)});
    w.Row({Squares(CaptionsD, c + 2, {square + 3, square + 4, square + 5, square + 6, square + 7})});
    // The identification data begin with the kind of the partner: the form leaves no room
    // for a head between the kind and the name.
    w.Section(dataName, dataHead, 4.5);
    w.Row({Squares(CaptionsD, c + 3, {square + 8, square + 9, square + 10})});
    w.Row({Text(CaptionsD, c + 4)});
    w.Row({NipBox(CaptionsD, c + 5), Text(CaptionsD, c + 6, Stored | Big | Small)});
}

// The second part of a partner: the seat or residence address; the town of the third
// partner is written as stored.
void PartnerAddress(Writer& w, int c, const char* name, const char* head) {
    w.Section(name, head, 4.5);
    w.Address(c + 7, Stored | Centred, c == 43 ? Stored : Plain);
}

} // namespace

const PageDescription& NipB_3Page1() {
    return DescribedOnce<[] {
        return NipB.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            FilerHead(w, NipB.Captions,
                      {"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2", "WYKAZ RACHUNKÓW BANKOWYCH"}, 85);
            w.Section("l5", "B. WYKAZ RACHUNKÓW BANKOWYCH");
            for (int bank = 5; bank <= 41; bank += 4)
                w.Account(bank, bank + 3);
            w.Footnotes();
            w.Foot(1, "Min.Fin. 2822/IB");
        });
    }>();
}

const PageDescription& NipB_3Page2() {
    return DescribedOnce<[] {
        return NipB.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            w.Section("l11", "B. WYKAZ RACHUNKÓW BANKOWYCH (cd.)");
            for (int bank = 45; bank <= 77; bank += 4)
                w.Account(bank, bank + 3);
            w.SignOff(81, "l20", SignOffHead, "l23");
            w.Foot(2);
        });
    }>();
}

const PageDescription& NipC_3Page1() {
    return DescribedOnce<[] {
        return NipC.Make({5, 10, 10, 10}, BandH, [](Writer& w) {
            FilerHead(w, CaptionsC,
                      {"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2", "MIEJSCA PROWADZENIA DZIAŁALNOŚCI"}, 112);
            w.Section("l5", "B. MIEJSCA PROWADZENIA DZIAŁALNOŚCI");
            for (int k = 0; k < 4; ++k)
                w.PlaceOfBusiness(5 + 13 * k, 114 + 2 * k);
            w.Footnotes();
            w.Foot(1, "Min.Fin. 2823/IB");
        });
    }>();
}

const PageDescription& NipC_3Page2() {
    return DescribedOnce<[] {
        return NipC.Make({5, 10, 10, 10}, BandH, [](Writer& w) {
            w.Section("l1", "B. MIEJSCA PROWADZENIA DZIAŁALNOŚCI (cd.)");
            for (int k = 4; k < 8; ++k)
                w.PlaceOfBusiness(5 + 13 * k, 114 + 2 * k);
            w.SignOff(109, "l5", SignOffHead, "l8");
            w.Foot(2);
        });
    }>();
}

const PageDescription& NipD_3Page1() {
    return DescribedOnce<[] {
        return NipD.Make({5, 10, 10, 10}, BandH, [](Writer& w) {
            w.Title({"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2", "INFORMACJA O WSPÓLNIKACH"}, Basis, "Box0", 7);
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
            w.Foot(1, "Min.Fin. 2824/IB");
        });
    }>();
}

const PageDescription& NipD_3Page2() {
    return DescribedOnce<[] {
        return NipD.Make({5, 10, 10, 10}, BandH, [](Writer& w) {
            PartnerAddress(w, 24, "l1", "B.2.2. ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **");
            PartnerData(w, 43, 87, "l2", "B.3. DANE WSPÓLNIKA / SPÓŁKI WCHODZĄCEJ W SKŁAD GRUPY", "l5",
                        "B.3.1. DANE IDENTYFIKACYJNE");
            PartnerAddress(w, 43, "l6", "B.3.2. ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **");
            w.SignOff(62, "l7", "C. OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", "l9");
            w.Foot(2);
        });
    }>();
}
