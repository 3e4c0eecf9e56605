#pragma once

// NIP-2/A, edition 4: the separate internal units of a company, up to four, attached to its
// NIP-2. Part A (the company's NIP and names) and the date of filling are the NIP-2's
// header values.

#include "NipAttachment.h"
#include "NipBlocks.h"
#include "sheets/nip/FNip2A_4Captions.h"

namespace nip {

// Whether a unit block starting at `b` holds anything: a reason box, a name or the texts up
// to b + `last` (after trimming), or a NIP that is not only separators.
template <class R> bool UnitFilled(const R& r, int b, int last) {
    return AnyBox(r, b) || AnyText(r, b + 1, b + 2) || !IsEmptyNip(Text(r, b + 3)) ||
           AnyText(r, b + 4, b + last);
}

// Part A of both editions: the parent unit's NIP, full and short name (the NIP-2's header
// values) and its REGON.
struct ParentUnit {
    QString P1, P2, P3, P4;
};

template <class R> constexpr auto ParentUnitFields() {
    using N = Fields<R>;
    return std::array{N::Header("NIP", 1, &R::P1), N::Header("NAZWA", 2, &R::P2),
                      N::Header("NAZWASKR", 3, &R::P3), N::Text(4, &R::P4)};
}

} // namespace nip

class TNip2A_4 : public TNipAttachment<TNip2A_4>, public nip::ParentUnit, public nip::ValueSlots<64> {
public:
    TNip2A_4() : TNipAttachment(::Kind::Nip2A) {}

    // Part A, positions 1 to 4: nip::ParentUnit.
    // Units B.1 to B.4 at 5, 20, 35, 50: the reason (boxes 1 to 3), full and short name,
    // NIP, REGON and the ten parts of the seat address; reached by position and name.
    QDate P65;

    TBlad Blad;
    FieldStatus P1Status, P8Status, P9Status, P23Status, P24Status, P38Status, P39Status, P53Status,
        P54Status;
    FieldStatus P4Status;

    static constexpr nip::Block<15> Jednostki = {
        .First = 5,
        .Stride = 15,
        .Count = 4,
        .Slots = nip::Concat(std::array{nip::BoxesAt(0, 3)}, nip::TextsAt<1, 14>())};
    static constexpr const char* Wersja = Nip2A_4Sheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNip2A_4> Fields();
    static const nip::Layout<TNip2A_4>& Layout();

    QString Caption() const { return DeklCaption(Kind, QStringLiteral("4"), P2); }
    void SetPowodZgloszenia5(int box, bool value) { nip::SetBox(*this, 5, box, value); }
    void SetPowodZgloszenia20(int box, bool value) { nip::SetBox(*this, 20, box, value); }
    void SetPowodZgloszenia35(int box, bool value) { nip::SetBox(*this, 35, box, value); }
    void SetPowodZgloszenia50(int box, bool value) { nip::SetBox(*this, 50, box, value); }
    bool HasJednostka20() const { return nip::UnitFilled(*this, 20, 14); }
    bool HasJednostka35() const { return nip::UnitFilled(*this, 35, 14); }
    bool HasJednostka50() const { return nip::UnitFilled(*this, 50, 14); }
    void CheckNip(int pole, const QString& text) { nip::Check(*this, nip::Number::Nip, pole, text); }
    void CheckRegon(int pole, const QString& text) { nip::Check(*this, nip::Number::Regon, pole, text); }

    // Fills the findings table.
    void Validate();
};

// Loading and saving are instantiated once, in TNip2A_4.cpp.
extern template class TNipAttachment<TNip2A_4>;
