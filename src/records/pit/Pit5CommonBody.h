/*
 * Computes, loads, checks and saves a monthly PIT-5 declaration for a record class Self, whose
 * Layout gives the position numbers of its edition. Amounts sit in numbered slots, while texts,
 * dates and boxes are looked up by kind and position; code for a row adds a fixed offset to the
 * row's first position. Load opens the month, copies descriptive data, brings in the earlier
 * months and ends with Recalc. The setters of the current month's amounts also run Recalc, unless
 * Loading is set. Recalc works from part C down to the amount to pay, and marks positions that
 * break a limit.
 */
#pragma once

// The definitions of Pit5Common, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Pit5Common.h"
#include "core/Amounts.h"
#include "core/Kinds.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/NumberChecks.h"
#include "core/ValueStore.h"
#include "records/RecordEngine.h"
#include "records/pit/Pit5Month.h"

#include <algorithm>

template <class Self> void Pit5Common<Self>::Clear() {
    Self& r = self();
    record::Clear(r);
    // The sums of the earlier months have no entry in the field table, so they are reset by hand
    // here.
    r.PrzychPopMies.Clear();
    r.KosztPopMies.Clear();
    r.SklSpolPopMies = Currency();
    r.SklZdrowPopMies = Currency();
}

template <class Self> void Pit5Common<Self>::Load(int podatId, int rok, int mies) {
    const TDM::Read read(*DM);
    Self& r = self();
    const Pit5Layout& L = Self::Layout;
    // Descriptive data is copied only when there is a previous declaration (PitId above 0) and
    // PrefillFrom knows the layout of its edition; otherwise those positions are left as OpenMonth
    // set them.
    if (const pit5::Previous prev = pit5::OpenMonth(r, podatId, rok, mies, L.JanuaryPrefillMonth);
        prev.PitId > 0)
        if (const Pit5Layout* from = Self::PrefillFrom(prev.PitId, prev.Rok))
            CopyDescriptive(prev.PitId, *from);
    // This must precede Recalc, which adds the earlier months to the current one and subtracts the
    // advances at L.Earlier.
    LoadCarryOver();
    Recalc();
}

// Reads the header and the six value tables of one stored declaration. Unlike Load, it neither
// brings in the carry-over nor recalculates, so positions that are not stored are not computed
// here.
template <class Self> void Pit5Common<Self>::LoadStored(int pitId) {
    const TDM::Read read(*DM);
    Self& r = self();
    record::ReadHeader(r, pitId);
    // The named values of the current month are read by the carry-over.
    for (ValueKind kind : {ValueKind::Kwota, ValueKind::Tekst, ValueKind::Opis, ValueKind::Logiczne,
                           ValueKind::Data, ValueKind::Liczba})
        record::ReadTable(r, kind, pitId);
}

template <class Self> void Pit5Common<Self>::LoadHeader() {
    record::LoadHeader(self());
}

// Gives the shared carry-over code this edition's positions: the income of each source, the two
// contributions (34 and L.Zdrow) and the advances. The field table keeps these computed amounts
// stored for the next month's sake; marking one NotStored would leave that month nothing to read.
template <class Self> void Pit5Common<Self>::LoadCarryOver() {
    const Pit5Layout& L = Self::Layout;
    since_january::LoadCarryOver(self(), [&L](int k) { return L.SourceIncome(k); }, 34, L.Zdrow,
                                 {self().Slot(L.Earlier), L.SinceJanuary, L.EarlierKeptWhenEntered});
}

// The texts, shares, dates and boxes of parts K, L and M of a previous declaration laid out
// as `from`. Rows that the previous layout does not have stay empty.
template <class Self> void Pit5Common<Self>::CopyDescriptive(int pitId, const Pit5Layout& from) {
    Self& r = self();
    const Pit5Layout& L = Self::Layout;
    // Editions may differ in their number of K rows, and K(k) is meaningful only up to a layout's
    // own KRows, so the smaller count bounds both sides.
    const int kRows = std::min(L.KRows, from.KRows);
    OpenTeksty(pitId);
    for (int k = 1; k <= kRows; ++k)
        for (int i = 0; i < 4; ++i)
            TextAt(L.K(k) + i) = GetTekst(pitId, from.K(k) + i);
    for (int j = 1; j <= 2; ++j)
        for (int i = 0; i < 6; ++i)
            TextAt(L.L(j) + i) = GetTekst(pitId, from.L(j) + i);
    for (int j = 1; j <= 2; ++j)
        for (int i = 0; i < 2; ++i)
            TextAt(L.M(j) + i) = GetTekst(pitId, from.M(j) + i);
    CloseTeksty();
    OpenKwoty(pitId);
    // Of the amounts only the share is copied: offset 4 in a K row, 9 in a part L, 2 in an M row.
    // Income and costs belong to their own month and are left alone.
    for (int k = 1; k <= kRows; ++k)
        SetValue(static_cast<unsigned>(L.K(k) + 4), GetKwota(pitId, from.K(k) + 4));
    for (int j = 1; j <= 2; ++j)
        SetValue(static_cast<unsigned>(L.L(j) + 9), GetKwota(pitId, from.L(j) + 9));
    for (int j = 1; j <= 2; ++j)
        SetValue(static_cast<unsigned>(L.M(j) + 2), GetKwota(pitId, from.M(j) + 2));
    CloseKwoty();
    OpenDaty(pitId);
    // Offsets 6 and 7 of a part L are the date of the permit and the date the activity began;
    // offset 8 holds the three boxes copied further down.
    for (int j = 1; j <= 2; ++j)
        for (int i = 6; i < 8; ++i)
            record::Ref<QDate>(r, *record::Find<Self>(ValueKind::Data, L.L(j) + i)) =
                GetData(pitId, from.L(j) + i);
    CloseDaty();
    OpenLogiczne(pitId);
    for (int j = 1; j <= 2; ++j)
        for (int box = 1; box <= 3; ++box)
            record::SetBox(r, L.L(j) + 8, box, GetLogiczne(pitId, from.L(j) + 8, box));
    CloseLogiczne();
}

template <class Self> void Pit5Common<Self>::Save() {
    record::Save(self());
}

template <class Self> FindingLines Pit5Common<Self>::Findings() const {
    const Self& r = self();
    const Pit5Layout& L = Self::Layout;
    FindingLines lines = pit5::HeaderFindings(r);

    // Only rows in use are checked, so an empty row gives no findings, while a single filled
    // position makes the whole row subject to the checks.
    for (int k = 1; k <= L.KRows; ++k) {
        if (!IsKUsed(k))
            continue;
        const int b = L.K(k);
        lines += pit5::BusinessRowFindings(b, TextAt(b), TextAt(b + 1), TextAt(b + 2), TextAt(b + 3),
                                           r.Slot(b + 4));
    }
    for (int j = 1; j <= 2; ++j) {
        if (!IsLUsed(j))
            continue;
        const int b = L.L(j);
        if (IsBlankText(TextAt(b)))
            lines += PozycjaLine(b, QStringLiteral("rodzaj działalności nie podany"));
        lines += pit5::NipLine(b + 1, TextAt(b + 1));
        if (IsBlankText(TextAt(b + 2)))
            lines += MsgRegonNiePodany(b + 2);
        if (IsBlankText(TextAt(b + 3)))
            lines += MsgNazwaPelnaNiePodana(b + 3);
        if (IsBlankText(TextAt(b + 4)))
            lines += MsgMiejsceDzialalnosciNiePodane(b + 4);
        if (IsBlankText(TextAt(b + 5)))
            lines += PozycjaLine(b + 5, QStringLiteral("numer zezwolenia nie podany"));
        if (!DateAt(b + 6).isValid())
            lines += PozycjaLine(b + 6, QStringLiteral("data wydania zezwolenia nie podana"));
        if (!DateAt(b + 7).isValid())
            lines += PozycjaLine(b + 7, QStringLiteral("data rozpoczęcia działalności nie podana"));
        if (!HasBox(b + 8))
            lines += PozycjaLine(b + 8, QStringLiteral("zasady prowadzenia działalności nie podane"));
        // A zero share counts as not given; the amounts of income and costs are not checked here,
        // since zero is a valid value for them.
        if (r.Slot(b + 9).IsZero())
            lines += MsgUdzialNiePodany(b + 9);
    }
    for (int j = 1; j <= 2; ++j) {
        if (!IsMUsed(j))
            continue;
        const int b = L.M(j);
        if (IsBlankText(TextAt(b)))
            lines += PozycjaLine(b, QStringLiteral("źródło przychodu nie podane"));
        if (IsBlankText(TextAt(b + 1)))
            lines += PozycjaLine(b + 1, QStringLiteral("miejsce położenia źródła przychodu nie podane"));
        if (r.Slot(b + 2).IsZero())
            lines += MsgUdzialNiePodany(b + 2);
    }
    // The tax by the scale stays 0 for a year whose scale the program does not know.
    if (r.Rok > 0 && !PitTaxScaleKnown(r.Rok))
        lines += PozycjaLine(
            L.Tax, QStringLiteral("program nie zna skali podatku na rok %1 - podatek nie został obliczony")
                       .arg(r.Rok));
    return lines;
}

template <class Self> Currency Pit5Common<Self>::GetValue(unsigned n) const {
    return record::GetValue(self(), n, "GetField");
}

template <class Self> void Pit5Common<Self>::SetValue(unsigned n, Currency x) {
    record::SetValue(self(), n, x, Self::SetRoutine);
}

template <class Self> bool Pit5Common<Self>::PrintCheck(unsigned n) const {
    return record::PrintCheck(self(), n, "GetDruk");
}

template <class Self>
void Pit5Common<Self>::Mark(std::span<const int> poles, bool warn, const QString& message) {
    // A pole of 0 stands for no position and is skipped. Each status is reset before the condition
    // is tested, so a warning disappears once the amounts are corrected; a later call for the same
    // position replaces the outcome of an earlier one.
    for (int pole : poles) {
        FieldStatus* status = pole == 0 ? nullptr : self().Status(pole);
        if (!status)
            continue;
        ResetFieldStatus(*status);
        if (warn)
            SetFieldWarning(*status, message);
    }
}

template <class Self> void Pit5Common<Self>::Recalc() {
    Self& r = self();
    // The earlier months are read at every recalculation: another user may have saved one.
    const std::array<Currency, 2> skl = SklSinceJanuary();
    // Both contributions come from the one look-up made above, so 34 and L.Zdrow rest on the same
    // reading of the earlier months.
    record::Recalculate(r, since_january::RecalcReads(r, skl), [&] {
        const Pit5Layout& L = Self::Layout;
        const Currency zero;
        // Returns a reference, so assigning to s(pole) writes straight into the record. Each step
        // below reads positions set by the steps before it, which makes their order matter.
        auto s = [&r](int pole) -> Currency& { return r.Slot(pole); };
        auto sum = [&r](std::span<const int> poles) {
            Currency total;
            for (int pole : poles)
                if (pole != 0)
                    total += r.Slot(pole);
            return total;
        };

        // C: dochód and strata of business and rental, and the totals.
        s(21) = Dochod(s(19), s(20));
        s(22) = Strata(s(19), s(20));
        s(25) = Dochod(s(23), s(24));
        s(26) = Strata(s(23), s(24));
        s(27) = s(19) + s(23);
        s(28) = s(20) + s(24);
        s(29) = s(21) + s(25);
        s(30) = s(22) + s(26);

        // D: exempt income and losses of earlier years.
        Mark(std::array{31, 32}, s(31) + s(32) > s(29), QString::fromUtf8(L.MsgD));
        s(33) = MaxAmount(s(29) - s(31) - s(32), zero);

        // E to G: the contributions since January (read above) up to what the income leaves,
        // the other deductions and exemptions.
        s(34) = std::min(skl[0], s(33));
        // The contributions share the limit of 33 with the SklCapWith amounts and are the ones to
        // give way. With 33 = 2000, contributions of 1500 and 800 in those amounts, 2300 exceeds
        // 2000 and 34 becomes 1200.
        const Currency capWith = sum(L.SklCapWith);
        if (s(34) + capWith > s(33))
            s(34) = MaxAmount(s(33) - capWith, zero);
        // The difference is kept unclamped for the warning, because L.Dochod itself is held at
        // zero and would no longer show that the deductions exceed the income.
        const Currency dochod = s(33) - s(34) - sum(L.Deductions);
        Mark(L.Deductions, dochod < zero, QString::fromUtf8(L.MsgE));
        s(L.Dochod) = MaxAmount(dochod, zero);

        // I: the base, whole zloty. What raises the base first covers a business loss.
        Currency base = s(L.Dochod);
        // With business income the whole raise is added. Otherwise only the part above the loss
        // counts: a loss of 3000 in 22 and a raise of 5000 add 2000, and a raise of 2000 adds
        // nothing. When income equals costs, 22 is 0 and the whole raise is added.
        if (s(21) > zero)
            base += s(L.Raise);
        else if (s(L.Raise) > s(22))
            base += s(L.Raise) - s(22);
        s(L.Base) = RoundAmount(0, base);

        // J: the tax by the scale, the health contribution since January up to what the tax
        // and the other deductions leave, the advance of the month.
        s(L.Tax) = RoundAmount(2, PitTaxScale(Rok, s(L.Base)));
        const Currency taxDeductions = sum(L.TaxDeductions);
        // The health contribution gives way to the other deductions: a tax of 500, a contribution
        // of 400 and deductions of 200 leave 300 for L.Zdrow.
        s(L.Zdrow) = std::min(skl[1], s(L.Tax));
        if (s(L.Zdrow) + taxDeductions > s(L.Tax))
            s(L.Zdrow) = MaxAmount(s(L.Tax) - taxDeductions, zero);
        // After the cap above, this holds only when the other deductions alone exceed the tax, so
        // the warning goes to them and not to the contribution.
        Mark(L.TaxDeductions, s(L.Zdrow) + taxDeductions > s(L.Tax), QString::fromUtf8(L.MsgJ2));
        s(L.AfterDeductions) = MaxAmount(s(L.Tax) - s(L.Zdrow) - taxDeductions, zero);
        // The tax is counted since January, so the advances of earlier months come off: 1200 less
        // 900 gives 300. If the tax falls to 800, the advance is 0, nothing is given back, and
        // L.SinceJanuary stays at 900.
        s(L.Advance) = RoundAmount(L.AdvanceRound, MaxAmount(s(L.AfterDeductions) - s(L.Earlier), zero));
        s(L.SinceJanuary) = s(L.Earlier) + s(L.Advance);
        // The limit reduces only the advance, never below zero; the L.LumpSum amount is added
        // afterwards and is due in full.
        s(L.AfterLimit) = MaxAmount(s(L.Advance) - s(L.LimitHere), zero);
        s(L.ToPay) = s(L.AfterLimit) + s(L.LumpSum);

        // K and M: each source since January; L: dochód and strata.
        for (int k = 1; k <= L.Sources(); ++k) {
            const int income = L.SourceIncome(k);
            s(income) = r.PrzychPopMies[k] + r.PrzychAktMies[k];
            s(income + 1) = r.KosztPopMies[k] + r.KosztAktMies[k];
            s(income + 2) = Dochod(s(income), s(income + 1));
            s(income + 3) = Strata(s(income), s(income + 1));
        }
        for (int j = 1; j <= 2; ++j) {
            // Part L has entered income and costs, at offsets 10 and 11, with no monthly values
            // behind them; only the difference is computed.
            const int income = L.L(j) + 10;
            s(income + 2) = Dochod(s(income), s(income + 1));
            s(income + 3) = Strata(s(income), s(income + 1));
        }

        // The business row of part C against parts K and L: income within 0.001 zł, costs exactly.
        const Currency tolerance = Currency::FromRaw(Currency::Scale / 1000);
        const Currency incomeGap = s(19) - SumPrzychod();
        // The gap is tested in both directions. Part C is entered by hand, so a mismatch is only
        // marked and 19 keeps its amount.
        Mark(std::array{19}, incomeGap > tolerance || -incomeGap > tolerance,
             QStringLiteral("Kwota jest różna od sumy\rprzychodów z części K. i L."));
        Mark(std::array{20}, s(20) != SumKoszt(),
             QStringLiteral("Kwota jest różna od sumy\rkosztów z części K. i L."));
        Mark(std::array{L.LimitHere}, s(L.Advance) < s(L.LimitHere),
             QStringLiteral("Kwota nie może przekroczyć\r") + FormatMoney(s(L.Advance)));
    });
}

template <class Self> Currency Pit5Common<Self>::Dochod(Currency przychod, Currency koszt) {
    return PositiveDifference(przychod, koszt);
}

template <class Self> Currency Pit5Common<Self>::Strata(Currency przychod, Currency koszt) {
    return PositiveDifference(koszt, przychod);
}

// An index outside 1 to Sources() is ignored, and an unchanged value causes no recalculation. The
// value is stored first because Recalc reads it; while Loading is set, recomputing is left to the
// caller.
template <class Self> void Pit5Common<Self>::SetPrzychAktMies(int k, Currency x) {
    Self& r = self();
    if (k < 1 || k > Self::Layout.Sources() || r.PrzychAktMies[k] == x)
        return;
    r.PrzychAktMies[k] = x;
    if (!Loading)
        Recalc();
}

template <class Self> void Pit5Common<Self>::SetKosztAktMies(int k, Currency x) {
    Self& r = self();
    if (k < 1 || k > Self::Layout.Sources() || r.KosztAktMies[k] == x)
        return;
    r.KosztAktMies[k] = x;
    if (!Loading)
        Recalc();
}

// A negative contribution is ignored and the old value stays, unlike the income and costs of a
// source, which may be negative.
template <class Self> void Pit5Common<Self>::SetSklSpolAktMies(Currency x) {
    Self& r = self();
    if (x == r.SklSpolAktMies || x < Currency())
        return;
    r.SklSpolAktMies = x;
    if (!Loading)
        Recalc();
}

template <class Self> void Pit5Common<Self>::SetSklZdrowAktMies(Currency x) {
    Self& r = self();
    if (x == r.SklZdrowAktMies || x < Currency())
        return;
    r.SklZdrowAktMies = x;
    if (!Loading)
        Recalc();
}

// Adds offset 10 of both parts L and offset 5 of the K rows. In the edition 15 table that is 110 +
// 126 + 69 + 78 + 87 + 96. The rental rows of part M stay out, as they belong to 23 and not to 19.
template <class Self> Currency Pit5Common<Self>::SumPrzychod() const {
    const Pit5Layout& L = Self::Layout;
    Currency total = self().Slot(L.L(1) + 10) + self().Slot(L.L(2) + 10);
    for (int k = 1; k <= L.KRows; ++k)
        total += self().Slot(L.K(k) + 5);
    return total;
}

template <class Self> Currency Pit5Common<Self>::SumKoszt() const {
    const Pit5Layout& L = Self::Layout;
    Currency total = self().Slot(L.L(1) + 11) + self().Slot(L.L(2) + 11);
    for (int k = 1; k <= L.KRows; ++k)
        total += self().Slot(L.K(k) + 6);
    return total;
}

// The rental counterpart of SumPrzychod: offset 3 of both M rows, thus 135 + 142 in edition 15.
// Recalc does not compare it with 23.
template <class Self> Currency Pit5Common<Self>::SumPrzychodNajem() const {
    const Pit5Layout& L = Self::Layout;
    return self().Slot(L.M(1) + 3) + self().Slot(L.M(2) + 3);
}

template <class Self> Currency Pit5Common<Self>::SumKosztNajem() const {
    const Pit5Layout& L = Self::Layout;
    return self().Slot(L.M(1) + 4) + self().Slot(L.M(2) + 4);
}

// Both contributions since January, read afresh in one look-up.
template <class Self> std::array<Currency, 2> Pit5Common<Self>::SklSinceJanuary() const {
    // The current month's contributions are passed from the record, so a value that is not yet
    // saved already counts.
    return since_january::Contributions(Kind, PodatId, Rok, Mies, self().SklSpolAktMies,
                                        self().SklZdrowAktMies);
}

// Each call makes a new look-up of both contributions; code that needs the two together should
// take them from one SklSinceJanuary call, as Recalc does.
template <class Self> Currency Pit5Common<Self>::SumSklSpol() const {
    return SklSinceJanuary()[0];
}

template <class Self> Currency Pit5Common<Self>::SumSklZdrow() const {
    return SklSinceJanuary()[1];
}

template <class Self> Currency Pit5Common<Self>::GetZmiennaOf(int pitId, const QString& name) {
    return since_january::GetZmiennaOf(pitId, name);
}

template <class Self> void Pit5Common<Self>::SetPreferencjeL1(int box, bool value) {
    record::SetBox(self(), Self::Layout.L(1) + 8, box, value);
}

template <class Self> void Pit5Common<Self>::SetPreferencjeL2(int box, bool value) {
    record::SetBox(self(), Self::Layout.L(2) + 8, box, value);
}

template <class Self> bool Pit5Common<Self>::HasPreferencjeL1() const {
    return HasBox(Self::Layout.L(1) + 8);
}

template <class Self> bool Pit5Common<Self>::HasPreferencjeL2() const {
    return HasBox(Self::Layout.L(2) + 8);
}

// A row is in use when one of its four texts, its share, income or costs is filled. The print
// rules rely on this as well as Findings, so a change here alters the printout too.
template <class Self> bool Pit5Common<Self>::IsKUsed(int row) const {
    const int b = Self::Layout.K(row);
    for (int i = 0; i < 4; ++i)
        if (!IsBlankText(TextAt(b + i)))
            return true;
    for (int i = 4; i < 7; ++i)
        if (!self().Slot(b + i).IsZero())
            return true;
    return false;
}

template <class Self> bool Pit5Common<Self>::IsLUsed(int part) const {
    const int b = Self::Layout.L(part);
    for (int i = 0; i < 6; ++i)
        if (!IsBlankText(TextAt(b + i)))
            return true;
    if (DateAt(b + 6).isValid() || DateAt(b + 7).isValid() || HasBox(b + 8))
        return true;
    // Offsets 12 and 13, dochód and strata, are left out because they follow from 10 and 11 and
    // are zero when those are.
    for (int i : {9, 10, 11, 14, 15})
        if (!self().Slot(b + i).IsZero())
            return true;
    return false;
}

template <class Self> bool Pit5Common<Self>::IsMUsed(int row) const {
    const int b = Self::Layout.M(row);
    if (!IsBlankText(TextAt(b)) || !IsBlankText(TextAt(b + 1)))
        return true;
    for (int i = 2; i < 5; ++i)
        if (!self().Slot(b + i).IsZero())
            return true;
    return false;
}

template <class Self> Currency Pit5Common<Self>::DoZaplaty() const {
    return self().Slot(Self::Layout.ToPay);
}

template <class Self> QString Pit5Common<Self>::PeriodCaption() const {
    const Self& r = self();
    // The arg calls apply to the literal alone, before the joining, so a percent sign in the
    // person's name is not taken for a placeholder. March 2005 gives (3/2005).
    return KindNames[Kind] + QStringLiteral(" (%1/%2) - ").arg(Mies).arg(Rok) +
           PersonCaption(r.Nazwisko, r.Imie, r.DataUr);
}

// The position must be a text of the edition's field table: the result of Find is dereferenced
// without a check. The same holds for DateAt with dates and for HasBox with the boxes 1 to 3.
template <class Self> const QString& Pit5Common<Self>::TextAt(int pole) const {
    return record::Ref<QString>(self(), *record::Find<Self>(ValueKind::Tekst, pole));
}

template <class Self> QString& Pit5Common<Self>::TextAt(int pole) {
    return record::Ref<QString>(self(), *record::Find<Self>(ValueKind::Tekst, pole));
}

template <class Self> const QDate& Pit5Common<Self>::DateAt(int pole) const {
    return record::Ref<QDate>(self(), *record::Find<Self>(ValueKind::Data, pole));
}

template <class Self> bool Pit5Common<Self>::HasBox(int pole) const {
    for (int box = 1; box <= 3; ++box)
        if (record::Ref<bool>(self(), *record::Find<Self>(ValueKind::Logiczne, pole, box)))
            return true;
    return false;
}
