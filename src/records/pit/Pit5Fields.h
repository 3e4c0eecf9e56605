#pragma once

// Pieces of the PIT-5 field tables that every edition shares: the header, parts C and D,
// the rows of parts K, L and M, the named values of the current month, and the print rules
// that look at more than one position. A table is joined from these pieces and the
// edition's own list of parts E to J.

#include "records/HeaderFields.h"
#include "records/RecordEngine.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pit5 {

using table_parts::Join;

// Print rules. Row 1 of part C (19, 20) prints when it holds an amount or when a business
// row of part K (rows 1 and 2 only) or a part L is used; row 2 (23, 24) when it holds an
// amount or a rental row is used.
template <class R> bool BusinessPrinted(const R& r) {
    return !r.Slot(19).IsZero() || !r.Slot(20).IsZero() || r.IsK1Used() || r.IsK2Used() || r.IsL1Used() ||
           r.IsL2Used();
}
template <class R> bool RentalPrinted(const R& r) {
    return !r.Slot(23).IsZero() || !r.Slot(24).IsZero() || r.IsM1Used() || r.IsM2Used();
}
// The dochód and strata of a row of part C in edition 13: its own amount, or, while the
// row's income and costs are both empty, the rule of the row.
template <class R, int Pole> bool BusinessNetPrinted(const R& r) {
    if (!r.Slot(Pole).IsZero())
        return true;
    return r.Slot(19).IsZero() && r.Slot(20).IsZero() && BusinessPrinted(r);
}
template <class R, int Pole> bool RentalNetPrinted(const R& r) {
    if (!r.Slot(Pole).IsZero())
        return true;
    return r.Slot(23).IsZero() && r.Slot(24).IsZero() && RentalPrinted(r);
}
// The total dochód prints unless only the total strata is there, and the other way round.
template <class R> bool TotalDochodPrinted(const R& r) {
    return !r.Slot(29).IsZero() || r.Slot(30).IsZero();
}
template <class R> bool TotalStrataPrinted(const R& r) {
    return !r.Slot(30).IsZero() || r.Slot(29).IsZero();
}
template <class R, int Row> bool KRowPrinted(const R& r) {
    return r.IsKUsed(Row);
}
template <class R, int Part> bool LPartPrinted(const R& r) {
    return r.IsLUsed(Part);
}
template <class R, int Row> bool MRowPrinted(const R& r) {
    return r.IsMUsed(Row);
}

// The header: NIP, tax office, surname, first name and birth date (which the printouts also
// read as P6, P7 and P8) and the ten address texts.
template <class R> constexpr auto Header() {
    using F = FieldsOf<R>;
    return Join(std::array{F::Header("NIP", &R::P1, "P1"), F::Header("URZAD", &R::P5, "P5")},
                header_fields::PersonAlsoAs<R>(6), header_fields::Address(9, header_fields::P9ToP18<R>));
}

// Parts C and D (19 to 34), alike in every edition but for the dochód and strata of a row
// of part C: edition 13 prints them by the row's rule (BusinessNetPrinted, RentalNetPrinted),
// later editions only when they hold an amount. Of the computed amounts, the contributions
// (34) are stored: the next month's declaration reads them.
template <class R, bool NetByRowRule> constexpr auto PartsCAndD() {
    using F = FieldsOf<R>;
    const auto net = [](int pole, bool (*rowRule)(const R&)) {
        const FieldEntry<R> f = F::Amount(pole).NotStored();
        return NetByRowRule ? f.PrintIf(rowRule) : f.PrintNonZero();
    };
    constexpr auto business = &BusinessPrinted<R>;
    constexpr auto rental = &RentalPrinted<R>;
    return std::array{F::Amount(19).Entered().PrintIf(business),
                      F::Amount(20).Entered().PrintIf(business),
                      net(21, &BusinessNetPrinted<R, 21>),
                      net(22, &BusinessNetPrinted<R, 22>),
                      F::Amount(23).Entered().PrintIf(rental),
                      F::Amount(24).Entered().PrintIf(rental),
                      net(25, &RentalNetPrinted<R, 25>),
                      net(26, &RentalNetPrinted<R, 26>),
                      F::Amount(27).NotStored().PrintAlways(),
                      F::Amount(28).NotStored().PrintAlways(),
                      F::Amount(29).NotStored().PrintIf(&TotalDochodPrinted<R>),
                      F::Amount(30).NotStored().PrintIf(&TotalStrataPrinted<R>),
                      F::Amount(31).Entered().PrintNonZero(),
                      F::Amount(32).Entered().PrintNonZero(),
                      F::Amount(33).NotStored().PrintAlways(),
                      F::Amount(34).PrintNonZero()};
}

// The amounts of a part K row starting at `first`: share, income and costs since January
// (computed from the months, stored for the next month), dochód and strata.
template <class R, int Row> constexpr auto KRowAmounts(int first) {
    using F = FieldsOf<R>;
    constexpr auto used = &KRowPrinted<R, Row>;
    return std::array{F::Amount(first + 4).Share().PrintIf(used), F::Amount(first + 5).PrintIf(used),
                      F::Amount(first + 6).PrintIf(used), F::Amount(first + 7).NotStored().PrintNonZero(),
                      F::Amount(first + 8).NotStored().PrintNonZero()};
}

// The amounts of part L starting at `first`: share, income and costs (entered), dochód,
// strata, exempt income and the amount that raises the base.
template <class R, int Part> constexpr auto LPartAmounts(int first) {
    using F = FieldsOf<R>;
    constexpr auto used = &LPartPrinted<R, Part>;
    return std::array{
        F::Amount(first + 9).Share().PrintIf(used),       F::Amount(first + 10).Entered().PrintIf(used),
        F::Amount(first + 11).Entered().PrintIf(used),    F::Amount(first + 12).NotStored().PrintNonZero(),
        F::Amount(first + 13).NotStored().PrintNonZero(), F::Amount(first + 14).Entered().PrintNonZero(),
        F::Amount(first + 15).Entered().PrintNonZero()};
}

// The amounts of a part M row starting at `first`, laid out as a part K row.
template <class R, int Row> constexpr auto MRowAmounts(int first) {
    using F = FieldsOf<R>;
    constexpr auto used = &MRowPrinted<R, Row>;
    return std::array{F::Amount(first + 2).Share().PrintIf(used), F::Amount(first + 3).PrintIf(used),
                      F::Amount(first + 4).PrintIf(used), F::Amount(first + 5).NotStored().PrintNonZero(),
                      F::Amount(first + 6).NotStored().PrintNonZero()};
}

// The current month's income and costs of each source and the two contributions, kept as
// named values.
inline constexpr const char* PrzychNames[] = {"PRZYCH1AKTMIES", "PRZYCH2AKTMIES", "PRZYCH3AKTMIES",
                                              "PRZYCH4AKTMIES", "PRZYCH5AKTMIES", "PRZYCH6AKTMIES"};
inline constexpr const char* KosztNames[] = {"KOSZT1AKTMIES", "KOSZT2AKTMIES", "KOSZT3AKTMIES",
                                             "KOSZT4AKTMIES", "KOSZT5AKTMIES", "KOSZT6AKTMIES"};
inline constexpr std::string_view PrzychMembers[] = {"PrzychAktMies[1]", "PrzychAktMies[2]",
                                                     "PrzychAktMies[3]", "PrzychAktMies[4]",
                                                     "PrzychAktMies[5]", "PrzychAktMies[6]"};
inline constexpr std::string_view KosztMembers[] = {"KosztAktMies[1]", "KosztAktMies[2]", "KosztAktMies[3]",
                                                    "KosztAktMies[4]", "KosztAktMies[5]", "KosztAktMies[6]"};

template <class R, int K> Currency& PrzychAkt(R& r) {
    return r.PrzychAktMies[K];
}
template <class R, int K> Currency& KosztAkt(R& r) {
    return r.KosztAktMies[K];
}

template <class R, std::size_t... I> constexpr auto CurrentMonth(std::index_sequence<I...>) {
    using F = FieldsOf<R>;
    return std::array{F::Named(PrzychNames[I], &PrzychAkt<R, int(I) + 1>, PrzychMembers[I])...,
                      F::Named(KosztNames[I], &KosztAkt<R, int(I) + 1>, KosztMembers[I])...,
                      F::Named("SKLSPOLAKTMIES", &R::SklSpolAktMies, "SklSpolAktMies"),
                      F::Named("SKLZDROWAKTMIES", &R::SklZdrowAktMies, "SklZdrowAktMies")};
}
template <class R, int Sources> constexpr auto CurrentMonth() {
    return CurrentMonth<R>(std::make_index_sequence<Sources>());
}

} // namespace pit5
