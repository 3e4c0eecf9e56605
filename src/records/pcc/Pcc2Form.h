#pragma once

// The members and operations the editions of the declaration PCC-2 share: a notary, as payer, declares the
// tax on civil-law transactions collected in a period, the remuneration withheld for collecting it and the
// amount to pay. Keyed by declaration id; the period is its first and last day.
//
// The edition class Self derives from Pcc2Form<Self> and provides:
//   static FieldTable<Self> Fields();        its field table (Pcc2Fields.h)
//   static constexpr const char* Wersja;     the edition stored in PITY.WERSJA

#include "records/RecordEngine.h"
#include "records/RecordMembers.h"

template <class Self> class Pcc2Form : public TDeklaracja, public RecordMembers<Self> {
public:
    Pcc2Form() : TDeklaracja(::Kind::Pcc2) {}

    bool Firma = false;              // the payer is not in the person register
    QString P1;                      // NIP
    QDate P4, P5;                    // first and last day of the period
    QString P6;                      // tax office
    bool P7_1 = false, P7_2 = false; // kind of payer: not a natural person / natural person
    QString P8;                      // a company's name, or a person's surname, first name and birth date
    QString P9;                      // short name, or the parents' first names
    QString Nazwisko, Imie;          // a person's, read for a new declaration only
    QDate DataUr;
    QString P10;                                         // REGON or PESEL
    QString P11, P12, P13, P14, P15, P16, P17, P18, P19; // payer's address, voivodeship to post office
    QString P20, P21, P22, P23, P24, P25, P26, P27, P28; // the notary office's address, likewise
    QString P32, P33;                                    // first name and surname of the person signing
    QDate P34;                                           // date of filling
    Currency P29;                                        // tax collected
    Currency P30;                                        // remuneration withheld
    Currency P31;                                        // to pay: 29 less 30, not below 0

    static constexpr bool Periodic = false;
    static constexpr std::array<ValueKind, 3> Tables = {ValueKind::Kwota, ValueKind::Logiczne,
                                                        ValueKind::Tekst};
    static QString UndefinedField(const QString& routine, int n);

    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    void LoadHeader();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    Currency GetValue(unsigned n) const { return record::GetValue(self(), n); }
    // 29 and 30 only, not negative; every other number is ignored without a message.
    void SetValue(unsigned n, Currency x) { record::SetValue(self(), n, x, "SetField", false); }
    // The three amounts are always printed; nothing else is asked.
    bool PrintCheck(unsigned n) const { return n >= 29 && n <= 31; }
    void Recalc();

    void SetRodzajPlatnika(int box, bool value) { record::SetBox(self(), 7, box, value); }
    static FindingLine MsgDataWypelnienia(int pole);

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};
