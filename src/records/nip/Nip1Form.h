#pragma once

// The NIP-1 of edition 4's design: the identification or update registration of a person who
// runs a business alone, the record of every edition printed on that design (Self names the
// edition's own class and its Wersja). A new one is prefilled from the taxpayer register,
// copied from the taxpayer's latest NIP-1 of this design, or built from the register and the
// mapped positions of a latest NIP-1 of edition 3; the attached NIP-B and NIP-C are counted.

#include "NipMain.h"
#include "NipPerson.h"

template <class Self>
class Nip1Form : public TNipMain<Self>,
                 public nip::PersonIdentification,
                 public nip::PersonResidence,
                 public nip::PersonGroupSetters<Self> {
public:
    Nip1Form() : TNipMain<Self>(::Kind::Nip1) {}

    // The first edition printed on this design: a new NIP-1 copies a stored one of this edition
    // up to its own.
    static constexpr int Design = 4;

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

    static constexpr bool Firma = false;
    static FieldTable<Self> Fields();
    static const nip::Layout<Self>& Layout();

    QString Caption() const;
    void SetStatus(int box, bool value) { nip::SetBox(Edition(), 62, box, value); }
    void SetRodzajDokumentacji(int box, bool value) { nip::SetBox(Edition(), 78, box, value); }
    void SetProwadzenieDokumentacji(int box, bool value) { nip::SetBox(Edition(), 79, box, value); }
    void SetPowodAdresu(int box, bool value) { nip::SetBox(Edition(), 110, box, value); }

    bool HasRachunekOsobisty() const { return nip::HasPersonalAccount(Edition()); }
    bool HasRachunek68() const { return nip::AnyText(Edition(), 68, 71) || P72; }
    bool HasRachunek73() const { return nip::AnyText(Edition(), 73, 76) || P77; }
    bool HasBiuroRachunkowe() const { return !IsEmptyNip(P80) || !P81.trimmed().isEmpty(); }
    bool HasAdresZameldowania() const { return nip::HasRegisteredAddress(Edition()); }
    bool HasReprezentant() const;

    void CheckNip(int pole, const QString& text) { nip::Check(Edition(), nip::Number::Nip, pole, text); }
    void CheckPesel(const QString& text) { nip::Check(Edition(), nip::Number::Pesel, 8, text); }
    void CheckRegon(const QString& text) { nip::Check(Edition(), nip::Number::Regon, 59, text); }
    void CheckAccount(int pole, const QString& text) {
        nip::Check(Edition(), nip::Number::Account, pole, text);
    }

    // Fills the findings table.
    void Validate();

private:
    // The record as its edition's class, which the field tables and rules are typed by.
    Self& Edition() { return static_cast<Self&>(*this); }
    const Self& Edition() const { return static_cast<const Self&>(*this); }
};
