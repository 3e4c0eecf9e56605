#pragma once

// NIP-1/A: the entries of a person's business in registers, up to four, attached to a
// NIP-1 of edition 3. The person's NIP, names, birth date, the signer and the date of
// filling are the NIP-1's header values.

#include "NipAttachment.h"
#include "NipBlocks.h"
#include "sheets/nip/FNip1ACaptions.h"

class TNip1A : public TNipAttachment<TNip1A>, public nip::ValueSlots<33> {
public:
    TNip1A() : TNipAttachment(::Kind::Nip1A) {}

    QString P1, P2, P3; // NIP, surname, first name
    QDate P4;           // date of birth
    QString P5;         // PESEL
    // Registrations B.1 to B.4 at 6, 13, 20, 27: the reason (boxes 1 to 3), authority,
    // register, date, number, full and short name.
    QString P34, P35; // the signer
    QDate P36;

    static constexpr nip::Block<7> Rejestracje = {.First = 6,
                                                  .Stride = 7,
                                                  .Count = 4,
                                                  .Slots = {nip::BoxesAt(0, 3), nip::TextAt(1),
                                                            nip::TextAt(2), nip::DateAt(3), nip::TextAt(4),
                                                            nip::TextAt(5), nip::TextAt(6)}};
    static constexpr const char* Wersja = Nip1ASheet.Version;
    static constexpr bool Firma = false;
    static FieldTable<TNip1A> Fields();
    static const nip::Layout<TNip1A>& Layout();

    QString Caption() const;
    void SetPowodZgloszenia6(int box, bool value) { nip::SetBox(*this, 6, box, value); }
    void SetPowodZgloszenia13(int box, bool value) { nip::SetBox(*this, 13, box, value); }
    void SetPowodZgloszenia20(int box, bool value) { nip::SetBox(*this, 20, box, value); }
    void SetPowodZgloszenia27(int box, bool value) { nip::SetBox(*this, 27, box, value); }
    bool HasRejestracja2() const { return nip::BlockFilled(*this, Rejestracje, 1, false); }
    bool HasRejestracja3() const { return nip::BlockFilled(*this, Rejestracje, 2, false); }
    bool HasRejestracja4() const { return nip::BlockFilled(*this, Rejestracje, 3, false); }

    // The findings, each with the position it leads to, lines ended by a line feed; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNip1A.cpp.
extern template class TNipAttachment<TNip1A>;
