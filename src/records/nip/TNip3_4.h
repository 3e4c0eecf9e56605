#pragma once

// NIP-3, edition 4: the identification or update registration of a person who does not run
// a business alone. A new one is prefilled from the taxpayer register, copied from the
// taxpayer's latest NIP-3 of edition 4, or built from the register and the mapped positions
// of a latest NIP-3 of edition 3; after an earlier NIP-3 it is an update.

#include "NipMain.h"
#include "NipPerson.h"
#include "sheets/nip/FNip3_4Captions.h"

class TNip3_4 : public TNipMain<TNip3_4>,
                public nip::PersonIdentification,
                public nip::PersonResidence,
                public nip::PersonGroupSetters<TNip3_4> {
public:
    TNip3_4() : TNipMain(::Kind::Nip3) {}

    QString Symbol = KindSymbols[::Kind::Nip3];
    // Positions 1 to 57: nip::PersonIdentification and nip::PersonResidence.
    QDate P58;
    bool P59 = false, P60 = false;
    QString P61, P62, P63, P64; // signatory or representative
    QDate P65;
    QString P67, P68; // the body that forwards the form

    TBlad Blad;
    FieldStatus P1Status, P8Status, P56Status, P63Status, P67Status;

    static constexpr const char* Wersja = Nip3_4Sheet.Version;
    static constexpr bool Firma = false;
    static FieldTable<TNip3_4> Fields();
    static const nip::Layout<TNip3_4>& Layout();

    QString Caption() const { return DeklCaptionPerson(Kind, QStringLiteral("4"), P9, P10); }

    bool HasRachunek() const { return nip::HasPersonalAccount(*this); }
    bool HasPodmiot() const { return !IsEmptyNip(P67) || !P68.trimmed().isEmpty(); }
    // The representative's own positions or the date of filling, partly filled: a new
    // declaration carries today's date, so the representative's positions are then asked for.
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

// Loading and saving are instantiated once, in TNip3_4.cpp.
extern template class TNipMain<TNip3_4>;
