#pragma once

// The notice VAT-Z, edition 4: a taxpayer reports that it has ceased the activities subject
// to VAT. A one-off notice of a company or a person, with no amounts: texts, two box
// groups, two dates and the period of the last VAT declaration, kept as one text.

#include "records/RecordEngine.h"
#include "records/RecordMembers.h"
#include "sheets/vat/FVatZ_4Captions.h"

class TVatZ_4 : public TDeklaracja, public RecordMembers<TVatZ_4> {
public:
    TVatZ_4() : TDeklaracja(::Kind::VatZ) {}

    bool Firma = false;              // the client is not in the person register
    QString P1;                      // NIP
    QString P4;                      // tax office
    bool P5_1 = false, P5_2 = false; // kind of taxpayer: not a natural person / natural person
    QString P6;                      // a company's name, or a person's surname, first name and birth date
    QString Nazwisko, Imie;
    QDate DataUr;
    QString P7, P8, P9, P10, P11, P12, P13, P14, P15, P16;           // address, country to post office
    QString P17, P18, P19;                                           // telephone, fax, e-mail
    QDate P20;                                                       // date the activities ceased
    bool P21_1 = false, P21_2 = false, P21_3 = false, P21_4 = false; // reason, at most one
    QString P22;                                                     // office of the last VAT declaration
    int P23Mies = 0, P23Rok = 0; // period of the last VAT declaration; 0 = not given
    QString P24, P25;            // first name and surname of the person signing
    QDate P26;                   // date of filling

    static constexpr const char* Wersja = VatZ_4Sheet.Version;
    static constexpr bool Periodic = false;
    static constexpr std::array<ValueKind, 3> Tables = {ValueKind::Logiczne, ValueKind::Tekst,
                                                        ValueKind::Data};
    static FieldTable<TVatZ_4> Fields();

    // The stored notice of that id, or (id 0 or less) a new one for the client.
    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    void LoadHeader();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    void SetRodzajPodatnika(int box, bool value) { record::SetBox(*this, 5, box, value); }
    void SetPrzyczyna(int box, bool value) { record::SetBox(*this, 21, box, value); }
    void SetOkresMiesiac(int miesiac) { P23Mies = miesiac; }
    void SetOkresRok(int rok);
    QString GetOkres() const;

    // The period text, written with the value tables.
    void WriteExtra() const;
};
