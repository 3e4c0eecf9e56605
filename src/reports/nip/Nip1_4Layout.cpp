#include "Nip1_4Layout.h"

#include "Nip4Person.h"
#include "NipParts.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip1_4Captions.h"
#include "sheets/nip/FNip1_4Wsp.h"

namespace {

using namespace nip4;

// The paper NIP-1: its sheet, the boxes of the shared sections from record 130.
constexpr Grid Nip1Grid{Nip1_4Wsp, Nip1_4Captions, 130};
constexpr PersonForm Nip1{"NIP-1", TFormularz::fmNip1, Nip1Grid};

} // namespace

const PageDescription& Nip1_4Page1() {
    return DescribedOnce<[] {
        return PersonPage1(
            Nip1, 271.73, "osoby fizycznej prowadzącej jednoosobowo działalność gospodarczą",
            {{{34, 8, RegistrationAct},
              {42, 12,
               "Formularz przeznaczony dla osób fizycznych prowadzących jednoosobowo działalność "
               "gospodarczą, będących podatnikami lub płatnikami podatków albo płatnikami składek na "
               "ubezpieczenia społeczne lub ubezpieczenie zdrowotne."},
              {54, 8, FilingTerm},
              {62, 12,
               "Urząd skarbowy według miejsca zamieszkania składającego; zgłoszenie aktualizacyjne - "
               "urząd skarbowy właściwy w dniu składania zgłoszenia."}}},
            true);
    }>();
}

const PageDescription& Nip1_4Page2() {
    return DescribedOnce<[] {
        return PersonFormPage(Nip1, 2, 0, 274.37, [](Sheet& s, const Grid& g) {
            PersonPage2(s, g);

            s.Head(140.5, "C. DANE DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI GOSPODARCZEJ");
            s.SubHead(145.5, "C.1. INFORMACJE O DZIAŁALNOŚCI GOSPODARCZEJ, W TYM O REJESTRACJI W EWIDENCJI");
            s.SubHead(150, "DZIAŁALNOŚCI GOSPODARCZEJ");
            s.Row(g.Y(58), {Date(g, 58).From(15)});
            s.Row(g.Y(59), {Cells(g, 59, 9).From(15)});
            s.Row(g.Y(61), {Memo(g, 60, g.X(60)).At(188), Cells(g, 61, 5).From(150).At(194)}, 19);
            s.Row(205, {Frame(20, g, 62)});
            s.Squares(205, g, 62, {23.5, 71.5, 122.5});

            s.Head(209.5, "C.2. RACHUNKI ZWIĄZANE Z DZIAŁALNOŚCIĄ GOSPODARCZĄ");
            s.SubHead(214.5, "C.2.1. RACHUNEK NA KTÓRY BĘDZIE DOKONYWANY ZWROT PODATKU");
            s.Note(
                219, 5,
                "Rachunek może być prowadzony przez bank lub spółdzielczą kasę oszczędnościowo-kredytową.");
            s.Row(g.Y(63), {Text(g, 63), Text(g, 64)});
            s.Row(g.Y(65), {Text(g, 65)});
            s.Row(g.Y(66), {Text(g, 66)});
            s.Note(249.5, 7,
                   "W przypadku zmiany rachunku do zwrotu podatku należy podać numer rachunku bankowego "
                   "poprzednio wskazanego do zwrotu.");
            s.Row(g.Y(67), {Text(g, 67)});
        });
    }>();
}

const PageDescription& Nip1_4Page3() {
    return DescribedOnce<[] {
        return PersonFormPage(Nip1, 3, 151.9, 264.32, [](Sheet& s, const Grid& g) {
            s.SubHead(BandTop, "C.2.2. RACHUNKI ZWIĄZANE Z DZIAŁALNOŚCIĄ");
            s.Note(
                BandTop + 4.5, 11.5,
                "Należy podać rachunki związane z prowadzoną działalnością gospodarczą (inne niż wskazany w "
                "części C.2.1). Zaznaczenie kwadratu w poz. 72 lub 77 oznacza likwidację rachunku.",
                7);
            s.Row(g.Y(68), {Text(g, 68), Text(g, 69)});
            s.Row(g.Y(70), {Text(g, 70)});
            s.Row(g.Y(71), {Text(g, 71), Frame(173, g, 72)});
            s.Squares(43, {{"P72", 183.5, ""}});
            s.Row(g.Y(73), {Text(g, 73), Text(g, 74)});
            s.Row(g.Y(75), {Text(g, 75)});
            s.Row(g.Y(76), {Text(g, 76), Frame(173, g, 77)});
            s.Squares(68, {{"P77", 183.5, ""}});

            s.Head(72, "C.3. RODZAJ PROWADZONEJ DOKUMENTACJI RACHUNKOWEJ I MIEJSCE JEJ PRZECHOWYWANIA");
            s.SubHead(77, "C.3.1. PROWADZENIE DOKUMENTACJI RACHUNKOWEJ");
            s.Row(93, {Frame(19.5, g, 78)});
            s.Squares(93, g, 78, {22.5, 61.5, 128.5, 163});
            s.Row(102, {Frame(19.5, g, 79)});
            s.Squares(102, g, 79, {46.5, 136.5});
            s.SubHead(106.5, "C.3.2. BIURO RACHUNKOWE");
            s.Note(111, 3.5, nipparts::Footnotes);
            s.Row(g.Y(80), {Nip(g, 80).Stored(), Text(g, 81)});
            s.SubHead(123, "C.3.3. ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ");
            s.Address(g, 82);
            s.Rename("F88", "f88");

            s.Head(156.5, "C.4. INFORMACJA O WPISIE DO EWIDENCJI DZIAŁALNOŚCI GOSPODARCZEJ LUB DO INNEJ",
                   4.5);
            s.Head(161, "EWIDENCJI LUB REJESTRU", 4.5);
            s.Note(
                165.5, 7.5,
                "Należy podać dane o wpisie do ewidencji działalności gospodarczej albo do innej ewidencji "
                "lub rejestru, do którego wpis jest wymagany przepisami prawa.",
                7);
            s.Row(g.Y(92), {Text(g, 92)});
            s.Row(g.Y(93), {Text(g, 93)});
            s.Row(g.Y(94), {Date(g, 94), Cells(g, 95, 11)});
            s.Row(g.Y(96), {Text(g, 96)});
            s.Row(g.Y(97), {Text(g, 97)});

            s.Head(215.5, "C.5. ADRESY MIEJSC WYKONYWANIA DZIAŁALNOŚCI");
            s.SubHead(220.5, "C.5.1. ADRES GŁÓWNEGO MIEJSCA WYKONYWANIA DZIAŁALNOŚCI");
            s.Note(225, 7.5,
                   "Zaznaczenie kwadratu w poz. 98 oznacza, że korespondencja ma być kierowana na adres "
                   "głównego "
                   "miejsca wykonywania działalności.",
                   7);
            s.Row(g.Y(99), {Frame(20, 98), Date(g, 99)});
            s.Squares(235, {{"P98", 28.5, g.Caption(98, 1)}}, 151.5 - Lead);
            s.Address(g, 100);
        });
    }>();
}

const PageDescription& Nip1_4Page4() {
    return DescribedOnce<[] {
        return PersonFormPage(
            Nip1, 4, 0, 270.93,
            [](Sheet& s, const Grid& g) {
                s.SubHead(BandTop, "C.5.2. ADRESY POZOSTAŁYCH MIEJSC WYKONYWANIA DZIAŁALNOŚCI");
                s.Note(
                    BandTop + 4.5, 20.5,
                    "Należy podać adres miejsca wykonywania działalności innego niż główne. W przypadku "
                    "większej liczby takich miejsc należy wypełnić załącznik NIP-C lub dołączyć listę tych "
                    "miejsc zawierającą dane wymagane w tej części. Nie dotyczy miejsc wykonywania "
                    "działalności bez stałego adresu.",
                    7);
                s.Row(34, {Frame(18, g, 110)});
                s.Squares(34, g, 110, {30, 119});
                s.Address(g, 111, true, 8);
                s.Row(g.Y(121), {Text(g, 121)});

                s.Head(72, "D. INFORMACJA O ZAŁĄCZNIKACH");
                s.SubHead(77, "D.1. DOŁĄCZONE FORMULARZE");
                s.Note(81.5, 3.5, "Należy podać liczbę dołączonych formularzy.");
                s.Row(g.Y(122), {Count(g, 122), Count(g, 123).From(105)});
                s.SubHead(
                    97.5,
                    "D.2. DOŁĄCZONE DOKUMENTY (NALEŻY ZAZNACZYĆ KWADRATY OZNACZAJĄCE DOKUMENTY DOŁĄCZONE");
                s.SubHead(102, "DO ZGŁOSZENIA)");
                s.Note(106.5, 11.5,
                       "Do zgłoszenia identyfikacyjnego należy dołączyć dokumenty potwierdzające dane w nim "
                       "zawarte, a do zgłoszenia aktualizacyjnego - dokumenty potwierdzające zmianę danych, "
                       "jeżeli są one wymagane.",
                       7);
                s.Row(145.5, {Frame(18, g, 124)}, 32);
                for (int box = 1; box <= 4; ++box)
                    s.Squares(124.5 + 5 * box,
                              {{QStringLiteral("P124_%1").arg(box), 23.5, g.Caption(124, box)}}, 112);
                // The right column's two long labels in two lines beside their squares.
                s.Squares(126.5, {{"P124_5", 115, ""}});
                s.Plain(118, 125.3, 81, 8, g.Caption(124, 5), 6);
                s.Squares(135.5, {{"P124_6", 115, ""}});
                s.Plain(118, 134.3, 81, 8, g.Caption(124, 6), 6);
                s.Squares(143.5, {{"P124_7", 115, g.Caption(124, 7)}});

                s.Head(150, "E. PODPIS SKŁADAJĄCEGO / DANE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO");
                s.Row(g.Y(125), {Text(g, 125), Text(g, 126)});
                s.Row(g.Y(127), {Cells(g, 127, 10).Stored()});
                s.Row(g.Y(128), {Text(g, 128)});
                s.Row(g.Y(129), {Date(g, 129), Frame(95, g, 130)}, 12.5);

                s.Head(199.5, "F. ADNOTACJE URZĘDU SKARBOWEGO");
                s.Row(220, {Office(15, g, 131)}, 20);
                s.Row(230, {Office(15, g, 132), Office(110, g, 133)}, 10);
                s.Row(240, {Office(15, g, 134), Office(87, g, 135), Office(150, g, 136)}, 10);
            },
            290.51);
    }>();
}
