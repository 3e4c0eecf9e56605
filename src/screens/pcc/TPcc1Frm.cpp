/*
 * Describes the PCC-1 dialog as data: Description sets the window's options and passes one
 * description through the page functions, which append their pages in tab order. A page function
 * adds sections and fills them with rows of cells, tied to the record by the form's position
 * number and, for cells such as texts and dates, by a member pointer. Amounts and computed cells
 * carry the position alone. Captions come from the shared sheet S or, where the screen words them
 * itself, from literals here. The constructor only hands the finished description to EntryScreen.
 */
#include "TPcc1Frm.h"

#include "PccScreenParts.h"
#include "sheets/pcc/FPcc1Captions.h"

namespace {

using R = TPcc1;
using C = ScreenCells<R>;

// Shared by the page functions. S(n) gives the form's caption of position n, and cells made
// through S use it unless words are passed; cells made through C show only what the call gives
// them.
const SheetCells<R> S{Pcc1Captions};

// Entry i belongs to position 11 + i, the first position passed with the array, so reordering
// entries would tie captions to the wrong members. P20 is the last, and 21 is the next cell of
// part B.
constexpr std::array<QString R::*, 10> AddressB = {&R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                                                   &R::P16, &R::P17, &R::P18, &R::P19, &R::P20};
constexpr std::array<QString R::*, 10> AddressC = {&R::P26, &R::P27, &R::P28, &R::P29, &R::P30,
                                                   &R::P31, &R::P32, &R::P33, &R::P34, &R::P35};
// One entry fewer than in parts B and C, which goes with the false passed to Address where they
// pass true. Positions run from 75 to 83, and 84 is the count of attachments.
constexpr std::array<QString R::*, 9> AddressG = {&R::P75, &R::P76, &R::P77, &R::P78, &R::P79,
                                                  &R::P80, &R::P81, &R::P82, &R::P83};
// Control names parallel to AddressB, entry by entry: "FKraj" goes with P11 and "FPoczta" with
// P20. Both arrays must keep the same length and order.
constexpr std::array<const char*, 10> AddressNamesB = {"FKraj",     "FWojew",   "FPowiat", "FGmina",
                                                       "FUlica",    "FPosesja", "FLokal",  "FMiasto",
                                                       "FKodPoczt", "FPoczta"};

void DaneIdentyfikacyjne(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Dane identyfikacyjne"), QStringLiteral("TabMain"));
    SectionDescription<R>& data = page.Add(QStringLiteral("Data dokonania czynności"), SectionStyle::Group);
    data.Row({C::Date(5, QStringLiteral("Data dokonania czynności"), &R::P5).Span(4)});
    // A section gets all its rows before the next one is added to the page, so no section
    // reference is used after the page has grown; keep to this when adding rows.
    SectionDescription<R>& a =
        page.Add(QStringLiteral("A. Miejsce składania deklaracji"), SectionStyle::Group);
    a.Row({S.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b =
        page.Add(QStringLiteral("B. Dane podatnika dokonującego zapłaty i niezwolnionego od podatku"),
                 SectionStyle::Group);
    b.Row({C::Text(1, QStringLiteral("NIP"), &R::P1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
           S.Boxes(7, QStringLiteral("Rodzaj podatnika"), &R::SetRodzajPodatnika, 2).Span(8)});
    b.Row({S.Memo(8, &R::P8).Named(QStringLiteral("FNazwa")).Span(12)});
    b.Row({S.Text(9, &R::P9).Span(6), C::Text(10, QStringLiteral("REGON * / PESEL **"), &R::P10).Span(6)});
    pcc_screen::Address<R>(S, b, 11, true, AddressB, AddressNamesB);
    b.Row({S.Boxes(21, QStringLiteral("Podmiot składający deklarację"), &R::SetRodzajStrony, 4).Span(12)});
}

// Repeats the layout of part B for the other taxpayers with positions 15 higher: 7 becomes 22, 8
// becomes 23, 21 becomes 36. The NIP is the exception, 1 becoming 2, so it can't be derived by the
// same shift.
void PozostaliPodatnicy(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Dane ident. cd."), QStringLiteral("TabSheet2"));
    SectionDescription<R>& c = page.Add(QStringLiteral("C. Dane pozostałych podatników"));
    c.Row({C::Text(2, QStringLiteral("NIP"), &R::P2).MaxLen(13).Span(4),
           S.Boxes(22, QStringLiteral("Rodzaj podatnika"), &R::SetRodzajPodatnikaC, 2).Span(8)});
    c.Row({S.Memo(23, &R::P23).Span(12)});
    c.Row({S.Text(24, &R::P24).Span(6), C::Text(25, QStringLiteral("REGON * / PESEL **"), &R::P25).Span(6)});
    pcc_screen::Address<R>(S, c, 26, true, AddressC);
    c.Row({S.Boxes(36, QStringLiteral("Strona czynności cywilnoprawnej"), &R::SetRodzajStronyC, 3).Span(12)});
}

void Przedmiot(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Przedmiot opodatkowania"), QStringLiteral("TabSheet5"));
    SectionDescription<R>& d =
        page.Add(QStringLiteral("D. Przedmiot opodatkowania i treść czynności cywilnoprawnej"));
    d.Row(
        {S.Boxes(37, QStringLiteral("Przedmiot opodatkowania"), &R::SetPrzedmiotOpodatkowania, 3).Span(12)});
    d.Row(
        {S.Boxes(38, QStringLiteral("Miejsce położenia rzeczy lub miejsce wykonywania prawa majątkowego"),
                 &R::SetMiejscePolozenia, 2)
             .Span(6),
         S.Boxes(39, QStringLiteral("Miejsce dokonania czynności cywilnoprawnej"), &R::SetMiejsceCzynnosci, 2)
             .Span(6)});
    d.Row({S.Memo(40, &R::P40).Span(12)});
    SectionDescription<R>& e =
        page.Add(QStringLiteral("E. Informacja o zwolnieniu od podatku od czynności cywilnoprawnych"));
    e.Row({S.Boxes(41, QStringLiteral("Podatnik korzysta ze zwolnienia od podatku"), &R::SetZwolnienie, 2)
               .Span(12)});
}

// The kind of row k of part F.1 (from 0), numbered: the form's caption of the row's base,
// the gift's row worded here.
QString Rodzaj(int k, int base) {
    // Row 3 has base 42 + 3 * 3 = 51, whose caption on the sheet is passed over for these words;
    // the other rows read theirs at their base.
    const QString words =
        k == 3 ? QStringLiteral(
                     "Umowa darowizny - w części dotyczącej przejęcia przez obdarowanego długów i ciężarów")
               : S(base);
    // The words are put in last, so a "%1" or "%2" inside a caption would stay as it is. Row 0
    // gives "1. " and the caption of position 42.
    return QStringLiteral("%1. %2").arg(k + 1).arg(words);
}

// A row of part F.1: the kind (row 7: the memo naming it), the base in whole zloty, the
// rate in per cent and the tax.
std::vector<CellDescription<R>> Wiersz(int k) {
    // Three positions a row: row 0 has 42, 43 and 44, and row 6 has 60, 61 and 62, just before the
    // sum at 63.
    const int base = 42 + 3 * k;
    // Only the last row has a memo. Position 60 already belongs to that row's base, so the memo
    // takes 0 and its control and frame are named explicitly.
    CellDescription<R> kind = k < TPcc1::Wierszy - 1 ? C::Note(Rodzaj(k, base))
                                                     : C::Memo(0, Rodzaj(k, base), &R::P60Opis)
                                                           .Named(QStringLiteral("F60a"))
                                                           .FrameNamed(QStringLiteral("b60a"));
    // The spans 5, 3, 2 and 2 repeat those of the headings in Podatek; change both together or the
    // columns no longer stand under their heads.
    return {kind.Span(5), C::Amount(base, QString(), QStringLiteral(",0;-,0")).Span(3),
            C::Rate(base + 1, QString(), QStringLiteral(" %")).Span(2),
            C::Computed(base + 2, LabelFormat::Money).Span(2)};
}

void Podatek(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("Podatek"), QStringLiteral("TabSheet3"));
    SectionDescription<R>& f =
        page.Add(QStringLiteral("F.1. Obliczenie należnego podatku od czynności cywilnoprawnej"));
    f.Row({C::Heading(QStringLiteral("Rodzaj czynności cywilnoprawnej")).Span(5),
           C::Heading(QStringLiteral("Podstawa opodatkowania (art. 6), po zaokrągleniu do pełnych złotych"))
               .Span(3),
           C::Heading(QStringLiteral("Stawka podatku (art. 7)")).Span(2),
           C::Heading(QStringLiteral("Obliczony należny podatek")).Span(2)});
    // The upper bound is included: k runs up to Wierszy - 1, the row for which Wiersz makes the
    // memo.
    f.RowGrid(0, TPcc1::Wierszy - 1, Wiersz);
    // The note covers the first three columns (5 + 3 + 2 = 10), so the sum stands under the tax
    // column.
    f.Row({C::Note(QStringLiteral("Kwota należnego podatku (suma kwot z kolumny d)")).Span(10),
           C::Computed(63, LabelFormat::Money).Span(2)});
}

// A row of an amount: its words, then its box.
std::vector<CellDescription<R>> Kwota(const QString& text, CellDescription<R> box) {
    return {C::Note(text).Span(9), box.Span(3)};
}
// A row of an amount captioned by the form's words of its position.
std::vector<CellDescription<R>> Kwota(CellDescription<R> box) {
    // The cell itself knows its position, so Kwota(Zl(66)) is captioned by S(66) with the number
    // written once. Positions 65 and 69 use the overload above, with words of their own.
    return Kwota(S(box.Pole), std::move(box));
}
// The caption stays empty because Kwota puts the words in a note beside the box.
CellDescription<R> Zl(int pole) {
    return C::Amount(pole, QString(), QStringLiteral(",0.00 zł"));
}

void UmowaSpolki(ScreenDescription<R>& s) {
    // Zaplata gives its page the same caption; only the names TabSheet6 and TabSheet1 tell the two
    // apart.
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("Podatek cd."), QStringLiteral("TabSheet6"));
    SectionDescription<R>& f2 =
        page.Add(QStringLiteral("F.2. OBLICZENIE NALEŻNEGO PODATKU OD UMOWY SPÓŁKI / ZMIANY UMOWY"));
    f2.Row({C::Note(QStringLiteral("F.2.1. OKREŚLENIE PODSTAWY OPODATKOWANIA")).Span(12)});
    // The sheet supplies six captions and the seventh is worded here, so the list is built by hand
    // and passed to C::Boxes. The order of the list is the order of the boxes, and the "7." relies
    // on exactly six coming before it.
    std::vector<QString> podstawa = S.BoxCaptions(64, 6);
    podstawa.push_back(QStringLiteral("7. przeniesienia siedziby spółki kapitałowej na terytorium RP"));
    f2.Row({C::Boxes(64, QStringLiteral("Podstawa opodatkowania dotyczy"), &R::SetPodstawaOpodatkowania,
                     std::move(podstawa))
                .Vertical()
                .Span(12)});
    f2.Row(Kwota(QStringLiteral("Podstawa opodatkowania (po zaokrągleniu do pełnych złotych)"), Zl(65)));
    f2.Row(Kwota(Zl(66)));
    f2.Row({C::Note(QStringLiteral("F.2.2. ODLICZENIA OD PODSTAWY OPODATKOWANIA - ART.6 UST.9 USTAWY"))
                .Span(12)});
    f2.Row(Kwota(Zl(67)));
    f2.Row(Kwota(Zl(68)));
    f2.Row(Kwota(QStringLiteral("Kwota kapitału przekazana na cele określone w ustawie"), Zl(69)));
    f2.Row(Kwota(Zl(70)));
    f2.Row(Kwota(C::Computed(71, LabelFormat::Money)));
}

void Zaplata(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("Podatek cd."), QStringLiteral("TabSheet1"));
    SectionDescription<R>& f23 = page.Add(QStringLiteral("F.2.3. OBLICZENIE NALEŻNEGO PODATKU"));
    f23.Row(Kwota(C::Computed(72, LabelFormat::Money)));
    f23.Row(Kwota(Zl(73)));
    SectionDescription<R>& f3 = page.Add(QStringLiteral("F.3. PODATEK DO ZAPŁATY"));
    f3.Row(Kwota(C::Computed(74, LabelFormat::Money)));
    SectionDescription<R>& g = page.Add(QStringLiteral("G. Informacje dodatkowe"), SectionStyle::Group);
    pcc_screen::Address<R>(S, g, 75, false, AddressG);
    SectionDescription<R>& h = page.Add(QStringLiteral("H. Informacja o załącznikach"), SectionStyle::Group);
    h.Row({C::Count(84, QStringLiteral("Liczba dołączonych załączników PCC-1/A"), &R::P84).Span(6)});
}

// Statements start four positions apart (85, 89, 93, 97, 101, 105) but fill three, so 88, 92, 96,
// 100 and 104 have no cell here. The members must follow in the order first name, surname, date.
void Oswiadczenia(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("Oświadczenia"), QStringLiteral("TabSheet4"));
    page.Add(QStringLiteral("I.1. Oświadczenie podatnika wymienionego w części B"))
        .Row(pcc_screen::Statement<R>(S, 85, &R::P85, &R::P86, &R::P87, "Data wypełnienia"));
    page.Add(QStringLiteral("I.2. Oświadczenia osób reprezentujących podatnika wymienionego w części B"))
        .Row(pcc_screen::Statement<R>(S, 89, &R::P89, &R::P90, &R::P91))
        .Row(pcc_screen::Statement<R>(S, 93, &R::P93, &R::P94, &R::P95));
    page.Add(QStringLiteral("I.3. Oświadczenie podatnika wymienionego w części C"))
        .Row(pcc_screen::Statement<R>(S, 97, &R::P97, &R::P98, &R::P99));
    page.Add(QStringLiteral("I.4. Oświadczenia osób reprezentujących podatnika wymienionego w części C"))
        .Row(pcc_screen::Statement<R>(S, 101, &R::P101, &R::P102, &R::P103))
        .Row(pcc_screen::Statement<R>(S, 105, &R::P105, &R::P106, &R::P107));
}

} // namespace

// Static and free of widgets, so the description can be had without opening a window. The order of
// the page calls below is the order of the tabs.
ScreenDescription<TPcc1> TPcc1Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("Pcc1Frm");
    s.Store = StoreMode::OlderDialog;
    s.Window = WindowStyle::Labelled;
    s.WeryfCaption = QStringLiteral("Weryfikacja");
    s.Width = 783;
    s.Height = 509;
    // The first-name cells of the statements on the last page complete from this dictionary.
    s.Opens = {Dictionary::Imiona};
    DaneIdentyfikacyjne(s);
    PozostaliPodatnicy(s);
    Przedmiot(s);
    Podatek(s);
    UmowaSpolki(s);
    Zaplata(s);
    Oswiadczenia(s);
    return s;
}

// Description runs before the base class exists, which is possible because it is static and uses
// no member of the screen.
TPcc1Frm::TPcc1Frm(QWidget* parent) : EntryScreen<TPcc1>(Description(), parent) {}
