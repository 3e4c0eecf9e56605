#pragma once

// A NIP attachment (NIP-1/A, NIP-2/A, NIP-B, NIP-C, NIP-D): keyed by its main
// declaration, whose header row holds the attachment's header members. Load reads them
// from that row; Save inserts the attachment's own row once and writes them back.

#include "NipRecord.h"

namespace nip {

// A stored attachment: its value tables only; its header is the main declaration's.
template <class R> void LoadStoredValues(R& r, int pitId) {
    const TDM::Read read(*DM);
    for (ValueKind kind : record::Tables<R>())
        record::ReadTable(r, kind, pitId);
}

// Load of an attachment: the header members from the main declaration's row (and what the
// record takes of that row on its own), then its stored values.
template <class R> void LoadAttachment(R& r, int glPitId, int pitId) {
    r.GlPitId = glPitId;
    r.PitId = pitId;
    Clear(r);
    const TDM::Read read(*DM);
    OpenPity(glPitId);
    Query& p = DM->Pity;
    if (p.Locate(QStringLiteral("PitId"), FieldValue(glPitId)) &&
        p.FieldByName(u"PITID").AsInteger() == glPitId) {
        r.PodatId = p.FieldByName(u"PODATID").AsInteger();
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Kind == ValueKind::Naglowek && f.Loaded)
                record::ReadColumn(r, f, p.FieldByName(QString::fromLatin1(f.Column)));
        if constexpr (requires { r.ReadMainRow(p); })
            r.ReadMainRow(p);
        r.RecordVersion = p.FieldByName(Table::RecordVersion).Value().AsInt64();
    }
    ClosePity();
    if (pitId > 0)
        LoadStoredValues(r, pitId);
    DropDayZero(r);
    UpdateStatuses(r);
}

// Save of an attachment, as one unit: its own header row inserted on the first save, the
// header members written into the main declaration's row, then its value tables. An
// attachment that needs its client in the register warns and writes nothing without it.
template <class R> bool SaveAttachment(R& r) {
    const DbActivity doing(QStringLiteral("zapis deklaracji"));
    const bool firma = record::IsFirma(r);
    if (R::Layout().SaveNeedsClient && !TDeklaracja::LocateClient(r.PodatId, firma)) {
        TDeklaracja::WarnNoClient(r.PodatId);
        return false;
    }
    const EarlierSave earlier = record::ResolveUnconfirmed(r);
    const int previousId = r.PitId;
    try {
        TDM::Save save(*DM);
        Query& p = DM->Pity;
        if (r.PitId == 0) {
            r.PitId = record::IdForInsert(r);
            OpenPity(r.PitId);
            p.Insert();
            p.FieldByName(u"GLPITID").SetAsInteger(r.GlPitId);
            p.FieldByName(u"PITID").SetAsInteger(r.PitId);
            p.FieldByName(u"PODATID").SetAsInteger(r.PodatId);
            p.FieldByName(u"SYMBOL").SetAsString(KindSymbols[r.Kind]);
            p.FieldByName(u"WERSJA").SetAsString(QLatin1String(R::Wersja));
            p.FieldByName(u"FIRMA").SetAsString(BoolToTN(firma));
            p.FieldByName(u"DATA_WPR").SetAsDate(QDate::currentDate());
            p.Post();
            ClosePity();
        }
        // The attachment's header lives in the main declaration's row, which every save of
        // the attachment rewrites: its record version tells another user's save since.
        OpenPity(r.GlPitId);
        record::CheckHeaderUnchanged(p, r.GlPitId, r.RecordVersion);
        p.Edit();
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Kind == ValueKind::Naglowek && f.Stored)
                p.FieldByName(QString::fromLatin1(f.Column)).SetValue(record::ColumnValue(r, f));
        record::PostHeader(p);
        ClosePity();
        record::WriteTables(r);
        const std::int64_t version = DM->trSave.Id();
        save.Commit();
        r.RecordVersion = version;
        r.Unconfirmed.reset();
    } catch (const DbError& e) {
        const int written = r.PitId;
        r.PitId = previousId;
        record::RethrowDeclarationSaveFailure(r, e, r.GlPitId, previousId == 0 ? written : 0, r.GlPitId);
    } catch (...) {
        r.PitId = previousId;
        throw;
    }
    record::TellEarlierSave(earlier);
    return true;
}

} // namespace nip

// The loading and saving of a NIP attachment: it is keyed by its main declaration.
template <class R> class TNipAttachment : public TNipRecord<R> {
public:
    using TNipRecord<R>::TNipRecord;

    int GlPitId = 0; // the main declaration

    // Not inline: each record's unit instantiates them once (its header says so with extern
    // template), rather than every unit that loads or saves the record.
    void Load(int glPitId, int pitId);
    void LoadStored(int pitId);
    bool Save();
};

template <class R> void TNipAttachment<R>::Load(int glPitId, int pitId) {
    nip::LoadAttachment(this->Self(), glPitId, pitId);
}
template <class R> void TNipAttachment<R>::LoadStored(int pitId) {
    nip::LoadStoredValues(this->Self(), pitId);
}
template <class R> bool TNipAttachment<R>::Save() {
    return nip::SaveAttachment(this->Self());
}
