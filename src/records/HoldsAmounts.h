#pragma once

// Whether a record class holds amounts by position: GetValue and PrintCheck. The notices
// without amounts (VAT-R, VAT-R/UE, VAT-Z) have neither; the printouts read amounts only
// from records that hold them.

template <class R>
concept HoldsAmounts = requires(const R& r, unsigned n) {
    r.GetValue(n);
    r.PrintCheck(n);
};
