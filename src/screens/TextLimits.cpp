/*
 * Finds the width of a header-row column by comparing its name with each entry of a fixed table in
 * turn.
 */
#include "TextLimits.h"

#include <array>
#include <utility>

namespace text_limits {

int HeaderColumn(std::string_view column) {
    static constexpr std::array<std::pair<std::string_view, int>, 19> widths = {{
        {"NIP", 13},       {"NAZWISKO", 50}, {"IMIE", 50},     {"KRAJ", 50},    {"WOJEW", 50},
        {"POWIAT", 50},    {"GMINA", 50},    {"ULICA", 50},    {"POSESJA", 10}, {"LOKAL", 10},
        {"MIASTO", 50},    {"KODPOCZT", 10}, {"POCZTA", 50},   {"URZAD", 80},   {"NAZW_DEKL", 50},
        {"IMIE_DEKL", 50}, {"NAZWA", 80},    {"NAZWASKR", 80}, {"RODZ", 1},
    }};
    for (const auto& [name, width] : widths)
        if (name == column)
            return width;
    // A name missing from the table, or spelled in another case, ends here; 0 is not a length to
    // cut a text to.
    return 0;
}

} // namespace text_limits
