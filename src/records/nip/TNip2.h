#pragma once

// NIP-2, edition 3: the older registration of a company, opened in the edition it was
// saved in. A new one is prefilled from the company register or copied from the company's
// latest NIP-2 of whatever edition; the verification gives one text of lines.

#include "NipBlocks.h"
#include "NipCompany.h"
#include "NipMain.h"
#include "sheets/nip/FNip2Captions.h"

class TNip2 : public TNipMain<TNip2>, public nip::CompanyIdentification, public nip::ValueSlots<57> {
public:
    TNip2() : TNipMain(::Kind::Nip2), Symbol(KindSymbols[::Kind::Nip2]) {}

    QString Symbol;
    // Positions 1 to 8: nip::CompanyIdentification.
    QString P9, P10, P11, P12;
    QDate P13;
    QString P14;
    QString P15, P16, P17, P18, P19, P20, P21, P22, P23, P24; // seat address
    QString P25, P26;
    bool P27_1 = false, P27_2 = false;
    QDate P28;
    bool P29_1 = false, P29_2 = false, P29_3 = false, P29_4 = false;
    bool P30_1 = false, P30_2 = false;
    QString P31, P32;
    bool P33_1 = false, P33_2 = false;
    QString P34_1, P34_2, P34_3, P34_4, P34_5, P34_6, P34_7; // special status codes
    QString P35;
    bool P36_1 = false, P36_2 = false;
    QString P37, P38;
    bool P39_1 = false, P39_2 = false;
    QString P40;
    QStringList P41;
    QString P42;
    bool P45 = false;
    // Accounts at 46, 50, 54: bank, number, holder and closing (a single box).
    bool P58_1 = false, P58_2 = false, P58_3 = false, P58_4 = false;
    bool P59_1 = false, P59_2 = false;
    QString P60, P61, P62, P63, P64, P65, P66, P67, P68, P69, P70, P71, P72, P73;
    bool P74_1 = false, P74_2 = false;
    QString P75, P76, P77, P78, P79, P80, P81, P82, P83, P84, P85, P86;
    bool P87_1 = false, P87_2 = false;
    QString P88, P89, P90, P91, P92, P93, P94, P95, P96, P97, P98, P99;
    bool P100_1 = false, P100_2 = false;
    QString P101, P102, P103, P104, P105, P106, P107, P108, P109, P110, P111, P112;
    QString P113, P114, P115, P116, P117, P118; // parent unit
    QDate P119;
    QString P120, P121, P122, P123, P124, P125, P126, P127, P128, P129, P130, P131, P132;
    int P133 = 0, P134 = 0, P135 = 0, P136 = 0; // attached NIP-2/A, NIP-B, NIP-C, NIP-D
    QString P137, P138;                         // the signer
    QDate P139;

    static constexpr nip::Block<4> Rachunki = {
        .First = 46,
        .Stride = 4,
        .Count = 3,
        .Slots = {nip::TextAt(0), nip::TextAt(1), nip::TextAt(2), nip::SingleBoxAt(3)}};
    static constexpr const char* Wersja = Nip2Sheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNip2> Fields();
    static const nip::Layout<TNip2>& Layout();

    QString Caption() const { return KindNames[Kind] + QStringLiteral(" - ") + P8.trimmed(); }
    QString StatusText() const { return nip::CodeText(*this); }
    static QString StatusChar(const QString& code) { return nip::StatusChar(code); }
    void SetStatus(int k, const QString& code) { nip::SetCode(*this, k, code); }
    void SetNip(const QString& text) { P1 = text; }

    void SetPowodAdresu100(int box, bool value) { nip::SetBox(*this, 100, box, value); }
    void SetRodzajDaty(int box, bool value) { nip::SetBox(*this, 27, box, value); }
    void SetFormaOrganizacyjna(int box, bool value) { nip::SetBox(*this, 29, box, value); }
    void SetFormaPrawna(int box, bool value) { nip::SetBox(*this, 30, box, value); }
    void SetBilans(int box, bool value) { nip::SetBox(*this, 33, box, value); }
    void SetPrzeznaczenie(int box, bool value) { nip::SetBox(*this, 4, box, value); }
    void SetRodzajDokumentacji(int box, bool value) { nip::SetBox(*this, 58, box, value); }
    void SetProwadzenieDokumentacji(int box, bool value) { nip::SetBox(*this, 59, box, value); }
    void SetZmianaDanych(int box, bool value) { nip::SetBox(*this, 6, box, value); }
    void SetPowodAdresu74(int box, bool value) { nip::SetBox(*this, 74, box, value); }
    void SetPowodAdresu87(int box, bool value) { nip::SetBox(*this, 87, box, value); }

    // The numbers in a register (14, 120) count only when more than the blanks of their
    // empty masked edits.
    bool HasRejestr() const {
        return nip::AnyText(*this, 11, 12, false) || !IsBlankMasked(P14) || !P13.isNull();
    }
    bool HasRachunek46() const { return nip::BlockFilled(*this, Rachunki, 0, false); }
    bool HasRachunek50() const { return nip::BlockFilled(*this, Rachunki, 1, false); }
    bool HasRachunek54() const { return nip::BlockFilled(*this, Rachunki, 2, false); }
    bool HasAdres74() const { return nip::AnyBox(*this, 74) || nip::AnyText(*this, 75, 86, false); }
    bool HasAdres87() const { return nip::AnyBox(*this, 87) || nip::AnyText(*this, 88, 99, false); }
    bool HasAdres100() const { return nip::AnyBox(*this, 100) || nip::AnyText(*this, 101, 112, false); }
    bool HasRejestrMacierzystej() const {
        return nip::AnyText(*this, 117, 118, false) || !IsBlankMasked(P120) || !P119.isNull();
    }
    bool HasAdresMacierzystej() const { return nip::AnyText(*this, 121, 132, false); }

    // The findings, each with the position it leads to, lines ended by a line feed; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNip2.cpp.
extern template class TNipMain<TNip2>;
