#pragma once

// The monthly VAT declaration VAT-7, edition 9 (periods from 2006). The taxes due of section
// C and the input tax of section D give the amount to pay or the surplus of section E, of
// which part may be refunded and the rest carried to the next month; a new declaration takes the
// surplus and the contact telephone of the month before, from either edition.

#include "Vat7Base.h"

class TVat7_9 : public TVat7Base<TVat7_9, 59> {
public:
    bool P60 = false, P61 = false, P62 = false, P63 = false; // section F, activities of the period
    bool P64_1 = false, P64_2 = false;                       // refund request attached: tak / nie
    bool P65_1 = false, P65_2 = false;                       // request to speed it up: tak / nie
    QString P66, P67;                                        // first name and surname of the signer
    QString P69;                                             // contact telephone
    QDate P70;                                               // date of filling
    // What the printout prints after the amounts, in the form's order.
    static constexpr bool TVat7_9::*Czynnosci[] = {&TVat7_9::P60, &TVat7_9::P61, &TVat7_9::P62,
                                                   &TVat7_9::P63};
    static constexpr bool TVat7_9::*Wnioski[] = {&TVat7_9::P64_1, &TVat7_9::P64_2, &TVat7_9::P65_1,
                                                 &TVat7_9::P65_2};
    static constexpr QString TVat7_9::*Podpis[] = {&TVat7_9::P66, &TVat7_9::P67};
    static constexpr QString TVat7_9::*Telefon = &TVat7_9::P69;
    static constexpr QDate TVat7_9::*Data = &TVat7_9::P70;

    FieldStatus Status51, Status52, Status56, Status57, Status58;

    static constexpr const char* Wersja = "9";
    static constexpr vat7::AmountLayout Amounts = {
        .Last = 59,
        .Computed = {40, 41, 50, 53, 55, 59},
        .Carried = 59,
        .PrintedPairs = {{{24, 25}, {26, 27}, {28, 29}, {32, 33}, {34, 35}, {36, 37}, {44, 45}, {46, 47}}},
    };
    static FieldTable<TVat7_9> Fields();

    // The declaration of the client and month, or a new one prefilled.
    void Load(int podatId, int rok, int mies);
    void Recalc();
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;
    Currency DoZaplaty() const { return GetValue(53); }

    void SetWniosekZwrot(int box, bool value) { record::SetBox(*this, 64, box, value); }
    void SetWniosekPrzyspieszenie(int box, bool value) { record::SetBox(*this, 65, box, value); }
};
