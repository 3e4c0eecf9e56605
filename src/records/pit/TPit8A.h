#pragma once

// The PIT-8A declaration (edition 11): the lump-sum income tax a payer collected in one
// month, in thirteen rows of income sources, each a base, a rate and the tax, then the
// total, the payer's remuneration and the amount to pay. Kept by declaration id, with the
// year and month of the period; the payer is a company or a person.
//
// A tax cell follows its base and rate only while it still holds the tax they give: once
// the user has typed another amount over it, new bases and rates leave it alone.

#include "core/Kinds.h"
#include "records/RecordEngine.h"
#include "sheets/pit/FPit8ACaptions.h"

#include <QDate>
#include <QStringList>

// A row of part C: the base, the rate (a position, or 0 for a fixed rate) and the tax.
struct Pit8ARow {
    int Base;
    int Rate;      // position of an entered rate; 0: FixedRate applies
    int FixedRate; // percent
    int Tax;
};

inline constexpr Pit8ARow Pit8ARows[] = {{19, 0, 10, 20}, {21, 0, 10, 22}, {23, 0, 20, 24}, {25, 0, 20, 26},
                                         {27, 28, 0, 29}, {30, 31, 0, 32}, {33, 34, 0, 35}, {36, 37, 0, 38},
                                         {39, 40, 0, 41}, {42, 0, 19, 43}, {44, 0, 19, 45}, {46, 0, 19, 47},
                                         {48, 49, 0, 50}};

class TPit8A : public TDeklaracja, public AmountSlots<19, 53> {
public:
    static constexpr const char* Wersja = Pit8A_11Sheet.Version;
    static constexpr std::array<ValueKind, 2> Tables = {ValueKind::Kwota, ValueKind::Logiczne};

    TPit8A() : TDeklaracja(::Kind::Pit8A) {}

    bool Firma = false; // the payer is not in the taxpayer register
    QString P1;         // NIP of the payer
    QString P6;         // tax office
    QString Nazwisko, Imie;
    QDate DataUr;
    QStringList P8; // full name of a company, or a person's surname, first name and birth date
    bool P7_1 = false, P7_2 = false; // payer that is not a natural person; natural person
    // Country, voivodeship, district, commune, street, house number, flat number, town,
    // postal code, post office.
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18;
    QString P54, P55; // first name and surname of the person signing
    // P19 to P53: the amounts, in the slots.

    static FieldTable<TPit8A> Fields();
    static QString UndefinedField(const QString& routine, int n);

    // Rok := year when above 1900.
    void SetYear(int year);

    // Empties the declaration; the keys, the company flag and the person's names stay.
    void Clear();
    // A stored declaration (pitId 1 or more), or a new one: the payer from the register,
    // the tax office and the signing person of the client's latest PIT-8A.
    void Load(int pitId, int podatId, int rok, int mies);
    void LoadStored(int pitId);
    void LoadHeader();
    void Save();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    Currency GetValue(unsigned n) const;
    // A base or rate recomputes its row's tax while the tax is still the computed one; a
    // base is then taken in whole zloty. Taxes are taken in tens of grosze, 52 to the grosz.
    void SetValue(unsigned n, Currency x);
    bool PrintCheck(unsigned n) const;
    // 51 := the thirteen taxes; 53 := 51 less the remuneration, not below 0.
    void Recalc();
    void SetRodzajPlatnika(int box, bool value);

    // The base in whole zloty times the rate in percent, in tens of grosze.
    static Currency TaxOf(Currency base, Currency rate);

    Currency DoZaplaty() const { return Slot(53); }

private:
    Currency RateOf(const Pit8ARow& row) const;
};

// "Pozycja <n> - podstawa obliczenia podatku nie podana" and a line feed.
FindingLine MsgPodstawaNiePodana(int pole);
