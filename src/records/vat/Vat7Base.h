#pragma once

// What the editions of the VAT-7 record share. The header members (client, period, office,
// name, address, purpose and kind of taxpayer) live in TVat7Naglowek; TVat7Base adds the
// amounts by position and everything that runs from an edition's field table: clearing,
// reading a stored declaration, the header from the register, saving, the accessors by
// position and the box groups of positions 7 and 8.
//
// An edition's field table is the shared header part, the edition's own boxes and texts,
// and its amounts, built from a short description of them (AmountLayout): which positions
// are computed, which computed one the next month carries over, which base and tax are
// printed as a pair. Every entered amount of either edition is taken in the places its sheet
// prints it (whole zloty, the fraction cut towards zero), and may be negative.
//
// The steps of Load, the recomputation and the verification are written by each edition
// from the pieces here.

#include "records/AmountPlaces.h"
#include "records/HeaderFields.h"
#include "records/RecordEngine.h"

#include <QDate>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace vat7 {

inline constexpr int FirstAmount = 20;

// Two positions of one row of the form: a base (or net value) and its tax.
struct Pair {
    std::int16_t Podstawa = 0;
    std::int16_t Podatek = 0;
};

// A position printed exactly when another one holds an amount.
struct PrintedWith {
    std::int16_t Pole = 0;
    std::int16_t Of = 0;
};

// The amount positions of one edition: FirstAmount to Last.
struct AmountLayout {
    std::int16_t Last = 0;
    std::int16_t Gap = 0;                        // a number in the range that holds no amount (0: none)
    std::array<std::int16_t, 6> Computed{};      // set by Recalc and always printed (0: unused)
    std::int16_t Carried = 0;                    // the computed amount the next month carries over: stored
    std::array<Pair, 8> PrintedPairs{};          // printed together when either holds an amount
    std::array<std::int16_t, 3> AlwaysPrinted{}; // entered amounts printed even when zero
    PrintedWith Follows{};                       // an entered amount printed with another one only (0: none)
};

constexpr bool Contains(const auto& positions, int n) {
    return n != 0 && std::find(positions.begin(), positions.end(), n) != positions.end();
}

constexpr std::size_t AmountCount(const AmountLayout& a) {
    return static_cast<std::size_t>(a.Last - FirstAmount + 1 - (a.Gap != 0 ? 1 : 0));
}

template <class R> bool PrintedWithOther(const R& r) {
    return !r.Slot(R::Amounts.Follows.Of).IsZero();
}

template <class R> constexpr FieldEntry<R> AmountField(const AmountLayout& a, int n) {
    using F = FieldsOf<R>;
    if (Contains(a.Computed, n)) {
        const FieldEntry<R> computed = F::Amount(n).PrintAlways();
        // The carried amount is written for the next month and computed again after a load.
        return n == a.Carried ? computed.NotLoaded() : computed.NotStored();
    }
    const FieldEntry<R> entered = InPlacesOf(F::Amount(n).Negatives(), R::Sheet.Formats);
    if (n == a.Follows.Pole)
        return entered.PrintIf(&PrintedWithOther<R>);
    for (const Pair& p : a.PrintedPairs) {
        if (p.Podstawa == n)
            return entered.PrintWith(p.Podatek);
        if (p.Podatek == n)
            return entered.PrintWith(p.Podstawa);
    }
    return Contains(a.AlwaysPrinted, n) ? entered.PrintAlways() : entered.PrintNonZero();
}

// The amount fields of edition R, from R::Amounts, in position order.
template <class R> constexpr auto AmountFields() {
    constexpr AmountLayout a = R::Amounts;
    std::array<FieldEntry<R>, AmountCount(a)> fields{};
    std::size_t i = 0;
    for (int n = FirstAmount; n <= a.Last; ++n)
        if (n != a.Gap)
            fields[i++] = AmountField<R>(a, n);
    return fields;
}

// The fields both editions keep alike: the header columns and the boxes of 7 and 8.
template <class R> constexpr auto HeaderFields() {
    using F = FieldsOf<R>;
    return table_parts::Join(
        std::array{F::Header("NIP", &R::P1, "P1"), F::Header("URZAD", &R::P6, "P6")},
        header_fields::Person<R>([](auto f) { return f.Keep().PersonOnlyColumn(); }),
        std::array{F::Header("NAZWA", &R::P9, "P9")}, header_fields::Address(10, header_fields::P10ToP19<R>),
        std::array{F::Check(7, 1, &R::P7_1).Exclusive(), F::Check(7, 2, &R::P7_2).Exclusive(),
                   F::Check(8, 1, &R::P8_1).Exclusive(), F::Check(8, 2, &R::P8_2).Exclusive()});
}

using table_parts::Join;

// The whole table of edition R: the shared header, the edition's own fields, the amounts.
template <class R, std::size_t N> constexpr auto Fields(const std::array<FieldEntry<R>, N>& own) {
    return Join(HeaderFields<R>(), own, AmountFields<R>());
}

// The warnings of the recomputation, each reset first and raised when its check fails.
// An amount deducted from the tax (cash registers, waived tax) above what is left to pay.
void CheckDeduction(FieldStatus& status, Currency amount, Currency left);
// A refund above the amount it is part of (quoted in whole zloty).
void CheckRefund(FieldStatus& status, Currency refund, Currency limit);

// Tax due less input tax less the two deductions when more is due than deducted, else 0;
// it is not floored, so deductions above their limits make it negative.
Currency AmountToPay(Currency due, Currency input, Currency kasy, Currency zaniechanie);
// Input tax over tax due, with the cash-register refund, when input tax is at least the tax due.
Currency Surplus(Currency due, Currency input, Currency kasyZwrot);

// The findings of the refund request (position `zwrot`, boxes "tak" and "nie") and of the
// request to speed it up (position `przyspieszenie`), which needs a surplus.
FindingLines ValidateWniosek(int zwrot, bool zwrotTak, bool zwrotNie, int przyspieszenie,
                             bool przyspieszenieTak, bool przyspieszenieNie, Currency surplus);
// The findings of the person signing and the date of filling.
FindingLines ValidateDeklarujacy(int imiePole, const QString& imie, int nazwiskoPole, const QString& nazwisko,
                                 int dataPole, const QDate& data);

// One text of a stored declaration, its table opened and closed around it.
QString StoredText(int pitId, int pole);

} // namespace vat7

// The header of a VAT-7 declaration, alike in both editions.
class TVat7Naglowek : public TDeklaracja {
public:
    TVat7Naglowek() : TDeklaracja(::Kind::Vat7) {}

    QString Symbol = KindSymbols[::Kind::Vat7];
    bool Firma = false; // the client is not in the person register
    QString P1;         // NIP
    QString P6;         // tax office
    QString Nazwisko, Imie;
    QDate DataUr;
    QString P9; // a company's name, or a person's surname, first name and birth date
    bool P7_1 = false, P7_2 = false;
    bool P8_1 = false, P8_2 = false;
    QString P10, P11, P12, P13, P14, P15, P16, P17, P18, P19; // the address, country to post office

    // Stored header row, then the boxes, the amounts and the texts, in this order.
    static constexpr std::array<ValueKind, 3> Tables = {ValueKind::Logiczne, ValueKind::Kwota,
                                                        ValueKind::Tekst};

protected:
    // The findings of the NIP, office, purpose, kind of taxpayer, name and address.
    FindingLines ValidateNaglowek() const;
};

template <class R, int Last>
class TVat7Base : public TVat7Naglowek, public AmountSlots<vat7::FirstAmount, Last> {
public:
    using AmountSlots<vat7::FirstAmount, Last>::Slot;

    void Clear() { record::Clear(self()); }
    void LoadStored(int pitId) {
        record::LoadStored(self(), pitId);
        self().Recalc();
    }
    // The client's data from the register; a person's name position is the surname, first
    // name and birth date.
    void LoadHeader() {
        if (record::LoadHeader(self()) && !Firma)
            P9 = PersonCaption(Nazwisko, Imie, DataUr);
    }
    // False when the client is missing from the register (warned, nothing written).
    bool Save() { return record::Save(self()); }
    // Every stored amount is written as GetValue gives it, in whole zloty: an amount read
    // with grosze from an older row goes back without them, as the screen and the printouts
    // show it.
    void WriteValuesOf(ValueKind kind) const {
        if (kind != ValueKind::Kwota)
            return;
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Kind == ValueKind::Kwota && f.Stored)
                SetKwota(PitId, f.Pole, GetValue(static_cast<unsigned>(f.Pole)));
    }

    // The amount of position n in whole zloty, the fraction cut towards zero.
    Currency GetValue(unsigned n) const { return CutToZloty(record::GetValue(self(), n)); }
    // An entered amount, cut to whole zloty; the record recomputes unless it is loading.
    void SetValue(unsigned n, Currency x) { record::SetValue(self(), n, x); }
    bool PrintCheck(unsigned n) const { return record::PrintCheck(self(), n); }

    void SetCel(int box, bool value) { record::SetBox(self(), 7, box, value); }
    void SetRodzajPodatnika(int box, bool value) { record::SetBox(self(), 8, box, value); }

protected:
    // The first steps of Load: Clear, the keys, the company flag and the declaration of the
    // period. True when a stored declaration was read; false for a new one.
    bool LoadPeriod(int podatId, int rok, int mies) {
        Clear();
        PodatId = podatId;
        SetYear(rok);
        SetMonth(mies);
        Firma = !PodatnikExists(PodatId);
        SetPitId(FindPitId(Kind, PodatId, Rok, Mies));
        if (PitId <= 0)
            return false;
        LoadStored(PitId);
        return true;
    }

    // A new declaration: the header, the office of the latest VAT-7, "złożenie deklaracji"
    // and, for a person, "osoba fizyczna".
    void PrefillHeader() {
        LoadHeader();
        P6 = LastUrzad(Kind, PodatId);
        SetCel(1, true);
        if (!Firma)
            SetRodzajPodatnika(2, true);
    }

    // The client's declaration of the month before, when the client has any VAT-7; its
    // kind of taxpayer replaces the prefilled one. 0 when there is none.
    int PreviousMonth() {
        if (!HasDeclaration(Kind, PodatId))
            return 0;
        const int prev = PreviousMonthPitId(Kind, PodatId, Rok, Mies);
        if (prev <= 0)
            return 0;
        OpenLogiczne(prev);
        const bool osobaPrawna = GetLogiczne(prev, 8, 1);
        const bool osobaFizyczna = GetLogiczne(prev, 8, 2);
        CloseLogiczne();
        SetRodzajPodatnika(1, osobaPrawna);
        SetRodzajPodatnika(2, osobaFizyczna);
        return prev;
    }

    Currency Sum(std::initializer_list<int> positions) const {
        Currency sum;
        for (int n : positions)
            sum += Slot(n);
        return sum;
    }

    // For each row in turn: its tax without its base, then its base without its tax.
    FindingLines ValidatePairs(std::initializer_list<vat7::Pair> pairs, const QString& noBase,
                               const QString& noTax) const {
        FindingLines lines;
        for (const vat7::Pair& p : pairs) {
            const Currency base = Slot(p.Podstawa);
            const Currency tax = Slot(p.Podatek);
            if (!tax.IsZero() && base.IsZero())
                lines += PozycjaLine(p.Podstawa, noBase);
            if (!base.IsZero() && tax.IsZero())
                lines += PozycjaLine(p.Podatek, noTax);
        }
        return lines;
    }
    FindingLines ValidateSales(std::initializer_list<vat7::Pair> pairs) const {
        return ValidatePairs(pairs, QStringLiteral("nie podano podstawy opodatkowania"),
                             QStringLiteral("nie podano kwoty podatku należnego"));
    }
    FindingLines ValidatePurchases(std::initializer_list<vat7::Pair> pairs) const {
        return ValidatePairs(pairs, QStringLiteral("nie podano wartości netto"),
                             QStringLiteral("nie podano kwoty podatku naliczonego"));
    }

private:
    R& self() { return static_cast<R&>(*this); }
    const R& self() const { return static_cast<const R&>(*this); }
};
