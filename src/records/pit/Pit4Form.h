#pragma once

// The members and operations the three editions of the PIT-4 record share: the monthly
// declaration of the income-tax advances a payer (a company, or a person who pays wages,
// pensions and other income) collected in one month, in eight rows of income sources, with
// the sums, the settlements of earlier periods and the amount to pay.
//
// The edition class Self derives from Pit4Form<Self> and provides:
//   static constexpr Pit4Edition Edition;    what its edition does differently
//   static FieldTable<Self> Fields();        its field table (Pit4Fields.h)
//   static constexpr const char* Wersja;     the edition stored in PITY.WERSJA
//   QString Caption() const;                 the window title of the entry screen

#include "core/Kinds.h"
#include "records/RecordEngine.h"
#include "sheets/AmountFormats.h"

#include <QDate>
#include <QStringList>
#include <array>

struct Pit4Edition {
    bool RowsPrintedTogether = false;  // every cell of a row prints when any of its three is not zero
    bool TotalAlwaysPrinted = false;   // the total of the advances (43) always prints
    TAmountFormats Zlote = WithGrosze; // its sheet's formats: the advances and settlements it prints
                                       // in whole zloty are taken as whole zloty
    bool WarnsOnUnknownSet = false;    // SetValue of a position it does not take warns
};

template <class Self> class Pit4Form : public TDeklaracja, public AmountSlots<19, 53> {
public:
    Pit4Form() : TDeklaracja(::Kind::Pit4) {}

    bool Firma = false; // the payer is a company (FIRMY), else a person (PODATNIK)
    QString P1;         // NIP of the payer
    QString P6;         // tax office
    QString Nazwisko, Imie;
    QDate DataUr;
    QStringList P8; // full name of a company, or a person's surname, first name and birth date
    // Country, voivodeship, district, commune, street, house number, flat number, town,
    // postal code, post office.
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18;
    // P19 to P53: the amounts of part C, in the slots. Row k (1 to 8): the number of
    // taxpayers at 16 + 3k, the payments at 17 + 3k, the advances at 18 + 3k.
    bool P7_1 = false; // payer that is not a natural person
    bool P7_2 = false; // natural person
    QStringList P54;   // explanation of a difference between the tax collected and paid
    QString P55, P56;  // first name and surname of the person signing

    // Empties the declaration (not the keys) and recomputes.
    void Clear();
    // The declaration of that client and month, or a new one prefilled from the previous
    // month's declaration and the register; isFirma is 1 for a company.
    void Load(int isFirma, int podatId, int rok, int mies);
    void LoadStored(int pitId);
    void Save();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }

    Currency GetValue(unsigned n) const;
    void SetValue(unsigned n, Currency x);
    bool PrintCheck(unsigned n) const;
    // 43 := the advances of the eight rows; 51 := the tax to transfer; 53 := the amount to pay.
    void Recalc();
    void SetRodzajPlatnika(int box, bool value);

    Currency DoZaplaty() const { return Slot(53); }

protected:
    // "PIT-4 (<month>/<year>) - " and the first line of the name.
    QString PeriodCaption() const;

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};
