/*
 * Turns a VAT-7 record type and its sheet into a screen description. Describe() chooses the design
 * at compile time and calls that design's page methods in the order of the pages; they fill the
 * description passed to them and keep no state of their own. Captions come from Sheet and the
 * sales rows from S.Sales, but the other position numbers are written out in the page methods, so
 * renumbering a form means changing them here. Amounts are identified by position alone, while
 * texts, dates and statuses name a record member.
 */
#pragma once

// The entry screen of a VAT-7 edition, from its record R and its sheet S, in the design the
// sheet names: the 2005 design a fixed dialog of tabs with captioned editors ("Vat7Frm"), the
// 2006 design laid out like the two paper pages and the findings ("Vat7_9Frm").

#include "VatSheetHead.h"
#include "screens/EntryScreen.h"
#include "sheets/vat/Vat7Sheet.h"

#include <vector>

// S is a reference parameter, so every sheet gives a distinct type with its own Sheet. Its Design
// is tested in an if constexpr and must therefore be a constant expression.
template <class R, const Vat7Sheet& S> struct Vat7Screens {
    using C = ScreenCells<R>;
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // A row of an amount part: the sheet's words of its first position, then its base and tax
    // boxes (or a grey box where the form has none), or its one box.
    static std::vector<CellDescription<R>> Row(CellDescription<R> first, CellDescription<R> second) {
        // A grey box as the first cell has no position, so the caption then comes from the second:
        // a row with only a tax box at 21 takes the words of position 21. The widths are 6 + 3 + 3
        // = 12.
        const QString text = Sheet(first.Pole != 0 ? first.Pole : second.Pole);
        return {C::Note(text).Span(6), first.Span(3), second.Span(3)};
    }
    static std::vector<CellDescription<R>> Row(CellDescription<R> only) {
        // The caption takes 9 columns, the width of a pair's caption and base box together, so a
        // single box lines up with the tax column.
        return {C::Note(Sheet(only.Pole)).Span(9), only.Span(3)};
    }
    // Rows of one box each, in the order given.
    static void Rows(SectionDescription<R>& s, std::initializer_list<CellDescription<R>> boxes) {
        for (const CellDescription<R>& box : boxes)
            s.Row(Row(box));
    }
    static CellDescription<R> None() { return C::Heading(QString()); }
    // A total is a computed cell, not an edit, so the user sees it but does not type it.
    static CellDescription<R> Suma(int pole) { return C::Computed(pole, LabelFormat::Whole); }
    static std::vector<CellDescription<R>> Columns(const char* first, const char* second) {
        return {C::Note(QString()).Span(6), C::Heading(Sheet.Fixed(first)).Span(3),
                C::Heading(Sheet.Fixed(second)).Span(3)};
    }

    // The rows of part C as the sheet's pages have them, up to the head of the tax column where
    // one stands, each box of position pole made by amount; a row of neither is left out.
    template <class Amount> static void SalesRows(SectionDescription<R>& c, Amount amount) {
        // Position 0 in a sales row means the form has no box there, and a grey one holds the
        // place so that the columns stay aligned.
        const auto box = [&amount](int pole) { return pole != 0 ? amount(pole) : None(); };
        for (const Vat7SalesRow& r : S.Sales) {
            // This ends the whole loop, not just this round, and comes before the row's own boxes
            // are looked at: the marked row and those after it are left out, and the callers add
            // what follows themselves.
            if (r.TaxHead)
                return;
            if (r.Base != 0 || r.Tax != 0)
                c.Row(Row(box(r.Base), box(r.Tax)));
        }
    }

    // An amount edit in the places the sheet prints it in, in the design's format of whole
    // zloty (the 2005 design's ",0;-,0", the 2006 design's "#,##0").
    static CellDescription<R> Kwota(int pole) {
        // The pattern is used only for positions that S.Formats.Whole accepts; the others are
        // given no pattern from here.
        const QString whole =
            S.Design == Vat7Design::Dialog2005 ? QStringLiteral(",0;-,0") : QStringLiteral("#,##0");
        return C::Amount(pole, QString(), S.Formats.Whole(pole) ? whole : QString());
    }

    static void Identyfikacja(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page =
            s.AddPage(Sheet.Fixed("tab.identification"), QStringLiteral("TabDaneIdent"));
        SectionDescription<R>& a = page.Add(Sheet.Heading("A."), SectionStyle::Group);
        a.Row({Sheet.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(8),
               Sheet.Boxes(7, &R::SetCel).Vertical().Span(4)});
        SectionDescription<R>& b = page.Add(Sheet.Heading("B."), SectionStyle::Group);
        b.Row({Sheet.Text(1, &R::P1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
               Sheet.Boxes(8, &R::SetRodzajPodatnika).Span(8)});
        b.Row({Sheet.Text(9, &R::P9).Named(QStringLiteral("FNazwa")).Span(12)});
        b.Row({C::Note(Sheet.Fixed("address")).Span(12)});
        // The first 10 is the position the address starts at. The last is a separate argument,
        // which the 2006 page does not pass.
        screen_address::FromSheet<R>(b, Sheet, 10, screen_address::Members10<R>, 10);
    }

    static void Sprzedaz(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C.1 - C.2."), QStringLiteral("TabC1"));
        SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
        c.Row(Columns("C.base", "C.tax"));
        // The rows of part C after the tax head are not lost: Naliczony sets positions 36 to 38 on
        // the next tab.
        SalesRows(c, &Kwota);
    }

    static void Naliczony(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C.3 - D.2."), QStringLiteral("TabC3"));
        SectionDescription<R>& c3 = page.Add(Sheet.Heading("C.3."));
        Rows(c3, {Kwota(36), Kwota(37), Suma(38)});
        SectionDescription<R>& d1 = page.Add(Sheet.Heading("D.1."));
        Rows(d1, {Kwota(39), Kwota(40)});
        SectionDescription<R>& d2 = page.Add(Sheet.Heading("D.2."));
        d2.Row(Columns("D.2.net", "D.2.tax"));
        d2.Row(Row(Kwota(41), Kwota(42)));
        d2.Row(Row(Kwota(43), Kwota(44)));
    }

    static void Zobowiazanie(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D.3. - D.4."), QStringLiteral("TabD3"));
        SectionDescription<R>& d3 = page.Add(Sheet.Heading("D.3."));
        Rows(d3, {Kwota(45), Kwota(46), Suma(47)});
        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        // The status members named here and in Zwrot are needed only from a record of the 2005
        // design. Page2 asks for others, such as Status56, and a method that is not used is not
        // instantiated.
        Rows(e, {Kwota(48).ShowsStatus(&R::Status48), Kwota(49).ShowsStatus(&R::Status49), Suma(50),
                 Kwota(51), Suma(52)});
    }

    static void Zwrot(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("E."), QStringLiteral("TabE"));
        // Part E is split over two tabs, positions 48 to 52 on the one before and 53 to 55 here,
        // so its heading is fetched twice.
        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        Rows(e, {Kwota(53).ShowsStatus(&R::Status53), Kwota(54).ShowsStatus(&R::Status54), Suma(55)});
        SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
        f.Row({Sheet.Boxes(56, &R::SetCzynnosci).Vertical().Span(12)});
        Rows(f, {Kwota(57), Kwota(58)});
        SectionDescription<R>& g = page.Add(Sheet.Heading("G."));
        g.Row({Sheet.Boxes(59, &R::SetWniosekZwrot, 2).Span(6),
               Sheet.Boxes(60, &R::SetWniosekPrzyspieszenie, 2).Span(6)});
        SectionDescription<R>& h = page.Add(Sheet.Heading("H."));
        // Position 63 has no cell on this screen, so the numbers go from 62 to 64.
        h.Row({Sheet.Text(61, &R::P61).Completes(LookupSource::Imiona).Span(3),
               Sheet.Text(62, &R::P62).Span(3), Sheet.Text(64, &R::P64).Span(3),
               Sheet.Date(65, &R::P65).Span(3)});
    }

    // The 2006 design, page 1: the head, parts A and B and part C with its totals.
    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1, {}, 2);
        SectionDescription<R>& top = vat_sheet::AddHead(page, Sheet);
        // Month and year are displays with a getter only, so the period can be read here but not
        // changed.
        top.Row({C::Note(vat_sheet::Lines(Sheet, {"symbol", "title"})).Span(6),
                 C::Display(
                     QStringLiteral("FMies"), Sheet(4), [](R& r) { return QString::number(r.Mies); }, 4)
                     .Span(3),
                 C::Display(
                     QStringLiteral("FRok"), Sheet(5), [](R& r) { return QString::number(r.Rok); }, 5)
                     .Span(3)});
        top.Row({C::Note(Sheet.Fixed("basis")).Span(12)});

        SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
        a.Row({Sheet.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(8),
               Sheet.Boxes(7, &R::SetCel).Span(4)});

        SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
        b.Row({C::Note(Sheet.Heading("B.1.")).Span(12)});
        b.Row({Sheet.Boxes(8, &R::SetRodzajPodatnika).Span(12)});
        b.Row({Sheet.Text(9, &R::P9).Named(QStringLiteral("FNazwa")).Span(12)});
        screen_address::FromSheet<R>(page.Add(Sheet.Heading("B.2.")), Sheet, 10,
                                     screen_address::Members10<R>);

        SectionDescription<R>& c = vat_sheet::AddPart(page, Sheet, "C.");
        c.Row(Columns("C.base", "C.tax"));
        SalesRows(c, &Kwota);
        // The totals are added by hand because SalesRows makes each box with Kwota, which would
        // turn them into edits.
        c.Row(Row(Suma(40), Suma(41)));
    }

    // The 2006 design, page 2: parts D to I and the instruction.
    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2, {}, 3);
        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        d.Row({C::Note(Sheet.Heading("D.1.")).Span(12)});
        Rows(d, {Kwota(42), Kwota(43)});

        SectionDescription<R>& d2 = page.Add(Sheet.Heading("D.2."));
        d2.Row(Columns("D.2.net", "D.2.tax"));
        d2.Row(Row(Kwota(44), Kwota(45)));
        d2.Row(Row(Kwota(46), Kwota(47)));

        SectionDescription<R>& d3 = page.Add(Sheet.Heading("D.3."));
        Rows(d3, {Kwota(48), Kwota(49), Suma(50)});

        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        Rows(e, {Kwota(51).ShowsStatus(&R::Status51), Kwota(52).ShowsStatus(&R::Status52), Suma(53),
                 Kwota(54), Suma(55), Kwota(56).ShowsStatus(&R::Status56)});
        // Positions 57 and 58 share one caption, so the row is written out; Row would caption it
        // with the words of 57 alone. Both come from Sheet.Amount, so the pattern chosen in Kwota
        // does not apply to them.
        e.Row({C::Note(Sheet.Fixed("E.of")).Span(6), Sheet.Amount(57).ShowsStatus(&R::Status57).Span(3),
               Sheet.Amount(58).ShowsStatus(&R::Status58).Span(3)});
        e.Row(Row(Suma(59)));

        SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
        // Each of these four boxes is bound to its own member, unlike the groups in part G, where
        // one setter receives the choice.
        f.Row({C::Box(60, Sheet(60, 1), &R::P60).Span(3), C::Box(61, Sheet(61, 1), &R::P61).Span(3),
               C::Box(62, Sheet(62, 1), &R::P62).Span(3), C::Box(63, Sheet(63, 1), &R::P63).Span(3)});

        SectionDescription<R>& g = page.Add(Sheet.Heading("G."));
        g.Row({Sheet.Boxes(64, &R::SetWniosekZwrot, 2).Span(6),
               Sheet.Boxes(65, &R::SetWniosekPrzyspieszenie, 2).Span(6)});

        SectionDescription<R>& h = page.Add(Sheet.Heading("H."));
        h.Row({C::Note(Sheet.Fixed("statement")).Span(12)});
        h.Row({Sheet.Text(66, &R::P66).Completes(LookupSource::Imiona).Span(6),
               Sheet.Text(67, &R::P67).Span(6)});
        // Position 68 stands last, out of numeric order; it is a frame without a record member.
        h.Row({Sheet.Text(69, &R::P69).Span(4), Sheet.Date(70, &R::P70).Span(3), Sheet.Frame(68).Span(5)});

        vat_sheet::AddOfficeNotes(page, Sheet.Heading("I."), Sheet, 71);
        SectionDescription<R>& notes = page.Add(QString(), SectionStyle::Bare);
        notes.Row({C::Note(Sheet.Fixed("instruction.mark") + Sheet.Fixed("instruction")).Span(12)});
    }

    static ScreenDescription<R> Describe() {
        // Only the chosen branch is instantiated for a given sheet, so a record needs the members
        // of its own design and not those of the other. The designs differ in more than layout:
        // the window's name, its kind and its store mode are set here too.
        if constexpr (S.Design == Vat7Design::Dialog2005) {
            ScreenDescription<R> s =
                ScreenDescription<R>::Dialog(QStringLiteral("Vat7Frm"), StoreMode::OlderDialog, 783, 430);
            s.PaintedKinds = {CellKind::Amount};
            Identyfikacja(s);
            Sprzedaz(s);
            Naliczony(s);
            Zobowiazanie(s);
            Zwrot(s);
            return s;
        } else {
            ScreenDescription<R> s =
                ScreenDescription<R>::Sizeable(QStringLiteral("Vat7_9Frm"), StoreMode::OnExit);
            Page1(s);
            Page2(s);
            return s;
        }
    }
};

// The address of Describe is part of the type, so the same record with two sheets gives two
// separate screen classes.
template <class R, const Vat7Sheet& S> using Vat7Screen = DescribedScreen<R, &Vat7Screens<R, S>::Describe>;
