#pragma once

// NIP-2/A, edition 3: the company's separate internal units as in edition 4, each with a
// telephone and a fax more, part C with the signer's names; no number checks, and a
// verification text that asks only whether positions are filled.

#include "TNip2A_4.h"
#include "sheets/nip/FNip2ACaptions.h"

class TNip2A : public TNipAttachment<TNip2A>, public nip::ParentUnit, public nip::ValueSlots<72> {
public:
    TNip2A() : TNipAttachment(::Kind::Nip2A) {}

    // Part A, positions 1 to 4: nip::ParentUnit.
    // Units B.1 to B.4 at 5, 22, 39, 56: the reason (boxes 1 to 3), full and short name, NIP,
    // REGON, the ten parts of the seat address, telephone and fax.
    QString P73, P74; // the signer
    QDate P75;

    static constexpr nip::Block<17> Jednostki = {
        .First = 5,
        .Stride = 17,
        .Count = 4,
        .Slots = nip::Concat(std::array{nip::BoxesAt(0, 3)}, nip::TextsAt<1, 16>())};
    static constexpr const char* Wersja = Nip2ASheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNip2A> Fields();
    static const nip::Layout<TNip2A>& Layout();

    QString Caption() const { return KindNames[Kind] + QStringLiteral(" - ") + P2.trimmed(); }
    void SetPowodZgloszenia22(int box, bool value) { nip::SetBox(*this, 22, box, value); }
    void SetPowodZgloszenia39(int box, bool value) { nip::SetBox(*this, 39, box, value); }
    void SetPowodZgloszenia5(int box, bool value) { nip::SetBox(*this, 5, box, value); }
    void SetPowodZgloszenia56(int box, bool value) { nip::SetBox(*this, 56, box, value); }
    bool HasJednostka5() const { return HasJednostka(5); }
    bool HasJednostka22() const { return HasJednostka(22); }
    bool HasJednostka39() const { return HasJednostka(39); }
    bool HasJednostka56() const { return HasJednostka(56); }
    // Whether the unit at `b` holds anything; its NIP and REGON count only when more than
    // the blanks and dashes of their empty masked edits.
    bool HasJednostka(int b) const {
        return nip::AnyBox(*this, b) || nip::AnyText(*this, b + 1, b + 2) ||
               !IsEmptyNip(nip::Text(*this, b + 3)) || !IsEmptyRegon(nip::Text(*this, b + 4)) ||
               nip::AnyText(*this, b + 5, b + 16);
    }

    // The findings, each with the position it leads to, lines ended by a line feed; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNip2A.cpp.
extern template class TNipAttachment<TNip2A>;
