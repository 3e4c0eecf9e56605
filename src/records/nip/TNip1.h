#pragma once

// NIP-1, edition 3: the older registration of a person who runs a business alone, opened in
// the edition it was saved in. Single boxes are kept under box 1; the verification gives
// one text of lines ended by a carriage return.

#include "NipBlocks.h"
#include "NipMain.h"
#include "NipPerson.h"
#include "sheets/nip/FNip1Captions.h"

class TNip1 : public TNipMain<TNip1>, public nip::PersonIdentification, public nip::ValueSlots<80> {
public:
    TNip1() : TNipMain(::Kind::Nip1) {}

    // Positions 1 to 20: nip::PersonIdentification.
    QString P21;
    bool P22_1 = false, P22_2 = false;
    QString P23, P24;
    bool P25_1 = false, P25_2 = false;
    QString P26;
    QString P27, P28, P29, P30, P31, P32, P33, P34, P35, P36, P37, P38; // registered address
    bool P39 = false;
    QString P50, P51, P52, P53, P54;
    bool P55 = false;
    bool P56_1 = false, P56_2 = false, P56_3 = false;
    QDate P57;
    QString P58;
    QStringList P59;
    QString P60;
    bool P63_1 = false, P63_2 = false, P63_3 = false;
    bool P64 = false;
    // Business accounts at 65, 69, 73, 77: bank, number, holder and closing (a single box).
    bool P81_1 = false, P81_2 = false, P81_3 = false, P81_4 = false;
    bool P82_1 = false, P82_2 = false;
    QString P83, P84, P85, P86, P87, P88, P89, P90, P91, P92, P93, P94, P95, P96, P97, P98;
    QDate P99;
    QString P100, P101, P102;
    bool P103 = false;
    QString P104, P105, P106, P107, P108, P109, P110, P111, P112, P113, P114, P115; // seat
    bool P116_1 = false, P116_2 = false;
    QString P117, P118, P119, P120, P121, P122, P123, P124, P125, P126, P127, P128;
    bool P129_1 = false, P129_2 = false;
    QString P130, P131, P132, P133, P134, P135, P136, P137, P138, P139, P140, P141;
    int P142 = 0, P143 = 0, P144 = 0; // attached NIP-1/A, NIP-B, NIP-C
    QString P145, P146;               // the signer
    QDate P147;
    QString P47, P44, P49, P46, P41, P43, P40, P48, P45, P42; // residence address

    static constexpr nip::Block<4> Rachunki = {
        .First = 65,
        .Stride = 4,
        .Count = 4,
        .Slots = {nip::TextAt(0), nip::TextAt(1), nip::TextAt(2), nip::SingleBoxAt(3)}};
    static constexpr const char* Wersja = Nip1Sheet.Version;
    static constexpr bool Firma = false;
    static FieldTable<TNip1> Fields();
    static const nip::Layout<TNip1>& Layout();

    QString Caption() const { return DeklCaptionPerson(Kind, QStringLiteral("3"), P9, P10); }
    void SetIdentyfikacyjne(bool value) { nip::SetBox(*this, 4, 1, value); }
    void SetAktualizacyjne(bool value) { nip::SetBox(*this, 4, 2, value); }
    void SetPowodAdresu116(int box, bool value) { nip::SetBox(*this, 116, box, value); }
    void SetPowodAdresu129(int box, bool value) { nip::SetBox(*this, 129, box, value); }
    void SetPlec(int box, bool value) { nip::SetBox(*this, 16, box, value); }
    void SetCel22(int box, bool value) { nip::SetBox(*this, 22, box, value); }
    void SetCel25(int box, bool value) { nip::SetBox(*this, 25, box, value); }
    void SetRodzajDaty(int box, bool value) { nip::SetBox(*this, 56, box, value); }
    void SetZmianaDanych(int box, bool value) { nip::SetBox(*this, 6, box, value); }
    void SetStatus(int box, bool value) { nip::SetBox(*this, 63, box, value); }
    void SetRodzajDokumentacji(int box, bool value) { nip::SetBox(*this, 81, box, value); }
    void SetProwadzenieDokumentacji(int box, bool value) { nip::SetBox(*this, 82, box, value); }

    bool HasRachunekOsobisty() const { return nip::AnyText(*this, 52, 54) || P55; }
    bool HasRachunek64() const { return P64 || nip::BlockFilled(*this, Rachunki, 0, true); }
    bool HasRachunek69() const { return nip::BlockFilled(*this, Rachunki, 1, true); }
    bool HasRachunek73() const { return nip::BlockFilled(*this, Rachunki, 2, true); }
    bool HasRachunek77() const { return nip::BlockFilled(*this, Rachunki, 3, true); }
    bool HasBiuroRachunkowe() const { return !IsEmptyNip(P83) || !P84.trimmed().isEmpty(); }

    // A cleared declaration starts a business: box 1 of position 56.
    void Cleared() { P56_1 = true; }
    // The findings, each with the position it leads to, lines ended by a carriage return; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNip1.cpp.
extern template class TNipMain<TNip1>;
