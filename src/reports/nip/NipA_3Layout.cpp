#include "NipA_3Layout.h"

#include "Nip3EdSheet.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2AWsp.h"

using namespace nip3edsheet;

namespace {

constexpr double BandH = 289.98;

const char* const Basis2A =
    "Załącznik do zgłoszenia NIP-2 składany przez podmiot mający wyodrębnione jednostki wewnętrzne będące "
    "podatnikami lub płatnikami.";

const char* const Basis1A =
    "Załącznik do zgłoszenia NIP-1 składany w przypadku rejestracji działalności w więcej niż jednym organie "
    "prowadzącym rejestr lub ewidencję.";

constexpr CaptionTable Captions1A(Nip1ACaptions);
constexpr CaptionTable Captions2A(Nip2ACaptions);

// The heads of one unit of NIP-2/A: the unit, its identification data and its seat.
struct UnitHeads {
    const char* Unit[2];
    const char* Data[2];
    const char* Seat[2];
};

// A separate internal unit of NIP-2/A from position k (its squares at grid records from
// `square`): the reason, the names, the NIP and REGON, the seat address with telephone
// and fax.
void Unit(Writer& w, int k, int square, const UnitHeads& heads) {
    w.Section(heads.Unit[0], heads.Unit[1]);
    w.Section(heads.Data[0], heads.Data[1], 4.5);
    w.Row({Squares(Numbered(k, Captions2A(k)), {{BoxOf(k, 1), Captions2A(k, 1), square},
                                                {BoxOf(k, 2), Captions2A(k, 2), square + 1},
                                                {BoxOf(k, 3), Captions2A(k, 3), square + 2}})});
    w.Row({Text(Captions2A, k + 1)});
    w.Row({Text(Captions2A, k + 2)});
    w.Row({NipBox(k + 3, Captions2A(k + 3)), CellsBox(Captions2A, k + 4, 15)});
    w.Section(heads.Seat[0], heads.Seat[1], 4.5);
    w.Address(k + 5);
}

// A registration of NIP-1/A from position k (its squares at grid records from `square`):
// the reason, the register's organ, name, date and number, and the names under which the
// business is registered.
struct RegistrationHeads {
    const char* Registration[2];
    const char* Reason[2];
    const char* Organ[2];
    const char* Names[2];
};

void Registration(Writer& w, int k, int square, const RegistrationHeads& heads) {
    w.Section(heads.Registration[0], heads.Registration[1]);
    w.Section(heads.Reason[0], heads.Reason[1], 4.5);
    w.Row({Squares(Captions1A, k, {square, square + 1, square + 2})});
    w.Section(heads.Organ[0], heads.Organ[1], 4.5);
    w.Row({Text(Captions1A, k + 1)});
    w.Row({Text(Captions1A, k + 2)});
    w.Row({DateBox(Captions1A, k + 3), CellsBox(Captions1A, k + 4, 11)});
    w.Section(heads.Names[0], heads.Names[1], 4.5);
    w.Row({Text(Captions1A, k + 5)});
    w.Row({Text(Captions1A, k + 6)});
}

} // namespace

const PageDescription& Nip2A_3Page1() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-2/A", {5, 5, 10, 5}, BandH);
        Writer w(p, Nip2AWsp, true);
        w.Header(Captions2A(1), false);
        w.Title("NIP-2/A", {"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2", "WYODRĘBNIONE JEDNOSTKI WEWNĘTRZNE"}, Basis2A,
                "Box", 9);
        w.Section("QRLabel41", "A. DANE IDENTYFIKACYJNE JEDNOSTKI MACIERZYSTEJ");
        w.Row({Text(Captions2A, 2)});
        w.Row({Text(Captions2A, 3), CellsBox(Captions2A, 4, 11)});
        Unit(w, 5, 76,
             {{"QRLabel5", "B.1. DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ"},
              {"QRLabel42", "B.1.1. DANE IDENTYFIKACYJNE"},
              {"QRLabel15", "B.1.2. ADRES SIEDZIBY"}});
        Unit(w, 22, 79,
             {{"QRLabel16", "B.2. DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ"},
              {"QRLabel23", "B.2.1. DANE IDENTYFIKACYJNE"},
              {"QRLabel25", "B.2.2. ADRES SIEDZIBY"}});
        w.Foot(BandH, "NIP-2/A", "3", 1, 2, "Min.Fin. 2817/IB");
        return p;
    }();
    return page;
}

const PageDescription& Nip2A_3Page2() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-2/A", {5, 5, 10, 10}, BandH);
        Writer w(p, Nip2AWsp, true);
        Unit(w, 39, 82,
             {{"QRLabel5", "B.3. DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ"},
              {"QRLabel42", "B.3.1. DANE IDENTYFIKACYJNE"},
              {"QRLabel15", "B.3.2. ADRES SIEDZIBY"}});
        Unit(w, 56, 85,
             {{"QRLabel16", "B.4. DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ"},
              {"QRLabel23", "B.4.1. DANE IDENTYFIKACYJNE"},
              {"QRLabel25", "B.4.2. ADRES SIEDZIBY"}});
        w.SignOff(Captions2A, 73, "QRLabel1", "C. OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJACEGO",
                  "QRLabel6");
        w.Foot(BandH, "NIP-2/A", "3", 2, 2);
        return p;
    }();
    return page;
}

const PageDescription& Nip1A_3Page1() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-1/A", {5, 5, 10, 10}, BandH);
        Writer w(p, Nip1AWsp, true);
        w.Header(Captions1A(1), false);
        w.Title("NIP-1/A", {"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1", "INFORMACJA O REJESTRACJACH DZIAŁALNOŚCI"},
                Basis1A, "Box", 9);
        w.Section("l2", "A. DANE SKŁADAJĄCEGO");
        w.Row({Text(Captions1A, 2, Plain, "FNazwisko")});
        w.Row({Text(Captions1A, 3, Plain, "FImie"), DateBox(Captions1A, 4, "FDataUr")});
        w.Row({CellsBox(Captions1A, 5, 11, Stored, "FPesel")});
        w.Section("l3", "B. DANE DOTYCZĄCE ZAREJESTROWANEJ DZIAŁALNOŚCI");
        Registration(
            w, 6, 38,
            {{"l4", "B.1 REJESTRACJA W ORGANIE PROWADZĄCYM REJESTR LUB EWIDENCJĘ"},
             {"l5", "B.1.1. POWÓD ZGŁOSZENIA INFORMACJI"},
             {"l6", "B.1.2. ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ"},
             {"l7", "B.1.3. NAZWY, POD JAKIMI DZIAŁALNOŚĆ ZOSTAŁA ZAREJESTROWANA (ZGODNIE Z DOKUMENTEM "
                    "REJESTRACJI)"}});
        Registration(
            w, 13, 41,
            {{"l8", "B.2. REJESTRACJA W ORGANIE PROWADZĄCYM REJESTR LUB EWIDENCJĘ"},
             {"l9", "B.2.1. POWÓD ZGŁOSZENIA INFORMACJI"},
             {"l10", "B.2.2. ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ"},
             {"l11", "B.2.3. NAZWY, POD JAKIMI DZIAŁALNOŚĆ ZOSTAŁA ZAREJESTROWANA (ZGODNIE Z DOKUMENTEM "
                     "REJESTRACJI)"}});
        w.Foot(BandH, "NIP-1/A", "3", 1, 2, "Min.Fin. 2815/IB");
        return p;
    }();
    return page;
}

const PageDescription& Nip1A_3Page2() {
    static const PageDescription page = [] {
        PageDescription p = NipPage("NIP-1/A", {5, 5, 10, 10}, BandH);
        Writer w(p, Nip1AWsp, true);
        Registration(w, 20, 44,
                     {{"QRLabel16", "B.3. REJESTRACJA W ORGANIE PROWADZĄCYM REJESTR LUB EWIDENCJĘ"},
                      {"QRLabel23", "B.3.1. POWÓD ZGŁOSZENIA INFORMACJI"},
                      {"QRLabel22", "B.3.2. ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ"},
                      {"QRLabel24", "B.3.3. NAZWY, POD JAKIMI DZIAŁALNOŚĆ ZOSTAŁA ZAREJESTROWANA (ZGODNIE Z "
                                    "DOKUMENTEM REJESTRACJI)"}});
        Registration(w, 27, 47,
                     {{"QRLabel1", "B.4. REJESTRACJA W ORGANIE PROWADZĄCYM REJESTR LUB EWIDENCJĘ"},
                      {"QRLabel4", "B.4.1. POWÓD ZGŁOSZENIA INFORMACJI"},
                      {"QRLabel8", "B.4.2. ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ"},
                      {"QRLabel9", "B.4.3. NAZWY, POD JAKIMI DZIAŁALNOŚĆ ZOSTAŁA ZAREJESTROWANA (ZGODNIE Z "
                                   "DOKUMENTEM REJESTRACJI)"}});
        w.SignOff(Captions1A, 34, "QRLabel10",
                  "C. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ", "QRLabel18", "F84");
        w.Foot(BandH, "NIP-1/A", "3", 2, 2);
        return p;
    }();
    return page;
}
