#pragma once

// What the edition-4 attachments share: section A of NIP-B and NIP-C on page 1 (the NIP, the
// name lines and the REGON or PESEL of the filer) and the closing sections C and D of every
// attachment (the date of filling, the signatures, the office's notes).

#include "Nip4Person.h"

namespace nip4 {

// The rows of NIP-B's and NIP-C's blocks are 8.5 mm apart, some a little closer: every row
// takes 8.
constexpr double Row8 = 8;

// Section A below the header, captioned from the form's sheet; nipX: where the NIP's cells
// begin on the sheet. Ends at 80.5.
void AttachmentSectionA(BoundSheet& s, double nipX);
// Sections C and D, captioned from the form's sheet: C's heading at cTop on the sheet, the
// date of position `pole` at its point, the signatures of the next two positions in a row
// signH high on the line signY; under them D's heading and the office's box of the position
// after them, 20 high.
void ClosingSections(BoundSheet& s, int pole, double cTop, double signY, double signH);

} // namespace nip4
