#pragma once

// How many characters the database keeps of a text the entry screens write: the text
// columns of the declaration's header row (PITY) and the value table of texts. An edit
// holds no more than its column keeps, so nothing is cut when the declaration is saved.

#include <string_view>

namespace text_limits {

// TEKSTY.TEKST.
inline constexpr int Tekst = 100;

// The width of a text column of the header row by its name ("NAZWISKO"); 0 for a column
// that holds no bounded text.
int HeaderColumn(std::string_view column);

} // namespace text_limits
