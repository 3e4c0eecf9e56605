#pragma once

// NIP-C, edition 4: one sheet of up to eight places of business, attached to a NIP-1 or a
// NIP-2. The NIP, the name lines and the date of filling are the main declaration's; the
// NIP must be given when the main declaration is an update.

#include "NipAttachment.h"
#include "NipSheet.h"
#include "sheets/nip/FNipC_4Captions.h"

class TNipC_4 : public TNipAttachment<TNipC_4>,
                public nip::NameSheetHeader,
                public nip::ValueSlots<99>,
                public nip::PlaceTests<TNipC_4> {
public:
    TNipC_4() : TNipAttachment(::Kind::NipC) {}

    // The header, positions 1 to 3: nip::NameSheetHeader.
    // Places k = 1 to 8 at b = 12k - 8: boxes b_1, b_2, then texts b+1 to b+11 (slots).
    QDate P100;

    TBlad Blad;
    FieldStatus P1Status;

    static constexpr const char* Wersja = NipC_4Sheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNipC_4> Fields();
    static const nip::Layout<TNipC_4>& Layout();

    QString Caption() const;
    void SetPowodAdresu4(int box, bool value) { nip::SetBox(*this, 4, box, value); }
    void SetPowodAdresu16(int box, bool value) { nip::SetBox(*this, 16, box, value); }
    void SetPowodAdresu28(int box, bool value) { nip::SetBox(*this, 28, box, value); }
    void SetPowodAdresu40(int box, bool value) { nip::SetBox(*this, 40, box, value); }
    void SetPowodAdresu52(int box, bool value) { nip::SetBox(*this, 52, box, value); }
    void SetPowodAdresu64(int box, bool value) { nip::SetBox(*this, 64, box, value); }
    void SetPowodAdresu76(int box, bool value) { nip::SetBox(*this, 76, box, value); }
    void SetPowodAdresu88(int box, bool value) { nip::SetBox(*this, 88, box, value); }

    // Whether place k (2 to 8) holds anything; blanks count as filled.
    bool HasAdres(int k) const;

    void CheckNip(const QString& text) { nip::Check(*this, nip::Number::Nip, 1, text); }
    void ReadMainRow(Dataset& main) { nip::ReadKindAndName(*this, main, P2); }
    // Fills the findings table; the NIP is required when the main declaration is an update.
    void Validate();
};

// Loading and saving are instantiated once, in TNipC_4.cpp.
extern template class TNipAttachment<TNipC_4>;
