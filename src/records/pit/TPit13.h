#pragma once

// The PIT-13 declaration (edition 10): the advance due on income from shares and
// securities in four rows of income, costs and income less costs, the base in whole zloty,
// the advance of 19 % in tens of grosze, its limitation by decisions of the tax authority
// and the amount to pay. Kept by declaration id, with the year and month of the period.

#include "core/Kinds.h"
#include "records/RecordEngine.h"
#include "sheets/pit/FPit13Captions.h"

#include <QDate>
#include <QStringList>

class TPit13 : public TDeklaracja, public AmountSlots<20, 42> {
public:
    static constexpr const char* Wersja = Pit13_10Sheet.Version;
    static constexpr std::array<ValueKind, 2> Tables = {ValueKind::Kwota, ValueKind::Opis};

    TPit13() : TDeklaracja(::Kind::Pit13) {}

    QString P1;             // NIP of the taxpayer
    QString P6;             // tax office
    QString Nazwisko, Imie; // positions 7 and 8
    QDate DataUr;           // position 9
    // Country, voivodeship, district, commune, street, house number, flat number, town,
    // postal code, post office.
    QString P10, P11, P12, P13, P14, P15, P16, P17, P18, P19;
    // P20 to P42: the amounts, in the slots. Row k (1 to 4): income at 17 + 3k, costs at
    // 18 + 3k, income less costs at 19 + 3k. The slots of 37 and 38 carry no amount.
    QStringList P37, P38; // numbers and dates of the decisions limiting the advance
    QDate P43;            // date of filling in the declaration

    static FieldTable<TPit13> Fields();
    static QString UndefinedField(const QString& routine, int n);

    void Clear();
    // A stored declaration (pitId 1 or more), or a new one: the header from the register,
    // the tax office of the taxpayer's latest PIT-13, today's date of filling.
    void Load(int pitId, int podatId, int rok, int mies);
    void LoadStored(int pitId);
    void LoadHeader();
    void Save();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    Currency GetValue(unsigned n) const;
    void SetValue(unsigned n, Currency x);
    bool PrintCheck(unsigned n) const;
    void Recalc();

    Currency DoZaplaty() const { return Slot(42); }
};
