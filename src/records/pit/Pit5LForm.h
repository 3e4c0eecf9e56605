#pragma once

// The members and operations the three editions of the PIT-5L record share: the monthly
// income-tax advance of a person whose business income (part H, up to four businesses) is
// taxed at the flat rate of 19 %. Its figures run from the start of the tax year, as the
// PIT-5 record's do (SinceJanuary.h).
//
// The edition class Self derives from Pit5LForm<Self> and provides:
//   static constexpr Pit5LEdition Edition;   what its edition does differently
//   static FieldTable<Self> Fields();        its field table (Pit5LFields.h)
//   static constexpr const char* Wersja;     the edition stored in PITY.WERSJA
//   QString Caption() const;                 the window title of the entry screen
// and, for the older wording of the unknown-position warnings, UndefinedField.

#include "core/Kinds.h"
#include "core/Messages.h"
#include "records/RecordEngine.h"
#include "records/pit/SinceJanuary.h"
#include "sheets/AmountFormats.h"

#include <QDate>
#include <QStringList>

struct Pit5LEdition {
    bool EarlierEntered = true;        // 31 is entered and saved; otherwise always carried, never stored
    TAmountFormats Zlote = WithGrosze; // its sheet's formats: the entered amounts of parts C to G it
                                       // prints in whole zloty are taken as whole zloty
    int AdvanceRound = 0;              // RoundAmount mode of the advance of the month (32)
    int JanuaryPrefillMonth = 11;      // the month of the year before a new January one copies from
};

template <class Self> class Pit5LForm : public TDeklaracja, public AmountSlots<19, 78> {
public:
    Pit5LForm() : TDeklaracja(::Kind::Pit5L) {}

    QString P1;             // NIP of the taxpayer
    QString P5;             // tax office
    QString Nazwisko, Imie; // positions 6 and 7
    QDate DataUr;           // position 8
    // Country, voivodeship, district, commune, street, house number, flat number, town,
    // postal code, post office.
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18;

    // Part I: attached PIT-5/A and PIT-5/X forms, liquidation inventories.
    int P79 = 0, P80 = 0, P81 = 0;
    // P19 to P78: the amounts, in the slots.
    // Part G.4: numbers and dates of the decisions limiting the advance.
    QStringList P34, P35;
    // Part H rows 1 to 4: NIP, REGON, full name, place of business.
    QString P43, P44, P45, P46;
    QString P52, P53, P54, P55;
    QString P61, P62, P63, P64;
    QString P70, P71, P72, P73;

    // Each business row: income and costs since January as the previous month's declaration
    // shows them, and of the current month.
    PerSource<4> PrzychPopMies, KosztPopMies, PrzychAktMies, KosztAktMies;
    Currency SklSpolPopMies, SklSpolAktMies, SklZdrowPopMies, SklZdrowAktMies;

    FieldStatus Status19, Status20, Status23, Status24, Status29, Status38;

    // Empties the declaration; the keys, the counts, the month-by-month figures and the
    // statuses stay.
    void Clear();
    // The declaration of that taxpayer and month, or a new one prefilled from the register
    // and the previous declaration; then the carry-over, the advances of the earlier months
    // and a recomputation.
    void Load(int podatId, int rok, int mies);
    void LoadStored(int pitId);
    void LoadHeader();
    void LoadCarryOver();
    void Save();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }

    Currency GetValue(unsigned n) const;
    void SetValue(unsigned n, Currency x);
    bool PrintCheck(unsigned n) const;
    void Recalc();

    static Currency Dochod(Currency przychod, Currency koszt);
    static Currency Strata(Currency przychod, Currency koszt);

    // The current month of row k (1 to 4), and the contributions; any sign is taken.
    void SetPrzychAktMies(int k, Currency x);
    void SetKosztAktMies(int k, Currency x);
    void SetSklSpolAktMies(Currency x);
    void SetSklZdrowAktMies(Currency x);

    // Incomes and costs since January of part H.
    Currency SumPrzychod() const;
    Currency SumKoszt() const;
    // Contributions since January: this month's and the named values of the earlier months.
    Currency SumSklSpol() const;
    Currency SumSklZdrow() const;
    static Currency GetZmiennaOf(int pitId, const QString& name);

    bool IsK1Used() const { return IsKUsed(1); }
    bool IsK2Used() const { return IsKUsed(2); }
    bool IsK3Used() const { return IsKUsed(3); }
    bool IsK4Used() const { return IsKUsed(4); }
    bool IsKUsed(int row) const;

    Currency DoZaplaty() const { return Slot(41); }

    // The first position of part H row k.
    static constexpr int Row(int k) { return 43 + 9 * (k - 1); }

protected:
    // "PIT-5L (<month>/<year>) - " and the taxpayer.
    QString PeriodCaption() const;

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
    QString& TextAt(int pole);
    const QString& TextAt(int pole) const;
    void SetCurrent(Currency& held, Currency x);
};
