#include "Nip1_3Layout.h"

#include "Nip3EdSheet.h"
#include "sheets/nip/FNip1Wsp.h"

using namespace nip3edsheet;

namespace {

constexpr const char* Symbol = "NIP-1";

const char* const Basis =
    "Podstawa prawna: Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników "
    "i płatników.\n"
    "Składający: Osoba fizyczna prowadząca jednoosobowo działalność gospodarczą.\n"
    "Miejsce składania: Urząd skarbowy według miejsca zamieszkania składającego.";

const char* const Footnotes = "* - dotyczy podmiotu niebędącego osobą fizyczną     "
                              "** - dotyczy osoby fizycznej";

const char* const Statement = "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o "
                              "odpowiedzialności za podanie danych niezgodnych z rzeczywistością.";

const char* const Correspondence =
    "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres.";

// A place of business: its reason (squares at records `square` and the next) and address.
void PlaceOfBusiness(Writer& w, int reason, int square) {
    w.Row({Squares(Numbered(reason, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"),
                   {{BoxOf(reason, 1), "1. prowadzenie działalności pod tym adresem", square},
                    {BoxOf(reason, 2), "2. zakończenie działalności pod tym adresem", square + 1}})});
    w.Address(reason + 1);
}

} // namespace

const PageDescription& Nip1_3Page1() {
    static const PageDescription page = [] {
        constexpr double BandH = 282.05;
        PageDescription p = NipPage(Symbol, {5, 10, 10, 10}, BandH);
        p.Footer =
            FooterDescription{TFormularz::fmNip1, 1, QStringLiteral("3"), {151.87, 270.14, 38.10, 6.09}};
        Writer w(p, Nip1Wsp, false);
        w.Header("Numer Identyfikacji Podatkowej");
        w.Title(Symbol,
                {"ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE OSOBY FIZYCZNEJ",
                 "PROWADZĄCEJ JEDNOOSOBOWO DZIAŁALNOŚĆ GOSPODARCZĄ"},
                Basis, "Box", 14);
        w.PurposeSection(148);
        w.Section("QRLabel41", "B. DANE SKŁADAJĄCEGO");
        w.Section("QRLabel42", "B.1. DANE IDENTYFIKACYJNE", 4.5);
        w.Row({CellsBox(8, 11, "Numer ewidencyjny PESEL"), Text(9, "Nazwisko", Plain, "FNazwisko")});
        w.Row({Text(10, "Pierwsze imię", Plain, "FImie1"), Text(11, "Drugie imię", Plain, "FImie2")});
        w.Row({Text(12, "Imię ojca", Plain, "FImie3"), Text(13, "Imię matki", Plain, "FImie4")});
        w.Row({DateBox(14, "Data urodzenia (dzień - miesiąc - rok)", "FDataur"),
               Text(15, "Miejsce (miejscowość) urodzenia")});
        w.Row({Squares("16. Płeć (zaznaczyć właściwy kwadrat):",
                       {{"P16_1", "1. kobieta", 152}, {"P16_2", "2. mężczyzna", 153}}, "BoxB1"),
               Text(17, "Nazwisko rodowe (według świadectwa urodzenia)")});
        w.Row({Text(18, "Rodzaj dokumentu stwierdzającego tożsamość"),
               Text(19, "Seria i numer dokumentu stwierdzającego tożsamość", Stored)});
        w.Row({Text(20, "Obywatelstwo (podać wszystkie posiadane obywatelstwa)")});
        w.Section("QRLabel46", "B.2. INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH",
                  4.5);
        for (const auto& [kraj, square] : {std::pair{21, 154}, std::pair{24, 156}})
            w.Row({Text(kraj, "Kraj"),
                   Squares(Numbered(kraj + 1, "Rodzaj numeru:"),
                           {{BoxOf(kraj + 1, 1), "1. podatkowy", square},
                            {BoxOf(kraj + 1, 2), "2. ubezpieczeniowy", square + 1}}),
                   Text(kraj + 2, "Numer", Stored)});
        w.Note(Footnotes);
        w.Add(page::Label(0, BandH - 5, 40, 4, QStringLiteral("Min.Fin. 2814/IB")).Font(7, true));
        return p;
    }();
    return page;
}

const PageDescription& Nip1_3Page2() {
    static const PageDescription page = [] {
        constexpr double BandH = 285.75;
        PageDescription p = NipPage(Symbol, {5, 5, 10, 0}, BandH);
        Writer w(p, Nip1Wsp, false);
        w.Section("QRLabel5", "B.3. ADRES MIEJSCA ZAMELDOWANIA");
        w.Address(27);
        w.Row({Squares("", {{"P39_1", Correspondence, 39, "F39"}}, "BoxB3")});
        w.Section("QRLabel22", "B.4. ADRES MIEJSCA ZAMIESZKANIA", 4);
        w.Address(40);
        w.Section("QRLabel4", "B.5. OSOBISTY RACHUNEK BANKOWY");
        w.Account(52, 55, "Rezygnacja");
        w.Section("QRLabel41", "C. DANE DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI GOSPODARCZEJ");
        w.Section("QRLabel12", "C.1. DATY DOTYCZACE PROWADZONEJ DZIAŁALNOŚCI", 4.5);
        w.Row({Squares("56. Rodzaj daty (zaznaczyć właściwy kwadrat):",
                       {{"P56_1", "1. data rozpoczęcia działalności", 158},
                        {"P56_2", "2. data zawieszenia działalności", 159},
                        {"P56_3", "3. data wznowienia działalności", 160}},
                       "BoxC1")});
        w.Row({DateBox(57, "Data (dzień - miesiąc - rok)")});
        w.Section("QRLabel18", "C.2. NUMER IDENTYFIKACYJNY REGON", 4.5);
        w.Row({CellsBox(58, 9, "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)")});
        w.Section("QRLabel19", "C.3. RODZAJ DZIAŁALNOŚCI", 4.5);
        w.Row({LinesBox(59, "Rodzaj przeważającej działalności", 12), CellsBox(60, 5, "Kod PKD"),
               Grey(22, QStringLiteral("61. Kod EKD"), "kod61"),
               Grey(22, QStringLiteral("62. Kod KGN"), "kod62")});
        w.Section("QRLabel24", "C.4. INFORMACJA O STATUSIE SZCZEGÓLNYM PROWADZONEJ DZIAŁALNOŚCI", 4.5);
        w.Row({Squares("63. Status (zaznaczyć właściwy kwadrat):",
                       {{"P63_1", "1. prowadzi zakład pracy chronionej", 161},
                        {"P63_2", "2. nie prowadzi zakładu pracy chronionej", 162},
                        {"P63_3", "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości", 163}},
                       "BoxC4")});
        w.Section("QRLabel30", "C.5. RACHUNKI BANKOWE ZWIĄZANE Z PROWADZONĄ DZIAŁALNOŚCIĄ GOSPODARCZĄ", 4.5);
        w.Row({Squares(
            "",
            {{"P64_1",
              "Kwadrat należy zaznaczyć w przypadku, gdy zwrot podatku ma być dokonywany na rachunek "
              "wskazany pod nr 1.",
              64, "F64"}},
            "BoxC5")});
        w.Account(65, 68);
        w.Foot(BandH, Symbol, "3", 2, 4);
        return p;
    }();
    return page;
}

const PageDescription& Nip1_3Page3() {
    static const PageDescription page = [] {
        constexpr double BandH = 290.25;
        PageDescription p = NipPage(Symbol, {5, 10, 10, 0}, BandH);
        Writer w(p, Nip1Wsp, false);
        w.Section("QRLabel1", "C.5. RACHUNKI BANKOWE ZWIĄZANE Z PROWADZONĄ DZIAŁALNOŚCIĄ GOSPODARCZĄ (cd.)");
        for (const int bank : {69, 73, 77})
            w.Account(bank, bank + 3);
        w.Section("QRLabel11", "C.6. RODZAJ PROWADZONEJ DOKUMENTACJI RACHUNKOWEJ I MIEJSCE JEJ");
        w.Section("QRLabel16", "C.6.1. PROWADZENIE DOKUMENTACJI RACHUNKOWEJ", 4.5);
        w.Row({Squares("81. Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):",
                       {{"P81_1", "1. księgi rachunkowe", 164},
                        {"P81_2", "2. podatkowa księga przychodów i rozchodów", 165},
                        {"P81_3", "3. inne ewidencje", 166},
                        {"P81_4", "4. nie jest prowadzona", 167}},
                       "BoxC61")});
        w.Row({Squares("82. Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):",
                       {{"P82_1", "1. w biurze rachunkowym lub przez inny podmiot", 168},
                        {"P82_2", "2. we własnym zakresie", 169}},
                       "BoxC62")});
        w.Section("QRLabel19", "C.6.2. BIURO RACHUNKOWE", 4.5);
        w.Row({NipBox(83, "Numer Identyfikacji Podatkowej"), Text(84, "Nazwa pełna* / Nazwisko i imię**")});
        w.Section("QRLabel25", "C.6.3. ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ", 4.5);
        w.Address(85);
        w.Section("QRLabel8", "C.7. DANE DOTYCZĄCE REJESTRACJI W ORGANIE PROWADZĄCYM REJESTR LUB");
        w.Section("QRLabel29", "C.7.1. ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ", 4.5);
        w.Row({Text(97, "Nazwa organu")});
        w.Row({Text(98, "Nazwa rejestru")});
        w.Row({DateBox(99, "Data rejestracji (dzień - miesiąc - rok)"),
               CellsBox(100, 11, "Numer w rejestrze")});
        w.Section("QRLabel31", "C.7.2. NAZWY Z DOKUMENTU REJESTRACJI", 4.5);
        w.Row({Text(101, "Nazwa pełna")});
        w.Row({Text(102, "Nazwa skrócona")});
        w.Note(Footnotes);
        w.Foot(BandH, Symbol, "3", 3, 4);
        return p;
    }();
    return page;
}

const PageDescription& Nip1_3Page4() {
    static const PageDescription page = [] {
        constexpr double BandH = 290.51;
        PageDescription p = NipPage(Symbol, {5, 10, 10, 0}, BandH);
        Writer w(p, Nip1Wsp, false);
        w.Section("QRLabel5", "C.8. ADRES SIEDZIBY");
        w.Row({Squares("", {{"P103_1", Correspondence, 103, "F103"}}, "BoxC8")});
        w.Address(104);
        w.Section("QRLabel22", "C.9. ADRESY MIEJSC PROWADZENIA DZIAŁALNOŚCI");
        PlaceOfBusiness(w, 116, 170);
        PlaceOfBusiness(w, 129, 172);
        w.Section("QRLabel41", "D. INFORMACJA O ZAŁĄCZNIKACH");
        w.Row({CountBox(142, "NIP-1/A"), CountBox(143, "NIP-B"),
               CountBox(144, "NIP-C lub lista, o której mowa w części C.9")});
        w.Section("QRLabel15", "E. OŚWIADCZENIE I PODPIS SKŁADAJACEGO / OSOBY REPREZENTUJĄCEJ");
        w.Note(Statement);
        w.Row({Text(145, "Imię"), Text(146, "Nazwisko")});
        w.Row({DateBox(147, "Data wypełnienia zgłoszenia (dzień - miesiąc - rok)")});
        w.Row({Empty(0, QStringLiteral("148. Podpis (i pieczątka) składającego / osoby reprezentującej "
                                       "składającego (niepotrzebne skreślić)"))},
              10);
        w.Section("QRLabel23", "F. ADNOTACJE URZĘDU SKARBOWEGO");
        w.Row({Grey(0, QStringLiteral("149. Uwagi urzędu skarbowego"), "QRTextBox25")}, 10);
        w.Row({Grey(63, QStringLiteral("150. Identyfikator przyjmującego formularz"), "QRTextBox26"),
               GreyDate(63, QStringLiteral("151. Data wpływu formularza"), "QRTextBox27", "QRDate1"),
               Grey(0, QStringLiteral("152. Podpis przyjmującego formularz"), "QRTextBox28")});
        w.Row({Grey(95, QStringLiteral("153. Data nadania NIP"), "QRTextBox29"),
               Grey(0, QStringLiteral("154. Identyfikator rejestrującego"), "QRTextBox30")});
        w.Row({GreyDate(95, QStringLiteral("155. Data rejestracji w systemie"), "QRTextBox31", "QRDate2"),
               Grey(0, QStringLiteral("156. Podpis rejestrującego formularz w systemie"), "QRTextBox32")});
        w.Foot(BandH, Symbol, "3", 4, 4);
        return p;
    }();
    return page;
}
