#pragma once

// The words a form's pages print that belong to no position: its symbol and title, the legal
// basis and the other notes under the head, column heads, the statement above the signature,
// footnotes and explanations; and the words of the entry screen alone, which the form does not
// print: the titles of its tabs ("tab.…") and its own heads ("screen.…"). Each is kept under a
// key the page and the entry screen both name it by ("title", "C.columns.count"), with the
// screen's words beside the printed ones where the screen words it otherwise (shortened, or
// broken into other lines), so that each such text is written once for its edition and never
// typed in a page or a screen. The texts are UTF-8; a key stands once in a table.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

struct TSheetText {
    const char* Key = "";
    const char* Text = "";
    const char* Screen = nullptr; // the screen's words where they differ from the form's
};

template <std::size_t N> using TTextTable = std::array<TSheetText, N>;

// Where a sheet's texts hold the mark of its edition that its pages print beside the symbol
// ("(3)"). The table keeps its place and no words: the mark is made from the edition's number
// the sheet gives (its Version) where it is printed, so that an edition taking its
// neighbour's texts prints its own number. Asking the table for its words is a fault.
inline constexpr TSheetText EditionMarkText{"edition", nullptr};

// True when no key stands twice in the table.
constexpr bool TextKeysUnique(std::span<const TSheetText> table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (std::string_view(table[i].Key) == table[j].Key)
                return false;
    return true;
}

// A table made of pieces, in the order given: texts several editions share, then an
// edition's own.
template <std::size_t... N> constexpr TTextTable<(N + ...)> JoinedTexts(const TTextTable<N>&... pieces) {
    TTextTable<(N + ...)> table{};
    auto at = table.begin();
    ((at = std::copy(pieces.begin(), pieces.end(), at)), ...);
    return table;
}

// An edition's table as its neighbour's with some texts worded otherwise, on the form and on
// the screen. A change naming a key the neighbour lacks is no constant expression, so the
// table asking for it does not compile.
template <std::size_t N, std::size_t M>
constexpr TTextTable<N> RewordedTexts(const TTextTable<N>& neighbour, const TSheetText (&changes)[M]) {
    TTextTable<N> table = neighbour;
    for (const TSheetText& change : changes) {
        bool found = false;
        for (TSheetText& t : table)
            if (std::string_view(t.Key) == change.Key) {
                t = change;
                found = true;
            }
        if (!found)
            throw "a changed text the neighbouring edition does not have";
    }
    return table;
}

// A table of texts read by key; a key the table lacks is a fault of the page or screen
// asking for it, and throws std::out_of_range naming it.
class TextTable {
public:
    template <std::size_t N> constexpr TextTable(const TTextTable<N>& table) : records_(table) {}
    constexpr TextTable() = default;

    constexpr std::span<const TSheetText> Records() const { return records_; }

    // The text as the form prints it; the edition's mark (EditionMarkText) has no text here
    // and throws std::logic_error.
    const char* Printed(const char* key) const;
    // The text as the entry screen shows it: the screen's words where the table gives them,
    // else the form's.
    const char* OnScreen(const char* key) const;

private:
    const TSheetText& Find(const char* key) const;
    std::span<const TSheetText> records_;
};
