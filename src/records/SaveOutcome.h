#pragma once

// What a declaration's save does about an earlier save whose commit was cut off once sent
// (TDeklaracja::Unconfirmed): the server may have carried it out, so before the next save
// writes, the stored header row tells what became of it, and a declaration is never stored
// twice nor a clerk's own save taken for another user's.

#include "TDeklaracja.h"
#include "core/Messages.h"
#include "platform/DbError.h"

// What the earlier save turned out to be.
enum class EarlierSave {
    None,   // there was none left unconfirmed
    Stored, // carried out: the record now holds the stored row (its id and version)
    Absent  // not carried out: the save writes again, a new declaration under the id drawn for it
};

namespace record {

// Finds out what became of r.Unconfirmed, reading the stored header row as committed now: it
// carries the earlier save's transaction number, or the row the earlier save inserted is
// there, where that save was carried out. Stored: the record takes the stored row, so the
// save writes over it. A connection that cannot be had raises its failure, and the earlier
// save stays unconfirmed.
EarlierSave ResolveUnconfirmed(TDeklaracja& r);

// The id a new declaration's save inserts its header row under: the one the earlier save
// drew where it is not known to be stored (so that both can never be stored), else a new one.
int IdForInsert(const TDeklaracja& r);

// Called in the handler of a failed save whose header row is `headerId` and which inserted
// `insertedId` (0: none). A commit cut off once sent leaves the save unconfirmed and is
// raised as it is; while an earlier save is unconfirmed, a failure that is not a lost
// connection may be that save still held by the server, and is told so; anything else goes
// to RethrowSaveFailure with `storedId`.
[[noreturn]] void RethrowDeclarationSaveFailure(TDeklaracja& r, const DbError& error, int headerId,
                                                int insertedId, int storedId);

// Tells the clerk, once the save of `item` is done, what the earlier one turned out to be.
void TellEarlierSave(EarlierSave earlier, SavedItem item = SavedItem::Deklaracja);

} // namespace record
