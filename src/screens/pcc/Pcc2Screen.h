/*
 * Builds a screen description from two compile-time choices: the record type, whose members are
 * bound by pointer, and the sheet, whose captions are looked up by the form's position numbers.
 * Describe sets the window's options, then has Platnik and Kancelaria each append a page to the
 * same description. Text and date cells carry a member of R, while the amounts carry only their
 * position. The alias at the end turns Describe into a screen class.
 */
#pragma once

// The PCC-2 entry screen of an edition, from its record R and its sheet S: a fixed dialog of
// two tabs; the amount to pay is computed.

#include "PccScreenParts.h"
#include "screens/EntryScreen.h"
#include "sheets/pcc/PccSheet.h"

// Sheet is a template argument taken by reference, so it must be an object of static storage; each
// pair of R and Sheet has its own S.
template <class R, const PccSheet& Sheet> struct Pcc2Screens {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> S{Sheet.Form.OnScreen, Sheet.Form.Headings, Sheet.Form.Texts};

    // Entry i belongs to position 11 + i, matching the 11 passed along with the array in Platnik;
    // entry 8 is P19.
    static constexpr std::array<QString R::*, 9> AddressPlatnika = {
        &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19};
    static constexpr std::array<QString R::*, 9> AddressKancelarii = {
        &R::P20, &R::P21, &R::P22, &R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28};

    static void Platnik(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("A. - B."), QStringLiteral("TabMain"));
        page.Add(S.Fixed("screen.period"), SectionStyle::Group)
            .Row({S.Date(4, &R::P4).Named(QStringLiteral("FOdDnia")).Span(4),
                  S.Date(5, &R::P5).Named(QStringLiteral("FDoDnia")).Span(4)});
        page.Add(S.Heading("A."), SectionStyle::Group)
            .Row(
                {S.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
        SectionDescription<R>& b = page.Add(S.Heading("B."), SectionStyle::Group);
        b.Row({S.Text(1, &R::P1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
               S.Boxes(7, &R::SetRodzajPlatnika).Span(8)});
        b.Row({S.Text(8, &R::P8).Named(QStringLiteral("FNazwa")).Span(12)});
        b.Row({S.Text(9, &R::P9).Named(QStringLiteral("FNazwaSkr")).Span(8), S.Text(10, &R::P10).Span(4)});
        screen_address::FromSheet<R>(b, S, 11, AddressPlatnika, 10, screen_address::NoCountry);
    }

    static void Kancelaria(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C. - E."), QStringLiteral("TabSheet4"));
        screen_address::FromSheet<R>(page.Add(S.Heading("C."), SectionStyle::Group), S, 20, AddressKancelarii,
                                     10, screen_address::NoCountry, false);
        SectionDescription<R>& d = page.Add(S.Heading("D."), SectionStyle::Group);
        const QString zloty = QStringLiteral(",0.00 zł");
        S.Lines(d, {C::Amount(29, {}, zloty), C::Amount(30, {}, zloty), C::Computed(31, LabelFormat::Money)});
        // Statement counts its cells on from 32, so the members must come as first name (32),
        // surname (33) and date (34).
        page.Add(S.Heading("E."), SectionStyle::Group)
            .Row(pcc_screen::Statement<R>(S, 32, &R::P32, &R::P33, &R::P34));
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s =
            ScreenDescription<R>::Dialog(QStringLiteral("Pcc2Frm"), StoreMode::BeforeVerify, 782, 446);
        // Only the frames of the amounts typed in are white.
        s.PaintedKinds = {CellKind::Amount};
        // Needed by the first-name cell of part E, which completes from the first names.
        s.Opens = {Dictionary::Imiona};
        Platnik(s);
        Kancelaria(s);
        return s;
    }
};

template <class R, const PccSheet& S> using Pcc2Screen = DescribedScreen<R, &Pcc2Screens<R, S>::Describe>;
