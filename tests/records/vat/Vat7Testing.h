#pragma once

// Shared by the VAT-7 tests: amounts entered in order, the positions each design takes,
// and a look at the stored value rows. The tests of the 2006 design run once per edition
// of it (Vat7Editions); edition 8 is a class of its own, and they name it.

#include "../RecordTesting.h"
#include "VatEditions.h"
#include "records/vat/Vat7.h"

#include <utility>
#include <vector>

using Entries = std::vector<std::pair<int, Currency>>;

// The warnings shown so far (the test support installs a recording prompt).
inline RecordingPrompt& Warnings() {
    return ShownMessages();
}

// Enters the amounts one by one, as the entry screen does when each edit is left.
template <class R> void Enter(R& r, const Entries& entries) {
    for (const auto& [pole, amount] : entries)
        r.SetValue(static_cast<unsigned>(pole), amount);
}

// The positions of part C to E that the entry screen fills in, of the 2006 design and of
// edition 8.
inline bool EnteredIn2006(int n) {
    return n >= 20 && n <= 59 && n != 40 && n != 41 && n != 50 && n != 53 && n != 55 && n != 59;
}
inline bool EnteredIn8(int n) {
    return n >= 20 && n <= 58 && n != 38 && n != 47 && n != 50 && n != 52 && n != 55 && n != 56;
}

inline bool HasKwotaRow(int pitId, int pole) {
    OpenKwoty(pitId);
    const bool found = DM->qKwoty.Locate({QStringLiteral("PitId"), QStringLiteral("Pole")}, {pitId, pole});
    CloseKwoty();
    return found;
}
