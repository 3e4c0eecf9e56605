#pragma once

// The members and operations the editions of the CIT-2 record share: the declaration of a corporate
// taxpayer's monthly income (or loss) from the start of its tax year to the end of the month declared, the
// tax on it and the advance due. Keyed by declaration id; the client is always a company. A new declaration
// carries the period start, the name and the persons responsible from the client's latest CIT-2 and proposes
// the end of the next month; the advances of earlier months come from the declaration that precedes this one
// in the same year.
//
// The edition class Self derives from Cit2Form<Self> and provides:
//   static constexpr const Cit2Sheet& Sheet; its sheet: the amounts it takes in whole zloty
//   static constexpr const char* Wersja;     the edition stored in PITY.WERSJA, its sheet's
//   static FieldTable<Self> Fields();        its field table (Cit2Fields.h)

#include "records/RecordEngine.h"
#include "records/RecordMembers.h"

template <class Self>
class Cit2Form : public TDeklaracja, public RecordMembers<Self>, public AmountSlots<19, 48> {
public:
    Cit2Form() : TDeklaracja(::Kind::Cit2) {}

    static constexpr bool Firma = true; // the client is a company, always

    QString P1;                      // NIP
    QDate P4, P5;                    // the period: start of the tax year and end of the month declared
    QString P6;                      // tax office
    bool P7_1 = false, P7_2 = false; // filed for the first time / a correction
    QString P8;                      // full name
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18; // seat address, country to post office
    int P49 = 0, P50 = 0, P51 = 0, P52 = 0;                  // attached CIT-ST, CIT-S, SSE-M and CIT-2/O
    QString P53, P54; // persons responsible for the data and for the tax
    QDate P56;        // date of filling

    static constexpr bool Periodic = false;
    static constexpr std::array<ValueKind, 4> Tables = {ValueKind::Kwota, ValueKind::Logiczne,
                                                        ValueKind::Liczba, ValueKind::Tekst};

    // Empties the declaration and gives it its defaults: box 1 of position 7, rate 19 %.
    void Clear();
    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    void LoadHeader() { record::LoadHeader(self()); }
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    Currency GetValue(unsigned n) const { return record::GetValue(self(), n, "GetField"); }
    // Nothing for an amount equal to the one held or negative; the computed positions (for
    // another amount) and numbers outside the form warn.
    void SetValue(unsigned n, Currency x);
    // False without a message for a number outside the form.
    bool PrintCheck(unsigned n) const;
    void Recalc();

    void SetCel(int box, bool value) { record::SetBox(self(), 7, box, value); }
    void SetLiczbaZalacznikow(int pole, int count);
    void SetDoDnia(const QDate& date) { P5 = date; }

    // The client's CIT-2 whose period ends last before this one's end, in the same year; 0 when none.
    int FindPreviousPitId() const;
    // The advances due since the start of the year (position 42) of that declaration; 0 when none.
    Currency GetPreviousAdvances() const;
    // The end of the month after the latest stored period end of the client, when that end
    // lies in January to October of the current year; otherwise no date.
    QDate ProposeDoDnia() const;

    // The period is written when the row is inserted and kept after.
    void WriteHeaderExtra(Query& pity, bool insert) const;

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};
