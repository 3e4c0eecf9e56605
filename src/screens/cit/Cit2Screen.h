#pragma once

// The CIT-2 entry screen of an edition, from its record R and its sheet S: two tabs like the
// two paper pages and the findings; ">" takes the advances of the client's previous
// declaration of the year into position 40. The window is named after the record's edition
// ("Cit2_16Frm").

#include "screens/EntryScreen.h"
#include "screens/ScreenAddress.h"
#include "screens/SheetCells.h"
#include "sheets/cit/Cit2Sheet.h"

template <class R, const Cit2Sheet& Sheet> struct Cit2Screens {
    using C = ScreenCells<R>;

    // The captions, headings and texts as the screen words them.
    static inline const SheetCells<R> S{Sheet.Form.OnScreen, Sheet.Form.Headings, Sheet.Form.Texts};

    // An amount editor in its position's places: whole zloty where the sheet prints the position
    // whole (as the record takes it), else the currency format.
    static CellDescription<R> Kwota(int pole) {
        return C::Amount(pole, QString(), Sheet.Formats.Whole(pole) ? QStringLiteral(",0 zł") : QString());
    }
    static CellDescription<R> Suma(int pole) {
        return C::Computed(pole, Sheet.Formats.Whole(pole) ? LabelFormat::Zloty : LabelFormat::Money);
    }
    // A row of parts D to G: the form's description of the box's position, then the box.
    static std::vector<CellDescription<R>> Row(CellDescription<R> box) {
        return {C::Note(S(box.Pole)).Span(9), box.Span(3)};
    }
    // Rows of positions first to last: an edit where the record takes the amount, else a label.
    static void Rows(SectionDescription<R>& s, int first, int last) {
        for (int k = first; k <= last; ++k)
            s.Row(Row(record::Find<R>(ValueKind::Kwota, k)->Rule.Entered ? Kwota(k) : Suma(k)));
    }
    // A text of the record captioned as its position is on the form, its control named `name`
    // (empty: after the position).
    static CellDescription<R> Text(int pole, QString R::*member, const char* name = "") {
        return C::Text(pole, S(pole), member).Named(QString::fromLatin1(name));
    }
    // A date captioned from the sheet, stored as soon as its edit is left, through the setter given.
    static CellDescription<R> DateOnExit(int pole, const char* name, QDate R::*member,
                                         void (*set)(R&, const QDate&)) {
        return C::Extra(
                   CellKind::Date, pole, S(pole), [member](R& r) -> RecordValue { return r.*member; },
                   [set](R& r, const RecordValue& v) { set(r, std::get<QDate>(v)); })
            .Named(QString::fromLatin1(name));
    }

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"), 2);
        SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
        top.Row({Text(1, &R::P1, "FNip").Masked(QStringLiteral("999-99-99-999;1;_")).MaxLen(13).Span(5),
                 S.Frame(2).Span(4), S.Frame(3).Span(3)});
        top.Row({C::Note(S.Fixed("symbol")).Span(2), C::Note(S.Fixed("title")).Span(10)});
        top.Row({C::Note(S.Fixed("period")).Span(2),
                 DateOnExit(4, "FOdDnia", &R::P4, [](R& r, const QDate& d) { r.P4 = d; }).Span(5),
                 DateOnExit(5, "FDoDnia", &R::P5, [](R& r, const QDate& d) { r.SetDoDnia(d); }).Span(5)});
        top.Row({C::Note(S.Fixed("notes")).Span(12)});

        SectionDescription<R>& a = page.Add(S.Heading("A."));
        a.Row({Text(6, &R::P6, "FUrzad").Completes(LookupSource::Urzedy).Span(12)});
        a.Row({S.Boxes(7, &R::SetCel, 2).Span(12)});

        SectionDescription<R>& b = page.Add(S.Heading("B."));
        b.Row({C::Note(S.Heading("B.1.")).Span(12)});
        b.Row({Text(8, &R::P8, "FNazwa").Span(12)});
        screen_address::FromSheet<R>(page.Add(S.Heading("B.2.")), S, 9, screen_address::Members9<R>);

        SectionDescription<R>& c = page.Add(S.Heading("C."), SectionStyle::Framed, 15);
        c.Row({C::Heading(S(19)).Span(3), C::Heading(S(20)).Span(3), C::Heading(S(21)).Span(3),
               C::Heading(S(22)).Span(3), C::Heading(S(23)).Span(3)});
        c.Row({Kwota(19).Span(3), Kwota(20).Span(3), Kwota(21).Span(3), Suma(22).Span(3), Suma(23).Span(3)});
        c.Row({C::Note(S(24)).Span(12), Kwota(24).Span(3)});
        c.Row({C::Note(S(25)).Span(9), Suma(25).Span(3), Suma(26).Span(3)});

        SectionDescription<R>& d = page.Add(S.Heading("D."));
        d.Row({C::Note(S.Heading("D.1.")).Span(12)});
        Rows(d, 27, 30);
    }

    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2, {}, 3);
        SectionDescription<R>& d2 = page.Add(S.Heading("D.2."));
        Rows(d2, 31, 33);
        Rows(page.Add(S.Heading("D.3.")), 34, 35);

        SectionDescription<R>& e = page.Add(S.Heading("E."));
        e.Row({C::Note(S(36)).Span(3), C::Rate(36, QString(), QStringLiteral(" %")).Span(3),
               C::Note(S(37)).Span(3), Suma(37).Span(3)});
        Rows(e, 38, 39);

        SectionDescription<R>& f = page.Add(S.Heading("F."));
        f.Row({C::Note(S(40)).Span(8),
               C::Button(QStringLiteral("WstawBtn"), QStringLiteral("Wczytaj z poprzedniej deklaracji"),
                         [](R& r) { r.SetValue(40, r.GetPreviousAdvances()); }),
               Kwota(40).Span(3)});
        Rows(f, 41, 44);

        SectionDescription<R>& g = page.Add(S.Heading("G."));
        g.Row(Row(Kwota(45)));
        g.Row(Row(Suma(46).PrintChecked()));
        g.Row(Row(Kwota(47)));
        g.Row(Row(Kwota(48)));

        SectionDescription<R>& h = page.Add(S.Heading("H."));
        h.Row({C::Count(49, S(49), &R::P49).Span(3), C::Count(50, S(50), &R::P50).Span(3),
               C::Count(51, S(51), &R::P51).Span(3), C::Count(52, S(52), &R::P52).Span(3)});

        SectionDescription<R>& i = page.Add(S.Heading("I."));
        i.Row({Text(53, &R::P53).Span(6), Text(54, &R::P54).Span(6)});
        i.Row({S.Frame(55).Span(6),
               DateOnExit(56, "FData_Dekl", &R::P56, [](R& r, const QDate& d) { r.P56 = d; }).Span(3),
               S.Frame(57).Span(3)});

        SectionDescription<R>& j = page.Add(S.Heading("J."));
        j.Row({S.Frame(58).Span(6), S.Frame(59).Span(6)});
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s = ScreenDescription<R>::Sizeable(
            QStringLiteral("Cit2_%1Frm").arg(QLatin1String(R::Wersja)), StoreMode::BeforeVerify);
        Page1(s);
        Page2(s);
        return s;
    }
};

template <class R, const Cit2Sheet& S> using Cit2Screen = DescribedScreen<R, &Cit2Screens<R, S>::Describe>;
