#pragma once

// What the NIP-B and NIP-C attachments of edition 4 share: the band, the footer, section A
// on page 1 (the NIP, the name lines and the REGON or PESEL of the filer) and the closing
// sections C and D on page 2 (the date of filling, the signatures, the office's notes).

#include "Nip4Person.h"

#include <functional>

namespace nip4 {

// Page pageNo of the attachment, its footer, then what `draw` writes on it bound to its sheet.
PageDescription AttachmentPage(int pageNo, const sheet::SheetBinding& sheet,
                               const std::function<void(BoundSheet&)>& draw);
// Section A below the header, captioned from the form's sheet; nipX: where the NIP's cells
// begin on the sheet. Ends at 80.5.
void AttachmentSectionA(BoundSheet& s, double nipX);
// Sections C and D from `top` on the sheet: the date of position `pole` at dateX on the
// line dateY, the signatures of the next two positions and the office's box after them,
// captioned from the form's sheet.
void AttachmentClosing(BoundSheet& s, int pole, double dateX, double dateY);

} // namespace nip4
