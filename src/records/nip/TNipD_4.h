#pragma once

// NIP-D, edition 4: one sheet of up to three partners of a partnership (or companies of a
// tax capital group), attached to a NIP-2. The company's NIP, names and date of filling
// are the main declaration's; a partner is verified only when its block holds anything.

#include "NipAttachment.h"
#include "NipPartners.h"
#include "sheets/nip/FNipD_4Captions.h"

class TNipD_4 : public TNipAttachment<TNipD_4>,
                public nip::ValueSlots<55>,
                public nip::PartnerTests<TNipD_4> {
public:
    TNipD_4() : TNipAttachment(::Kind::NipD) {}

    QString P1;
    QString P2, P3; // full and short name
    QString P4;     // REGON
    // Partners k = 1 to 3 at b = 17k - 12: reason b (3 boxes), date b+1, form of
    // participation b+2 (5 independent boxes), kind b+3 (3 boxes), texts b+4 to b+16.
    QDate P56;

    TBlad Blad;
    FieldStatus P1Status, P4Status, P10Status, P27Status, P44Status;

    static constexpr const char* Wersja = NipD_4Sheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNipD_4> Fields();
    static const nip::Layout<TNipD_4>& Layout();

    QString Caption() const;
    // Loads the sheet; the company's NIP is shown as stored, its status normal.
    void Load(int glPitId, int pitId);
    void SetPowodZgloszenia5(int box, bool value) { nip::SetBox(*this, 5, box, value); }
    void SetFormaUczestnictwa7(int box, bool value) { nip::SetBox(*this, 7, box, value); }
    void SetRodzajPodmiotu8(int box, bool value) { nip::SetBox(*this, 8, box, value); }
    void SetPowodZgloszenia22(int box, bool value) { nip::SetBox(*this, 22, box, value); }
    void SetFormaUczestnictwa24(int box, bool value) { nip::SetBox(*this, 24, box, value); }
    void SetRodzajPodmiotu25(int box, bool value) { nip::SetBox(*this, 25, box, value); }
    void SetPowodZgloszenia39(int box, bool value) { nip::SetBox(*this, 39, box, value); }
    void SetFormaUczestnictwa41(int box, bool value) { nip::SetBox(*this, 41, box, value); }
    void SetRodzajPodmiotu42(int box, bool value) { nip::SetBox(*this, 42, box, value); }

    // Whether partner k (1 to 3) holds anything.
    bool HasWspolnik(int k) const;

    void CheckNip(int pole, const QString& text) { nip::Check(*this, nip::Number::Nip, pole, text); }
    // Fills the findings table.
    void Validate();
};

// Loading and saving are instantiated once, in TNipD_4.cpp.
extern template class TNipAttachment<TNipD_4>;
