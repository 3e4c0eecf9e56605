#include "Nip4Person.h"

#include <algorithm>

namespace nip4 {

void PersonPage1(Sheet& s, const Grid& g, bool centredPostCode) {
    s.Head(RowTop(g.Y(5)) - 11.5, "A. CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA");
    s.Note(RowTop(g.Y(5)) - 6.5, 6.5,
           "W poz. 4 należy zaznaczyć kwadrat nr 1, gdy zgłoszenie jest składane w celu nadania NIP, albo "
           "kwadrat nr 2, gdy zgłoszenie jest składane w związku ze zmianą danych objętych zgłoszeniem.");
    s.Row(g.Y(5), {Frame(20, "4. Przeznaczenie formularza (zaznaczyć właściwy kwadrat):"),
                   Text(5, g.X(5), "5. Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie")
                       .Named("FUrzad")});
    s.Squares(g.Y("4_1"),
              {{"P4_1", g.X("4_1"), "1. zgłoszenie identyfikacyjne"},
               {"P4_2", g.X("4_2"), "2. zgłoszenie aktualizacyjne"}},
              g.X(5) - Lead);
    s.Row(g.Y("6_1"),
          {Frame(20, "6. Nastąpiła zmiana właściwości naczelnika urzędu skarbowego (dotyczy tylko "
                     "zgłoszenia aktualizacyjnego)")});
    s.Squares(g.Y("6_1"), {{"P6_1", g.X("6_1"), "1. nie"}, {"P6_2", g.X("6_2"), "2. tak"}});
    s.Row(g.Y(7),
          {Text(7, g.X(7),
                "7. Poprzednio właściwy naczelnik urzędu skarbowego (należy wypełnić tylko w "
                "przypadku zaznaczenia w poz.6 kwadratu nr 2)")},
          std::min(RowH, g.Y(7) - g.Y("6_1")));

    s.Head(RowBottom(g.Y(7)), "B. DANE SKŁADAJĄCEGO");
    s.SubHead(RowBottom(g.Y(7)) + 5, "B.1. DANE IDENTYFIKACYJNE");
    s.Row(g.Y(8), {Cells(8, 11, g.X(8), "8. Numer ewidencyjny PESEL").Stored(),
                   Text(9, g.X(9), "9. Nazwisko").Named("FNazwisko")});
    s.Row(g.Y(10),
          {Text(10, g.X(10), "10. Pierwsze imię").Named("FImie1"), Text(11, g.X(11), "11. Drugie imię")});
    s.Row(g.Y(12), {Text(12, g.X(12), "12. Imię ojca"), Text(13, g.X(13), "13. Imię matki")});
    s.Row(g.Y(14), {Date(14, g.X(14), "14. Data urodzenia (dzień - miesiąc - rok)").Named("FDataUr"),
                    Text(15, g.X(15), "15. Miejsce (miejscowość) urodzenia")});
    s.Row(g.Y(17), {Frame(20, "16. Płeć (zaznaczyć właściwy kwadrat):"),
                    Text(17, g.X(17), "17. Nazwisko rodowe (według świadectwa urodzenia)")});
    s.Squares(g.Y("16_1"), {{"P16_1", g.X("16_1"), "1. kobieta"}, {"P16_2", g.X("16_2"), "2. mężczyzna"}},
              g.X(17) - Lead);
    s.Row(g.Y(18), {Text(18, g.X(18), "18. Rodzaj dokumentu stwierdzającego tożsamość 2)"),
                    Cells(19, 15, g.X(19), "19. Seria i numer dokumentu stwierdzającego tożsamość 2)")});
    s.Row(g.Y(20), {Text(20, g.X(20),
                         "20. Obywatelstwo (należy podać wszystkie obywatelstwa posiadane w dniu składania "
                         "zgłoszenia)")});

    const double y21 = g.Y("21_8");
    s.SubHead(RowBottom(g.Y(20)), "B.2. INFORMACJA O ZMIANACH DANYCH WSKAZANYCH W CZĘŚCI B.1.");
    s.Note(RowBottom(g.Y(20)) + 4.5, RowTop(y21) - RowBottom(g.Y(20)) - 4.5,
           "Należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego.");
    s.Row(y21, {Frame(20, "21. Numery zmienionych pozycji (należy zaznaczyć kwadraty z numerami pozycji, w "
                          "których nastąpiła zmiana danych):")});
    static const char* const changed[] = {"8",  "9",  "10", "11", "12", "13",
                                          "14", "15", "17", "18", "19", "20"};
    static const char* const members[] = {"P21_8",  "P21_9",  "P21_10", "P21_11", "P21_12", "P21_13",
                                          "P21_14", "P21_15", "P21_17", "P21_18", "P21_19", "P21_20"};
    static const char* const keys[] = {"21_8",  "21_9",  "21_10", "21_11", "21_12", "21_13",
                                       "21_14", "21_15", "21_17", "21_18", "21_19", "21_20"};
    std::vector<Square> squares;
    for (std::size_t i = 0; i < std::size(changed); ++i)
        squares.push_back({members[i], g.X(keys[i]), changed[i]});
    s.Squares(y21, squares);

    s.SubHead(RowBottom(y21), "B.3. INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH");
    s.Note(RowBottom(y21) + 4.5, RowTop(g.Y(22)) - RowBottom(y21) - 4.5,
           "Należy podać numery identyfikacyjne uzyskane w innych krajach dla celów podatkowych.");
    s.Row(g.Y(22), {Text(22, g.X(22), "22. Kraj"), Text(23, g.X(23), "23. Numer"),
                    Text(24, g.X(24), "24. Kraj"), Text(25, g.X(25), "25. Numer")});

    s.SubHead(RowBottom(g.Y(22)), "B.4. ADRES MIEJSCA ZAMIESZKANIA");
    s.Note(RowBottom(g.Y(22)) + 4.5, RowTop(g.Y(26)) - RowBottom(g.Y(22)) - 4.5,
           "Adres miejsca zamieszkania decyduje o właściwości miejscowej naczelnika urzędu skarbowego.");
    s.Row(g.Y(26), {Date(26, g.X(26), "26. Data zamieszkania (dzień - miesiąc - rok)").From(15)});
    s.Row(g.Y(27), {Text(27, g.X(27), "27. Kraj"), Text(28, g.X(28), "28. Województwo"),
                    Text(29, g.X(29), "29. Powiat")});
    s.Row(g.Y(30),
          {Text(30, g.X(30), "30. Gmina"), Text(31, g.X(31), "31. Ulica"),
           Text(32, g.X(32), "32. Nr domu").Centred(), Text(33, g.X(33), "33. Nr lokalu").Centred()});
    Entry postCode = Text(35, g.X(35), "35. Kod pocztowy");
    if (centredPostCode)
        postCode.Centred();
    s.Row(g.Y(34), {Text(34, g.X(34), "34. Miejscowość"), postCode, Text(36, g.X(36), "36. Poczta")});
}

void PersonPage2(Sheet& s, const Grid& g) {
    s.Head(BandTop, "B.5. ADRES MIEJSCA ZAMELDOWANIA");
    s.Note(BandTop + 5, RowTop(g.Y(39)) - BandTop - 5,
           "Należy wypełnić, jeżeli adres zameldowania na pobyt stały jest inny niż adres miejsca "
           "zamieszkania.");
    s.Row(g.Y(39), {Frame(20, "37."), Frame(g.X(38) - 6, "38."),
                    Date(39, g.X(39), "39. Data zameldowania (dzień - miesiąc - rok)").KeepFont()});
    s.Squares(g.Y(37), {{"P37", g.X(37), ""}});
    s.Plain(g.X(37) + 3, g.Y(37) - 1.2, g.X(38) - 6 - Lead - 0.5 - g.X(37) - 3, 5.5,
            "Kwadrat należy zaznaczyć, jeżeli składający nie posiada adresu miejsca zameldowania", 6);
    s.Squares(g.Y(38), {{"P38", g.X(38), ""}});
    s.Plain(g.X(38) + 3, g.Y(38) - 3, g.X(39) - Lead - 0.5 - g.X(38) - 3, 8.2,
            "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na niżej podany adres miejsca "
            "zameldowania",
            6);
    s.Row(g.Y(40), {Text(40, g.X(40), "40. Kraj"), Text(41, g.X(41), "41. Województwo"),
                    Text(42, g.X(42), "42. Powiat")});
    s.Row(g.Y(43),
          {Text(43, g.X(43), "43. Gmina"), Text(44, g.X(44), "44. Ulica"),
           Text(45, g.X(45), "45. Nr domu").Centred(), Text(46, g.X(46), "46. Nr lokalu").Centred()});
    s.Row(g.Y(47), {Text(47, g.X(47), "47. Miejscowość"), Text(48, g.X(48), "48. Kod pocztowy").Centred(),
                    Text(49, g.X(49), "49. Poczta")});

    s.Head(RowBottom(g.Y(47)), "B.6. KONTAKT");
    s.Row(g.Y(50), {Text(50, g.X(50), "50. Telefon")});
    s.Row(g.Y(51), {Text(51, g.X(51), "51. Faks"), Text(52, g.X(52), "52. E-mail")});

    s.Head(RowBottom(g.Y(51)), "B.7. OSOBISTY RACHUNEK BANKOWY ");
    s.Note(RowBottom(g.Y(51)) + 5, RowTop(g.Y(53)) - RowBottom(g.Y(51)) - 5,
           "Należy podać osobisty rachunek bankowy, na który ma być dokonywany zwrot podatku, jeżeli "
           "składający nie wskazał rachunku związanego z prowadzoną działalnością gospodarczą. Rachunek "
           "może być prowadzony przez bank lub spółdzielczą kasę oszczędnościowo-kredytową. Zaznaczenie "
           "kwadratu w poz. 57 oznacza rezygnację z rachunku wskazanego wcześniej.",
           7);
    s.Row(g.Y(53), {Text(53, g.X(53), "53. Kraj siedziby banku (oddziału)"),
                    Text(54, g.X(54), "54. Pełna nazwa banku (oddziału)")});
    s.Row(g.Y(55), {Text(55, g.X(55), "55. Posiadacz rachunku")});
    s.Row(g.Y(56), {Text(56, g.X(56), "56. Pełny numer rachunku"), Frame(g.X(57) - 7, "57. Rezygnacja")});
    s.Squares(g.Y(57), {{"P57", g.X(57), ""}});
}

} // namespace nip4
