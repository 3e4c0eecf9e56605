#pragma once

// What the NIP-B and NIP-C attachments take of their main declaration beyond its header
// columns: the kind of the main form (from its symbol), a name line made of a person's
// surname, first name and birth date, a text position of the main form, and whether the
// main form is an update, in which case the attachment must give the NIP.

#include "platform/Dataset.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace nip {

// The kind of the main declaration's row: the kind of its SYMBOL, 0 (NIP-1) for a symbol
// the kind table does not know.
std::uint8_t MainKind(Dataset& main);

// A new attachment of a NIP-1 whose main row holds no name lines gets one: the person's
// surname, first name and birth date from the main row.
void DefaultNameLine(QStringList& lines, Dataset& main, std::uint8_t glKind, int pitId);

// A text position of the main declaration (the PESEL of a NIP-1 at position 8).
QString MainText(int glPitId, int pole);

// Whether the main declaration, read through the edition-4 NIP-1 or NIP-2 record, is an
// update ("zgłoszenie aktualizacyjne"): box 2 of position 4, or for a NIP-2 also box 3.
// Any other kind, or a main declaration whose client is missing, is not.
bool MainIsUpdate(std::uint8_t glKind, int glPitId, int podatId);

} // namespace nip
