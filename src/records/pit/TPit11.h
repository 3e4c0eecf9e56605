#pragma once

// The PIT-11/8B information (edition 12) in which a payer (the client, a company or a
// person) reports to one taxpayer the income of a period by source, with the costs, the
// income, the advances collected, the contributions and the exempt income. Kept by
// declaration id; the period is its first and last day.

#include "core/Kinds.h"
#include "records/RecordEngine.h"
#include "sheets/pit/FPit11Captions.h"

#include <QDate>
#include <QStringList>

class TPit11 : public TDeklaracja, public AmountSlots<34, 78> {
public:
    static constexpr const char* Wersja = Pit11_12Sheet.Version;
    static constexpr bool Periodic = false;
    static constexpr std::array<ValueKind, 4> Tables = {ValueKind::Logiczne, ValueKind::Kwota,
                                                        ValueKind::Tekst, ValueKind::Data};

    TPit11() : TDeklaracja(::Kind::Pit11) {}

    bool Firma = false;              // the payer is not in the taxpayer register
    QString P1;                      // NIP of the payer
    QDate P4, P5;                    // first and last day of the period
    bool P7_1 = false, P7_2 = false; // payer that is not a natural person; natural person
    QString P6;                      // tax office
    QString Nazwisko, Imie;          // a payer who is a person
    QDate DataUr;
    QStringList P8; // the payer's full name, or surname, first name and birth date
    // The payer's country, voivodeship, district, commune, street, house number, flat
    // number, town, postal code, post office.
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18;
    QString P19, P20, P21;                                    // the taxpayer's NIP, surname, first name
    QDate P22;                                                // the taxpayer's birth date
    QString P23, P24, P25, P26, P27, P28, P29, P30, P31, P32; // the taxpayer's address
    // Costs of earning income: one workplace, more than one, one raised, more than one raised.
    bool P33_1 = false, P33_2 = false, P33_3 = false, P33_4 = false;
    // P34 to P78: the amounts, in the slots.
    bool P79_1 = false, P79_2 = false; // a PIT-R is attached: yes, no
    QString P80, P81;                  // first name and surname of the person signing

    static FieldTable<TPit11> Fields();
    static QString UndefinedField(const QString& routine, int n);

    // Empties the information (the keys, the company flag and the payer's names stay),
    // then recomputes.
    void Clear();
    // A stored information (pitId 1 or more), or a new one: the payer from the client's
    // latest PIT-11/8B, or from the register when there is none.
    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    void Save();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    Currency GetValue(unsigned n) const;
    void SetValue(unsigned n, Currency x);
    bool PrintCheck(unsigned n) const;
    // The income of each row: revenue less costs, not below 0, or the revenue itself.
    void Recalc();

    void SetRodzajPlatnika(int box, bool value);
    void SetKosztyUzyskania(int box, bool value);
    void SetPitR(int box, bool value);
};
