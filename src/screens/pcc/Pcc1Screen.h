/*
 * Turns a record type and a sheet into a complete screen description without any object of its
 * own. Describe() creates the dialog and calls one function for each tab, in tab order; these take
 * words from the sheet and tie cells to the record by member pointer, by setter or by position
 * number alone. Editions share this layout and differ in the two template arguments, so a change
 * here reaches every edition built from it.
 */
#pragma once

// The PCC-1 entry screen of an edition, from its record R and its sheet S: a fixed dialog of
// seven tabs; the seven kinds of transaction of part F.1 are rows of a base, a rate and the
// computed tax, the other kind named in a memo of its row.

#include "PccScreenParts.h"
#include "screens/EntryScreen.h"
#include "sheets/pcc/PccSheet.h"

// The sheet is a reference parameter, so it must be an object with static storage. R has to offer
// the P members and setters named below, as well as Wierszy, the number of rows of part F.1; a
// missing one shows up as a compile error.
template <class R, const PccSheet& Sheet> struct Pcc1Screens {

    using C = ScreenCells<R>;

    // A static member of a template has no fixed place in the order of static initialisation, so
    // Describe() should not be called from the initialiser of another global.
    static inline const SheetCells<R> S{Sheet.Form.OnScreen, Sheet.Form.Headings, Sheet.Form.Texts};

    // The order is that of the positions: element 0 is position 11, element 9 is position 20.
    // FromSheet gets 11 as the start, and the two must agree or a part of the address would show
    // under another's caption.
    static constexpr std::array<QString R::*, 10> AddressB = {&R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                                                              &R::P16, &R::P17, &R::P18, &R::P19, &R::P20};
    static constexpr std::array<QString R::*, 10> AddressC = {&R::P26, &R::P27, &R::P28, &R::P29, &R::P30,
                                                              &R::P31, &R::P32, &R::P33, &R::P34, &R::P35};
    // Nine parts, one fewer than the other two, because this address is laid out without a
    // country.
    static constexpr std::array<QString R::*, 9> AddressG = {&R::P75, &R::P76, &R::P77, &R::P78, &R::P79,
                                                             &R::P80, &R::P81, &R::P82, &R::P83};

    static void DaneIdentyfikacyjne(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.identification"), QStringLiteral("TabMain"));
        page.Add(S(5), SectionStyle::Group).Row({S.Date(5, &R::P5).Span(4)});
        SectionDescription<R>& a = page.Add(S.Heading("A."), SectionStyle::Group);
        a.Row({S.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
        SectionDescription<R>& b = page.Add(S.Heading("B."), SectionStyle::Group);
        // Position 1 stands here among 7 to 10, since the rows follow the order of the calls, not
        // the numbers.
        b.Row({S.Text(1, &R::P1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
               S.Boxes(7, &R::SetRodzajPodatnika).Span(8)});
        b.Row({S.Memo(8, &R::P8).Named(QStringLiteral("FNazwa")).Span(12)});
        b.Row({S.Text(9, &R::P9).Span(6), S.Text(10, &R::P10).Span(6)});
        screen_address::FromSheet<R>(b, S, 11, AddressB, 10);
        b.Row({S.Boxes(21, &R::SetRodzajStrony).Span(12)});
    }

    // Repeats the layout of section B for a further taxpayer: 2 for 1, 22 to 25 for 7 to 10, 26 to
    // 35 for the address and 36 for 21. It has setters of its own, so ticks here leave those of
    // section B alone.
    static void PozostaliPodatnicy(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.others"), QStringLiteral("TabSheet2"));
        SectionDescription<R>& c = page.Add(S.Heading("C."));
        c.Row({S.Text(2, &R::P2).MaxLen(13).Span(4), S.Boxes(22, &R::SetRodzajPodatnikaC).Span(8)});
        c.Row({S.Memo(23, &R::P23).Span(12)});
        c.Row({S.Text(24, &R::P24).Span(6), S.Text(25, &R::P25).Span(6)});
        screen_address::FromSheet<R>(c, S, 26, AddressC, 10, screen_address::ThreeRows, false);
        c.Row({S.Boxes(36, &R::SetRodzajStronyC).Span(12)});
    }

    static void Przedmiot(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.subject"), QStringLiteral("TabSheet5"));
        SectionDescription<R>& d = page.Add(S.Heading("D."));
        d.Row({S.Boxes(37, &R::SetPrzedmiotOpodatkowania).Span(12)});
        d.Row({S.Boxes(38, &R::SetMiejscePolozenia).Span(6), S.Boxes(39, &R::SetMiejsceCzynnosci).Span(6)});
        d.Row({S.Memo(40, &R::P40).Span(12)});
        page.Add(S.Heading("E.")).Row({S.Boxes(41, &R::SetZwolnienie).Span(12)});
    }

    // The kind of row k of part F.1 (from 0), numbered: the caption of the row's base.
    static QString Rodzaj(int k, int base) { return QStringLiteral("%1. %2").arg(k + 1).arg(S(base)); }

    // A row of part F.1: the kind (row 7: the memo naming it), the base in whole zloty, the
    // rate in per cent and the tax.
    static std::vector<CellDescription<R>> Wiersz(int k) {
        // Three positions a row: k = 0 gives 42, 43 and 44, k = 6 gives 60, 61 and 62, and the
        // total follows at 63.
        const int base = 42 + 3 * k;
        // All rows but the last show a fixed kind. The last lets the user name it in a memo, which
        // has no position number of its own and so passes 0 and is given explicit names for its
        // box and frame.
        CellDescription<R> kind = k < R::Wierszy - 1 ? C::Note(Rodzaj(k, base))
                                                     : C::Memo(0, Rodzaj(k, base), &R::P60Opis)
                                                           .Named(QStringLiteral("F60a"))
                                                           .FrameNamed(QStringLiteral("b60a"));
        // The spans 5, 3, 2 and 2 fill the twelve columns and match the heading row in Podatek.
        // The sheet decides whether the base is shown without decimals.
        return {kind.Span(5),
                C::Amount(base, QString(), Sheet.Formats.Whole(base) ? QStringLiteral(",0;-,0") : QString())
                    .Span(3),
                C::Rate(base + 1, QString(), QStringLiteral(" %")).Span(2),
                C::Computed(base + 2, LabelFormat::Money).Span(2)};
    }

    static void Podatek(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.tax"), QStringLiteral("TabSheet3"));
        SectionDescription<R>& f = page.Add(S.Heading("F.1."));
        f.Row({C::Heading(S.Fixed("F.1.kind")).Span(5), C::Heading(S.Fixed("F.1.base")).Span(3),
               C::Heading(S.Fixed("F.1.rate")).Span(2), C::Heading(S.Fixed("F.1.tax")).Span(2)});
        // The upper bound is included: rows 0 to Wierszy - 1, the last being the memo row of
        // Wiersz.
        f.RowGrid(0, R::Wierszy - 1, Wiersz);
        f.Row({C::Note(S(63)).Span(10), C::Computed(63, LabelFormat::Money).Span(2)});
    }

    // A row of an amount: the words of its position, then its box.
    static std::vector<CellDescription<R>> Kwota(CellDescription<R> box) {
        // The words are looked up by the position the box itself carries, so the two can't drift
        // apart; the boxes passed in therefore have no caption.
        const QString words = S(box.Pole);
        return {C::Note(words).Span(9), box.Span(3)};
    }
    static CellDescription<R> Zl(int pole) {
        // The sheet says which positions are in whole zloty; those show no decimals, the others
        // two.
        return C::Amount(pole, QString(),
                         Sheet.Formats.Whole(pole) ? QStringLiteral(",0 zł") : QStringLiteral(",0.00 zł"));
    }

    static void UmowaSpolki(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.tax.continued"), QStringLiteral("TabSheet6"));
        SectionDescription<R>& f2 = page.Add(S.Heading("F.2."));
        f2.Row({C::Note(S.Heading("F.2.1.")).Span(12)});
        f2.Row({S.Boxes(64, &R::SetPodstawaOpodatkowania).Vertical().Span(12)});
        f2.Row(Kwota(Zl(65)));
        f2.Row(Kwota(Zl(66)));
        f2.Row({C::Note(S.Heading("F.2.2.")).Span(12)});
        f2.Row(Kwota(Zl(67)));
        f2.Row(Kwota(Zl(68)));
        f2.Row(Kwota(Zl(69)));
        f2.Row(Kwota(Zl(70)));
        // Computed cells such as 71 show a result and take no input, while the Zl rows above are
        // typed in.
        f2.Row(Kwota(C::Computed(71, LabelFormat::Money)));
    }

    // Has the same caption as the tab before it, so only the object names, TabSheet6 and
    // TabSheet1, tell the two apart.
    static void Zaplata(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.tax.continued"), QStringLiteral("TabSheet1"));
        SectionDescription<R>& f23 = page.Add(S.Heading("F.2.3."));
        f23.Row(Kwota(C::Computed(72, LabelFormat::Money)));
        f23.Row(Kwota(Zl(73)));
        SectionDescription<R>& f3 = page.Add(S.Heading("F.3."));
        f3.Row(Kwota(C::Computed(74, LabelFormat::Money)));
        SectionDescription<R>& g = page.Add(S.Heading("G."), SectionStyle::Group);
        // NoCountry goes with the nine members of AddressG, positions 75 to 83; the count at 84
        // comes next.
        screen_address::FromSheet<R>(g, S, 75, AddressG, 10, screen_address::NoCountry, false);
        page.Add(S.Heading("H."), SectionStyle::Group).Row({C::Count(84, S(84), &R::P84).Span(6)});
    }

    static void Oswiadczenia(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.statements"), QStringLiteral("TabSheet4"));
        // A statement is given its first position and the members of three consecutive ones, 85 to
        // 87 here. The starts are four apart (85, 89, 93 and so on to 105), so the members must be
        // moved along with the number.
        page.Add(S.Heading("I.1.")).Row(pcc_screen::Statement<R>(S, 85, &R::P85, &R::P86, &R::P87));
        page.Add(S.Heading("I.2."))
            .Row(pcc_screen::Statement<R>(S, 89, &R::P89, &R::P90, &R::P91))
            .Row(pcc_screen::Statement<R>(S, 93, &R::P93, &R::P94, &R::P95));
        page.Add(S.Heading("I.3.")).Row(pcc_screen::Statement<R>(S, 97, &R::P97, &R::P98, &R::P99));
        page.Add(S.Heading("I.4."))
            .Row(pcc_screen::Statement<R>(S, 101, &R::P101, &R::P102, &R::P103))
            .Row(pcc_screen::Statement<R>(S, 105, &R::P105, &R::P106, &R::P107));
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s =
            ScreenDescription<R>::Dialog(QStringLiteral("Pcc1Frm"), StoreMode::OlderDialog, 783, 509);
        s.Opens = {Dictionary::Imiona};
        // The order of these calls is the order of the tabs.
        DaneIdentyfikacyjne(s);
        PozostaliPodatnicy(s);
        Przedmiot(s);
        Podatek(s);
        UmowaSpolki(s);
        Zaplata(s);
        Oswiadczenia(s);
        return s;
    }
};

// Binds the function's address at compile time, so each pair of record and sheet is a screen type
// of its own. S is the sheet here, whereas inside Pcc1Screens it is the cell maker built from it.
template <class R, const PccSheet& S> using Pcc1Screen = DescribedScreen<R, &Pcc1Screens<R, S>::Describe>;
