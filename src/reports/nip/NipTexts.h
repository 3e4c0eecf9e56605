#pragma once

// Wording the NIP forms of both editions print alike.

namespace niptexts {

// The note that tells the two kinds of filer apart, on the pages whose captions carry * or **.
inline constexpr const char* Footnotes =
    "* - dotyczy podmiotu niebędącego osobą fizyczną     ** - dotyczy osoby fizycznej";

} // namespace niptexts
