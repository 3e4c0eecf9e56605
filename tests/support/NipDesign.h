#pragma once

// Which design of the NIP forms a row of the table of editions is drawn in, as the table says
// (EditionsNip.h, Nip4Design): edition 4's design is every edition from 4 on, read as a number,
// so that a later edition keeping that design is met by the tests of edition 4's design; a row
// outside it is of edition 3's design (NIP-1/A, of one edition, among them).

#include "shell/EditionsNip.h"

namespace nip_design {

template <class Row> bool OfEdition4Design(const Row& row) {
    using declaration_forms::Nip4Design;
    return EditionNumbers(Nip4Design.First, Nip4Design.Last).Accepts(QString::fromLatin1(row.Edition), 0);
}

} // namespace nip_design
