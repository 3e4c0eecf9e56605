#pragma once

// How many characters the database keeps of a text the entry screens write: the text
// columns of the declaration's header row (PITY) and the value table of texts. An edit
// holds no more than its column keeps, so nothing is cut when the declaration is saved;
// a memo holds no more than a length the window can follow.

#include <string_view>

namespace text_limits {

// TEKSTY.TEKST.
inline constexpr int Tekst = 100;

// A memo whose cell names no length of its own. Its column (OPISY.OPIS, the header row's
// NAZWAMEM) is a text blob of any length, but a memo lays its text out again on every
// change, a paragraph whole: beyond some pages of text a paste or a keystroke would hold
// the window for seconds. No box of a form shows this much; a text cut to it is told like
// any other.
inline constexpr int Memo = 10000;

// The width of a text column of the header row by its name ("NAZWISKO"); 0 for a column
// that holds no bounded text.
int HeaderColumn(std::string_view column);

} // namespace text_limits
