#include "Nip4Person.h"

#include <algorithm>

namespace nip4 {

PageDescription PersonFormPage(const PersonForm& f, int pageNo, double footerLeft, double footerTop,
                               double bandH) {
    PageDescription p = NewPage(f.Symbol, {5, 10, 10, 10}, 190, bandH);
    p.Footer = FooterDescription{f.Form, pageNo, QStringLiteral("4"), {footerLeft, footerTop, 38.10, 6.09}};
    return p;
}

PageDescription PersonPage1(const PersonForm& f, double footerTop, const char* whom,
                            const std::array<Basis, 4>& notes, bool centredPostCode) {
    return PersonFormPage(f, 1, 151.9, footerTop, [&](Sheet& s, const Grid& g) {
        s.FormHead(g, 160, f.Symbol, whom, 152);
        s.Notes(notes);
        s.Head(RowTop(g.Y(5)) - 11.5, "A. CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA");
        s.Note(
            RowTop(g.Y(5)) - 6.5, 6.5,
            "W poz. 4 należy zaznaczyć kwadrat nr 1, gdy zgłoszenie jest składane w celu nadania NIP, albo "
            "kwadrat nr 2, gdy zgłoszenie jest składane w związku ze zmianą danych objętych zgłoszeniem.");
        s.Row(g.Y(5), {Frame(20, g, 4), Text(g, 5).Named("FUrzad")});
        s.Squares(g.Y("4_1"), g, 4, {g.X("4_1"), g.X("4_2")}, g.X(5) - Lead);
        s.Row(g.Y("6_1"), {Frame(20, g, 6)});
        s.Squares(g.Y("6_1"), g, 6, {g.X("6_1"), g.X("6_2")});
        s.Row(g.Y(7), {Text(g, 7)}, std::min(RowH, g.Y(7) - g.Y("6_1")));

        s.Head(RowBottom(g.Y(7)), "B. DANE SKŁADAJĄCEGO");
        s.SubHead(RowBottom(g.Y(7)) + 5, "B.1. DANE IDENTYFIKACYJNE");
        s.Row(g.Y(8), {Cells(g, 8, 11).Stored(), Text(g, 9).Named("FNazwisko")});
        s.Row(g.Y(10), {Text(g, 10).Named("FImie1"), Text(g, 11)});
        s.Row(g.Y(12), {Text(g, 12), Text(g, 13)});
        s.Row(g.Y(14), {Date(g, 14).Named("FDataUr"), Text(g, 15)});
        s.Row(g.Y(17), {Frame(20, g, 16), Text(g, 17)});
        s.Squares(g.Y("16_1"), g, 16, {g.X("16_1"), g.X("16_2")}, g.X(17) - Lead);
        s.Row(g.Y(18), {Text(g, 18), Cells(g, 19, 15)});
        s.Row(g.Y(20), {Text(g, 20)});

        const double y21 = g.Y("21_8");
        s.SubHead(RowBottom(g.Y(20)), "B.2. INFORMACJA O ZMIANACH DANYCH WSKAZANYCH W CZĘŚCI B.1.");
        s.Note(RowBottom(g.Y(20)) + 4.5, RowTop(y21) - RowBottom(g.Y(20)) - 4.5,
               "Należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego.");
        s.Row(y21, {Frame(20, g, 21)});
        static const char* const members[] = {"P21_8",  "P21_9",  "P21_10", "P21_11", "P21_12", "P21_13",
                                              "P21_14", "P21_15", "P21_17", "P21_18", "P21_19", "P21_20"};
        std::vector<Square> squares;
        for (const char* member : members) {
            const int box = QByteArray(member + 4).toInt();
            squares.push_back({member, g.X(member + 1), g.Caption(21, box)});
        }
        s.Squares(y21, squares);

        s.SubHead(RowBottom(y21), "B.3. INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH");
        s.Note(RowBottom(y21) + 4.5, RowTop(g.Y(22)) - RowBottom(y21) - 4.5,
               "Należy podać numery identyfikacyjne uzyskane w innych krajach dla celów podatkowych.");
        s.Row(g.Y(22), {Text(g, 22), Text(g, 23), Text(g, 24), Text(g, 25)});

        s.SubHead(RowBottom(g.Y(22)), "B.4. ADRES MIEJSCA ZAMIESZKANIA");
        s.Note(RowBottom(g.Y(22)) + 4.5, RowTop(g.Y(26)) - RowBottom(g.Y(22)) - 4.5,
               "Adres miejsca zamieszkania decyduje o właściwości miejscowej naczelnika urzędu skarbowego.");
        s.Row(g.Y(26), {Date(g, 26).From(15)});
        s.Address(g, 27, centredPostCode);
    });
}

void PersonPage2(Sheet& s, const Grid& g) {
    s.Head(BandTop, "B.5. ADRES MIEJSCA ZAMELDOWANIA");
    s.Note(BandTop + 5, RowTop(g.Y(39)) - BandTop - 5,
           "Należy wypełnić, jeżeli adres zameldowania na pobyt stały jest inny niż adres miejsca "
           "zamieszkania.");
    s.Row(g.Y(39), {Frame(20, 37), Frame(g.X(38) - 6, 38), Date(g, 39).KeepFont()});
    s.Squares(g.Y(37), {{"P37", g.X(37), ""}});
    s.Plain(g.X(37) + 3, g.Y(37) - 1.2, g.X(38) - 6 - Lead - 0.5 - g.X(37) - 3, 5.5, g.Caption(37, 1), 6);
    s.Squares(g.Y(38), {{"P38", g.X(38), ""}});
    s.Plain(g.X(38) + 3, g.Y(38) - 3, g.X(39) - Lead - 0.5 - g.X(38) - 3, 8.2, g.Caption(38, 1), 6);
    s.Address(g, 40);

    s.Head(RowBottom(g.Y(47)), "B.6. KONTAKT");
    s.Row(g.Y(50), {Text(g, 50)});
    s.Row(g.Y(51), {Text(g, 51), Text(g, 52)});

    s.Head(RowBottom(g.Y(51)), "B.7. OSOBISTY RACHUNEK BANKOWY ");
    s.Note(RowBottom(g.Y(51)) + 5, RowTop(g.Y(53)) - RowBottom(g.Y(51)) - 5,
           "Należy podać osobisty rachunek bankowy, na który ma być dokonywany zwrot podatku, jeżeli "
           "składający nie wskazał rachunku związanego z prowadzoną działalnością gospodarczą. Rachunek może "
           "być prowadzony przez bank lub spółdzielczą kasę oszczędnościowo-kredytową. Zaznaczenie kwadratu "
           "w poz. 57 oznacza rezygnację z rachunku wskazanego wcześniej.",
           7);
    s.Row(g.Y(53), {Text(g, 53), Text(g, 54)});
    s.Row(g.Y(55), {Text(g, 55)});
    s.Row(g.Y(56), {Text(g, 56), Frame(g.X(57) - 7, g, 57)});
    s.Squares(g.Y(57), {{"P57", g.X(57), ""}});
}

} // namespace nip4
