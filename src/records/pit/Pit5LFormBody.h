#pragma once

// The definitions of Pit5LForm, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Pit5LForm.h"
#include "core/Amounts.h"
#include "core/Lookups.h"
#include "core/NumberChecks.h"
#include "core/ValueStore.h"
#include "records/FixedRate.h"
#include "records/pit/Pit5Month.h"

namespace {

// The tax of every edition: 19 % of the base in whole zloty.
constexpr FixedRate Pit5LTax{27, 19, 28};

} // namespace

template <class Self> void Pit5LForm<Self>::Clear() {
    record::Clear(self());
}

template <class Self> void Pit5LForm<Self>::Load(int podatId, int rok, int mies) {
    const TDM::Read read(*DM);
    const Pit5LEdition& e = Self::Edition;
    // The previous declaration, of any edition, gives the texts and shares of part H.
    if (const int prev = pit5::OpenMonth(self(), podatId, rok, mies, e.JanuaryPrefillMonth).PitId; prev > 0) {
        OpenTeksty(prev);
        for (int k = 1; k <= 4; ++k)
            for (int i = 0; i < 4; ++i)
                TextAt(Row(k) + i) = GetTekst(prev, Row(k) + i);
        CloseTeksty();
        OpenKwoty(prev);
        for (int k = 1; k <= 4; ++k)
            SetValue(static_cast<unsigned>(Row(k) + 4), GetKwota(prev, Row(k) + 4));
        CloseKwoty();
    }
    LoadCarryOver();
    Recalc();
}

template <class Self> void Pit5LForm<Self>::LoadStored(int pitId) {
    const TDM::Read read(*DM);
    Self& r = self();
    record::ReadHeader(r, pitId);
    record::ReadTable(r, ValueKind::Kwota, pitId);
    Recalc();
    // The named values of the current month are read by the carry-over.
    for (ValueKind kind : {ValueKind::Tekst, ValueKind::Opis, ValueKind::Liczba})
        record::ReadTable(r, kind, pitId);
}

template <class Self> void Pit5LForm<Self>::LoadHeader() {
    record::LoadHeader(self());
}

template <class Self> void Pit5LForm<Self>::LoadCarryOver() {
    since_january::LoadCarryOver(self(), [](int k) { return Row(k) + 5; }, 24, 29,
                                 {Slot(31), 33, Self::Edition.EarlierEntered});
}

template <class Self> void Pit5LForm<Self>::Save() {
    record::Save(self());
}

template <class Self> FindingLines Pit5LForm<Self>::Findings() const {
    FindingLines lines = pit5::HeaderFindings(self());
    for (int k = 1; k <= 4; ++k) {
        if (!IsKUsed(k))
            continue;
        const int b = Row(k);
        lines +=
            pit5::BusinessRowFindings(b, TextAt(b), TextAt(b + 1), TextAt(b + 2), TextAt(b + 3), Slot(b + 4));
    }
    return lines;
}

template <class Self> Currency Pit5LForm<Self>::GetValue(unsigned n) const {
    return record::GetValue(self(), n, "GetPole");
}

template <class Self> void Pit5LForm<Self>::SetValue(unsigned n, Currency x) {
    record::SetValue(self(), n, x, "SetPole");
}

template <class Self> bool Pit5LForm<Self>::PrintCheck(unsigned n) const {
    return record::PrintCheck(self(), n, "GetDruk");
}

template <class Self> void Pit5LForm<Self>::Recalc() {
    Self& r = self();
    // The earlier months are read at every recalculation: another user may have saved one.
    const std::array<Currency, 2> skl =
        since_january::Contributions(Kind, PodatId, Rok, Mies, SklSpolAktMies, SklZdrowAktMies);
    record::Recalculate(r, since_january::RecalcReads(r, skl), [&] {
        const Currency zero;
        auto s = [&r](int pole) -> Currency& { return r.Slot(pole); };

        // C: dochód or strata since January.
        s(21) = Dochod(s(19), s(20));
        s(22) = Strata(s(19), s(20));

        // D: the social contributions since January up to what the income less the losses of
        // earlier years leaves; the losses alone above the income warn.
        s(24) = std::min(skl[0], s(21));
        if (s(23) + s(24) > s(21))
            s(24) = MaxAmount(std::min(s(21) - s(23), skl[0]), zero);
        ResetFieldStatus(Status23);
        ResetFieldStatus(Status24);
        if (s(23) + s(24) > s(21)) {
            const QString message =
                QStringLiteral("Suma kwot z części D nie może\rprzekroczyć kwoty z poz.21.");
            SetFieldWarning(Status23, message);
            SetFieldWarning(Status24, message);
        }
        s(25) = MaxAmount(s(21) - s(23) - s(24), zero);

        // F: the base, whole zloty. What raises the base first covers a loss.
        Currency base;
        if (s(21) > zero)
            base = s(25) + s(26);
        else if (s(22).IsZero() || s(26) > s(22))
            base = s(26) - s(22);
        s(27) = RoundAmount(0, base);

        // G: 19 % of the base to the grosz, the health contribution since January up to the
        // tax, the advance of the month after the earlier months' advances.
        s(Pit5LTax.Tax) = TaxAtRate(s(Pit5LTax.Base), Pit5LTax.Rate(), 2);
        s(29) = std::min(skl[1], s(28));
        ResetFieldStatus(Status29);
        s(30) = MaxAmount(s(28) - s(29), zero);
        s(32) = RoundAmount(Self::Edition.AdvanceRound, MaxAmount(s(30) - s(31), zero));
        s(33) = s(31) + s(32);
        ResetFieldStatus(Status38);
        if (s(38) > s(32))
            SetFieldWarning(Status38,
                            QStringLiteral("Odliczenie nie może przekroczyć\rkwoty ") + FormatMoney(s(32)));
        s(39) = MaxAmount(s(32) - s(38), zero);
        s(41) = s(39) + s(40);

        // H: each business since January.
        for (int k = 1; k <= 4; ++k) {
            const int income = Row(k) + 5;
            s(income) = PrzychPopMies[k] + PrzychAktMies[k];
            s(income + 1) = KosztPopMies[k] + KosztAktMies[k];
            s(income + 2) = Dochod(s(income), s(income + 1));
            s(income + 3) = Strata(s(income), s(income + 1));
        }

        // Part C against part H: income within 0.001 zł, costs exactly.
        const Currency tolerance = Currency::FromRaw(Currency::Scale / 1000);
        const Currency incomeGap = s(19) - SumPrzychod();
        ResetFieldStatus(Status19);
        if (incomeGap > tolerance || -incomeGap > tolerance)
            SetFieldWarning(Status19, QStringLiteral("Kwota jest różna od sumy\rprzychodów z części H."));
        ResetFieldStatus(Status20);
        if (s(20) != SumKoszt())
            SetFieldWarning(Status20, QStringLiteral("Kwota jest różna od sumy\rkosztów z części H."));
    });
}

template <class Self> Currency Pit5LForm<Self>::Dochod(Currency przychod, Currency koszt) {
    return PositiveDifference(przychod, koszt);
}

template <class Self> Currency Pit5LForm<Self>::Strata(Currency przychod, Currency koszt) {
    return PositiveDifference(koszt, przychod);
}

template <class Self> void Pit5LForm<Self>::SetCurrent(Currency& held, Currency x) {
    if (held == x)
        return;
    held = x;
    if (!Loading)
        Recalc();
}

template <class Self> void Pit5LForm<Self>::SetPrzychAktMies(int k, Currency x) {
    if (k >= 1 && k <= 4)
        SetCurrent(PrzychAktMies[k], x);
}

template <class Self> void Pit5LForm<Self>::SetKosztAktMies(int k, Currency x) {
    if (k >= 1 && k <= 4)
        SetCurrent(KosztAktMies[k], x);
}

template <class Self> void Pit5LForm<Self>::SetSklSpolAktMies(Currency x) {
    SetCurrent(SklSpolAktMies, x);
}

template <class Self> void Pit5LForm<Self>::SetSklZdrowAktMies(Currency x) {
    SetCurrent(SklZdrowAktMies, x);
}

template <class Self> Currency Pit5LForm<Self>::SumPrzychod() const {
    Currency total;
    for (int k = 1; k <= 4; ++k)
        total += Slot(Row(k) + 5);
    return total;
}

template <class Self> Currency Pit5LForm<Self>::SumKoszt() const {
    Currency total;
    for (int k = 1; k <= 4; ++k)
        total += Slot(Row(k) + 6);
    return total;
}

template <class Self> Currency Pit5LForm<Self>::SumSklSpol() const {
    return since_january::Contributions(Kind, PodatId, Rok, Mies, SklSpolAktMies, SklZdrowAktMies)[0];
}

template <class Self> Currency Pit5LForm<Self>::SumSklZdrow() const {
    return since_january::Contributions(Kind, PodatId, Rok, Mies, SklSpolAktMies, SklZdrowAktMies)[1];
}

template <class Self> Currency Pit5LForm<Self>::GetZmiennaOf(int pitId, const QString& name) {
    return since_january::GetZmiennaOf(pitId, name);
}

template <class Self> bool Pit5LForm<Self>::IsKUsed(int row) const {
    const int b = Row(row);
    for (int i = 0; i < 4; ++i)
        if (!IsBlankText(TextAt(b + i)))
            return true;
    for (int i = 4; i < 7; ++i)
        if (!Slot(b + i).IsZero())
            return true;
    return false;
}

template <class Self> QString Pit5LForm<Self>::PeriodCaption() const {
    return QStringLiteral("PIT-5L (%1/%2) - ").arg(Mies).arg(Rok) + PersonCaption(Nazwisko, Imie, DataUr);
}

template <class Self> QString& Pit5LForm<Self>::TextAt(int pole) {
    return record::Ref<QString>(self(), *record::Find<Self>(ValueKind::Tekst, pole));
}

template <class Self> const QString& Pit5LForm<Self>::TextAt(int pole) const {
    return record::Ref<QString>(self(), *record::Find<Self>(ValueKind::Tekst, pole));
}
