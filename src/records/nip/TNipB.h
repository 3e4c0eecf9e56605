#pragma once

// NIP-B, edition 3: the bank accounts of a taxpayer or a company, nineteen accounts of four
// positions each. The NIP, the name lines, the signer and the date of filling are the main
// declaration's; verification only asks for what is not filled.

#include "NipAttachment.h"
#include "NipSheet.h"
#include "sheets/nip/FNipBCaptions.h"

class TNipB : public TNipAttachment<TNipB>, public nip::KindSheetHeader, public nip::ValueSlots<80> {
public:
    TNipB() : TNipAttachment(::Kind::NipB) {}

    std::uint8_t GlKind = 0; // the main declaration's kind: 0 NIP-1, 1 NIP-2
    // The header, positions 1 to 4: nip::KindSheetHeader.
    // Accounts k = 1 to 19 at positions 4k+1 to 4k+4: bank, account number, holder (texts)
    // and the closing of the account (a box kept under box 1).
    QString P81, P82; // the signer
    QDate P83;

    static constexpr const char* Wersja = NipBSheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNipB> Fields();
    static const nip::Layout<TNipB>& Layout();

    QString Caption() const;
    void Load(int glPitId, int pitId);
    void SetRodzajPodmiotu(int box, bool value) { nip::SetBox(*this, 2, box, value); }

    // Whether account k (2 to 19) holds anything; blanks count as filled.
    bool HasRachunek(int k) const;
    bool HasRachunek9() const { return HasRachunek(2); }
    bool HasRachunek13() const { return HasRachunek(3); }
    bool HasRachunek17() const { return HasRachunek(4); }
    bool HasRachunek21() const { return HasRachunek(5); }
    bool HasRachunek25() const { return HasRachunek(6); }
    bool HasRachunek29() const { return HasRachunek(7); }
    bool HasRachunek33() const { return HasRachunek(8); }
    bool HasRachunek37() const { return HasRachunek(9); }
    bool HasRachunek41() const { return HasRachunek(10); }
    bool HasRachunek45() const { return HasRachunek(11); }
    bool HasRachunek49() const { return HasRachunek(12); }
    bool HasRachunek53() const { return HasRachunek(13); }
    bool HasRachunek57() const { return HasRachunek(14); }
    bool HasRachunek61() const { return HasRachunek(15); }
    bool HasRachunek65() const { return HasRachunek(16); }
    bool HasRachunek69() const { return HasRachunek(17); }
    bool HasRachunek73() const { return HasRachunek(18); }
    bool HasRachunek77() const { return HasRachunek(19); }

    void ReadMainRow(Dataset& main) { nip::ReadKindAndName(*this, main, P3); }
    // The findings, each with the position it leads to, lines ended by a line feed; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNipB.cpp.
extern template class TNipAttachment<TNipB>;
