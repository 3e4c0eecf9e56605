#pragma once

// Where one edition of the PIT-5 form keeps its positions. Every edition has the same
// parts: C (income less costs of business and rental), D to G (deductions from income),
// I (the base), J (tax, deductions from tax, advances), K (business rows), L (two
// businesses in special economic zones) and M (rental rows); the editions number them
// differently. The computation, the verification, the part-used tests and the carry-over
// from month to month run once for all editions from this description.
//
// Parts C and D sit at the same numbers in every edition (19 to 33), and so does the
// social insurance contribution (34).
//
// Part K: row k starts at KFirst + 9 (k - 1): NIP, REGON, full name, place of business,
// share, income since January, costs since January, dochód, strata.
// Part L: part j starts at LFirst + 16 (j - 1): kind of activity, NIP, REGON, full name,
// place of business, permit number, date of the permit, start of the activity, the box
// group of the rules of the activity, share, income, costs, dochód, strata, exempt
// income, amount that raises the base.
// Part M: row j starts at MFirst + 7 (j - 1): source, place of the source, share, income
// since January, costs since January, dochód, strata.
//
// The sources of income carried from month to month are the rows of part K, then the two
// rows of part M.

#include <array>

struct Pit5Layout {
    int KFirst = 0;
    int KRows = 0;
    int LFirst = 0;
    int MFirst = 0;

    // Deductions of part E that lower the contributions (34) when together they exceed 33.
    std::array<int, 3> SklCapWith{};
    // Parts E to G after the contributions; together they may not exceed 33.
    std::array<int, 7> Deductions{};
    int Dochod = 0;                     // H: income after deductions and exemptions
    int Raise = 0;                      // I: amounts that raise the base or lower the loss
    int Base = 0;                       // I: the tax base, whole zloty
    int Tax = 0;                        // J.1: tax by the scale
    int Zdrow = 0;                      // J.2: health insurance contribution since January
    std::array<int, 3> TaxDeductions{}; // J.2: the other deductions from tax
    int AfterDeductions = 0;            // J.3: tax after deductions since January
    int Earlier = 0;                    // J.3: advances due for the earlier months
    int Advance = 0;                    // J.3: advance due for the month
    int AdvanceRound = 0;               // RoundAmount mode of the advance
    int SinceJanuary = 0;               // J.3: advances due since January
    int LimitHere = 0;                  // J.4: part of the limitation realised in this declaration
    int AfterLimit = 0;                 // J.5: advance after the limitation
    int LumpSum = 0;                    // J.5: lump-sum tax on the liquidation inventory
    int ToPay = 0;                      // J.5: amount to pay, PITY.DOZAPLATY

    // The month of the previous year whose declaration a new January one takes its
    // descriptive data from.
    int JanuaryPrefillMonth = 12;
    // Whether an amount of advances for the earlier months that was entered and saved
    // is kept when the declaration is loaded; otherwise it is always carried afresh.
    bool EarlierKeptWhenEntered = false;

    // The warnings of the statuses (UTF-8, the lines separated by a carriage return).
    const char* MsgD = "";  // part D exceeds the income of 29
    const char* MsgE = "";  // parts E to G exceed 33
    const char* MsgJ2 = ""; // part J.2 exceeds the tax

    constexpr int K(int row) const { return KFirst + 9 * (row - 1); }
    constexpr int L(int part) const { return LFirst + 16 * (part - 1); }
    constexpr int M(int row) const { return MFirst + 7 * (row - 1); }
    constexpr int Sources() const { return KRows + 2; }
    // The income position of source k; its costs follow it.
    constexpr int SourceIncome(int k) const { return k <= KRows ? K(k) + 5 : M(k - KRows) + 3; }
};

// Edition 15 (the years from 2006): four business rows.
inline constexpr Pit5Layout Pit5Layout15 = [] {
    Pit5Layout l;
    l.KFirst = 64;
    l.KRows = 4;
    l.LFirst = 100;
    l.MFirst = 132;
    l.SklCapWith = {35, 37, 39};
    l.Deductions = {35, 37, 39, 40, 41};
    l.Dochod = 42;
    l.Raise = 43;
    l.Base = 44;
    l.Tax = 45;
    l.Zdrow = 46;
    l.TaxDeductions = {47, 48, 50};
    l.AfterDeductions = 51;
    l.Earlier = 52;
    l.Advance = 53;
    l.AdvanceRound = 0;
    l.SinceJanuary = 54;
    l.LimitHere = 59;
    l.AfterLimit = 60;
    l.LumpSum = 61;
    l.ToPay = 62;
    l.JanuaryPrefillMonth = 11; // no declaration is filed for December
    l.EarlierKeptWhenEntered = true;
    l.MsgD = "Suma odliczeń z części D. nie może\rprzekroczyć kwoty dochodu z poz.29.";
    l.MsgE = "Suma kwot z części E.1. do E.3. oraz F. i G.\rnie może przekroczyć kwoty z poz.33.";
    l.MsgJ2 = "Suma odliczeń z części J.2.\rnie może przekroczyć kwoty z poz.45.";
    return l;
}();

// Edition 14 (2005): the positions of edition 15; the advance to 10 grosze, the advances
// of the earlier months always carried, and its own wording.
inline constexpr Pit5Layout Pit5Layout14 = [] {
    Pit5Layout l = Pit5Layout15;
    l.AdvanceRound = 1;
    l.JanuaryPrefillMonth = 12;
    l.EarlierKeptWhenEntered = false;
    l.MsgD = "Suma odliczeń z części D nie może\rprzekroczyć kwoty dochodu z poz.29.";
    l.MsgE = "Suma kwot z części E.1-E.3 oraz F i G\rnie może przekroczyć kwoty z poz.33.";
    return l;
}();

// Edition 13 (up to 2004): two business rows, the housing deduction in two positions and
// an investment premium.
inline constexpr Pit5Layout Pit5Layout13 = [] {
    Pit5Layout l;
    l.KFirst = 66;
    l.KRows = 2;
    l.LFirst = 84;
    l.MFirst = 116;
    l.SklCapWith = {35};
    l.Deductions = {35, 36, 38, 40, 41, 42, 43};
    l.Dochod = 44;
    l.Raise = 45;
    l.Base = 46;
    l.Tax = 47;
    l.Zdrow = 48;
    l.TaxDeductions = {49, 50, 52};
    l.AfterDeductions = 53;
    l.Earlier = 54;
    l.Advance = 55;
    l.AdvanceRound = 1;
    l.SinceJanuary = 56;
    l.LimitHere = 61;
    l.AfterLimit = 62;
    l.LumpSum = 63;
    l.ToPay = 64;
    l.JanuaryPrefillMonth = 12;
    l.EarlierKeptWhenEntered = false;
    l.MsgD = "Suma odliczeń z części D nie może\rprzekroczyć kwoty z poz.29.";
    l.MsgE = "Suma kwot z części E.1-E.3 oraz F i G\rnie może przekroczyć kwoty z poz.33.";
    l.MsgJ2 = "Suma odliczeń z części J.2.\rnie może przekroczyć kwoty z poz.47.";
    return l;
}();
