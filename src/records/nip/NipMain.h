#pragma once

// A NIP main declaration (NIP-1, NIP-2, NIP-3): keyed by its client, prefilled from the
// client's register row or from the client's latest declaration of the kind, and saved
// into its own header row and the value tables.

#include "NipRecord.h"
#include "core/Amounts.h"

#include <algorithm>

namespace nip {

// The register's current row of the record's client.
template <class R> Dataset& Register(const R& r) {
    return record::IsFirma(r) ? static_cast<Dataset&>(DM->Firmy) : static_cast<Dataset&>(DM->Podatnik);
}

// Register columns into positions: texts, dates, lines of a memo, or the box of a group
// that the column's code selects.
template <class R> void CopyRegister(R& r, std::span<const RegisterCopy> copies) {
    Dataset& reg = Register(r);
    for (const RegisterCopy& c : copies) {
        const ::Field& column = reg.FieldByName(QString::fromLatin1(c.Column));
        if (c.Codes) {
            const QString code = column.AsString();
            const int box = code.size() == 1 ? QString::fromLatin1(c.Codes).indexOf(code) + 1 : 0;
            if (box > 0)
                SetBox(r, c.Pole, box, true);
            continue;
        }
        const FieldEntry<R>* f = FieldAt<R>(c.Pole);
        if (!f)
            NoPosition(c.Pole);
        record::ReadColumn(r, *f, column);
    }
}

// Header columns of the declaration `pitId` into positions.
template <class R> void CopyOldHeader(R& r, int pitId, std::span<const HeaderCopy> copies) {
    OpenPity(pitId);
    Query& p = DM->Pity;
    if (p.Locate(QStringLiteral("PitId"), FieldValue(pitId)) && p.FieldByName(u"PITID").AsInteger() == pitId)
        for (const HeaderCopy& c : copies)
            Text(r, c.Pole) = p.FieldByName(QString::fromLatin1(c.Column)).AsString();
    ClosePity();
}

// Values of the declaration `pitId` (edition 3) into positions of this edition, table by
// table in the order the map first names them.
template <class R> void CopyOldValues(R& r, int pitId, std::span<const OldCopy> copies) {
    for (ValueKind kind : {ValueKind::Tekst, ValueKind::Logiczne, ValueKind::Data}) {
        if (std::none_of(copies.begin(), copies.end(), [&](const OldCopy& c) { return c.Table == kind; }))
            continue;
        OpenValues(kind, pitId);
        for (const OldCopy& c : copies) {
            if (c.Table != kind)
                continue;
            if (kind == ValueKind::Data) {
                Date(r, c.To) = GetData(pitId, c.From);
            } else if (kind == ValueKind::Logiczne) {
                const BoxGroup* g = GroupOf<R>(c.To);
                for (int box = 1; g && box <= g->Boxes; ++box)
                    SetBox(r, c.To, box, GetLogiczne(pitId, c.From, box));
            } else {
                for (int k = 0; k < c.Count; ++k) {
                    if (c.How == Take::OnlyEmpty && !Text(r, c.To + k).isEmpty())
                        continue;
                    const QString text = GetTekst(pitId, c.From + k);
                    Text(r, c.To + k) = c.How == Take::NoDashes ? RemoveDashes(text) : text;
                }
            }
        }
        CloseValues(kind);
    }
}

// A stored main declaration: the header row, then the value tables.
template <class R> void LoadStoredMain(R& r, int pitId) {
    record::LoadStored(r, pitId);
    DropDayZero(r);
}

// Whether a stored declaration of edition `wersja` keeps the record's positions: one of the
// record's own edition or, where the record names the first edition of its design
// (`Design`), of an edition of that design no later than its own (a later one may have
// positions it does not know).
template <class R> bool SameDesign(int wersja) {
    const int own = QString::fromLatin1(R::Wersja).toInt();
    if constexpr (requires { R::Design; })
        return wersja >= R::Design && wersja <= own;
    else
        return wersja == own;
}

// A new declaration: from the register when the client has none of the kind; a copy of
// the latest one of the record's design (or of any edition); from the register and
// the mapped positions of a latest one of edition 3; else nothing. Its date of filling
// is today's and it stays new (PitId 0).
template <class R> void PrefillNew(R& r) {
    const Layout<R>& l = R::Layout();
    const int last = LastPitId(r.Kind, r.PodatId);
    const int wersja = last > 0 ? GetWersja(last) : 0;
    if (last <= 0) {
        CopyRegister(r, l.New.Register);
    } else if (l.New.AnyEdition || SameDesign<R>(wersja)) {
        LoadStoredMain(r, last);
    } else if (wersja == 3) {
        CopyRegister(r, l.New.Identity);
        CopyOldHeader(r, last, l.New.OldHeader);
        CopyOldValues(r, last, l.New.OldValues);
    }
    DropDayZero(r);
    UpdateStatuses(r);
    if (l.DataWypelnienia != 0)
        Date(r, l.DataWypelnienia) = QDate::currentDate();
    if constexpr (requires { r.Prefilled(); })
        r.Prefilled();
}

// Load of a main declaration: the client must be in its register (else the warning and
// nothing but the two ids changes); a stored declaration is read, a new one prefilled
// with today's date of filling; then the attachments are counted.
template <class R> void LoadMain(R& r, int pitId, int podatId) {
    r.PodatId = podatId;
    r.SetPitId(pitId);
    const TDM::Read read(*DM);
    if (!TDeklaracja::LocateClient(podatId, record::IsFirma(r))) {
        TDeklaracja::WarnNoClient(podatId);
        return;
    }
    Clear(r);
    if (pitId >= 1)
        LoadStoredMain(r, pitId);
    else
        PrefillNew(r);
    for (const AttachmentCount& c : R::Layout().Counts)
        At<int>(r, c.Pole) = pitId >= 1 ? CountAttachments(pitId, c.Kind) : 0;
}

} // namespace nip

// The loading and saving of a NIP main declaration.
template <class R> class TNipMain : public TNipRecord<R> {
public:
    using TNipRecord<R>::TNipRecord;
    static constexpr bool Periodic = false;

    // Not inline: each record's unit instantiates them once (its header says so with extern
    // template), rather than every unit that loads or saves the record.
    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    bool Save();
};

template <class R> void TNipMain<R>::Load(int pitId, int podatId) {
    nip::LoadMain(this->Self(), pitId, podatId);
}
template <class R> void TNipMain<R>::LoadStored(int pitId) {
    nip::LoadStoredMain(this->Self(), pitId);
}
template <class R> bool TNipMain<R>::Save() {
    return record::Save(this->Self());
}
