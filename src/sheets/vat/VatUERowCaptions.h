#pragma once

// The captions of the counterparty rows of VAT-UE and its sheets. A row is four positions
// from 4k on: the country code, which the form captions with the row's number beside it
// ("1."), the VAT number and the amount, which only the columns' heads name, and the
// triangular square, numbered only. The screens show the row's number without its dot.

#include "sheets/AmountFormats.h"
#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"

#include <cstddef>

namespace vat_ue_rows {

inline constexpr int MostRows = 53;

// The head of the amounts' column over the rows: supplies, acquisitions, and the
// acquisitions' sheet, which calls its amounts the transactions'.
inline constexpr const char* KwotaDostaw = "Kwota dostaw w zł";
inline constexpr const char* KwotaNabyc = "Kwota nabyć w zł";
inline constexpr const char* KwotaTransakcji = "Kwota transakcji w zł";

// The texts of the information and its sheets alike: the country code before the NIP, the
// heads of the rows' columns (the screens head them in one line each) and the footnotes.
inline constexpr TTextTable<6> Texts = {{
    {"nip.country", "PL"},
    {"code", "Kod\nkraju", "Kod kraju"},
    {"number", "Numer Identyfikacyjny VAT kontrahenta", "Numer identyfikacyjny VAT kontrahenta"},
    {"triangular", "Transakcje\ntrójstronne"},
    {"note.legal", "* - dotyczy podmiotów niebędących osobami fizycznymi"},
    {"note.natural", "** - dotyczy podmiotów będących osobami fizycznymi"},
}};

// The row numbers as the form prints them ("1.") and as the screens show them ("1").
struct Numbers {
    char Printed[MostRows][4]{};
    char Screen[MostRows][3]{};
};
constexpr Numbers MakeNumbers() {
    Numbers n;
    for (int i = 0; i < MostRows; ++i) {
        const int v = i + 1;
        int at = 0;
        if (v >= 10)
            n.Screen[i][at++] = static_cast<char>('0' + v / 10);
        n.Screen[i][at++] = static_cast<char>('0' + v % 10);
        for (int c = 0; c < at; ++c)
            n.Printed[i][c] = n.Screen[i][c];
        n.Printed[i][at] = '.';
    }
    return n;
}
inline constexpr Numbers RowNumbers = MakeNumbers();

// Rows from position first, numbered from 1, their codes captioned as printed or as the
// screens show them.
template <std::size_t N> constexpr TCaptionTable<5 * N> Rows(int first, bool onScreen = false) {
    static_assert(N <= MostRows);
    TCaptionTable<5 * N> table{};
    for (std::size_t k = 0; k < N; ++k) {
        const auto at = [&](int offset) { return static_cast<std::int16_t>(first + 4 * int(k) + offset); };
        const char* number = onScreen ? RowNumbers.Screen[k] : RowNumbers.Printed[k];
        table[5 * k] = {at(0), 0, number};
        table[5 * k + 1] = {at(1), 0, ""};
        table[5 * k + 2] = {at(2), 0, ""};
        table[5 * k + 3] = {at(3), 0, ""};
        table[5 * k + 4] = {at(3), 1, ""};
    }
    return table;
}

} // namespace vat_ue_rows
