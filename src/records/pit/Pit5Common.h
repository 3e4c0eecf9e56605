#pragma once

// The operations every edition of the PIT-5 record shares. The record class Self derives
// from Pit5Common<Self> and provides:
//   static constexpr Pit5Layout Layout;        where its edition keeps its positions
//   static FieldTable<Self> Fields();          its field table
//   static constexpr const char* Wersja;       the edition stored in PITY.WERSJA
//   static constexpr const char* SetRoutine;   the routine named by SetValue's warning
//   static const Pit5Layout* PrefillFrom(int pitId, int rok);
//                                              the layout of the previous declaration a
//                                              new one takes its descriptive data from;
//                                              null: nothing is taken
//   FieldStatus* Status(int pole);             the warning status of a position, if any
// and the members P1, P5, Nazwisko, Imie, DataUr, the amount slots (Slot), the per-source
// amounts PrzychPopMies, KosztPopMies, PrzychAktMies, KosztAktMies and the contributions
// SklSpolPopMies, SklSpolAktMies, SklZdrowPopMies, SklZdrowAktMies.
//
// All figures run from the start of the tax year: each source keeps its income and costs
// since January as the previous month's declaration plus the current month's named values,
// and the contributions since January are summed over the named values of the earlier
// months' declarations, read afresh at every recomputation (SinceJanuary.h, shared with
// PIT-5L).

#include "core/Kinds.h"
#include "records/TDeklaracja.h"
#include "records/pit/Pit5Layout.h"
#include "records/pit/SinceJanuary.h"

#include <QString>
#include <array>
#include <span>

struct FieldStatus;

template <class Self> class Pit5Common : public TDeklaracja {
public:
    Pit5Common() : TDeklaracja(::Kind::Pit5) {}

    // Empties the declaration; the keys, the counts of attached forms and the statuses stay.
    void Clear();
    // The declaration of that taxpayer and month, or a new one prefilled from the register
    // and the previous month's declaration; then the carry-over and a recomputation.
    void Load(int podatId, int rok, int mies);
    // The stored declaration's header row and values, without recomputing.
    void LoadStored(int pitId);
    // The header of a new declaration from the taxpayer's register row.
    void LoadHeader();
    // The figures carried from the previous month (the advances due for the earlier months
    // among them) and this declaration's current-month values.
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

    // The current month of source k (1 to the number of sources); negative amounts too.
    void SetPrzychAktMies(int k, Currency x);
    void SetKosztAktMies(int k, Currency x);
    void SetSklSpolAktMies(Currency x);
    void SetSklZdrowAktMies(Currency x);

    // Incomes and costs since January of parts K and L, and of part M.
    Currency SumPrzychod() const;
    Currency SumKoszt() const;
    Currency SumPrzychodNajem() const;
    Currency SumKosztNajem() const;
    // Contributions since January: this month's and the named values of the earlier months.
    Currency SumSklSpol() const;
    Currency SumSklZdrow() const;
    // A named value of another declaration as an amount: 0 when absent or blank; a text
    // that is not an amount fails with a conversion error.
    static Currency GetZmiennaOf(int pitId, const QString& name);

    // The box groups of the rules of activity of parts L.1 and L.2, boxes 1 to 3.
    void SetPreferencjeL1(int box, bool value);
    void SetPreferencjeL2(int box, bool value);
    bool HasPreferencjeL1() const;
    bool HasPreferencjeL2() const;

    bool IsK1Used() const { return IsKUsed(1); }
    bool IsK2Used() const { return IsKUsed(2); }
    bool IsL1Used() const { return IsLUsed(1); }
    bool IsL2Used() const { return IsLUsed(2); }
    bool IsM1Used() const { return IsMUsed(1); }
    bool IsM2Used() const { return IsMUsed(2); }
    bool IsKUsed(int row) const;
    bool IsLUsed(int part) const;
    bool IsMUsed(int row) const;

    // The amount due written to PITY.DOZAPLATY.
    Currency DoZaplaty() const;

protected:
    // "PIT-5 (<month>/<year>) - " and the taxpayer.
    QString PeriodCaption() const;

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    const QString& TextAt(int pole) const;
    QString& TextAt(int pole);
    const QDate& DateAt(int pole) const;
    bool HasBox(int pole) const;
    std::array<Currency, 2> SklSinceJanuary() const;
    void CopyDescriptive(int pitId, const Pit5Layout& from);
    void Mark(std::span<const int> poles, bool warn, const QString& message);
};
