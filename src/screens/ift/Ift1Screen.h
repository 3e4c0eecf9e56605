/*
 * Assembles the window's description from four functions, one for each tab, which Describe calls
 * in tab order on the same ScreenDescription. Cells take their wording from S, built from the
 * sheet given as template argument, and their values from members or position numbers of R. An
 * edition is therefore chosen by the pair of record and sheet, which must number their positions
 * alike. The alias at the end passes Describe to DescribedScreen as a function address.
 */
#pragma once

// The IFT-1/IFT-1R entry screen of an edition, from its record R and its sheet S: the payer,
// the recipient, the ten income rows of part D and the statement; the first-name lists are
// opened after loading and committed whenever the window closes.

#include "core/ValueStore.h"
#include "screens/EntryScreen.h"
#include "screens/ScreenAddress.h"
#include "screens/SheetCells.h"
#include "sheets/ift/Ift1Sheet.h"

template <class R, const Ift1Sheet& Sheet> struct Ift1Screens {
    using C = ScreenCells<R>;

    // An amount of part D without a caption, since the column headings name it. Positions the
    // sheet prints whole get a whole-zloty pattern with a separate part for negative amounts; the
    // others pass an empty format.
    static CellDescription<R> Income(int pole) {
        return C::Amount(pole, QString(),
                         Sheet.Formats.Whole(pole) ? QStringLiteral(",0 zł;-,0 zł") : QString());
    }

    // The captions, headings and texts as the screen words them.
    static inline const SheetCells<R> S{Sheet.Form.OnScreen, Sheet.Form.Headings, Sheet.Form.Texts};

    // A text of the record captioned as its position is on the form, its control named `name`
    // (empty: after the position).
    static CellDescription<R> Text(int pole, QString R::*member, const char* name = "") {
        CellDescription<R> c = C::Text(pole, S(pole), member);
        // Looks at the first character to tell an empty name from a given one, so `name` must not
        // be null.
        return *name ? c.Named(QString::fromLatin1(name)) : c;
    }

    static void DaneIdentyfikacyjne(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(S.Fixed("tab.identification"), QStringLiteral("TabMain"));
        SectionDescription<R>& top = page.Add(QString(), SectionStyle::Group);
        // One caption over the two dates of the period, numbered with both.
        CellDescription<R> od = S.Date(4, &R::P4).Named(QStringLiteral("FOdDnia"));
        // Replaces the caption the cell was built with by the sheet's plain text.
        od.Caption = S(4);
        CellDescription<R> doDnia = S.Date(5, &R::P5).Named(QStringLiteral("FDoDnia"));
        doDnia.Caption = S(5);
        top.Row({S.Text(2, &R::P2).Span(4), S.Date(3, &R::P3).Named(QStringLiteral("F3")).Span(3), od.Span(3),
                 doDnia.Span(2)});
        top.Row({Text(6, &R::P6, "FUrzad").Completes(LookupSource::Urzedy).Span(12)});

        SectionDescription<R>& b = page.Add(S.Heading("B."), SectionStyle::Group);
        // Position 1 is placed here, beside box position 7, and not on the first row: the layout
        // does not follow the numbering.
        b.Row({Text(1, &R::P1, "FNIP").MaxLen(13).Span(4), S.Boxes(7, &R::SetRodzajPlatnika, 2).Span(8)});
        b.Row({C::Memo(8, S(8), &R::P8).Named(QStringLiteral("FNazwa")).Span(12)});
        // The address rows go into section B itself, not into a section of their own as in
        // Cit2Screens.
        screen_address::FromSheet<R>(b, S, 9, screen_address::Members9<R>, 10);
        b.Row({C::Note(S.Fixed("B.notNatural")).Span(6), C::Note(S.Fixed("B.natural")).Span(6)});
    }

    static void Odbiorca(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C."), QStringLiteral("TabSheet1"));
        SectionDescription<R>& c = page.Add(S.Heading("C."), SectionStyle::Group);
        c.Row({Text(19, &R::P19).Span(6), Text(20, &R::P20).Completes(LookupSource::Imiona).Span(6)});
        // Positions 21 and 22 complete from separate lists, the same two that OnClose closes.
        c.Row({Text(21, &R::P21).Completes(LookupSource::Meskie).Span(6),
               Text(22, &R::P22).Completes(LookupSource::Zenskie).Span(6)});
        c.Row({S.Date(23, &R::P23).Span(4), Text(24, &R::P24).Span(8)});
        c.Row({Text(25, &R::P25).Span(6), Text(26, &R::P26).Span(6)});
        c.Row({Text(27, &R::P27).Completes(LookupSource::Kraje).Span(4),
               Text(28, &R::P28).Completes(LookupSource::Miasta).Span(5), Text(29, &R::P29).Span(3)});
        c.Row({Text(30, &R::P30).Completes(LookupSource::Ulice).Span(6), Text(31, &R::P31).Span(3),
               Text(32, &R::P32).Span(3)});
    }

    static void Przychody(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D."), QStringLiteral("TabSheet2"));
        // Fourteen columns, split 1 + 4 + 3 + 3 + 1 + 2 by the headings and by every income row;
        // change both together to keep them aligned.
        SectionDescription<R>& d = page.Add(QString(), SectionStyle::Group, 14);
        d.Row({C::Note(S.Heading("D.")).Span(14)});
        d.Row({C::Heading(S.Fixed("D.symbol")).Span(1), C::Heading(S.Fixed("D.kind")).Span(4),
               C::Heading(S.Fixed("D.exempt")).Span(3), C::Heading(S.Fixed("D.taxable")).Span(3),
               C::Heading(S.Fixed("D.rate")).Span(1), C::Heading(S.Fixed("D.tax")).Span(2)});
        // Each row owns four consecutive positions. Row 0 takes 33 to 36 and row 1 takes 37 to 40;
        // with ten rows the last takes 69 to 72, just before position 73 on the next tab.
        // IncomeSymbols needs an entry for each row.
        for (int row = 0; row < R::Wierszy; ++row) {
            const int first = 33 + 4 * row;
            // The sheet's caption of the row's first position describes the whole row. Then come
            // two entered amounts, the rate and the computed tax: 33, 34, 35 and 36 in row 0.
            d.Row({C::Note(QString::fromLatin1(Sheet.IncomeSymbols[row])).Span(1), C::Note(S(first)).Span(4),
                   Income(first).Span(3), Income(first + 1).Span(3), C::Rate(first + 2).Span(1),
                   C::Computed(first + 3, LabelFormat::Zloty).Span(2)});
        }
    }

    static void Oswiadczenie(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("E."), QStringLiteral("TabSheet5"));
        SectionDescription<R>& e = page.Add(QString(), SectionStyle::Group);
        e.Row({C::Note(S.Heading("E.")).Span(12)});
        // Position 73 completes from the general first-name list, as position 20 does.
        e.Row({Text(73, &R::P73).Completes(LookupSource::Imiona).Span(4), Text(74, &R::P74).Span(5),
               S.Date(75, &R::P75).Span(3)});
    }

    static ScreenDescription<R> Describe() {
        // The form name is the same for every edition, whereas Cit2Screens builds the edition into
        // it.
        ScreenDescription<R> s =
            ScreenDescription<R>::Dialog(QStringLiteral("Ift1Frm"), StoreMode::BeforeVerify, 781, 427);
        // The three first-name lists that the text cells of parts C and E complete from.
        s.Opens = {Dictionary::Imiona, Dictionary::Meskie, Dictionary::Zenskie};
        s.OpensAfterLoad = true;
        s.OnClose = [] {
            CloseMeskie();
            CloseZenskie();
        };
        // The order of these calls is the order of the tabs.
        DaneIdentyfikacyjne(s);
        Odbiorca(s);
        Przychody(s);
        Oswiadczenie(s);
        return s;
    }
};

template <class R, const Ift1Sheet& S> using Ift1Screen = DescribedScreen<R, &Ift1Screens<R, S>::Describe>;
