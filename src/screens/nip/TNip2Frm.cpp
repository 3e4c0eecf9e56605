/*
 * Builds the edition-3 NIP-2 window as plain data and hands it to EntryScreen, which does the
 * rest. Description() starts from the shared group-box window, and the Tab functions append pages
 * to it in the order they are called. Cells are tied to the form by position number: a change of
 * number moves both the caption taken from Sheet and the place the value belongs to. Captions
 * written out here stand where the screen words one differently or breaks it in two. Box groups
 * carry a setter of the record, or nullptr where the position number alone leads to the value.
 */
#include "TNip2Frm.h"

#include "Nip3EdScreen.h"
#include "sheets/nip/FNip2Captions.h"

#include <QPushButton>

namespace {

using R = TNip2;
using C = ScreenCells<R>;
using nip3ed::Boxes;
using nip3ed::Date;
using nip3ed::Text;

// Looks captions up by position: Sheet(30) gives the words of position 30, Sheet(30, 1) those of
// its first box. The cell makers, such as Sheet.Text(5), take their caption the same way.
const SheetCells<R> Sheet{Nip2Captions};

// The count of attached forms of position `pole`, shown and never stored.
CellDescription<R> Count(int pole, const QString& caption, int R::*member) {
    // The member pointer is captured by value, so the function outlives this call, and the count
    // is read from whichever record is passed in when the cell is shown, not when the description
    // is built. Position 133 gets the name F133.
    return C::Display(
        QStringLiteral("F%1").arg(pole), caption, [member](R& r) { return QString::number(r.*member); },
        pole);
}

// An address of business with its reason, from position `pole` on.
void AddPlace(SectionDescription<R>& section, int pole, void (R::*setter)(int, bool)) {
    // A place takes thirteen positions: the reason at `pole`, then twelve address parts. From 74
    // the address fills 75 to 86, so the next place starts at 87 and the one after it at 100. The
    // setter passed in must be the one of the same position.
    section.Row({Sheet.Boxes(pole, setter, 2).Vertical().Span(12)});
    nip3ed::AddAddress<R>(section, pole + 1, {.WielkoscLiter = true});
}

void TabA(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("A"), QStringLiteral("TabA"));
    SectionDescription<R>& a =
        page.Add(QStringLiteral("A. Cel i miejsce złożenia zgłoszenia"), SectionStyle::Group);
    // Continued takes the number of the box, counted from 1, whose words go on in a further line;
    // here the third box ends with the reference to the act.
    a.Row({Boxes<R>(4, "Przeznaczenie formularza (zaznaczyć właściwy kwadrat):", &R::SetPrzeznaczenie,
                    {Sheet(4, 1), Sheet(4, 2),
                     "3. zgłoszenie aktualizacyjne związane z przejściem NIP na następcę prawnego"})
               .Vertical()
               .Continued(3, QStringLiteral("(art.12 ust.1 i 1a ustawy)"))
               .Span(12)});
    a.Row({Sheet.Text(5).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    a.Row(
        {Boxes<R>(
             6, "Zakres zmiany danych (zaznaczyć właściwy kwadrat w przypadku zgłoszenia aktualizacyjnego):",
             &R::SetZmianaDanych, {Sheet(6, 1), Sheet(6, 2)})
             .Span(12)});
    a.Row({C::Note(QStringLiteral(
                       "Zakres zmiany danych spowodował zmianę właściwości naczelnika urzędu skarbowego"))
               .Span(12)});
    a.Row({Text<R>(7, "Poprzedni naczelnik urzędu skarbowego").Completes(LookupSource::Urzedy).Span(12)});
    // Rows appear in the order they are added, not by position number, which is why position 1 can
    // open this section after positions 4 to 7.
    SectionDescription<R>& b = page.Add(QStringLiteral("B. Dane składającego"), SectionStyle::Group);
    // The mask groups the ten digits 3-2-2-3; the parent unit's NIP at position 115 uses the same
    // grouping, so change both together.
    b.Row({Text<R>(1, "NIP")
               .Named(QStringLiteral("FNIP"))
               .Masked(QStringLiteral("999-99-99-999;1;_"))
               .Span(4)});
    b.Row({Sheet.Text(8).Named(QStringLiteral("FNazwa")).Span(12)});
    b.Row({Sheet.Text(9).Named(QStringLiteral("FNazwaSkr")).Span(12)});
    // This mask has room for nine digits and five more after the dash, while the REGON of the
    // parent unit at position 116 takes nine only.
    b.Row(
        {Text<R>(10,
                 "Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru gospodarki narodowej)")
             .Named(QStringLiteral("FRegon"))
             .Masked(QStringLiteral("999999999-99999;1;_"))
             .Span(12)});
}

void TabB2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("B.2. - B.3."), QStringLiteral("TabSheet2"));
    SectionDescription<R>& b2 = page.Add(QStringLiteral("B.2. Organ rejestrowy"), SectionStyle::Group);
    b2.Row({Text<R>(11, "Nazwa organu rejestrowego").Span(12)});
    b2.Row({Sheet.Text(12).Span(12)});
    b2.Row({Date<R>(13, "Data rejestracji").Span(4),
            Sheet.Text(14).Masked(QStringLiteral("99999999999;1;_")).Span(8)});
    // The address fills positions 15 to 26, and the next tab goes on at 27. It is the one address
    // here that sets limits, letter size and part names together; the others leave some at their
    // defaults. C++ wants these named members in the order of their declaration, so they can't be
    // shuffled.
    nip3ed::AddAddress<R>(
        page.Add(QStringLiteral("B.3. Adres siedziby"), SectionStyle::Group), 15,
        {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true, .Nazwy = &nip3ed::AdresNaglowka});
}

void TabB4(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("B.4 - B.5 "), QStringLiteral("TabSheet3"));
    SectionDescription<R>& b4 =
        page.Add(QStringLiteral("B.4. Daty dotyczące prowadzonej działalności oraz jej zakończenia"),
                 SectionStyle::Group);
    b4.Row({Sheet.Boxes(27, &R::SetRodzajDaty, 2).Vertical().Span(12)});
    // One date serves both boxes of position 27, so the box ticked there is what gives this date
    // its meaning.
    b4.Row({Date<R>(28, "Data").Span(4)});
    SectionDescription<R>& b5 =
        page.Add(QStringLiteral("B.5. Forma organizacyjno-prawna"), SectionStyle::Group);
    b5.Row({Sheet.Boxes(29, &R::SetFormaOrganizacyjna).InColumns(2).Span(12)});
    // The captions are listed in box order, the first from the sheet and the second written out.
    // Their place in the list is the box's number, so swapping them would change what a tick
    // means.
    b5.Row({Boxes<R>(30, Sheet(30), &R::SetFormaPrawna,
                     {Sheet(30, 1), "2. jednostka organizacyjna nie mająca osobowości prawnej"})
                .Span(12)});
    b5.Row({Text<R>(31, "Szczególna forma prawna.").Span(10), Sheet.Text(32).MaxLen(2).Span(2)});
    // The rule about boxes 2 and 4 of position 29 is only shown to the user; this tab ties no cell
    // to it.
    b5.Row(
        {C::Note(
             QStringLiteral(
                 "Nie należy wypełniać dla wyodrębnionej jednostki wewnętrznej i podatkowej grupy "
                 "kapitałowej \n"
                 "(w poz.29 zaznaczony kwadrat 2 lub 4). W przypadku spółki cywilnej, jawnej, partnerskiej, "
                 "komandytowej\nlub komandytowo-akcyjnej, stosownie do charakteru zgłoszenia, należy "
                 "dołączyć "
                 "formularze NIP-D\nz  informacją o (wszystkich) wspólnikach (w tym partnerach, "
                 "komplementariuszach i komandytariuszach)."))
             .Span(12)});
}

void TabB6(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("B.6. - B.8."), QStringLiteral("TabB3"));
    SectionDescription<R>& b6 =
        page.Add(QStringLiteral("B.6. Informacje uzupełniające"), SectionStyle::Group);
    b6.Row({Boxes<R>(33, Sheet(33), &R::SetBilans,
                     {"1. podmiot sporządzający bilans", "2. podmiot niesporządzający bilansu"})
                .Span(12)});
    // The seven statuses share one position and are entered as codes instead of ticks, hence a
    // Codes cell with seven captions fetched from the sheet.
    b6.Row({C::Codes(34, Sheet(34), &R::SetStatus, Sheet.BoxCaptions(34, 7)).InColumns(2).Span(12)});
    SectionDescription<R>& b7 =
        page.Add(QStringLiteral("B.7. Informacja o numerach identyfikacyjnych uzyskanych w innych krajach"),
                 SectionStyle::Group);
    // Each foreign number takes three positions: a text, two boxes and another text, so 35, 36, 37
    // and then 38, 39, 40. The boxes have no setter and go to the record by their position.
    for (int first : {35, 38})
        b7.Row({Sheet.Text(first).MaxLen(25).Span(3), Sheet.Boxes(first + 1, nullptr, 2).Span(5),
                Sheet.Text(first + 2).MaxLen(25).Span(4)});
    SectionDescription<R>& b8 = page.Add(QStringLiteral("B.8. Rodzaj działalności"), SectionStyle::Group);
    b8.Row({Sheet.Memo(41).MaxLen(250).Span(12)});
    b8.Row({Sheet.Text(42).MaxLen(5).Span(4), Sheet.Frame(43).Span(4), Sheet.Frame(44).Span(4)});
}

void TabB9(ScreenDescription<R>& s) {
    SectionDescription<R>& b9 =
        s.AddPage(QStringLiteral("B.9."), QStringLiteral("TabSheet6"))
            .Add(QStringLiteral("B.9. Rachunki bankowe związane z prowadzoną działalnością gospodarczą"),
                 SectionStyle::Group);
    // The sentence is split over two lines of the same single box; the second half belongs to box
    // 1, the only one here.
    b9.Row({nip3ed::Single<R>(45, "",
                              "Kwadrat należy zaznaczyć w przypadku, gdy zwroty podatku mają być dokonywane")
                .Continued(1, QStringLiteral("na rachunek wskazany pod nr 1. "))
                .Span(12)});
    // An account takes four positions: bank, number, holder and a box. The first is 46 to 49, the
    // second 50 to 53, the third 54 to 57, and the next tab begins at 58. A further account would
    // therefore need positions of its own, not just another number in this list.
    for (int b : {46, 50, 54}) {
        b9.Row({Text<R>(b, nip3edcaptions::Bank).Span(12)});
        b9.Row({Text<R>(b + 1, nip3edcaptions::AccountNumber).Span(5),
                Text<R>(b + 2, nip3edcaptions::Holder).Span(4),
                nip3ed::Single<R>(b + 3, "", Sheet(b + 3)).Span(3)});
    }
}

void TabB10(ScreenDescription<R>& s) {
    SectionDescription<R>& b10 =
        s.AddPage(QStringLiteral("B.10."), QStringLiteral("TabSheet7"))
            .Add(QStringLiteral(
                     "B.10. Rodzaj prowadzonej dokumentacji rachunkowej i miejsce jej przechowywania"),
                 SectionStyle::Group);
    // The second box's caption is cut after "księga " and its remaining words follow on a new line
    // through Continued(2, ...).
    b10.Row({Boxes<R>(58, Sheet(58), &R::SetRodzajDokumentacji,
                      {Sheet(58, 1), "2. podatkowa księga ", Sheet(58, 3), Sheet(58, 4)})
                 .InColumns(2)
                 .Continued(2, QStringLiteral("przychodów i rozchodów"))
                 .Span(12)});
    b10.Row({Sheet.Boxes(59, &R::SetProwadzenieDokumentacji, 2).Span(12)});
    b10.Row({Sheet.Text(60).MaxLen(13).Span(4), Sheet.Text(61).Span(8)});
    // Twelve parts from 62 reach 73, just before the first place of business at 74.
    nip3ed::AddAddress<R>(b10, 62, {.WielkoscLiter = true});
}

// Adds two pages, which is how nine Tab functions make ten tabs: two places on the first, the
// third place and the parent unit on the second.
void TabB11(ScreenDescription<R>& s) {
    AddPlace(s.AddPage(QStringLiteral("B.11."), QStringLiteral("TabSheet10"))
                 .Add(QStringLiteral("B.11. Adresy miejsc prowadzenia działalności"), SectionStyle::Group),
             74, &R::SetPowodAdresu74);
    // The second place joins the section just made for the first. It is found as the last section
    // of the last page, so this call must come before the next AddPage or Add, or the place would
    // land elsewhere.
    AddPlace(s.Pages.back().Sections.back(), 87, &R::SetPowodAdresu87);

    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("B.11. cd."), QStringLiteral("TabSheet8"));
    AddPlace(page.Add(QStringLiteral("B.11. Adresy miejsc prowadzenia działalności"), SectionStyle::Group),
             100, &R::SetPowodAdresu100);
    SectionDescription<R>& c =
        page.Add(QStringLiteral("C. Dane jednostki macierzystej"), SectionStyle::Group);
    c.Row({Sheet.Text(113).Span(12)});
    c.Row({Sheet.Text(114).Span(12)});
    c.Row({Sheet.Text(115).Masked(QStringLiteral("999-99-99-999;1;_")).Span(6),
           Text<R>(116, "Numer identyfikacyjny REGON").Masked(QStringLiteral("999999999;1;_")).Span(6)});
}

void TabC2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C.2. - C.3."), QStringLiteral("TabSheet1"));
    SectionDescription<R>& c2 =
        page.Add(QStringLiteral("C.2. Organ prowadzący rejestr lub ewidencję"), SectionStyle::Group);
    c2.Row({Sheet.Text(117).MaxLen(150).Span(12)});
    c2.Row({Sheet.Text(118).MaxLen(150).Span(12)});
    c2.Row({Date<R>(119, "Data rejestracji").Span(4),
            Sheet.Text(120).Masked(QStringLiteral("99999999999;1;_")).Span(8)});
    // Positions 121 to 132, followed by the attachment counts from 133. Unlike the address in B.3
    // it keeps the default names of the parts.
    nip3ed::AddAddress<R>(page.Add(QStringLiteral("C.3. Adres siedziby"), SectionStyle::Group), 121,
                          {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true});
}

void TabDE(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D, E"), QStringLiteral("TabSheet11"));
    SectionDescription<R>& d = page.Add(QStringLiteral("D. Informacja o załącznikach"), SectionStyle::Group);
    // The four counts are display cells without a setter, so the user can't type over them here.
    d.Row({Count(133, Sheet(133), &R::P133).Span(3), Count(134, Sheet(134), &R::P134).Span(3),
           Count(135, "NIP-C", &R::P135).Span(3), Count(136, Sheet(136), &R::P136).Span(3)});
    SectionDescription<R>& e =
        page.Add(QStringLiteral("E. Oświadczenie osoby reprezentującej składającego"), SectionStyle::Group);
    e.Row({Sheet.Text(137).Completes(LookupSource::Imiona).Span(4), Sheet.Text(138).Span(4),
           Date<R>(139, "Data wypełnienia formularza").Span(4)});
}

} // namespace

// Static because the constructor needs the result before the base class, and so the form itself,
// exists.
ScreenDescription<TNip2> TNip2Frm::Description() {
    ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("Nip2Frm");
    s.Opens = {Dictionary::Imiona};
    // The dictionary of first names, which position 137 completes from, is opened only once the
    // record is loaded; OnClose below is its counterpart at the end of the screen.
    s.OpensAfterLoad = true;
    s.OnClose = [] { CloseImiona(); };
    TabA(s);
    TabB2(s);
    TabB4(s);
    TabB6(s);
    TabB9(s);
    TabB10(s);
    TabB11(s);
    TabC2(s);
    TabDE(s);
    return s;
}

// The base class builds the window from the description, so CancelBtn() can be used only in the
// body, after that constructor has run.
TNip2Frm::TNip2Frm(QWidget* parent) : EntryScreen<TNip2>(Description(), parent) {
    CancelBtn()->setObjectName(QStringLiteral("BitBtn2"));
}
