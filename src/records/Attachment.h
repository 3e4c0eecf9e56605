#pragma once

// What the attachments share (the sheets of a VAT-UE, the VAT-R/UE of a VAT-R): a stored
// attachment is its value tables, its header row names the main declaration, and a save may
// write data back into the main declaration's header row.

#include "RecordEngine.h"

namespace attachment {

// The value tables of a stored attachment, in the record's order; the header row holds
// nothing the attachment reads.
template <class R> void LoadValues(R& r, int pitId) {
    const TDM::Read read(*DM);
    for (ValueKind kind : record::Tables<R>())
        record::ReadTable(r, kind, pitId);
}

// The main declaration named in the attachment's header row when the row is inserted.
inline void WriteMainId(Query& pity, bool insert, int glPitId) {
    if (insert)
        pity.FieldByName(u"GLPITID").SetAsInteger(glPitId);
}

// Edits the main declaration's header row with `write`, when the row is there.
template <class Write> void EditMain(int glPitId, Write write) {
    OpenPity(glPitId);
    Query& p = DM->Pity;
    if (p.Locate(QStringLiteral("PitId"), FieldValue(glPitId))) {
        p.Edit();
        write(p);
        p.Post();
    }
    ClosePity();
}

} // namespace attachment
