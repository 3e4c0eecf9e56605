/*
 * Writes an amount as plain decimal text, in integer arithmetic alone.
 */
#include "Currency.h"

#include <cinttypes>
#include <cstdio>

std::string Currency::ToString() const {
    // Negated as unsigned, so even the lowest 64-bit count has a magnitude.
    const std::uint64_t a =
        units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%s%" PRIu64 ".%04" PRIu64, units_ < 0 ? "-" : "",
                                a / Scale, a % Scale);
    return std::string(buffer, static_cast<std::size_t>(n));
}
