#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2AWsp.h"

#include <string>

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
constexpr Form Nip1A{"NIP-1/A", Nip1AWsp, Captions1A, 2, true};
constexpr Form Nip2A{"NIP-2/A", Nip2AWsp, Captions2A, 2, true};

// The head of part B's block n: "B.<n>." and the words, or "B.<n>.<sub>." and the words.
std::string Head(int n, const char* words, int sub = 0) {
    return "B." + std::to_string(n) + "." + (sub ? std::to_string(sub) + "." : "") + " " + words;
}

// The separate internal unit n of NIP-2/A, two a page, its positions 17 apart from 5 and its
// squares 3 apart from grid record 76: the reason, the names, the NIP and REGON, the seat
// address with telephone and fax. The heads of a page's second unit are named apart.
void Unit(Writer& w, int n) {
    const int k = 5 + 17 * (n - 1), square = 76 + 3 * (n - 1);
    const bool second = n % 2 == 0;
    w.Section(second ? "QRLabel16" : "QRLabel5", Head(n, "DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ"));
    w.Section(second ? "QRLabel23" : "QRLabel42", Head(n, "DANE IDENTYFIKACYJNE", 1), 4.5);
    w.Row({Squares(Captions2A, k, {square, square + 1, square + 2})});
    w.Row({Text(Captions2A, k + 1)});
    w.Row({Text(Captions2A, k + 2)});
    w.Row({NipBox(Captions2A, k + 3), CellsBox(Captions2A, k + 4, 15)});
    w.Section(second ? "QRLabel25" : "QRLabel15", Head(n, "ADRES SIEDZIBY", 2), 4.5);
    w.Address(k + 5);
}

// The registration n of NIP-1/A, its positions 7 apart from 6 and its squares 3 apart from
// grid record 38, its four heads named as `names` give: the reason, the register's organ,
// name, date and number, and the names under which the business is registered.
void Registration(Writer& w, int n, std::array<const char*, 4> names) {
    const int k = 6 + 7 * (n - 1), square = 38 + 3 * (n - 1);
    std::string head = Head(n, "REJESTRACJA W ORGANIE PROWADZĄCYM REJESTR LUB EWIDENCJĘ");
    if (n == 1)
        head.erase(3, 1); // the first registration's head is printed "B.1 REJESTRACJA", no dot
    w.Section(names[0], head);
    w.Section(names[1], Head(n, "POWÓD ZGŁOSZENIA INFORMACJI", 1), 4.5);
    w.Row({Squares(Captions1A, k, {square, square + 1, square + 2})});
    w.Section(names[2], Head(n, "ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ", 2), 4.5);
    w.Row({Text(Captions1A, k + 1)});
    w.Row({Text(Captions1A, k + 2)});
    w.Row({DateBox(Captions1A, k + 3), CellsBox(Captions1A, k + 4, 11)});
    w.Section(
        names[3],
        Head(n, "NAZWY, POD JAKIMI DZIAŁALNOŚĆ ZOSTAŁA ZAREJESTROWANA (ZGODNIE Z DOKUMENTEM REJESTRACJI)", 3),
        4.5);
    w.Row({Text(Captions1A, k + 5)});
    w.Row({Text(Captions1A, k + 6)});
}

} // namespace

const PageDescription& Nip2A_3Page1() {
    return DescribedOnce<[] {
        return Nip2A.Make({5, 5, 10, 5}, BandH, [](Writer& w) {
            w.Title({"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2", "WYODRĘBNIONE JEDNOSTKI WEWNĘTRZNE"}, Basis2A, "Box",
                    9);
            w.Section("QRLabel41", "A. DANE IDENTYFIKACYJNE JEDNOSTKI MACIERZYSTEJ");
            w.Row({Text(Captions2A, 2)});
            w.Row({Text(Captions2A, 3), CellsBox(Captions2A, 4, 11)});
            Unit(w, 1);
            Unit(w, 2);
            w.Foot(1, "Min.Fin. 2817/IB");
        });
    }>();
}

const PageDescription& Nip2A_3Page2() {
    return DescribedOnce<[] {
        return Nip2A.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            Unit(w, 3);
            Unit(w, 4);
            w.SignOff(73, "QRLabel1", "C. OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJACEGO",
                      "QRLabel6");
            w.Foot(2);
        });
    }>();
}

const PageDescription& Nip1A_3Page1() {
    return DescribedOnce<[] {
        return Nip1A.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            w.Title({"ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1", "INFORMACJA O REJESTRACJACH DZIAŁALNOŚCI"}, Basis1A,
                    "Box", 9);
            w.Section("l2", "A. DANE SKŁADAJĄCEGO");
            w.Row({Text(Captions1A, 2, Plain, "FNazwisko")});
            w.Row({Text(Captions1A, 3, Plain, "FImie"), DateBox(Captions1A, 4, "FDataUr")});
            w.Row({CellsBox(Captions1A, 5, 11, Stored, "FPesel")});
            w.Section("l3", "B. DANE DOTYCZĄCE ZAREJESTROWANEJ DZIAŁALNOŚCI");
            Registration(w, 1, {"l4", "l5", "l6", "l7"});
            Registration(w, 2, {"l8", "l9", "l10", "l11"});
            w.Foot(1, "Min.Fin. 2815/IB");
        });
    }>();
}

const PageDescription& Nip1A_3Page2() {
    return DescribedOnce<[] {
        return Nip1A.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            Registration(w, 3, {"QRLabel16", "QRLabel23", "QRLabel22", "QRLabel24"});
            Registration(w, 4, {"QRLabel1", "QRLabel4", "QRLabel8", "QRLabel9"});
            w.SignOff(34, "QRLabel10", "C. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ",
                      "QRLabel18");
            w.Foot(2);
        });
    }>();
}
