#pragma once

// Figures since January, shared by the monthly declarations that run them (PIT-5 and
// PIT-5L): each source of income keeps its income and costs since January as the previous
// month's stored declaration plus the current month's named values; the contributions
// since January are this month's plus the named values of every earlier month of the
// year, read afresh at every recomputation (a recomputation that finds them and the record
// as the last one left them computes nothing); the advances due for the earlier months are
// the previous month's advances since January.
//
// A record using it provides the members PrzychPopMies, KosztPopMies, PrzychAktMies and
// KosztAktMies (PerSource), SklSpolPopMies, SklSpolAktMies, SklZdrowPopMies and
// SklZdrowAktMies, and keeps the current month's values as named values in its field table.

#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "records/RecordEngine.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Amounts of the sources of income, numbered from 1 as the form numbers them.
template <int N> class PerSource {
public:
    static constexpr int Count = N;
    Currency& operator[](int k) { return values_[static_cast<std::size_t>(k - 1)]; }
    const Currency& operator[](int k) const { return values_[static_cast<std::size_t>(k - 1)]; }
    void Clear() { values_.fill(Currency()); }

private:
    std::array<Currency, N> values_{};
};

namespace since_january {

// A named value of an earlier month's declaration as an amount: 0 when absent or blank; a
// text that is not an amount fails with a conversion error.
Currency NamedAmount(const QString& text);

// A named value of declaration `pitId` as an amount, read as NamedAmount reads it.
Currency GetZmiennaOf(int pitId, const QString& name);

// Social and health insurance contributions since January: this month's and the named
// values "SKLSPOLAKTMIES" and "SKLZDROWAKTMIES" of the taxpayer's declarations of the kind
// of the earlier months of the year (a month without a declaration adds nothing).
std::array<Currency, 2> Contributions(int kind, int podatId, int rok, int mies, Currency spolAkt,
                                      Currency zdrowAkt);

// The advances due for the earlier months: the record's amount `Earlier`, taken from the
// previous month's advances since January (its position `SinceJanuary`), 0 in January or
// without a declaration. With `KeptWhenEntered`, an amount already held (entered and
// saved) is left as it is.
struct EarlierAdvances {
    Currency& Earlier;
    int SinceJanuary;
    bool KeptWhenEntered;
};

// The previous month's figures and this declaration's current month: each source's income
// and costs since January (the income at sourceIncome(k), the costs right after it), the
// two contributions and the advances since January from the declaration of the month
// before in the same year (a January declaration carries nothing), then the current
// month's named values of the record's own declaration (a new declaration starts them at 0;
// a text that is not an amount reads 0).
template <class R, class SourceIncome>
void LoadCarryOver(R& r, SourceIncome sourceIncome, int sklSpolPole, int sklZdrowPole,
                   EarlierAdvances advances) {
    constexpr int sources = decltype(r.PrzychPopMies)::Count;
    r.PrzychPopMies.Clear();
    r.KosztPopMies.Clear();
    r.SklSpolPopMies = Currency();
    r.SklZdrowPopMies = Currency();
    Currency previousAdvances;
    if (r.Mies > 1) {
        // Only the amounts carried over are read, not all of the month's: each source's
        // income and costs, the two contributions and the advances, taken back in that
        // order; the month's declaration is found in the same statement.
        std::vector<int> poles;
        poles.reserve(2 * sources + 3);
        for (int k = 1; k <= sources; ++k) {
            poles.push_back(sourceIncome(k));
            poles.push_back(sourceIncome(k) + 1);
        }
        for (int pole : {sklSpolPole, sklZdrowPole, advances.SinceJanuary})
            poles.push_back(pole);
        const std::vector<Currency> amounts = PeriodAmounts(r.Kind, r.PodatId, r.Rok, r.Mies - 1, poles);
        auto next = amounts.begin();
        for (int k = 1; k <= sources; ++k) {
            r.PrzychPopMies[k] = *next++;
            r.KosztPopMies[k] = *next++;
        }
        r.SklSpolPopMies = *next++;
        r.SklZdrowPopMies = *next++;
        previousAdvances = *next;
    }
    if (!advances.KeptWhenEntered || advances.Earlier.IsZero())
        advances.Earlier = previousAdvances;
    if (r.PitId > 0) {
        record::ReadTable(r, ValueKind::Zmienna, r.PitId);
    } else {
        r.PrzychAktMies.Clear();
        r.KosztAktMies.Clear();
        r.SklSpolAktMies = Currency();
        r.SklZdrowAktMies = Currency();
    }
}

// What a recalculation reads besides the record's table: the contributions since January
// `skl` as read for it, and the previous month's figures (not in the field table), for
// record::Recalculate to compare with the last recalculation.
template <class R> std::vector<RecordValue> RecalcReads(const R& r, const std::array<Currency, 2>& skl) {
    constexpr int sources = decltype(r.PrzychPopMies)::Count;
    std::vector<RecordValue> read{skl[0], skl[1], r.SklSpolPopMies, r.SklZdrowPopMies};
    for (int k = 1; k <= sources; ++k) {
        read.emplace_back(r.PrzychPopMies[k]);
        read.emplace_back(r.KosztPopMies[k]);
    }
    return read;
}

} // namespace since_january
