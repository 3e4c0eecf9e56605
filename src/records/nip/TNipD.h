#pragma once

// NIP-D, edition 3: one sheet of up to three partners, attached to a NIP-2. The company's
// NIP, names, signer and date of filling are the main declaration's; verification only
// asks for what is not filled, and ends at an empty first partner.

#include "NipAttachment.h"
#include "NipPartners.h"
#include "sheets/nip/FNipDCaptions.h"

class TNipD : public TNipAttachment<TNipD>, public nip::ValueSlots<61>, public nip::PartnerTests<TNipD> {
public:
    TNipD() : TNipAttachment(::Kind::NipD) {}

    QString P1;
    QString P2, P3; // full and short name
    QString P4;     // REGON
    // Partners k = 1 to 3 at b = 19k - 14: reason b (3 boxes), date b+1, form of
    // participation b+2 (5 independent boxes), kind b+3 (3 boxes), texts b+4 to b+18.
    QString P62, P63; // the signer
    QDate P64;

    static constexpr const char* Wersja = NipDSheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNipD> Fields();
    static const nip::Layout<TNipD>& Layout();

    QString Caption() const;
    void SetPowodZgloszenia5(int box, bool value) { nip::SetBox(*this, 5, box, value); }
    void SetFormaUczestnictwa7(int box, bool value) { nip::SetBox(*this, 7, box, value); }
    void SetRodzajPodmiotu8(int box, bool value) { nip::SetBox(*this, 8, box, value); }
    void SetPowodZgloszenia24(int box, bool value) { nip::SetBox(*this, 24, box, value); }
    void SetFormaUczestnictwa26(int box, bool value) { nip::SetBox(*this, 26, box, value); }
    void SetRodzajPodmiotu27(int box, bool value) { nip::SetBox(*this, 27, box, value); }
    void SetPowodZgloszenia43(int box, bool value) { nip::SetBox(*this, 43, box, value); }
    void SetFormaUczestnictwa45(int box, bool value) { nip::SetBox(*this, 45, box, value); }
    void SetRodzajPodmiotu46(int box, bool value) { nip::SetBox(*this, 46, box, value); }

    // Whether partner k (1 to 3) holds anything.
    bool HasWspolnik(int k) const;

    // The findings, each with the position it leads to, lines ended by a line feed; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNipD.cpp.
extern template class TNipAttachment<TNipD>;
