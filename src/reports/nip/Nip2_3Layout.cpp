#include "Nip2_3Layout.h"

#include "Nip3EdSheet.h"
#include "sheets/nip/FNip2Wsp.h"

using namespace nip3edsheet;

namespace {

constexpr const char* Symbol = "NIP-2";
constexpr double BandH = 289.98;

const char* const Basis =
    "Podstawa prawna: Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników "
    "i płatników.\n"
    "Składający: Osoba prawna lub jednostka organizacyjna niemająca osobowości prawnej będąca podatnikiem "
    "lub "
    "płatnikiem.\n"
    "Miejsce składania: Urząd skarbowy według siedziby składającego.";

const char* const Footnotes = "* - dotyczy podmiotu niebędącego osobą fizyczną     "
                              "** - dotyczy osoby fizycznej";

const char* const Statement = "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o "
                              "odpowiedzialności za podanie danych niezgodnych z rzeczywistością.";

// The reason for a place of business (squares at records `square` and the next) and its
// address, the postal code upper-cased.
void PlaceOfBusiness(Writer& w, int reason, int square) {
    w.Row({Squares(Numbered(reason, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"),
                   {{BoxOf(reason, 1), "1. prowadzenie działalności pod tym adresem", square},
                    {BoxOf(reason, 2), "2. zakończenie działalności pod tym adresem", square + 1}})});
    w.Address(reason + 1, Upper | Centred);
}

} // namespace

const PageDescription& Nip2_3Page1() {
    static const PageDescription page = [] {
        PageDescription p = NipPage(Symbol, {5, 10, 10, 10}, BandH);
        Writer w(p, Nip2Wsp, false);
        w.Header("Numer Identyfikacji Podatkowej 1) składającego");
        w.Title(Symbol,
                {"ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE PODATNIKA",
                 "NIEBĘDĄCEGO OSOBĄ FIZYCZNĄ ORAZ PŁATNIKA"},
                Basis, "Box", 14);
        w.Section("QRLabel22", "A. CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA");
        w.Row(
            {Squares("4. Cel złożenia formularza (zaznaczyć właściwy kwadrat):",
                     {{"P4_1", "1. zgłoszenie identyfikacyjne", 141},
                      {"P4_2", "2. zgłoszenie aktualizacyjne", 142},
                      {"P4_3",
                       "3. zgłoszenie aktualizacyjne związane z przejściem NIP na następcę prawnego (art.12 "
                       "ust.1 i 1a ustawy)",
                       143}},
                     "BoxA")});
        w.Row(
            {Text(5, "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie", Plain, "FUrzad")});
        w.Row({Squares("6. Zmiana właściwości urzędu skarbowego (zaznaczyć właściwy kwadrat):",
                       {{"P6_1", "1. nie", 144}, {"P6_2", "2. tak", 145}}, "Box5")});
        w.Row(
            {Text(7, "Poprzedni naczelnik urzędu skarbowego (wypełnić tylko w przypadku zaznaczenia w poz.6 "
                     "kwadratu nr 2)")});
        w.Section("QRLabel41", "B. DANE SKŁADAJĄCEGO");
        w.Section("QRLabel42", "B.1. DANE IDENTYFIKACYJNE", 4.5);
        w.Row({Text(8, "Nazwa pełna")});
        w.Row({Text(9, "Nazwa skrócona")});
        w.Row({CellsBox(
            10, 15,
            "Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru podmiotów gospodarki "
            "narodowej)")});
        w.Section("QRLabel25", "B.2. ORGAN PROWADZACY REJESTR LUB EWIDENCJĘ", 4.5);
        w.Row({Text(11, "Nazwa organu")});
        w.Row({Text(12, "Nazwa rejestru")});
        w.Row(
            {DateBox(13, "Data rejestracji (dzień - miesiąc - rok)"), CellsBox(14, 11, "Numer w rejestrze")});
        w.Section("QRLabel18", "B.3. ADRES SIEDZIBY", 4.5);
        w.Address(15);
        w.Add(page::Label(0, BandH - 5, 40, 4, QStringLiteral("Min.Fin. 2816/IB")).Font(7, true));
        w.Foot(BandH, Symbol, "3", 1, 4);
        return p;
    }();
    return page;
}

const PageDescription& Nip2_3Page2() {
    static const PageDescription page = [] {
        PageDescription p = NipPage(Symbol, {5, 5, 10, 10}, BandH);
        Writer w(p, Nip2Wsp, false);
        w.Section("l1", "B.4. DATY DOTYCZĄCE PROWADZONEJ DZIAŁALNOSCI ORAZ JEJ ZAKOŃCZENIA");
        w.Row({Squares(
            "27. Rodzaj daty (zaznaczyć właściwy kwadrat):",
            {{"P27_1", "1. rozpoczęcie działalności", 146},
             {"P27_2", "2. ustanie bytu prawnego (w tym także likwidacja związana z wyrejestrowaniem)", 147}},
            "B1")});
        w.Row({DateBox(28, "Data (dzień - miesiąc - rok)")});
        w.Section("l2", "B.5. FORMA ORGANIZACYJNO - PRAWNA");
        w.Row({Squares("29. Forma organizacyjna (zaznaczyć właściwy kwadrat):",
                       {{"P29_1", "1. podmiot majacy wyodrębnione", 148},
                        {"P29_2", "2. wyodrębniona jednostka", 149},
                        {"P29_3", "3. podmiot niebędący", 150},
                        {"P29_4", "4. podatkowa", 151}},
                       "B2")});
        w.Row({Squares("30. Podstawowa forma prawna (zaznaczyć właściwy kwadrat):",
                       {{"P30_1", "1. osoba prawna", 152},
                        {"P30_2", "2. jednostka organizacyjna niemająca osobowości prawnej", 153}},
                       "B3")});
        w.Row({LabelBox(
                   31,
                   "Szczególna forma prawna - w oparciu o &8 rozporządzenia Rady Ministrów z dnia 27 lipca "
                   "1999 r. w sprawie sposobu i metodologii",
                   9),
               CellsBox(32, 2, "Kod")});
        w.Row({Squares("33. Bilans (zaznaczyć właściwy kwadrat):",
                       {{"P33_1", "1. Podmiot sporządzający bilans", 154},
                        {"P33_2", "2. Podmiot niesporządzający bilansu", 155}},
                       "BoxB4")});
        w.Section("l6", "B.6. INFORMACJE UZUPEŁNIAJĄCE", 4);
        w.CodeCells(34, 7, 156,
                    "Status szczególny (we właściwe kwadraty należy wpisać znak \"+\", a w przypadku utraty "
                    "statusu znak \"-\"):");
        w.Section("l7", "B.7. INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH");
        for (const auto& [kraj, square] : {std::pair{35, 163}, std::pair{38, 165}})
            w.Row({Text(kraj, "Kraj"),
                   Squares(Numbered(kraj + 1, "Rodzaj numeru:"),
                           {{BoxOf(kraj + 1, 1), "1. podatkowy", square},
                            {BoxOf(kraj + 1, 2), "2. ubezpieczeniowy", square + 1}}),
                   Text(kraj + 2, "Numer")});
        w.Section("l9", "B.8. RODZAJ DZIAŁALNOŚCI");
        w.Row({LinesBox(41, "Rodzaj przeważającej działalności", 12), CellsBox(42, 5, "Kod PKD"),
               Grey(22, QStringLiteral("43. Kod EKD"), "F43"),
               Grey(22, QStringLiteral("44. Kod KGN"), "F44")});
        w.Section("l14", "B.9. RACHUNKI BANKOWE ZWIĄZANE Z PROWADZONĄ DZIAŁALNOŚCIĄ GOSPODARCZĄ");
        w.Row({Squares(
            "",
            {{"P45_1",
              "Kwadrat należy zaznaczyć w przypadku, gdy zwroty podatku mają być dokonywane na rachunek "
              "wskazany pod nr 1.",
              167, "F45"}},
            "BoxB9")});
        for (const auto& [bank, square] : {std::pair{46, 168}, std::pair{50, 169}, std::pair{54, 170}})
            w.Account(bank, square);
        w.Foot(BandH, Symbol, "3", 2, 4);
        return p;
    }();
    return page;
}

const PageDescription& Nip2_3Page3() {
    static const PageDescription page = [] {
        PageDescription p = NipPage(Symbol, {5, 5, 10, 10}, BandH);
        Writer w(p, Nip2Wsp, false);
        w.Section("QRLabel5", "B.10. INFORMACJA O DOKUMENTACJI RACHUNKOWEJ");
        w.Row({Squares("58. Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):",
                       {{"P58_1", "1. księgi rachunkowe", 171},
                        {"P58_2", "2. podatkowa księga przychodów i rozchodów", 172},
                        {"P58_3", "3. inne ewidencje", 173},
                        {"P58_4", "4. nie jest prowadzona", 174}},
                       "BoxB10")});
        w.Row({Squares("59. Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):",
                       {{"P59_1", "1. w biurze rachunkowym lub przez inny podmiot", 175},
                        {"P59_2", "2. we własnym zakresie", 176}},
                       "B1")});
        w.Section("QRLabel46", "B.10.1. BIURO RACHUNKOWE", 4.5);
        w.Row({NipBox(60, "Numer Identyfikacji Podatkowej"), Text(61, "Nazwa pełna* / Nazwisko i imię**")});
        w.Section("QRLabel8", "B.10.2. ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ", 4.5);
        w.Address(62, Upper | Centred);
        w.Section("QRLabel22", "B.11. ADRESY MIEJSC PROWADZENIA DZIAŁALNOŚCI");
        PlaceOfBusiness(w, 74, 177);
        PlaceOfBusiness(w, 87, 179);
        PlaceOfBusiness(w, 100, 181);
        w.Note(Footnotes);
        w.Foot(BandH, Symbol, "3", 3, 4);
        return p;
    }();
    return page;
}

const PageDescription& Nip2_3Page4() {
    static const PageDescription page = [] {
        PageDescription p = NipPage(Symbol, {5, 5, 10, 10}, BandH);
        Writer w(p, Nip2Wsp, false);
        w.Section("QRLabel41", "C. DANE JEDNOSTKI MACIERZYSTEJ");
        w.Section("QRLabel42", "C.1. DANE IDENTYFIKACYJNE", 4.5);
        w.Row({Text(113, "Nazwa pełna")});
        w.Row({Text(114, "Nazwa skrócona")});
        w.Row({NipBox(115, "Numer Identyfikacji Podatkowej"),
               CellsBox(116, 9, "Numer Identyfikacyjny REGON", Upper)});
        w.Section("QRLabel6", "C.2. ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ", 4.5);
        w.Row({Text(117, "Nazwa organu")});
        w.Row({Text(118, "Nazwa rejestru")});
        w.Row({DateBox(119, "Data rejestracji (dzeń - miesiąc - rok)"),
               CellsBox(120, 11, "Numer w rejestrze", Upper)});
        w.Section("QRLabel22", "C.3. ADRES SIEDZIBY", 4.5);
        w.Address(121, Stored, Plain, false, Big);
        w.Section("QRLabel4", "D. INFORMACJA O ZAŁĄCZNIKACH");
        w.Row({CountBox(133, "NIP-2/A"), CountBox(134, "NIP-B"),
               CountBox(135, "NIP-C lub lista, o której mowa w części B.11"), CountBox(136, "NIP-D")});
        w.Section("QRLabel15", "E. OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJACEGO");
        w.Note(Statement);
        w.Row({Text(137, "Imię"), Text(138, "Nazwisko")});
        w.Row({DateBox(139, "Data wypełnienia zgłoszenia (dzień - miesiąc - rok)")});
        w.Row({Empty(0, QStringLiteral("140. Podpis i pieczątka osoby reprezentujacej składającego"))}, 10);
        w.Section("QRLabel23", "F. ADNOTACJE URZĘDU SKARBOWEGO");
        w.Row({Grey(0, QStringLiteral("141. Uwagi urzędu skarbowego"), "F141")}, 10);
        w.Row({Grey(63, QStringLiteral("142. Identyfikator przyjmującego formularz"), "F142"),
               GreyDate(63, QStringLiteral("143. Data wpływu formularza"), "F143", "F142a"),
               Grey(0, QStringLiteral("144. Podpis przyjmującego formularz"), "F144")});
        w.Row({Grey(95, QStringLiteral("145. Data nadania NIP"), "F145"),
               Grey(0, QStringLiteral("146. Identyfikator rejestrującego"), "F146")});
        w.Row({GreyDate(95, QStringLiteral("147. Data rejestracji w systemie"), "F147", "F154a"),
               Grey(0, QStringLiteral("148. Podpis rejestrującego formularz w systemie"), "F148")});
        w.Foot(BandH, Symbol, "", 4, 4);
        return p;
    }();
    return page;
}
