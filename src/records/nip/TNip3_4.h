#pragma once

// NIP-3, edition 4: the identification or update registration of a person who does not run
// a business alone. A new one is prefilled from the taxpayer register, copied from the
// taxpayer's latest NIP-3 of edition 4, or built from the register and the mapped positions
// of a latest NIP-3 of edition 3; after an earlier NIP-3 it is an update.

#include "NipMain.h"
#include "NipPerson.h"

class TNip3_4 : public TNipMain<TNip3_4> {
public:
    TNip3_4() : TNipMain(::Kind::Nip3) {}

    QString Symbol = KindSymbols[::Kind::Nip3];
    QString P1, P9, P10;
    QDate P14;
    QString P5;
    QString P27, P28, P29, P30, P31, P32, P33, P34, P35, P36; // residence address
    bool P4_1 = false, P4_2 = false;
    bool P6_1 = false, P6_2 = false;
    QString P7, P8, P11, P12, P13, P15;
    bool P16_1 = false, P16_2 = false;
    QString P17, P18, P19, P20;
    bool P21_8 = false, P21_9 = false, P21_10 = false, P21_11 = false, P21_12 = false, P21_13 = false,
         P21_14 = false, P21_15 = false, P21_17 = false, P21_18 = false, P21_19 = false, P21_20 = false;
    QString P22, P23, P24, P25; // identification numbers obtained abroad
    QDate P26;
    bool P37 = false, P38 = false;
    QDate P39;
    QString P40, P41, P42, P43, P44, P45, P46, P47, P48, P49; // registered address
    QString P50, P51, P52;
    QString P53, P54, P55, P56; // personal account
    bool P57 = false;
    QDate P58;
    bool P59 = false, P60 = false;
    QString P61, P62, P63, P64; // signatory or representative
    QDate P65;
    QString P67, P68; // the body that forwards the form

    TBlad Blad;
    FieldStatus P1Status, P8Status, P56Status, P63Status, P67Status;

    static constexpr const char* Wersja = "4";
    static constexpr bool Firma = false;
    static FieldTable<TNip3_4> Fields();
    static const nip::Layout<TNip3_4>& Layout();

    QString Caption() const { return DeklCaptionPerson(Kind, QStringLiteral("4"), P9, P10); }
    void SetPrzeznaczenie(int box, bool value) { nip::SetBox(*this, 4, box, value); }
    void SetZmianaUrzedu(int box, bool value) { nip::SetBox(*this, 6, box, value); }
    void SetPlec(int box, bool value) { nip::SetBox(*this, 16, box, value); }

    bool HasRachunek() const { return nip::HasPersonalAccount(*this); }
    bool HasPodmiot() const { return !IsEmptyNip(P67) || !P68.trimmed().isEmpty(); }
    // The representative's own positions, partly filled; the date of filling does not count.
    bool HasReprezentant() const;
    bool HasAdresZameldowania() const { return nip::HasRegisteredAddress(*this); }

    void CheckNip(int pole, const QString& text) { nip::Check(*this, nip::Number::Nip, pole, text); }
    void CheckPesel(const QString& text) { nip::Check(*this, nip::Number::Pesel, 8, text); }
    void CheckAccount(const QString& text) { nip::Check(*this, nip::Number::Account, 56, text); }

    // After an earlier NIP-3 a new one is an update.
    void Prefilled();
    // Fills the findings table.
    void Validate();
};
