/*
 * Fills, computes and checks a CIT-2 record whose amounts sit in numbered slots. A new record
 * takes its names and dates from the latest earlier declaration; a stored one is read and then
 * passed to Recalc, which derives the computed slots from the entered ones in a fixed order.
 * Findings reads those slots without changing them, so its comparisons hold only for recalculated
 * values. GetPreviousAdvances looks up the declaration before P5 through FindPreviousPitId and
 * takes one stored amount from it.
 */
#pragma once

// The definitions of Cit2Form, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Cit2Form.h"
#include "core/LookupQuery.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"

namespace {

// A query of the record's own over the declaration headers, on the data module's
// general-purpose query in a transaction of its own, committed once the rows are read.
template <class Read>
auto RunOnQ(const QStringList& lines, const TDeklaracja& r, const QDate* doDnia, Read read) {
    // Symbol and PodatId are bound in both cases, DoDnia only when a date is passed, so a caller
    // whose statement names :DoDnia must pass one.
    const FieldValue symbol(r.Symbol()), podatId(r.PodatId);
    if (doDnia != nullptr)
        return RunLookup(lines, {{"Symbol", symbol}, {"PodatId", podatId}, {"DoDnia", FieldValue(*doDnia)}},
                         read);
    return RunLookup(lines, {{"Symbol", symbol}, {"PodatId", podatId}}, read);
}

// The tax of a base at a rate, the fraction of a zloty dropped.
Currency TaxCut(Currency base, Currency rate) {
    // Both raw values carry the factor Scale, so dividing by Scale once returns to a raw amount
    // and by 100 turns the percentage into a fraction. The product is taken in the wide type
    // before the division. 1005 at 19 gives 190.95, which is then cut to 190.
    const CurrencyWide units = CurrencyWide(base.Raw()) * rate.Raw() / (CurrencyWide(Currency::Scale) * 100);
    return CutToZloty(Currency::FromRaw(static_cast<std::int64_t>(units)));
}

// Only the year and month of the date count, and the step may cross a year: 15 December 2023 gives
// 31 January 2024.
QDate LastDayOfNextMonth(const QDate& d) {
    const QDate next = QDate(d.year(), d.month(), 1).addMonths(1);
    return QDate(next.year(), next.month(), next.daysInMonth());
}

} // namespace

template <class Self> void Cit2Form<Self>::Clear() {
    record::Clear(self());
    P7_1 = true;
    // The rate in percent, from which Recalc takes the tax in positions 37 and 46. It is set after
    // the general clear so that the clear cannot undo it.
    Slot(36) = Currency::FromZloty(19);
}

template <class Self> void Cit2Form<Self>::Load(int pitId, int podatId) {
    record::Load(self(), pitId, podatId, {.Urzad = &Self::P6, .DataDekl = &Self::P56}, [](Self& r) {
        // Without an earlier declaration nothing is proposed and the fields stay as the general
        // load left them.
        const int prev = LastPitId(r.Kind, r.PodatId);
        if (prev <= 0)
            return;
        // The tax year's start and the name as the latest declaration gave them.
        OpenPity(prev);
        Query& p = DM->Pity;
        // If the row is not found, only P4 and P8 go without a value from it; the period's end and
        // the two names are still filled below.
        if (p.Locate(QStringLiteral("PitId"), FieldValue(prev))) {
            r.P4 = p.FieldByName(u"ODDNIA").AsDate();
            r.P8 = p.FieldByName(u"NAZWA").AsString();
        }
        // The header query is closed before ProposeDoDnia runs a query of its own.
        ClosePity();
        r.P5 = r.ProposeDoDnia();
        OpenTeksty(prev);
        r.P53 = GetTekst(prev, 53);
        r.P54 = GetTekst(prev, 54);
        CloseTeksty();
    });
}

template <class Self> void Cit2Form<Self>::LoadStored(int pitId) {
    record::LoadStored(self(), pitId);
    // A negative stored count becomes 0, the same lower bound that SetLiczbaZalacznikow keeps.
    for (int* count : {&P49, &P50, &P51, &P52})
        *count = std::max(*count, 0);
    Recalc();
}

// The period is written here only with a new header row; on an update this method touches neither
// date.
template <class Self> void Cit2Form<Self>::WriteHeaderExtra(Query& pity, bool insert) const {
    if (!insert)
        return;
    pity.FieldByName(u"ODDNIA").SetAsDate(P4);
    pity.FieldByName(u"DODNIA").SetAsDate(P5);
}

template <class Self> void Cit2Form<Self>::SetValue(unsigned n, Currency x) {
    // A negative amount, or the amount a position of the form already holds, computed ones
    // included, changes nothing and says nothing.
    if (x < Currency() || (n >= 19 && n <= 48 && x == Slot(static_cast<int>(n))))
        return;
    record::SetValue(self(), n, x, "SetPole");
}

// Positions 49 to 52 are the attachment counts, the rest amounts. The range is tested first, so
// the shared check is not asked about any other number.
template <class Self> bool Cit2Form<Self>::PrintCheck(unsigned n) const {
    return n >= 19 && n <= 52 && record::PrintCheck(self(), n);
}

template <class Self> void Cit2Form<Self>::SetLiczbaZalacznikow(int pole, int count) {
    if (count < 0)
        return;
    switch (pole) {
    case 49:
        P49 = count;
        break;
    case 50:
        P50 = count;
        break;
    case 51:
        P51 = count;
        break;
    case 52:
        P52 = count;
        break;
    default:
        break;
    }
}

// Each step reads slots set by the steps above it, so the order must stay. Sums that may fall
// below zero are held at zero, except in positions 39 and 44.
template <class Self> void Cit2Form<Self>::Recalc() {
    record::Recalculate(self(), [this] {
        const Currency zero;
        // Positions 22 and 23 are the two sides of one difference, so at most one is above zero:
        // 19 = 100, 20 = 20 and 21 = 150 give 22 = 0 and 23 = 30.
        Slot(22) = MaxAmount(Slot(19) + Slot(20) - Slot(21), zero);
        Slot(23) = MaxAmount(Slot(21) - Slot(19) - Slot(20), zero);
        // Position 24 is added to 22, or first used up against 23. With 23 = 30, a 24 of 50 gives
        // 25 = 20 and 26 = 0, while a 24 of 10 gives 25 = 0 and 26 = 20.
        Slot(25) = zero;
        if (Slot(23).IsZero())
            Slot(25) = Slot(22) + Slot(24);
        if (Slot(22).IsZero() && Slot(24) > Slot(23))
            Slot(25) = Slot(24) - Slot(23);
        Slot(26) = Slot(24) < Slot(23) ? Slot(23) - Slot(24) : zero;
        Slot(30) = Slot(27) + Slot(28) + Slot(29);
        Slot(33) = Slot(31) + Slot(32);
        // When 25 is zero, position 33 must first cover 26: 33 = 50, 26 = 20 and 30 = 5 give a
        // base of 25. If 33 does not exceed 26 the base stays zero.
        Currency base = zero;
        if (Slot(25) > zero)
            base = Slot(25) - Slot(30) + Slot(33);
        else if (Slot(33) > Slot(26))
            base = Slot(33) - Slot(26) - Slot(30);
        Slot(34) = CutToZloty(MaxAmount(base, zero));
        // The same balance with its sign turned, without the cut to whole zloty: 26 = 20, 30 = 5,
        // 25 = 0 and 33 = 10 leave 15 here and nothing in 34.
        Slot(35) = MaxAmount(Slot(26) + Slot(30) - Slot(25) - Slot(33), zero);
        Slot(37) = TaxAtRate(Slot(34), Slot(36), 2);
        Slot(39) =
            CutToZloty(Slot(37) - Slot(38)); // towards zero; deductions above the tax leave it negative
        // Position 42 thus becomes the larger of 39 and 40: 39 = 300 and 40 = 120 give 180 and
        // 300, while 39 = 100 gives 0 and 120. GetPreviousAdvances reads this total from the
        // earlier declaration.
        Slot(41) = MaxAmount(Slot(39) - Slot(40), zero);
        Slot(42) = Slot(40) + Slot(41);
        Slot(44) = Slot(41) - Slot(43); // a limitation above the advance leaves it negative
        Slot(46) = TaxCut(Slot(45), Slot(36));
    });
}

template <class Self> QDate Cit2Form<Self>::ProposeDoDnia() const {
    const QDate latest = RunOnQ(
        {QStringLiteral("SELECT Max(DoDnia) As Data"), QStringLiteral("FROM Pity"),
         QStringLiteral("WHERE Symbol=:Symbol"), QStringLiteral("AND PodatId=:PodatId")},
        self(), nullptr, [](Query& q) { return q.IsEmpty() ? QDate() : q.FieldByName(u"Data").AsDate(); });
    // An aggregate yields one row even when no declaration matches, so the date itself is tested
    // as well. Only a latest date in the current year and no later than October leads to a
    // proposal: 31 October gives 30 November, but 30 November gives none.
    if (!latest.isValid() || latest.year() != QDate::currentDate().year() || latest.month() > 10)
        return QDate();
    return LastDayOfNextMonth(latest);
}

template <class Self> int Cit2Form<Self>::FindPreviousPitId() const {
    return RunOnQ({QStringLiteral("SELECT PitId, DoDnia"), QStringLiteral("FROM Pity"),
                   QStringLiteral("WHERE Symbol=:Symbol"), QStringLiteral("AND PodatId=:PodatId"),
                   QStringLiteral("AND DoDnia<:DoDnia"), QStringLiteral("ORDER BY DoDnia")},
                  self(), &P5, [&](Query& q) {
                      // Rows come in ascending order, so the last match wins and 0 means none. For
                      // P5 = 30 June 2023, rows of 31 December 2022, 30 April 2023 and 31 May 2023
                      // give the May one, as another year's declaration does not count.
                      int found = 0;
                      for (q.First(); !q.Eof(); q.Next()) {
                          const QDate doDnia = q.FieldByName(u"DoDnia").AsDate();
                          if (doDnia.isValid() && doDnia < P5 && doDnia.year() == P5.year())
                              found = q.FieldByName(u"PitId").AsInteger();
                      }
                      return found;
                  });
}

template <class Self> Currency Cit2Form<Self>::GetPreviousAdvances() const {
    const int prev = FindPreviousPitId();
    // The first declaration of a year has no predecessor, so its earlier advances are zero.
    if (prev <= 0)
        return Currency();
    OpenKwoty(prev);
    const Currency advances = GetKwota(prev, 42);
    CloseKwoty();
    return advances;
}

namespace {

FindingLine MsgImieINazwisko(int pole) {
    return PozycjaLine(pole, QStringLiteral("imię i nazwisko nie podane"));
}

// The persons responsible and the date of filling.
template <class R>
constexpr Required<R> Odpowiedzialni[] = {
    {53, &R::P53, &MsgImieINazwisko},
    {54, &R::P54, &MsgImieINazwisko},
    {56, &R::P56,
     [](int pole) { return PozycjaLine(pole, QStringLiteral("data wypełnienia deklaracji nie podana")); }},
};

} // namespace

template <class Self> FindingLines Cit2Form<Self>::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    const bool od = !IsNoDate(P4), doD = !IsNoDate(P5);
    if (!od)
        lines += PozycjaLine(4, QStringLiteral("data nie podana"), {.After = QStringLiteral(" ")});
    if (!doD)
        lines += PozycjaLine(5, QStringLiteral("data nie podana"), {.After = QStringLiteral(" ")});
    // The two dates are compared only when both are given; a missing one has its own line already.
    if (od && doD && P4 > P5)
        lines +=
            PozycjaLine(4, QStringLiteral("data późniejsza od daty z poz.5"), {.After = QStringLiteral(" ")});
    if (od && doD && P4.year() != P5.year())
        lines += PozycjaLine(4, QStringLiteral("daty z różnych lat"), {.After = QStringLiteral(", 5  ")});
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("cel złożenia formularza nie podany"));
    // The name, the flat number and the post office are not checked.
    lines += AddressFindings(self(), 9, header_fields::P9ToP18<Self>);
    // With 25 = 100 and 27 = 30, position 28 may reach 70; if it takes 50, position 29 may reach
    // 20.
    if (Slot(28) > Slot(25) - Slot(27))
        lines += PozycjaLine(
            28, QStringLiteral("odliczana kwota nie może przekroczyć kwoty z poz.25 pomniejszonej o "
                               "kwotę z poz.27"));
    if (Slot(29) > Slot(25) - Slot(27) - Slot(28))
        lines += PozycjaLine(
            29, QStringLiteral("odliczana kwota nie może przekroczyć kwoty z poz.25 pomniejszonej o "
                               "sumę kwot z poz.27 i 28"));
    // Recalc lets 39 go negative in this case instead of correcting it, and this line tells the
    // user why.
    if (Slot(38) > Slot(37))
        lines +=
            PozycjaLine(38, QStringLiteral("odliczana kwota nie może przekroczyć kwoty podatku z poz.37"));
    lines += RequiredFindings<Self>(self(), Odpowiedzialni<Self>);
    return lines;
}

template <class Self> QString Cit2Form<Self>::Caption() const {
    return QStringLiteral("CIT-2 - ") + P8.trimmed();
}
