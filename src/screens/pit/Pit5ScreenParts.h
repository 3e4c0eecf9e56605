#pragma once

// What the PIT-5 entry screens of every edition have beyond the shared engine: the period
// label, part C with the two ">" buttons that copy the record's sums into it, the parts L
// of the businesses in special economic zones, and the rows of a source of income, which
// show the figures taken over from the previous declaration and let the user enter the
// current month's income and costs.
//
// The income and loss of those rows are the screen's own (Dochod, Strata): they are no
// positions of the form, only a help to the user, and each pair shows either the income
// or the loss (neither when both are 0).

#include "PitAddress.h"
#include "PitWindow.h"
#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"
#include "sheets/pit/PitCaptions.h"

#include <array>
#include <vector>

namespace pit5screen {

using screens::Utf8;

// Income less costs when that is above 0, else 0; exact on the four decimal places.
inline Currency Dochod(Currency przychod, Currency koszt) {
    const Currency d = przychod - koszt;
    return d > Currency() ? d : Currency();
}
// Costs less income when that is above 0, else 0.
inline Currency Strata(Currency przychod, Currency koszt) {
    return Dochod(koszt, przychod);
}

// The period of the declaration as the first page shows it: the month, three blanks, the year.
template <class R> QString Period(const R& r) {
    return QString::number(r.Mies) + QStringLiteral("   ") + QString::number(r.Rok);
}

inline QString Name(const char* prefix, int k, const char* suffix) {
    return QLatin1String(prefix) + QString::number(k) + QLatin1String(suffix);
}

// The ">" beside the business income of part C: income and costs of the business parts
// (K and L) into 19 and 20, each stored as if typed, so the record recomputes after each.
// The sums go in exactly as the record computes them, not rounded as an edit shows them,
// so the warning that 19 or 20 differs from the sums clears.
template <class R> CellDescription<R> PrzeliczBtn() {
    return ScreenCells<R>::Button(QStringLiteral("PrzeliczBtn"),
                                  QStringLiteral("Wylicz przychód i koszty\r\nz części K. i L. deklaracji"),
                                  [](R& r) {
                                      r.SetValue(19, r.SumPrzychod());
                                      r.SetValue(20, r.SumKoszt());
                                  });
}
// The ">" beside the rental income of part C: income and costs of part M into 23 and 24.
template <class R> CellDescription<R> PrzeliczNajemBtn() {
    return ScreenCells<R>::Button(QStringLiteral("PrzeliczNajemBtn"),
                                  QStringLiteral("Wylicz przychód i koszty\r\nz części M. deklaracji"),
                                  [](R& r) {
                                      r.SetValue(23, r.SumPrzychodNajem());
                                      r.SetValue(24, r.SumKosztNajem());
                                  });
}

// How an edition words and shows the rows its pages share.
struct Pit5Style {
    QString Amounts = QStringLiteral("#,##0.00"); // display format of the amount edits
    QString Shares = QStringLiteral(",0.00 %");   // of the share edits
    LabelFormat Labels = LabelFormat::TwoDecimals;
    bool PrintChecked = true; // the labels of income and loss follow the record's print check
    QString Taken = Utf8(pitcaption::ZPoprzedniejDeklaracji); // the title of the taken-over row
    int TitleColumns = 4; // the row titles of the source rows; each amount takes two columns of the rest
    int NipColumns = 4;   // a business's NIP, before its REGON (three) and its place (the rest of nine)
};

// Source k's rows "Z poprzedniej deklaracji" (taken over, shown only) and "Aktualny
// miesiąc" (income and costs entered through the record's setters, which take negative
// corrections too), under the column titles, into a section of twelve columns.
template <class R> void SourceRows(SectionDescription<R>& s, int k, const Pit5Style& style) {
    using C = ScreenCells<R>;
    const int title = style.TitleColumns;
    const int each = (12 - title) / 4;
    auto shown = [&](const char* prefix, const char* suffix, std::function<Currency(R&)> get) {
        return C::ExtraLabel(Name(prefix, k, suffix), std::move(get), style.Labels).Span(each);
    };
    // Income and loss of a pair: only the one above 0 is shown.
    auto net = [&](const char* prefix, const char* suffix, Currency (*rule)(Currency, Currency),
                   bool current) {
        auto value = [=](R& r) {
            return current ? rule(r.PrzychAktMies[k], r.KosztAktMies[k])
                           : rule(r.PrzychPopMies[k], r.KosztPopMies[k]);
        };
        return shown(prefix, suffix, value).VisibleIf([value](R& r) { return value(r) > Currency(); });
    };
    // The columns headed as the sheet captions a source's figures.
    s.Row({C::Note(QString()).Span(title), C::Heading(Utf8(pitcaption::Przychod)).Span(each),
           C::Heading(Utf8(pitcaption::Koszty)).Span(each), C::Heading(Utf8(common::Dochod)).Span(each),
           C::Heading(Utf8(common::Strata)).Span(each)});
    s.Row({C::Note(style.Taken).Span(title),
           shown("FPrzych", "PopMies", [k](R& r) { return r.PrzychPopMies[k]; }),
           shown("FKoszt", "PopMies", [k](R& r) { return r.KosztPopMies[k]; }),
           net("FDoch", "PopMies", &Dochod, false), net("FStr", "PopMies", &Strata, false)});
    s.Row({C::Note(Utf8(pitcaption::AktualnyMiesiac)).Span(title),
           C::ExtraAmount(
               Name("FPrzych", k, "AktMies"), [k](R& r) { return r.PrzychAktMies[k]; },
               [k](R& r, Currency v) { r.SetPrzychAktMies(k, v); }, style.Amounts)
               .FrameNamed(Name("bPrzych", k, ""))
               .Span(each),
           C::ExtraAmount(
               Name("FKoszt", k, "AktMies"), [k](R& r) { return r.KosztAktMies[k]; },
               [k](R& r, Currency v) { r.SetKosztAktMies(k, v); }, style.Amounts)
               .FrameNamed(Name("bKoszt", k, ""))
               .Span(each),
           net("FDoch", "AktMies", &Dochod, true), net("FStr", "AktMies", &Strata, true)});
}

// The contributions a PIT-5 record carries over from month to month.
enum class Contribution { Social, Health };

// The two rows of a contribution, worded as the sheet words it: taken over from the previous
// declaration (a label) and the current month's (an edit through the record's setter), each
// beside its row text.
template <class R>
void ContributionRows(SectionDescription<R>& s, const SheetCells<R>& sheet, Contribution which,
                      const Pit5Style& style) {
    using C = ScreenCells<R>;
    const bool health = which == Contribution::Health;
    const QString what = sheet.Fixed(health ? "health" : "social"),
                  name = Utf8(health ? "SklZdrow" : "SklSpol");
    // The members of the record's bases, converted to R's.
    Currency R::*popMies = health ? &R::SklZdrowPopMies : &R::SklSpolPopMies;
    Currency R::*aktMies = health ? &R::SklZdrowAktMies : &R::SklSpolAktMies;
    void (R::*setAktMies)(Currency) = health ? &R::SetSklZdrowAktMies : &R::SetSklSpolAktMies;
    s.Row({C::Note(what + Utf8(pitcaption::KwotaZPoprzedniej)).Span(8),
           C::ExtraLabel(
               QStringLiteral("F") + name + QStringLiteral("PopMies"), [popMies](R& r) { return r.*popMies; },
               style.Labels)
               .Span(4)});
    s.Row({C::Note(what + Utf8(pitcaption::BiezacyMiesiac)).Span(8),
           C::ExtraAmount(
               QStringLiteral("F") + name + QStringLiteral("AktMies"), [aktMies](R& r) { return r.*aktMies; },
               [setAktMies](R& r, Currency v) { (r.*setAktMies)(v); }, style.Amounts)
               .FrameNamed(QStringLiteral("b") + name + QStringLiteral("AktMies"))
               .Span(4)});
}

// The row's figures since January, under its source rows: income and costs, then its
// income or loss, captioned as the sheet captions them.
template <class R>
void SinceJanuary(SectionDescription<R>& s, int przychod, const Pit5Style& style, const CaptionTable& sheet) {
    using C = ScreenCells<R>;
    auto label = [&](int pole, bool printChecked) {
        CellDescription<R> c = C::Computed(pole, style.Labels, SheetCaption(sheet, pole)).Span(2);
        return printChecked && style.PrintChecked ? c.PrintChecked() : c;
    };
    s.Row({C::Note(Utf8(pitcaption::OdPoczatkuRoku)).Span(4), label(przychod, false),
           label(przychod + 1, false), label(przychod + 2, true), label(przychod + 3, true)});
}

// The members of one part L: its six texts, two dates and the setter of its box group.
template <class R> struct PartLMembers {
    std::array<QString R::*, 6> Texts;
    std::array<QDate R::*, 2> Dates;
    void (R::*Boxes)(int, bool);
};

// A business in a special economic zone (part L.1 or L.2), its positions from `first`,
// captioned from the sheet.
template <class R>
void PartL(SectionDescription<R>& l, int first, const PartLMembers<R>& m, const Pit5Style& style,
           const CaptionTable& sheet) {
    using C = ScreenCells<R>;
    const SheetCells<R> f{sheet};
    auto amount = [&](int pole) { return C::Amount(pole, f(pole), style.Amounts); };
    auto net = [&](int pole) {
        CellDescription<R> c = C::Computed(pole, style.Labels, f(pole)).Span(3);
        return style.PrintChecked ? c.PrintChecked() : c;
    };
    const int rules = first + 8;
    l.Row({f.Text(first, m.Texts[0]).Span(12)});
    l.Row({f.Text(first + 1, m.Texts[1]).MaxLen(13).Span(4), f.Text(first + 2, m.Texts[2]).MaxLen(14).Span(3),
           f.Text(first + 3, m.Texts[3]).Span(5)});
    l.Row({f.Text(first + 4, m.Texts[4]).Span(8), f.Text(first + 5, m.Texts[5]).Span(4)});
    l.Row({f.Date(first + 6, m.Dates[0]).Span(6), f.Date(first + 7, m.Dates[1]).Span(6)});
    l.Row({f.Boxes(rules, m.Boxes, 3).Vertical().Span(9),
           C::Amount(first + 9, f(first + 9), style.Shares).Span(3)});
    l.Row({amount(first + 10).Span(3), amount(first + 11).Span(3), net(first + 12), net(first + 13)});
    l.Row({amount(first + 14).Span(4), amount(first + 15).Span(8)});
}

// The heads of part C's columns on a section of 24 columns, as the sheet words them for the
// screen: the sources, income, costs, income less costs and loss.
template <class R> void IncomeHeads(SectionDescription<R>& c, const SheetCells<R>& sheet) {
    using C = ScreenCells<R>;
    c.Row({C::Heading(sheet.Fixed("C.sources")).Span(5), C::Heading(sheet.Fixed("C.revenue")).Span(5),
           C::Heading(sheet.Fixed("C.costs")).Span(6), C::Heading(sheet.Fixed("C.income")).Span(4),
           C::Heading(sheet.Fixed("C.loss")).Span(4)});
}

// Part C on a section of 24 columns: business and rental income, costs, income and loss,
// with the ">" beside the income of each row, and the totals, the rows captioned and the
// columns headed from the sheet.
template <class R> void PartC(SectionDescription<R>& c, const Pit5Style& style, const SheetCells<R>& sheet) {
    using C = ScreenCells<R>;
    auto amount = [&](int pole, int columns) {
        return C::Amount(pole, {}, style.Amounts).ShowsStatus().Span(columns);
    };
    auto label = [&](int pole, int columns, bool printChecked) {
        CellDescription<R> cell = C::Computed(pole, style.Labels).Span(columns);
        return printChecked && style.PrintChecked ? cell.PrintChecked() : cell;
    };
    IncomeHeads(c, sheet);
    c.Row({C::Note(sheet(19)).Span(5), amount(19, 4), PrzeliczBtn<R>().Span(1), amount(20, 6),
           label(21, 4, true), label(22, 4, true)});
    c.Row({C::Note(sheet(23)).Span(5), amount(23, 4), PrzeliczNajemBtn<R>().Span(1), amount(24, 6),
           label(25, 4, true), label(26, 4, true)});
    c.Row({C::Note(sheet(27)).Span(5), label(27, 5, false), label(28, 6, false), label(29, 4, true),
           label(30, 4, true)});
}

// The style of the older screens (PIT-5 and PIT-5L of 2004): two decimals, shares in
// percent, labels in the currency format, and no label hidden by the print check.
inline Pit5Style OlderStyle() {
    Pit5Style s;
    s.Amounts = QStringLiteral(",0.00;-,0.00");
    s.Shares = QStringLiteral(",0.00 %;-,0.00 %");
    s.Labels = LabelFormat::Money;
    s.PrintChecked = false;
    s.Taken = Utf8(pitcaption::ZPoprzedniejDekl);
    s.NipColumns = 3;
    return s;
}

// The cells of the older screens' rows, which a screen names once
// (`constexpr pit5screen::OlderAmount<R> Amt;`): an amount entered in the older style, a
// label in the currency format.
template <class R> struct OlderAmount {
    CellDescription<R> operator()(int pole, const char* text = "") const {
        return ScreenCells<R>::Amount(pole, QString::fromUtf8(text), OlderStyle().Amounts);
    }
};
template <class R> struct MoneyLabel {
    CellDescription<R> operator()(int pole, const char* text = "") const {
        return ScreenCells<R>::Computed(pole, LabelFormat::Money, QString::fromUtf8(text));
    }
};

// The head of page 1 of the 2005 and 2006 screens: the NIP, the frames of the document's
// number and status, the form's symbol and title on one line beside the period and its legal
// basis; part A with the tax office and part B with the taxpayer's name, date of birth (`imie`
// names the first name's edit) and address.
template <class R>
void NewerHead(ScreenPageDescription<R>& page, const SheetCells<R>& sheet, const char* imie) {
    using C = ScreenCells<R>;
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({sheet.Text(1, &R::P1).Named(Utf8("FNip")).Masked(Utf8("999-999-99-99;1;_")).Span(5),
             C::Frame(2, sheet(2)).Span(4), C::Frame(3, sheet(3)).Span(3)});
    const QString title = sheet.Fixed("symbol") + QLatin1Char(' ') + sheet.Fixed("title");
    top.Row({C::Note(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' '))).Span(8),
             C::Display(
                 Utf8("FRok"), sheet(4), [](R& r) { return Period(r); }, 4)
                 .Span(4)});
    top.Row({C::Note(sheet.Fixed("basis")).Span(12)});
    page.Add(sheet.Heading("A."))
        .Row({sheet.Text(5, &R::P5).Named(Utf8("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b = page.Add(sheet.Heading("B."));
    b.Row({C::Note(sheet.Heading("B.1.")).Span(12)});
    b.Row({sheet.Text(6, &R::Nazwisko).Named(Utf8("FNazwisko")).Span(5),
           sheet.Text(7, &R::Imie).Named(Utf8(imie)).Completes(LookupSource::Imiona).Span(4),
           sheet.Date(8, &R::DataUr).Named(Utf8("FDataUr")).Span(3)});
    b.Row({C::Note(sheet.Heading("B.2.")).Span(12)});
    pitscreen::AddressRows9(b, false);
}

// The older screens' page of the taxpayer: the tax office, the NIP, the surname, first name
// and date of birth, and the address, captioned and headed from the sheet.
template <class R> void OlderTaxpayerPage(ScreenDescription<R>& s, const SheetCells<R>& sheet) {
    using C = ScreenCells<R>;
    ScreenPageDescription<R>& page = s.AddPage(sheet.Fixed("tab.taxpayer"), Utf8("TabMain"));
    page.Add(sheet.Heading("A."), SectionStyle::Group)
        .Row({sheet.Text(5, &R::P5).Named(Utf8("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b = page.Add(sheet.Heading("B."), SectionStyle::Group);
    b.Row({C::Note(sheet.Heading("B.1.")).Span(12)});
    b.Row({sheet.Text(1, &R::P1).Named(Utf8("FNIP")).Masked(Utf8("999-999-99-99;1;_")).Span(3),
           sheet.Text(6, &R::Nazwisko).Named(Utf8("FNazwisko")).Span(4),
           sheet.Text(7, &R::Imie).Named(Utf8("FImie")).Completes(LookupSource::Imiona).Span(3),
           sheet.Date(8, &R::DataUr).Named(Utf8("FDataUr")).Span(2)});
    b.Row({C::Note(sheet.Heading("B.2.")).Span(12)});
    pitscreen::AddressRows9(b);
}

// Business `row` of part K (of part H on PIT-5L), its positions from `first`: NIP, REGON and
// the two texts the sheet captions, the share, the taken-over and current-month figures, and
// the figures since January.
template <class R>
void Business(SectionDescription<R>& s, const SheetCells<R>& sheet, int row, int first,
              const std::array<QString R::*, 4>& texts, const Pit5Style& style) {
    using C = ScreenCells<R>;
    const int nip = style.NipColumns;
    s.Row({sheet.Text(first, texts[0]).MaxLen(13).Span(nip),
           sheet.Text(first + 1, texts[1]).MaxLen(14).Span(3),
           sheet.Text(first + 2, texts[2]).Span(9 - nip)});
    s.Row({sheet.Text(first + 3, texts[3]).Span(9),
           C::Amount(first + 4, sheet(first + 4), style.Shares).Span(3)});
    SourceRows(s, row, style);
    SinceJanuary(s, first + 5, style, sheet.Table());
}

// A 2005 screen as the 2006 one it is built on, in the 2005 formats: labels and amount
// edits show the currency format, the shares keep their percent, and the amount edit of
// the earlier months' advances at `pole` gives way to `advances`, in its columns.
template <class R>
void InMoneyFormats(ScreenDescription<R>& s, int pole, const CellDescription<R>& advances) {
    const QString shares = QStringLiteral(",0.00 %");
    for (ScreenPageDescription<R>& page : s.Pages)
        for (SectionDescription<R>& section : page.Sections)
            for (RowDescription<R>& row : section.Rows)
                for (CellDescription<R>& cell : row.Cells) {
                    if (cell.Pole == pole && cell.Kind == CellKind::Amount) {
                        CellDescription<R> label = advances;
                        label.Columns = cell.Columns;
                        cell = label;
                    } else if (cell.Kind == CellKind::Computed) {
                        cell.Format = LabelFormat::Money;
                    } else if (cell.Kind == CellKind::Amount && cell.DisplayFormat != shares) {
                        cell.DisplayFormat.clear();
                    }
                }
}

} // namespace pit5screen
