#pragma once

// What the PIT-5 entry screens of every edition have beyond the shared engine: the period
// label, the two ">" buttons that copy the record's sums into part C, and the rows of a
// source of income, which show the figures taken over from the previous declaration and
// let the user enter the current month's income and costs.
//
// The income and loss of those rows are the screen's own (Dochod, Strata): they are no
// positions of the form, only a help to the user, and each pair shows either the income
// or the loss (neither when both are 0).

#include "screens/ScreenSpec.h"

namespace pit5screen {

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
template <class R> CellSpec<R> PrzeliczBtn() {
    return ScreenCells<R>::Button(QStringLiteral("PrzeliczBtn"),
                                  QStringLiteral("Wylicz przychód i koszty\r\nz części K. i L. deklaracji"),
                                  [](R& r) {
                                      r.SetValue(19, r.SumPrzychod());
                                      r.SetValue(20, r.SumKoszt());
                                  });
}
// The ">" beside the rental income of part C: income and costs of part M into 23 and 24.
template <class R> CellSpec<R> PrzeliczNajemBtn() {
    return ScreenCells<R>::Button(QStringLiteral("PrzeliczNajemBtn"),
                                  QStringLiteral("Wylicz przychód i koszty\r\nz części M. deklaracji"),
                                  [](R& r) {
                                      r.SetValue(23, r.SumPrzychodNajem());
                                      r.SetValue(24, r.SumKosztNajem());
                                  });
}

// How a screen shows the source rows: the format of their labels and of their edits.
struct SourceStyle {
    LabelFormat Labels = LabelFormat::TwoDecimals;
    QString Edits = QStringLiteral("#,##0.00");
    int TitleColumns = 4; // the row titles; each amount takes two columns of the rest
};

// Source k's rows "Z poprzedniej deklaracji" (taken over, shown only) and "Aktualny
// miesiąc" (income and costs entered through the record's setters, which take negative
// corrections too), under the column titles, into a section of twelve columns.
template <class R> void SourceRows(SectionSpec<R>& s, int k, const SourceStyle& style) {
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
    s.Row({C::Note(QString()).Span(title), C::Heading(QStringLiteral("Przychód")).Span(each),
           C::Heading(QStringLiteral("Koszty")).Span(each), C::Heading(QStringLiteral("Dochód")).Span(each),
           C::Heading(QStringLiteral("Strata")).Span(each)});
    s.Row({C::Note(QStringLiteral("Z poprzedniej deklaracji")).Span(title),
           shown("FPrzych", "PopMies", [k](R& r) { return r.PrzychPopMies[k]; }),
           shown("FKoszt", "PopMies", [k](R& r) { return r.KosztPopMies[k]; }),
           net("FDoch", "PopMies", &Dochod, false), net("FStr", "PopMies", &Strata, false)});
    s.Row({C::Note(QStringLiteral("Aktualny miesiąc")).Span(title),
           C::ExtraAmount(
               Name("FPrzych", k, "AktMies"), [k](R& r) { return r.PrzychAktMies[k]; },
               [k](R& r, Currency v) { r.SetPrzychAktMies(k, v); }, style.Edits)
               .FrameNamed(Name("bPrzych", k, ""))
               .Span(each),
           C::ExtraAmount(
               Name("FKoszt", k, "AktMies"), [k](R& r) { return r.KosztAktMies[k]; },
               [k](R& r, Currency v) { r.SetKosztAktMies(k, v); }, style.Edits)
               .FrameNamed(Name("bKoszt", k, ""))
               .Span(each),
           net("FDoch", "AktMies", &Dochod, true), net("FStr", "AktMies", &Strata, true)});
}

// The two rows of a contribution: taken over from the previous declaration (a label) and
// the current month's (an edit through the record's setter), each beside its row text.
// Called with R given, so that the members of the record's bases convert to R's.
template <class R>
void ContributionRows(SectionSpec<R>& s, const QString& what, const QString& name, Currency R::*popMies,
                      Currency R::*aktMies, void (R::*setAktMies)(Currency), const SourceStyle& style,
                      int textColumns = 8) {
    using C = ScreenCells<R>;
    const int rest = 12 - textColumns;
    s.Row({C::Note(what + QStringLiteral(" - kwota z poprzedniej deklaracji")).Span(textColumns),
           C::ExtraLabel(
               QStringLiteral("F") + name + QStringLiteral("PopMies"), [popMies](R& r) { return r.*popMies; },
               style.Labels)
               .Span(rest)});
    s.Row({C::Note(what + QStringLiteral(" - bieżący miesiąc")).Span(textColumns),
           C::ExtraAmount(
               QStringLiteral("F") + name + QStringLiteral("AktMies"), [aktMies](R& r) { return r.*aktMies; },
               [setAktMies](R& r, Currency v) { (r.*setAktMies)(v); }, style.Edits)
               .FrameNamed(QStringLiteral("b") + name + QStringLiteral("AktMies"))
               .Span(rest)});
}

} // namespace pit5screen
