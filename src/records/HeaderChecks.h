#pragma once

// Verification findings many records share: the NIP of a position, an address whose parts
// stand at consecutive positions, and a table of positions that must be filled, each with
// the function that words its line.

#include "RecordText.h"
#include "core/Findings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

// An empty NIP gives the finding of a missing NIP at `pole`; one that is not empty and not a
// valid NIP gives `invalid`, the record's own wording.
FindingLines NipFindings(int pole, const QString& nip, const FindingLine& invalid);

// Which parts of an address must be filled, and when a part counts as missing.
struct AddressRule {
    bool Town = true;    // the town and the postal code are checked (never the flat number or post office)
    bool Trimmed = true; // a part of blanks is missing; otherwise only an empty one
};
inline constexpr AddressRule WithoutTown{.Town = false};
inline constexpr AddressRule Untrimmed{.Trimmed = false};

// The lines of the missing parts of an address whose parts stand at positions first,
// first + 1, ...: ten parts from the country, or nine from the voivodeship. A part is
// missing when it is blank after trimming.
FindingLines AddressFindings(int first, std::span<const QString* const> parts, AddressRule rule = {});

template <class R, std::size_t N>
FindingLines AddressFindings(const R& r, int first, const std::array<QString R::*, N>& parts,
                             AddressRule rule = {}) {
    std::array<const QString*, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = &(r.*parts[i]);
    return AddressFindings(first, values, rule);
}

// A position that must be filled: a text blank after trimming, a date not given or lines
// all blank give the finding `Message` makes for the position.
template <class R> struct Required {
    std::int16_t Pole;
    std::variant<QString R::*, QDate R::*, QStringList R::*> Member;
    FindingLine (*Message)(int pole);
};

// The findings of the rules whose position is not filled, in the order of the rules.
template <class R> FindingLines RequiredFindings(const R& r, std::span<const Required<R>> rules) {
    FindingLines lines;
    for (const Required<R>& rule : rules) {
        const bool blank = std::visit(
            [&](auto member) {
                const auto& value = r.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QDate>)
                    return IsNoDate(value);
                else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QStringList>)
                    return LinesBlank(value);
                else
                    return IsBlankText(value);
            },
            rule.Member);
        if (blank)
            lines += rule.Message(rule.Pole);
    }
    return lines;
}
