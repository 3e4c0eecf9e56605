#pragma once

// NIP-1, edition 4: the identification or update registration of a person who runs a
// business alone. A new one is prefilled from the taxpayer register, copied from the
// taxpayer's latest NIP-1 of edition 4, or built from the register and the mapped
// positions of a latest NIP-1 of edition 3; the attached NIP-B and NIP-C are counted.

#include "NipMain.h"
#include "NipPerson.h"

class TNip1_4 : public TNipMain<TNip1_4>,
                public nip::PersonIdentification,
                public nip::PersonResidence,
                public nip::PersonGroupSetters<TNip1_4> {
public:
    TNip1_4() : TNipMain(::Kind::Nip1) {}

    // Positions 1 to 57: nip::PersonIdentification and nip::PersonResidence.
    QDate P58;
    QString P59;
    QStringList P60;
    QString P61;
    bool P62_1 = false, P62_2 = false, P62_3 = false;
    QString P63, P64, P65, P66, P67; // refund account, the one given before
    QString P68, P69, P70, P71;
    bool P72 = false;
    QString P73, P74, P75, P76;
    bool P77 = false;
    bool P78_1 = false, P78_2 = false, P78_3 = false, P78_4 = false;
    bool P79_1 = false, P79_2 = false;
    QString P80, P81;
    QString P82, P83, P84, P85, P86, P87, P88, P89, P90, P91; // where the records are kept
    QString P92, P93;
    QDate P94;
    QString P95, P96, P97;
    bool P98 = false;
    QDate P99;
    QString P100, P101, P102, P103, P104, P105, P106, P107, P108, P109; // main place of business
    bool P110_1 = false, P110_2 = false;
    QString P111, P112, P113, P114, P115, P116, P117, P118, P119, P120; // a further place
    QString P121;
    int P122 = 0, P123 = 0; // attached NIP-B and NIP-C
    bool P124_1 = false, P124_2 = false, P124_3 = false, P124_4 = false, P124_5 = false, P124_6 = false,
         P124_7 = false;
    QString P125, P126, P127, P128;
    QDate P129;

    TBlad Blad;
    FieldStatus P1Status, P8Status, P56Status, P59Status, P66Status, P67Status, P71Status, P76Status,
        P80Status, P127Status;

    static constexpr const char* Wersja = "4";
    static constexpr bool Firma = false;
    static FieldTable<TNip1_4> Fields();
    static const nip::Layout<TNip1_4>& Layout();

    QString Caption() const;
    void SetStatus(int box, bool value) { nip::SetBox(*this, 62, box, value); }
    void SetRodzajDokumentacji(int box, bool value) { nip::SetBox(*this, 78, box, value); }
    void SetProwadzenieDokumentacji(int box, bool value) { nip::SetBox(*this, 79, box, value); }
    void SetPowodAdresu(int box, bool value) { nip::SetBox(*this, 110, box, value); }

    bool HasRachunekOsobisty() const { return nip::HasPersonalAccount(*this); }
    bool HasRachunek68() const { return nip::AnyText(*this, 68, 71) || P72; }
    bool HasRachunek73() const { return nip::AnyText(*this, 73, 76) || P77; }
    bool HasBiuroRachunkowe() const { return !IsEmptyNip(P80) || !P81.trimmed().isEmpty(); }
    bool HasAdresZameldowania() const { return nip::HasRegisteredAddress(*this); }
    bool HasReprezentant() const;

    void CheckNip(int pole, const QString& text) { nip::Check(*this, nip::Number::Nip, pole, text); }
    void CheckPesel(const QString& text) { nip::Check(*this, nip::Number::Pesel, 8, text); }
    void CheckRegon(const QString& text) { nip::Check(*this, nip::Number::Regon, 59, text); }
    void CheckAccount(int pole, const QString& text) { nip::Check(*this, nip::Number::Account, pole, text); }

    // Fills the findings table.
    void Validate();
};

// Loading and saving are instantiated once, in TNip1_4.cpp.
extern template class TNipMain<TNip1_4>;
