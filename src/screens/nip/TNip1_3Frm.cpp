/*
 * Builds the four tabs of a TNip1 entry screen as a description and hands it to the EntryScreen
 * base. Each page function appends one page, then its sections, then rows of cells tied to the
 * record by position number, some also by a setter. Address blocks come from nip3ed and bank
 * accounts from AddAccount, each placed by its first position alone, so a block's size must match
 * the gap before the next number used. Numbering runs on from one page to the next. The spans of
 * each row written out here add up to 12, and each section is filled before the next one is added.
 */
#include "TNip1_3Frm.h"

#include "Nip3EdScreen.h"

namespace {

using R = TNip1;
using C = ScreenCells<R>;
using nip3ed::Boxes;
using nip3ed::Date;
using nip3ed::Single;
using nip3ed::Text;

// The count of attached forms of position `pole`, shown and never stored.
CellDescription<R> Count(int pole, const char* caption, int R::*member) {
    // The number is read through the member pointer whenever the function is called, so the cell
    // shows the count the record holds at that moment. No setter is passed, which is what keeps it
    // display only. Position 142, for example, gets the name F142.
    return C::Display(
        QStringLiteral("F%1").arg(pole), QString::fromUtf8(caption),
        [member](R& r) { return QString::number(r.*member); }, pole);
}

// A bank account from position `b`: the bank, the number, the holder (the bank and the
// holder up to 120 characters) and, with `closing`, the box of its closing.
void AddAccount(SectionDescription<R>& section, int b, const char* closing) {
    // An account takes four positions in a row: b = 65 puts the bank at 65, the number at 66, the
    // holder at 67 and the closing box at 68. Callers have to step by 4 and leave b + 3 free for
    // the box.
    section.Row({Text<R>(b, "Pełna nazwa banku (oddziału)", 120).Span(12)});
    section.Row({Text<R>(b + 1, "Pełny numer rachunku", 80).Span(5),
                 Text<R>(b + 2, "Posiadacz rachunku", 120).Span(5), Single<R>(b + 3, closing).Span(2)});
}

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("Tab1"), QStringLiteral("ScrollBox1"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    // Only the NIP is an entry cell here. Positions 2 and 3 are frames, given just a number and a
    // caption, so the numbering of the form stays unbroken.
    top.Row({Text<R>(1, "Numer Identyfikacji Podatkowej")
                 .Named(QStringLiteral("FNip"))
                 .Masked(QStringLiteral("999-999-99-99;1;_"))
                 .Span(5),
             C::Frame(2, QStringLiteral("Numer dokumentu")).Span(4),
             C::Frame(3, QStringLiteral("Status")).Span(3)});
    top.Row({C::Note(QStringLiteral("NIP-1\nZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE\nosoby "
                                    "fizycznej prowadzącej jednoosobowo działalność gospodarczą"))
                 .Span(12)});
    top.Row({C::Note(QStringLiteral(
                         "Podstawa prawna: Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i "
                         "identyfikacji podatników (Dz. U. Nr 142, poz. 702, z późn. zm.)."))
                 .Span(12)});

    // The rows above end at position 3 and the next section starts at 8, so positions 4 to 7 are
    // left to this shared helper; only the setter for changed data is specific to the record.
    nip3ed::AddPurposeSection<R>(page, &R::SetZmianaDanych);

    SectionDescription<R>& b1 = page.Add(QStringLiteral("B. DANE SKŁADAJĄCEGO"));
    b1.Row({C::Note(QStringLiteral("B.1. DANE IDENTYFIKACYJNE")).Span(12)});
    b1.Row({Text<R>(8, "Numer ewidencyjny PESEL").Masked(QStringLiteral("99999999999;1;_")).Span(4),
            Text<R>(9, "Nazwisko").Span(8)});
    // The person's own names complete from Imiona whichever sex is ticked at position 16, while
    // the father's name uses Meskie and the mother's, in the next row, Zenskie.
    b1.Row({Text<R>(10, "Pierwsze imię").Completes(LookupSource::Imiona).Span(4),
            Text<R>(11, "Drugie imię").Completes(LookupSource::Imiona).Span(4),
            Text<R>(12, "Imię ojca").Completes(LookupSource::Meskie).Span(4)});
    b1.Row({Text<R>(13, "Imię matki").Completes(LookupSource::Zenskie).Span(4),
            Date<R>(14, "Data urodzenia").Named(QStringLiteral("FDataUr")).Span(3),
            Text<R>(15, "Miejsce (miejscowość) urodzenia").Completes(LookupSource::Miasta).Span(5)});
    b1.Row({Boxes<R>(16, "Płeć (zaznaczyć właściwy kwadrat):", &R::SetPlec, {"1. kobieta", "2. mężczyzna"})
                .Span(4),
            Text<R>(17, "Nazwisko rodowe (według świadectwa urodzenia)").Span(8)});
    b1.Row({Text<R>(18, "Rodzaj dokumentu stwierdzającego tożsamość").Span(6),
            Text<R>(19, "Seria i nr dokumentu stwierdzającego tożsamość").Span(6)});
    b1.Row({Text<R>(20, "Obywatelstwo (podać wszystkie posiadane obywatelstwa)", 150).Span(12)});
    SectionDescription<R>& b2 =
        page.Add(QStringLiteral("B.2. INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH"));
    // Two foreign numbers can be entered, each as a country, a purpose and a number: 21 to 23 here
    // and 24 to 26 in the next row. Each purpose has its own setter, so the two rows cannot be
    // swapped by changing the positions alone.
    b2.Row({Text<R>(21, "Kraj", 25).Completes(LookupSource::Kraje).Span(3),
            Boxes<R>(22, "Cel (zaznaczyć właściwe kwadraty):", &R::SetCel22,
                     {"1. podatkowy", "2. ubezpieczeniowy"})
                .Span(5),
            Text<R>(23, "Numer", 25).Span(4)});
    b2.Row({Text<R>(24, "Kraj", 25).Completes(LookupSource::Kraje).Span(3),
            Boxes<R>(25, "Cel (zaznaczyć właściwe kwadraty):", &R::SetCel25,
                     {"1. podatkowy", "2. ubezpieczeniowy"})
                .Span(5),
            Text<R>(26, "Numer", 25).Span(4)});
}

void Page2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &2"), QStringLiteral("Tab2"), QStringLiteral("ScrollBox2"));
    SectionDescription<R>& b3 = page.Add(QStringLiteral("B.3. ADRES MIEJSCA ZAMELDOWANIA"));
    // The cells are fetched as an array, not added straight from a position as in B.4, because one
    // of them differs. Twelve cells from 27 reach 38, so index 2 is position 29; it has to be
    // changed before the array goes to AddAddress.
    std::array<CellDescription<R>, 12> zameldowanie = nip3ed::AddressCells<R>(27, {});
    zameldowanie[2] = zameldowanie[2].MaxLen(0); // the district of this address takes any length
    nip3ed::AddAddress<R>(b3, zameldowanie);
    // This box closes B.3 but its caption speaks of the address below, which is B.4 from position
    // 40. Moving either section would make the caption point at the wrong address.
    b3.Row({Single<R>(39, "",
                      "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres.")
                .Span(12)});
    nip3ed::AddAddress<R>(page.Add(QStringLiteral("B.4. ADRES MIEJSCA ZAMIESZKANIA")), 40);
    SectionDescription<R>& b5 = page.Add(QStringLiteral("B.5. OSOBISTY RACHUNEK BANKOWY"));
    // The personal account fills 52 to 55, directly after the address at 40 to 51. It shares the
    // layout of the business accounts and differs only in the caption of its closing box.
    AddAccount(b5, 52, "Rezygnacja");

    // Parts C.1 to C.5 are notes inside this one section, not sections of their own; C.5 goes on
    // at the top of the third page.
    SectionDescription<R>& c =
        page.Add(QStringLiteral("C. DANE DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI GOSPODARCZEJ"));
    c.Row({C::Note(QStringLiteral("C.1. DATY DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI")).Span(12)});
    // One date serves three events: the box ticked at 56 says whether the date at 57 is that of
    // starting, suspending or resuming the business.
    c.Row({Boxes<R>(56, "Rodzaj daty (zaznaczyć właściwy kwadrat):", &R::SetRodzajDaty,
                    {"1. data rozpoczęcia działalności", "2. data zawieszenia działalności",
                     "3. data wznowienia działalności"})
               .Vertical()
               .Span(8),
           Date<R>(57, "Data").Span(4)});
    c.Row({C::Note(QStringLiteral("C.2. NUMER IDENTYFIKACYJNY REGON")).Span(12)});
    c.Row({Text<R>(58, "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)", 9).Span(12)});
    c.Row({C::Note(QStringLiteral("C.3. RODZAJ DZIAŁALNOŚCI")).Span(12)});
    c.Row({nip3ed::Memo<R>(59, "Rodzaj przeważającej działalności", 250).Span(12)});
    // Of the three activity codes only PKD can be typed, up to 5 characters; the other two are
    // frames that hold their numbers.
    c.Row({Text<R>(60, "Kod PKD", 5).Span(4), C::Frame(61, QStringLiteral("Kod EKD")).Span(4),
           C::Frame(62, QStringLiteral("Kod KGN")).Span(4)});
    c.Row({C::Note(QStringLiteral("C.4. INFORMACJA O STATUSIE SZCZEGÓLNYM PROWADZONEJ DZIAŁALNOŚCI"))
               .Span(12)});
    c.Row({Boxes<R>(
               63, "Status szczególny prowadzonej działalności (zaznaczyć właściwe kwadraty):", &R::SetStatus,
               {"1. prowadzi zakład pracy chronionej ", "2. nie prowadzi zakładu pracy chronionej",
                "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości"})
               .Vertical()
               .Span(12)});
    c.Row({C::Note(QStringLiteral("C.5. RACHUNKI BANKOWE ZWIĄZANE Z PROWADZONĄ DZIAŁALNOŚCIĄ GOSPODARCZĄ"))
               .Span(12)});
    // The caption is too long for one line, so its end is attached to box 1 as a continuation. The
    // account it calls number 1 is the one added next, at 65 to 68.
    c.Row({Single<R>(64, "", "Kwadrat należy zaznaczyć w przypadku, gdy zwrot podatku ma być dokonywany")
               .Continued(1, QStringLiteral("na rachunek wskazany pod nr 1."))
               .Span(12)});
    AddAccount(c, 65, "Likwidacja rachunku");
}

void Page3(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &3"), QStringLiteral("Tab3"), QStringLiteral("ScrollBox3"));
    SectionDescription<R>& c5 = page.Add(QString());
    // Continues C.5, hence the section without a heading. The starts are 4 apart, the size of an
    // account, so the last one covers 77 to 80 and C.6 can begin at 81.
    for (int b : {69, 73, 77})
        AddAccount(c5, b, "Likwidacja rachunku");

    SectionDescription<R>& c6 = page.Add(QStringLiteral("C.6. INFORMACJE O DOKUMENTACJI RACHUNKOWEJ"));
    c6.Row({C::Note(QStringLiteral("C.6.1. PROWADZENIE DOKUMENTACJI RACHUNKOWEJ")).Span(12)});
    c6.Row({Boxes<R>(81, "Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):",
                     &R::SetRodzajDokumentacji,
                     {"1. księgi rachunkowe", "2. podatkowa księga przychodów i rozchodów",
                      "3. inne ewidencje", "4. nie jest prowadzona"})
                .InColumns(2)
                .Span(12)});
    c6.Row({Boxes<R>(82, "Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):",
                     &R::SetProwadzenieDokumentacji,
                     {"1. w biurze rachunkowym lub przez inny podmiot", "2. we własnym zakresie"})
                .Span(12)});
    c6.Row({C::Note(QStringLiteral("C.6.2. BIURO RACHUNKOWE")).Span(12)});
    // The 13 characters fit a NIP of ten digits with its three dashes. Unlike position 1 there is
    // no mask, so the grouping is left as typed.
    c6.Row({Text<R>(83, "Numer Identyfikacji Podatkowej", 13).Span(4),
            Text<R>(84, "Nazwa pełna* / Nazwisko i imię**").Span(8)});
    c6.Row(
        {C::Note(QStringLiteral("C.6.3. ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ")).Span(12)});
    // Takes positions 85 to 96, which is why the registration data below starts at 97.
    nip3ed::AddAddress<R>(c6, 85);

    SectionDescription<R>& c7 = page.Add(QStringLiteral("C.7. INFORMACJE O REJESTRACJI"));
    c7.Row({C::Note(QStringLiteral("C.7.1. ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ")).Span(12)});
    c7.Row({Text<R>(97, "Nazwa organu", 150).Span(12)});
    c7.Row({Text<R>(98, "Nazwa rejestru", 150).Span(6), Date<R>(99, "Data rejestracji").Span(3),
            Text<R>(100, "Numer w rejestrze", 11).Span(3)});
    c7.Row({C::Note(QStringLiteral("C.7.2. NAZWY Z DOKUMENTU REJESTRACJI")).Span(12)});
    c7.Row({Text<R>(101, "Nazwa pełna", 150).Span(12)});
    c7.Row({Text<R>(102, "Nazwa skrócona", 150).Span(12)});
}

void Page4(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &4"), QStringLiteral("Tab4"), QStringLiteral("ScrollBox4"));
    SectionDescription<R>& c8 = page.Add(QStringLiteral("C.8. ADRES SIEDZIBY"));
    c8.Row({Single<R>(103, "",
                      "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na powyższy adres.")
                .Span(12)});
    // Takes positions 104 to 115, leaving 116 free for the first reason box of C.9.
    nip3ed::AddAddress<R>(c8, 104);

    SectionDescription<R>& c9 = page.Add(QStringLiteral("C.9. ADRESY MIEJSC PROWADZENIA DZIAŁALNOŚCI"));
    // Each place of business is a reason box followed by its address: 116 with 117 to 128, then
    // 129 with 130 to 141. The position and its setter travel as a pair so they cannot drift
    // apart; both setters need the same signature, or the list would not compile.
    for (const auto& [pole, setter] :
         {std::pair{116, &R::SetPowodAdresu116}, std::pair{129, &R::SetPowodAdresu129}}) {
        c9.Row({Boxes<R>(pole, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):", setter,
                         {"1. prowadzenie działalności pod tym adresem",
                          "2. zakończenie działalności pod tym adresem"})
                    .Span(12)});
        nip3ed::AddAddress<R>(c9, pole + 1);
    }

    SectionDescription<R>& d = page.Add(QStringLiteral("D. INFORMACJA O ZAŁĄCZNIKACH"));
    // These counts are read from the record's members, so a user cannot correct them on this
    // screen.
    d.Row({Count(142, "NIP-1/A", &R::P142).Span(3), Count(143, "NIP-B", &R::P143).Span(3),
           Count(144, "NIP-C lub lista, o której mowa w części C.9", &R::P144).Span(6)});

    SectionDescription<R>& e = page.Add(
        QStringLiteral("E. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO"));
    e.Row({Text<R>(145, "Imię").Completes(LookupSource::Imiona).Span(4), Text<R>(146, "Nazwisko").Span(8)});
    // The date is entered, while the signature beside it is only a frame for the printed form.
    e.Row(
        {Date<R>(147, "Data wypełniania zgłoszenia").Span(4),
         C::Frame(148, QStringLiteral("Podpis (pieczątka) składającego / osoby reprezentującej składającego"))
             .Span(8)});

    SectionDescription<R>& f = page.Add(QStringLiteral("F. ADNOTACJE URZEDU SKARBOWEGO"));
    f.Row({C::Frame(149, QStringLiteral("Uwagi rzędu skarbowego")).Span(12)});
    f.Row({C::Frame(150, QStringLiteral("Identyfikator przyjmującego formularz")).Span(6),
           C::Frame(151, QStringLiteral("Podpis przyjmującego formularz")).Span(6)});
    f.Row({C::Frame(152, QStringLiteral("Data wprowadzenia formularza do systemu")).Span(4),
           C::Frame(153, QStringLiteral("Identyfikator rejestrującego formularz w systemie")).Span(4),
           C::Frame(154, QStringLiteral("Data weryfikacji")).Span(4)});
    f.Row({C::Frame(155, QStringLiteral("Identyfikator weryfikującego")).Span(6),
           C::Frame(156, QStringLiteral("Podpis rejestrującego formularz w systemie")).Span(6)});
}

} // namespace

ScreenDescription<TNip1> TNip1_3Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("Nip1_3Frm");
    s.Store = StoreMode::OnExit;
    s.Window = WindowStyle::Grid;
    s.Findings = FindingsView::Text;
    // The three name lists, committed when the window closes.
    s.Opens = {Dictionary::Imiona, Dictionary::Meskie, Dictionary::Zenskie};
    s.OpensAfterLoad = true;
    // Every dictionary listed in Opens has its closing call here. One added to that list needs a
    // call here too, or this handler leaves it open.
    s.OnClose = [] {
        CloseImiona();
        CloseMeskie();
        CloseZenskie();
    };
    // The order of these calls is the order of the tabs and of the numbering: 1 to 26, 27 to 68,
    // 69 to 102 and 103 to 156.
    Page1(s);
    Page2(s);
    Page3(s);
    Page4(s);
    return s;
}

// Description is static, so it can be called here before the base class is constructed.
TNip1_3Frm::TNip1_3Frm(QWidget* parent) : EntryScreen<TNip1>(Description(), parent) {}
