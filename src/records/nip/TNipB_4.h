#pragma once

// NIP-B, edition 4: the bank accounts of a taxpayer (with a NIP-1) or of a company (with a
// NIP-2), ten accounts of five positions each. The NIP, the name lines and the date of
// filling are the main declaration's; the NIP must be given when the main declaration is
// an update. An account number is checked only when its bank is in Poland.

#include "NipAttachment.h"
#include "NipSheet.h"
#include "sheets/nip/FNipB_4Captions.h"

class TNipB_4 : public TNipAttachment<TNipB_4>, public nip::NameSheetHeader, public nip::ValueSlots<53> {
public:
    TNipB_4() : TNipAttachment(::Kind::NipB) {}

    // The header, positions 1 to 3: nip::NameSheetHeader.
    // Accounts k = 1 to 10 at positions 5k-1 to 5k+3: country of the bank, bank, holder,
    // account number (texts) and the closing of the account (a box kept under box 1).
    QDate P54;

    TBlad Blad;
    FieldStatus P1Status, P7Status, P12Status, P17Status, P22Status, P27Status, P32Status, P37Status,
        P42Status, P47Status, P52Status;

    static constexpr const char* Wersja = NipB_4Sheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNipB_4> Fields();
    static const nip::Layout<TNipB_4>& Layout();

    QString Caption() const;
    // Loads the attachment; a new one of a NIP-1 takes the PESEL of the main declaration.
    void Load(int glPitId, int pitId);

    // Whether account k (2 to 10) holds anything.
    bool HasRachunek(int k) const;
    bool HasRachunek9() const { return HasRachunek(2); }
    bool HasRachunek14() const { return HasRachunek(3); }
    bool HasRachunek19() const { return HasRachunek(4); }
    bool HasRachunek24() const { return HasRachunek(5); }
    bool HasRachunek29() const { return HasRachunek(6); }
    bool HasRachunek34() const { return HasRachunek(7); }
    bool HasRachunek39() const { return HasRachunek(8); }
    bool HasRachunek44() const { return HasRachunek(9); }
    bool HasRachunek49() const { return HasRachunek(10); }

    void CheckNip(const QString& text) { nip::Check(*this, nip::Number::Nip, 1, text); }
    void CheckAccount(int pole, const QString& text) { nip::Check(*this, nip::Number::Account, pole, text); }
    void ReadMainRow(Dataset& main) { nip::ReadKindAndName(*this, main, P2); }
    // Fills the findings table.
    void Validate();
};

// Loading and saving are instantiated once, in TNipB_4.cpp.
extern template class TNipAttachment<TNipB_4>;
