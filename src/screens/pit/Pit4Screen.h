#pragma once

// The PIT-4 entry screens of the three editions (records TPit4, TPit4_16 and TPit4_17,
// whose members are the same): the texts of the form they share, the payer's address, and
// the two pages of the 2005 and 2006 forms, which the screens of editions 16 and 17 take
// from their sheets, in the look of their year (Look below). Edition 15 lays the same
// positions out on the older dialog (TPit4Frm). A cell named by its position alone takes its
// caption from the edition's form sheet.

#include "PitAddress.h"
#include "PitWindow.h"
#include "screens/EntryScreen.h"
#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"
#include "sheets/pit/Pit4Sheet.h"

#include <vector>

namespace pit4screen {

using screens::Utf8;

// The heads of part C's columns: the sources, the count of taxpayers, the payments and the
// advances.
template <class R> void ColumnHeads(SectionDescription<R>& c, const SheetCells<R>& f) {
    using C = ScreenCells<R>;
    c.Row({C::Note(f.Fixed("C.sources")).Span(6), C::Note(f.Fixed("C.count")).Span(2),
           C::Note(f.Fixed("C.payments")).Span(2), C::Note(f.Fixed("C.advances")).Span(2)});
}

// How the 2005 and 2006 screens show the amounts: the window's offset, the display formats
// and the labels' formats, and whether the amounts are bold.
struct Look {
    int Left = 0, Top = 0;
    const char* Payments; // display format of the payments and of 46 to 48; none: the currency's
    const char* Whole;    // of the advances and settlements the sheet prints in whole zloty
    LabelFormat Total;    // the label of 43
    LabelFormat ToPay;    // the labels of 51 and 53
    bool BoldAmounts;     // the amount edits, the computed labels and the memo of 54 in bold
};

inline constexpr Look Look2006{0, 0, "#,##0.00", "#,##0", LabelFormat::Whole, LabelFormat::TwoDecimals, true};
inline constexpr Look Look2005{-4, -4, nullptr, nullptr, LabelFormat::Money, LabelFormat::Money, false};

// The two pages of the form and the findings; every control stored as the newer screens
// store it: amounts and boxes at once, texts and memos before verifying and saving.
// The screen of the edition of record R and sheet S, in look L; its window is named after the
// record's edition ("Pit4_17Frm").
template <class R, const Pit4Sheet& S, const Look& L> ScreenDescription<R> Of() {
    using C = ScreenCells<R>;
    using Cell = CellDescription<R>;
    const auto weight = [&](Cell c) { return L.BoldAmounts ? c : c.Plain(); };
    const auto amount = [&](int pole, const QString& format) { return weight(C::Amount(pole, {}, format)); };
    const QString counts = Utf8(",0");
    const QString payments = L.Payments ? Utf8(L.Payments) : QString(),
                  whole = L.Whole ? Utf8(L.Whole) : QString();
    const SheetCells<R> f{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    ScreenDescription<R> s =
        pitscreen::GridWindow<R>(QStringLiteral("Pit4_%1Frm").arg(QLatin1String(R::Wersja)));
    s.Left = L.Left;
    s.Top = L.Top;
    s.Opens = {Dictionary::Imiona};

    ScreenPageDescription<R>& p1 = s.AddNumberedPage(1, QStringLiteral("TabMain"));
    SectionDescription<R>& top = p1.Add(QString(), SectionStyle::Bare);
    top.Row({f.Text(1, &R::P1).Named(Utf8("FNip")).Masked(Utf8("#############;1;_")).Span(6),
             C::Frame(2, f(2)).Span(3), C::Frame(3, f(3)).Span(3)});
    top.Row({C::Note(f.Fixed("symbol") + QLatin1Char(' ') + f.Fixed("title")).Span(8),
             C::Display(
                 Utf8("FMies"), f(4), [](R& r) { return QString::number(r.Mies); }, 4)
                 .Span(2),
             C::Display(
                 Utf8("FRok"), f(5), [](R& r) { return QString::number(r.Rok); }, 5)
                 .Span(2)});
    p1.Add(f.Heading("A."))
        .Row({f.Text(6, &R::P6).Named(Utf8("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b = p1.Add(f.Heading("B."));
    b.Row({f.Boxes(7, &R::SetRodzajPlatnika).Span(12)});
    b.Row({f.Memo(8, &R::P8).Named(Utf8("FNazwa")).Span(12)});
    b.Row({C::Note(f.Heading("B.2.")).Span(12)});
    pitscreen::AddressRows9(b);
    SectionDescription<R>& c = p1.Add(f.Heading("C."));
    ColumnHeads(c, f);
    // The source of row k is captioned at its number of taxpayers, position 16 + 3k; its
    // payments and advances follow.
    for (int row = 1; row <= 8; ++row) {
        const int first = 16 + 3 * row;
        c.Row({C::Note(f(first)).Span(6), amount(first, counts).Span(2), amount(first + 1, payments).Span(2),
               amount(first + 2, S.Formats.Whole(first + 2) ? whole : payments).Span(2)});
    }
    c.Row({C::Note(f(43)).Span(10), weight(C::Computed(43, L.Total)).Span(2)});

    ScreenPageDescription<R>& p2 = s.AddNumberedPage(2);
    SectionDescription<R>& cd = p2.Add(f.Heading("C.") + f.Fixed("continued"));
    for (int pole = 44; pole <= 53; ++pole) {
        const Cell box = pole == 51 || pole == 53 ? weight(C::Computed(pole, L.ToPay))
                                                  : amount(pole, S.Formats.Whole(pole) ? whole : payments);
        cd.Row({C::Note(f(pole)).Span(9), box.Span(3)});
    }
    p2.Add(f.Heading("D.")).Row({weight(C::Memo(54, f(54), &R::P54)).Span(12)});
    SectionDescription<R>& oswiadczenie = p2.Add(f.Heading("E."));
    oswiadczenie.Row({C::Note(f.Fixed("statement")).Span(12)});
    oswiadczenie.Row({f.Text(55, &R::P55).Named(Utf8("FImie")).Completes(LookupSource::Imiona).Span(4),
                      f.Text(56, &R::P56).Named(Utf8("FNazwisko")).Span(4), f.Frame(57).Span(4)});
    SectionDescription<R>& office = p2.Add(f.Heading("F."));
    office.Row({C::Frame(58, f(58)).Span(12)});
    office.Row({C::Frame(59, f(59)).Span(6), C::Frame(60, f(60)).Span(6)});
    SectionDescription<R>& notes = p2.Add(QString(), SectionStyle::Bare);
    for (const QString& note : f.Fixed("notes").split(QLatin1Char('\n')))
        notes.Row({C::Note(note).Span(12)});
    return s;
}

} // namespace pit4screen

// The entry screen of the PIT-4 edition of record R and sheet S, in look L.
template <class R, const Pit4Sheet& S, const pit4screen::Look& L>
using Pit4Screen = DescribedScreen<R, &pit4screen::Of<R, S, L>>;
