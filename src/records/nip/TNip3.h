#pragma once

// NIP-3, edition 3: the older identification or update registration of a person who does
// not run a business alone. Stored declarations of this edition are reopened, verified into
// a text and saved in it; new ones are made in edition 4.

#include "NipMain.h"
#include "NipPerson.h"
#include "sheets/nip/FNip3Captions.h"

class TNip3 : public TNipMain<TNip3>, public nip::PersonIdentification {
public:
    TNip3() : TNipMain(::Kind::Nip3) {}

    QString Symbol = KindSymbols[::Kind::Nip3];
    // Positions 1 to 20: nip::PersonIdentification.
    QString P45, P46, P47, P48, P49, P50, P51, P52, P53, P54; // residence address
    QString P21;                                              // changed positions, and the date of the change
    QDate P22;
    QString P23;
    QDate P24;
    QString P25; // identification number obtained abroad: country, purpose, number
    bool P26_1 = false, P26_2 = false;
    QString P27, P28;
    bool P29_1 = false, P29_2 = false;
    QString P30;
    QString P31, P32, P33, P34, P35, P36, P37, P38, P39, P40; // registered address
    QString P41, P42;
    QDate P43;
    bool P44 = false; // correspondence to the residence address
    QString P55, P56;
    QDate P57;
    QString P58, P59, P60; // personal account
    bool P61 = false;      // no refunds to it
    QDate P63;
    QString P64, P65; // the signatory
    QDate P66;
    QString P68;     // the body that forwards the form
    QStringList P69; // its name

    static constexpr const char* Wersja = Nip3Sheet.Version;
    static constexpr bool Firma = false;
    static FieldTable<TNip3> Fields();
    static const nip::Layout<TNip3>& Layout();

    QString Caption() const { return DeklCaptionPerson(Kind, QStringLiteral("3"), P9, P10); }
    void SetIdentyfikacyjne(bool value) { nip::SetBox(*this, 4, 1, value); }
    void SetAktualizacyjne(bool value) { nip::SetBox(*this, 4, 2, value); }
    void SetZmianaDanychNie(bool value) { nip::SetBox(*this, 6, 1, value); }
    void SetZmianaDanychTak(bool value) { nip::SetBox(*this, 6, 2, value); }
    void SetKobieta(bool value) { nip::SetBox(*this, 16, 1, value); }
    void SetMezczyzna(bool value) { nip::SetBox(*this, 16, 2, value); }
    void SetPoprzedniUrzad(const QString& text) { P7 = text; }

    bool HasRachunek() const { return nip::AnyText(*this, 58, 60) || P61; }
    bool HasPodmiot() const { return !IsEmptyNip(P68) || !LinesToText(P69).trimmed().isEmpty(); }

    // After an earlier NIP-3 a new one is an update.
    void Prefilled();
    // The findings, each with the position it leads to, lines ended by a carriage return; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
};

// Loading and saving are instantiated once, in TNip3.cpp.
extern template class TNipMain<TNip3>;
