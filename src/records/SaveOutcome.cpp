/*
 * Settles a declaration save whose commit may or may not have gone through.
 * RethrowDeclarationSaveFailure notes the rows and transaction number in Unconfirmed, and
 * ResolveUnconfirmed compares them with the stored rows before the next write. IdForInsert then
 * depends on what that left in Unconfirmed.
 */
#include "SaveOutcome.h"

#include "core/DataModule.h"
#include "core/Lookups.h"
#include "platform/CommitUnknown.h"

namespace record {

EarlierSave ResolveUnconfirmed(TDeklaracja& r) {
    if (!r.Unconfirmed)
        return EarlierSave::None;
    const TDeklaracja::UnconfirmedSave earlier = *r.Unconfirmed;
    const std::optional<std::int64_t> header = StoredVersion(SavedItem::Deklaracja, earlier.HeaderId);
    bool stored = header && *header == earlier.Version;
    // A row it inserted under an id of its own drawing is its row, whoever changed it since.
    if (!stored && earlier.InsertedId != 0)
        stored = earlier.InsertedId == earlier.HeaderId
                     ? header.has_value()
                     : StoredVersion(SavedItem::Deklaracja, earlier.InsertedId).has_value();
    // Unconfirmed stays set here, because IdForInsert takes the id to reuse from it.
    if (!stored)
        return EarlierSave::Absent;
    if (earlier.InsertedId != 0)
        r.PitId = earlier.InsertedId;
    // When the inserted row is found but the header row is gone, the version becomes 0, meaning
    // not known.
    r.RecordVersion = header.value_or(0);
    r.Unconfirmed.reset();
    return EarlierSave::Stored;
}

int IdForInsert(const TDeklaracja& r) {
    if (r.Unconfirmed && r.Unconfirmed->InsertedId != 0) {
        DM->DrawnInSave(r.Unconfirmed->InsertedId); // nothing of it is stored: no value rows
        return r.Unconfirmed->InsertedId;
    }
    return NewPitId();
}

void RethrowDeclarationSaveFailure(TDeklaracja& r, const DbError& error, int headerId, int insertedId,
                                   int storedId) {
    if (const auto* unknown = dynamic_cast<const CommitUnknown*>(&error)) {
        r.Unconfirmed = TDeklaracja::UnconfirmedSave{headerId, insertedId, unknown->TransactionId()};
        throw unknown->Checked();
    }
    if (r.Unconfirmed && !ConnectionLost(error))
        throw DbError(EarlierSaveUnknownMessage(SavedItem::Deklaracja));
    // A lost connection also ends here with Unconfirmed untouched, so the next save can ask again.
    RethrowSaveFailure(error, SavedItem::Deklaracja, storedId);
}

void TellEarlierSave(EarlierSave earlier, SavedItem item) {
    if (earlier == EarlierSave::Stored)
        DM->ShowWarning(EarlierSaveStoredMessage(item));
    else if (earlier == EarlierSave::Absent)
        DM->ShowWarning(EarlierSaveAbsentMessage(item));
}

} // namespace record
