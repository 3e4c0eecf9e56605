#pragma once

// The entry screens of the VAT notices of an edition, from its record R and its sheet S: VAT-R
// (two pages), its attachment VAT-R/UE and VAT-Z (one page each), like the paper forms, and the
// findings. The window is named after the form and the record's edition ("VatR_7Frm").
//
// The period of a notice: two spin edits, the month (or quarter) within 0 to 12 in two
// characters, framed as the position, and the year in four characters beside it. Each reaches
// the record through the record's setter when it is left and shows back what the record took,
// so a year the record refuses (below 1900) gives way at once to the year it holds.

#include "VatSheetHead.h"
#include "screens/EntryScreen.h"
#include "sheets/vat/VatNoticeSheet.h"

#include <array>
#include <functional>
#include <vector>

namespace vatr_screen {

// The window of a notice, named after its form and its record's edition ("VatR_7Frm"): the
// values stored before verifying and saving, the findings in a grid; the frames of the periods
// keep the face colour.
template <class R> ScreenDescription<R> NoticeWindow(const char* form) {
    ScreenDescription<R> s = ScreenDescription<R>::Sizeable(
        QStringLiteral("%1_%2Frm").arg(QLatin1String(form), QLatin1String(R::Wersja)),
        StoreMode::BeforeVerify);
    s.PaintedKinds = {CellKind::Amount, CellKind::Text, CellKind::Date, CellKind::Memo};
    return s;
}

// The month is captioned as the sheet captions position pole, the year with the sheet's word.
template <class R>
std::vector<CellDescription<R>> Okres(int pole, const SheetCells<R>& sheet, const QString& monthName,
                                      const QString& yearName, int R::*miesiac, int R::*rok,
                                      std::function<void(R&, int)> setMiesiac,
                                      std::function<void(R&, int)> setRok, int span) {
    using C = ScreenCells<R>;
    const auto get = [](int R::*member) { return [member](R& r) -> RecordValue { return r.*member; }; };
    const auto set = [](std::function<void(R&, int)> setter) {
        return [setter](R& r, const RecordValue& v) { setter(r, std::get<int>(v)); };
    };
    return {C::Extra(CellKind::Count, pole, sheet(pole), get(miesiac), set(setMiesiac))
                .Named(monthName)
                .Bounded(0, 12, 2)
                .Span(span),
            C::Extra(CellKind::Count, 0, sheet.Fixed("year"), get(rok), set(setRok))
                .Named(yearName)
                .FrameNamed(QLatin1Char('b') + yearName)
                .Bounded(0, 0, 4)
                .Span(span)};
}

// Section B.2, the seat or the residence: the address, then the telephone, fax and e-mail,
// at thirteen positions from `first`, captioned by the notice's sheet; the fax edit's name
// differs between the notices.
template <class R>
void Adres(ScreenPageDescription<R>& page, const SheetCells<R>& sheet, int first,
           const std::array<QString R::*, 13>& m, const char* faxName) {
    SectionDescription<R>& adres = page.Add(sheet.Heading("B.2."));
    screen_address::FromSheet<R>(adres, sheet, first, m);
    const auto at = [&](int k, const char* name) {
        return sheet.Text(first + k, m[std::size_t(k)]).Named(QString::fromLatin1(name));
    };
    adres.Row({at(10, "FTelefon").Span(3), at(11, faxName).Span(3), at(12, "FEmail").Span(6)});
}

} // namespace vatr_screen

template <class R, const VatNoticeSheet& S> struct VatRScreens {
    using C = ScreenCells<R>;
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // A group of boxes stacked on the left, the period of the next position beside them.
    static std::vector<CellDescription<R>>
    GroupAndPeriod(CellDescription<R> group, int pole, const char* yearName, int R::*miesiac, int R::*rok) {
        std::vector<CellDescription<R>> row = {group.Vertical().Span(6)};
        for (CellDescription<R>&c : vatr_screen::Okres<R>(
                 pole, Sheet, QStringLiteral("F%1a").arg(pole), QString::fromLatin1(yearName), miesiac, rok,
                 [pole](R&r, int v) { r.SetOkresMiesiac(pole, v); },
                 [pole](R&r, int v) { r.SetOkresRok(pole, v); }, 3))
            row.push_back(c);
        return row;
    }

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"));
        SectionDescription<R>& top = vat_sheet::AddHead(page, Sheet);
        top.Row({C::Note(vat_sheet::Lines(Sheet, {"symbol", "title"})).Span(12)});
        top.Row({C::Note(vat_sheet::Lines(Sheet, {"basis", "place"})).Span(12)});

        SectionDescription<R>& c = vat_sheet::AddPart(page, Sheet, "A.");
        c.Row({Sheet.Boxes(4, &R::SetCel).Span(12)});
        c.Row(
            {Sheet.Text(5, &R::P5).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
        c.Row({Sheet.Memo(6, &R::P6).Span(12)});
        c.Row({C::Note(Sheet.Fixed("A.note")).Span(12)});
        c.Row({Sheet.Boxes(7, &R::SetZmianaUrzedu).Span(4), Sheet.Text(8, &R::P8).Span(8)});

        SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
        b.Row({C::Note(Sheet.Heading("B.1.")).Span(12)});
        b.Row({Sheet.Boxes(9, &R::SetRodzajPodatnika).Span(12)});
        b.Row({Sheet.Text(10, &R::P10).Named(QStringLiteral("FNazwa")).Span(12)});
        b.Row({Sheet.Text(11, &R::P11).Named(QStringLiteral("FNazwaSkr")).Span(12)});
        b.Row({Sheet.Text(12, &R::P12).Masked(QStringLiteral("##############;1;_")).Span(7),
               Sheet.Date(13, &R::P13).Span(5)});

        vatr_screen::Adres<R>(page, Sheet, 14,
                              {&R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19, &R::P20, &R::P21,
                               &R::P22, &R::P23, &R::P24, &R::P25, &R::P26},
                              "FFaks");

        SectionDescription<R>& b3 = page.Add(Sheet.Heading("B.3."));
        b3.Row({Sheet.Text(27, &R::P27).Span(12)});
    }

    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
        c.Row({C::Note(Sheet.Heading("C.1.")).Span(12)});
        c.Row({Sheet.Boxes(28, &R::SetOgolneInformacje).Vertical().Span(8),
               Sheet.Date(29, &R::P29).FaceColoured().Span(4)});
        c.Row(GroupAndPeriod(Sheet.Boxes(30, &R::SetMetodaKasowa), 31, "F31b", &R::P31a, &R::P31b));
        c.Row(GroupAndPeriod(Sheet.Boxes(32, &R::SetOkresyKwartalne), 33, "f33b", &R::P33a, &R::P33b));
        c.Row(GroupAndPeriod(Sheet.Boxes(34, &R::SetSzczegolneProcedury), 35, "F35b", &R::P35a, &R::P35b));

        SectionDescription<R>& c2 = page.Add(Sheet.Heading("C.2."));
        c2.Row(GroupAndPeriod(Sheet.Boxes(36, &R::SetFormularzeVat), 37, "F37b", &R::P37a, &R::P37b));

        SectionDescription<R>& c3 = page.Add(Sheet.Heading("C.3."));
        c3.Row({Sheet.Boxes(38, &R::SetZalacznikVatRUE).Span(12)});

        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        d.Row({Sheet.Text(39, &R::P39).Completes(LookupSource::Imiona).Span(4),
               Sheet.Text(40, &R::P40).Span(8)});
        d.Row({Sheet.Text(41, &R::P41).Span(4), Sheet.Text(42, &R::P42).Span(8)});
        d.Row({Sheet.Date(43, &R::P43).Span(4), Sheet.Frame(44).Span(8)});

        vat_sheet::AddOfficeNotes(page, Sheet.Heading("E."), Sheet, 45);
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s = vatr_screen::NoticeWindow<R>("VatR");
        Page1(s);
        Page2(s);
        return s;
    }
};

template <class R, const VatNoticeSheet& S> struct VatRUEScreens {
    using C = ScreenCells<R>;
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"));
        SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
        top.Row({Sheet.Text(1, &R::P1)
                     .Named(QStringLiteral("FNip"))
                     .Masked(QStringLiteral("#############;1;_"))
                     .Span(6),
                 C::Note(vat_sheet::Lines(Sheet, {"symbol", "title", "attachment"})).Span(6)});

        SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
        a.Row({C::Note(Sheet.Heading("A.1.")).Span(12)});
        a.Row({Sheet.Boxes(2, &R::SetRodzajPodatnika, 2).Span(12)});
        a.Row({Sheet.Text(3, &R::P3).Named(QStringLiteral("FNazwa")).Span(12)});

        SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
        b.Row({Sheet.Boxes(4, &R::SetRejestracja).Vertical().Span(8), Sheet.Date(5, &R::P5).Span(4)});
        b.Row({Sheet.Boxes(6, &R::SetZakonczenie).Vertical().Span(8), Sheet.Date(7, &R::P7).Span(4)});
        b.Row({Sheet.Boxes(8, &R::SetKaucja).Span(12)});
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s = vatr_screen::NoticeWindow<R>("VatRUE");
        // Only the NIP and the name are white: the frames of the dates keep the face colour.
        s.PaintedKinds = {CellKind::Text};
        Page1(s);
        return s;
    }
};

template <class R, const VatNoticeSheet& S>
using VatRScreen = DescribedScreen<R, &VatRScreens<R, S>::Describe>;
template <class R, const VatNoticeSheet& S>
using VatRUEScreen = DescribedScreen<R, &VatRUEScreens<R, S>::Describe>;

template <class R, const VatNoticeSheet& S> struct VatZScreens {
    using C = ScreenCells<R>;
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"), 2);
        SectionDescription<R>& top = vat_sheet::AddHead(page, Sheet);
        top.Row({C::Note(vat_sheet::Lines(Sheet, {"symbol", "title"})).Span(12)});
        top.Row({C::Note(vat_sheet::Lines(Sheet, {"basis", "filer"})).Span(12)});

        SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
        a.Row(
            {Sheet.Text(4, &R::P4).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});

        SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
        b.Row({C::Note(Sheet.Heading("B.1.")).Span(12)});
        b.Row({Sheet.Boxes(5, &R::SetRodzajPodatnika, 2).Span(12)});
        b.Row({Sheet.Text(6, &R::P6).Named(QStringLiteral("FNazwa")).Span(12)});

        vatr_screen::Adres<R>(page, Sheet, 7,
                              {&R::P7, &R::P8, &R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                               &R::P16, &R::P17, &R::P18, &R::P19},
                              "FFax");

        SectionDescription<R>& c = vat_sheet::AddPart(page, Sheet, "C.");
        c.Row({Sheet.Date(20, &R::P20).Span(6), C::Note(QString()).Span(6)});
        c.Row({Sheet.Boxes(21, &R::SetPrzyczyna).Span(12)});
        c.Row({Sheet.Text(22, &R::P22).Completes(LookupSource::Urzedy).Span(12)});
        std::vector<CellDescription<R>> okres = vatr_screen::Okres<R>(
            23, Sheet, QStringLiteral("F23a"), QStringLiteral("F23b"), &R::P23Mies, &R::P23Rok,
            [](R& r, int v) { r.SetOkresMiesiac(v); }, [](R& r, int v) { r.SetOkresRok(v); }, 3);
        // The position's caption over the month, the year beside it.
        okres[0] = okres[0].Span(8);
        okres.insert(okres.begin() + 1, C::Note(Sheet.Fixed("stroke")).Span(1));
        c.Row(okres);

        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        d.Row({Sheet.Text(24, &R::P24).Named(QStringLiteral("FImie")).Completes(LookupSource::Imiona).Span(4),
               Sheet.Text(25, &R::P25).Named(QStringLiteral("FNazwisko")).Span(8)});
        d.Row({Sheet.Date(26, &R::P26).Named(QStringLiteral("FDataDekl")).Span(4), Sheet.Frame(27).Span(8)});

        vat_sheet::AddOfficeNotes(page, Sheet.Heading("E."), Sheet, 28);
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s = vatr_screen::NoticeWindow<R>("VatZ");
        Page1(s);
        return s;
    }
};

template <class R, const VatNoticeSheet& S>
using VatZScreen = DescribedScreen<R, &VatZScreens<R, S>::Describe>;
