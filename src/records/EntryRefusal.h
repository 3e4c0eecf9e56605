#pragma once

// Why a field's entry rule refuses an amount entered at its position, and the words the
// clerk is told: "Pozycja 43 - wartość nie może być ujemna", "Pozycja 43 - wartość nie
// może być większa niż 100".

#include "RecordField.h"
#include "platform/Currency.h"

#include <QString>
#include <cstdint>

namespace record {

enum class Refusal : std::uint8_t {
    None,       // the rule takes the amount
    NotEntered, // the position is computed: nothing is entered there
    Negative,   // a negative amount where the rule takes none
    AboveLimit, // above the rule's limit (a rate or a share)
};

constexpr Refusal RefusalOf(const EntryRule& rule, Currency x) {
    if (!rule.Entered)
        return Refusal::NotEntered;
    if (!rule.Negatives && x < Currency())
        return Refusal::Negative;
    if (rule.Limit >= Currency() && x > rule.Limit)
        return Refusal::AboveLimit;
    return Refusal::None;
}

// The message of a negative amount or one above the limit refused at position `pole`;
// empty for any other refusal.
QString RefusalMessage(int pole, const EntryRule& rule, Refusal why);

} // namespace record
