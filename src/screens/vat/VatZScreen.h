/*
 * Builds the description of a one-page tax notice, which DescribedScreen takes through a pointer
 * to Describe. Describe creates the window and hands it to Page1, which adds the sections in the
 * order they stand on the page. The cells pair a position number of the sheet, which supplies the
 * caption, with the record's member or setter for the value, so the number and the member must be
 * changed together. The spans of each row add up to twelve.
 */
#pragma once

// The VAT-Z entry screen of an edition, from its record R and its sheet S: one page like the
// paper form and the findings. The window is named after the record's edition ("VatZ_4Frm").

#include "VatROkres.h"
#include "VatSheetHead.h"
#include "screens/EntryScreen.h"
#include "sheets/vat/VatZSheet.h"

template <class R, const VatZSheet& S> struct VatZScreens {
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

        // The order of the members matters, as Adres pairs them with positions by index: element
        // 10, P17, lands on 7 + 10 = 17 as the telephone, P18 on 18 as the fax.
        vatr_screen::Adres<R>(page, Sheet, 7,
                              {&R::P7, &R::P8, &R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                               &R::P16, &R::P17, &R::P18, &R::P19},
                              "FFax");

        SectionDescription<R>& c = vat_sheet::AddPart(page, Sheet, "C.");
        // The empty note fills the other half of the row.
        c.Row({Sheet.Date(20, &R::P20).Span(6), C::Note(QString()).Span(6)});
        c.Row({Sheet.Boxes(21, &R::SetPrzyczyna).Span(12)});
        c.Row({Sheet.Text(22, &R::P22).Completes(LookupSource::Urzedy).Span(12)});
        // R is spelled out because a lambda cannot be deduced against the std::function
        // parameters.
        std::vector<CellDescription<R>> okres = vatr_screen::Okres<R>(
            23, Sheet, QStringLiteral("F23a"), QStringLiteral("F23b"), &R::P23Mies, &R::P23Rok,
            [](R& r, int v) { r.SetOkresMiesiac(v); }, [](R& r, int v) { r.SetOkresRok(v); }, 3);
        // The position's caption over the month, the year beside it.
        okres[0] = okres[0].Span(8);
        // Okres returns the month, then the year, so begin() + 1 puts the stroke between them; the
        // widths become 8 + 1 + 3 = 12.
        okres.insert(okres.begin() + 1, C::Note(Sheet.Fixed("stroke")).Span(1));
        c.Row(okres);

        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        d.Row({Sheet.Text(24, &R::P24).Named(QStringLiteral("FImie")).Completes(LookupSource::Imiona).Span(4),
               Sheet.Text(25, &R::P25).Named(QStringLiteral("FNazwisko")).Span(8)});
        d.Row({Sheet.Date(26, &R::P26).Named(QStringLiteral("FDataDekl")).Span(4), Sheet.Frame(27).Span(8)});

        // Takes positions 28, 29 and 30.
        vat_sheet::AddOfficeNotes(page, Sheet.Heading("E."), Sheet, 28);
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s =
            vatr_screen::NoticeWindow<R>(QStringLiteral("VatZ_%1Frm").arg(QLatin1String(R::Wersja)));
        Page1(s);
        return s;
    }
};

template <class R, const VatZSheet& S> using VatZScreen = DescribedScreen<R, &VatZScreens<R, S>::Describe>;
