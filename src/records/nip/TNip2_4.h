/*
 * Keeps a company's registration as one field per form position and lets shared code work on those
 * fields by position number. Fields() and Layout() describe them to the TNipMain base. The setters
 * name a position and a box and leave the change to nip::SetBox, the Has methods tell whether a
 * section of the form holds anything, and the Check methods pass one typed number on with its
 * position. A new position therefore has to agree in its field, in the tables and in the numbers
 * written into these methods.
 */
#pragma once

// NIP-2, edition 4: the identification or update registration of a company. A new one is
// prefilled from the company register, copied from the company's latest NIP-2 of edition
// 4, or built from the register and the mapped positions of a latest NIP-2 of edition 3;
// the attached NIP-2/A, NIP-B, NIP-C and NIP-D are counted.

#include "NipCompany.h"
#include "NipMain.h"
#include "sheets/nip/FNip2_4Captions.h"

// The class hands itself to TNipMain as the template argument, so the base can reach the static
// members below at compile time, without virtual calls.
class TNip2_4 : public TNipMain<TNip2_4>, public nip::CompanyIdentification {
public:
    // The leading colons are needed: inside the class a plain Kind names the inherited member that
    // Caption() passes on, not the enumeration. Symbol is taken for the same kind as the one given
    // to the base, and the two must stay equal.
    TNip2_4() : TNipMain(::Kind::Nip2), Symbol(KindSymbols[::Kind::Nip2]) {}

    QString Symbol;
    // Positions 1 to 8: nip::CompanyIdentification.
    bool P9 = false;
    QString P10, P11;
    bool P12 = false;
    QString P13, P14;
    QDate P15;
    QString P16;
    bool P17 = false;
    QDate P18;
    QString P19, P20, P21, P22, P23, P24, P25, P26, P27, P28; // seat address
    QString P29, P30, P31;
    // The number after the underscore is the box within the position: P32_2 is box 2 of position
    // 32, which SetRodzajDaty(2, true) addresses.
    bool P32_1 = false, P32_2 = false;
    // A default QDate is null, which stands for a date not given; HasRejestr() relies on this for
    // P15.
    QDate P33;
    bool P34_1 = false, P34_2 = false, P34_3 = false, P34_4 = false;
    bool P35_1 = false, P35_2 = false;
    bool P36_1 = false, P36_2 = false, P36_3 = false, P36_4 = false, P36_5 = false, P36_6 = false,
         P36_7 = false, P36_8 = false, P36_9 = false, P36_10 = false, P36_11 = false, P36_12 = false,
         P36_13 = false, P36_14 = false, P36_15 = false, P36_16 = false, P36_17 = false, P36_18 = false,
         P36_19 = false, P36_20 = false, P36_21 = false, P36_22 = false, P36_23 = false, P36_24 = false,
         P36_25 = false, P36_26 = false, P36_27 = false, P36_28 = false, P36_29 = false, P36_30 = false,
         P36_31 = false, P36_32 = false, P36_33 = false, P36_34 = false;
    bool P37_1 = false, P37_2 = false;
    QString P38_1, P38_2, P38_3, P38_4, P38_5, P38_6, P38_7; // special status codes
    QStringList P39;
    QString P40, P41, P42, P43, P44;
    QString P45, P46, P47, P48, P49; // refund account, the one given before
    QString P50, P51, P52, P53;
    bool P54 = false;
    bool P55_1 = false, P55_2 = false, P55_3 = false, P55_4 = false;
    bool P56_1 = false, P56_2 = false;
    QString P57, P58, P59, P60, P61, P62, P63, P64, P65, P66, P67, P68;
    bool P69_1 = false, P69_2 = false;
    QString P70, P71, P72, P73, P74, P75, P76, P77, P78, P79, P80;
    bool P81_1 = false, P81_2 = false;
    QString P82, P83, P84, P85, P86, P87, P88, P89, P90, P91, P92;
    QString P93, P94, P95, P96, P97, P98, P99, P100, P101, P102, P103, P104, P105; // parent unit
    int P106 = 0, P107 = 0, P108 = 0, P109 = 0; // attached NIP-2/A, NIP-B, NIP-C, NIP-D
    bool P110_1 = false, P110_2 = false, P110_3 = false, P110_4 = false, P110_5 = false, P110_6 = false,
         P110_7 = false, P110_8 = false;
    // Numbers 111, 115 and 119 have no field in this class, so a loop over position numbers must
    // not expect a field at each of them.
    QDate P112;
    QString P113, P114, P116, P117, P118, P120;

    TBlad Blad;
    FieldStatus P1Status, P11Status, P48Status, P49Status, P53Status, P57Status, P94Status, P116Status,
        P120Status;

    static constexpr const char* Wersja = Nip2_4Sheet.Version;
    static constexpr bool Firma = true;
    static FieldTable<TNip2_4> Fields();
    // Returned by reference, so the layout has to outlive the call; a local object would not do.
    static const nip::Layout<TNip2_4>& Layout();

    QString Caption() const { return DeklCaption(Kind, QStringLiteral("4"), P8); }
    QString StatusText() const { return nip::CodeText(*this); }
    // The nip:: prefix is essential: an unqualified StatusChar would find this member and call
    // itself without end.
    static QString StatusChar(const QString& code) { return nip::StatusChar(code); }
    void SetStatus(int k, const QString& code) { nip::SetCode(*this, k, code); }

    void SetPrzeznaczenie(int box, bool value) { nip::SetBox(*this, 4, box, value); }
    void SetZmianaUrzedu(int box, bool value) { nip::SetBox(*this, 6, box, value); }
    void SetRodzajDaty(int box, bool value) { nip::SetBox(*this, 32, box, value); }
    void SetFormaOrganizacyjna(int box, bool value) { nip::SetBox(*this, 34, box, value); }
    void SetFormaPrawna(int box, bool value) { nip::SetBox(*this, 35, box, value); }
    void SetSzczegolnaFormaPrawna(int box, bool value) { nip::SetBox(*this, 36, box, value); }
    void ClearSzczegolnaFormaPrawna();
    void SetBilans(int box, bool value) { nip::SetBox(*this, 37, box, value); }
    void SetRodzajDokumentacji(int box, bool value) { nip::SetBox(*this, 55, box, value); }
    void SetProwadzenieDokumentacji(int box, bool value) { nip::SetBox(*this, 56, box, value); }
    void SetPowodAdresu69(int box, bool value) { nip::SetBox(*this, 69, box, value); }
    void SetPowodAdresu81(int box, bool value) { nip::SetBox(*this, 81, box, value); }
    void SetDokumenty(int box, bool value) { nip::SetBox(*this, 110, box, value); }

    // One filled position from 13 to 17 is enough. AnyText covers the texts 13 and 14, while the
    // date 15, the text 16 and the box 17 are tested on their own. P16 is not trimmed, so a single
    // space in it counts as filled.
    bool HasRejestr() const {
        return nip::AnyText(*this, 13, 14, false) || !P16.isEmpty() || !P15.isNull() || P17;
    }
    // P49 lies outside the range, so a value there alone leaves the result false.
    bool HasRachunekZwrotu() const { return nip::AnyText(*this, 45, 48, false); }
    bool HasRachunek() const { return nip::AnyText(*this, 50, 53, false) || P54; }
    // A ticked reason counts even when no address text is given, and so does an address without a
    // reason; HasAdres81() works the same way on 81 to 92.
    bool HasAdres69() const { return nip::AnyBox(*this, 69) || nip::AnyText(*this, 70, 80, false); }
    bool HasAdres81() const { return nip::AnyBox(*this, 81) || nip::AnyText(*this, 82, 92, false); }

    // NIP and account numbers occur at more than one position, so the caller names the position;
    // the REGON is checked at 11 only.
    void CheckNip(int pole, const QString& text) { nip::Check(*this, nip::Number::Nip, pole, text); }
    void CheckRegon(const QString& text) { nip::Check(*this, nip::Number::Regon, 11, text); }
    void CheckAccount(int pole, const QString& text) { nip::Check(*this, nip::Number::Account, pole, text); }

    // Fills the findings table.
    void Validate();
};

// Loading and saving are instantiated once, in TNip2_4.cpp.
extern template class TNipMain<TNip2_4>;
