#pragma once

// NIP-C, edition 3: one sheet of up to eight places of business, attached to a NIP-1 or a
// NIP-2. The NIP, the name lines, the signer and the date of filling are the main
// declaration's; verification only asks for what is not filled.

#include "NipAttachment.h"
#include "NipSheet.h"
#include "sheets/nip/FNipCCaptions.h"

class TNipC : public TNipAttachment<TNipC>,
              public nip::KindSheetHeader,
              public nip::ValueSlots<108>,
              public nip::PlaceTests<TNipC> {
public:
    TNipC() : TNipAttachment(::Kind::NipC) {}

    // The header, positions 1 to 4: nip::KindSheetHeader.
    // Places k = 1 to 8 at b = 13k - 8: boxes b_1, b_2, then texts b+1 to b+12 (slots).
    QString P109, P110; // the signer
    QDate P111;

    static constexpr const char* Wersja = NipCSheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNipC> Fields();
    static const nip::Layout<TNipC>& Layout();

    QString Caption() const;
    void SetRodzajPodmiotu(int box, bool value) { nip::SetBox(*this, 2, box, value); }
    void SetPowodAdresu5(int box, bool value) { nip::SetBox(*this, 5, box, value); }
    void SetPowodAdresu18(int box, bool value) { nip::SetBox(*this, 18, box, value); }
    void SetPowodAdresu31(int box, bool value) { nip::SetBox(*this, 31, box, value); }
    void SetPowodAdresu44(int box, bool value) { nip::SetBox(*this, 44, box, value); }
    void SetPowodAdresu57(int box, bool value) { nip::SetBox(*this, 57, box, value); }
    void SetPowodAdresu70(int box, bool value) { nip::SetBox(*this, 70, box, value); }
    void SetPowodAdresu83(int box, bool value) { nip::SetBox(*this, 83, box, value); }
    void SetPowodAdresu96(int box, bool value) { nip::SetBox(*this, 96, box, value); }

    // Whether place k (1 to 8) holds anything; blanks count as filled.
    bool HasAdres(int k) const;
    bool HasAdres1() const { return HasAdres(1); }

    // The findings, each with the position it leads to, lines ended by a line feed; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNipC.cpp.
extern template class TNipAttachment<TNipC>;
