#pragma once

// The monthly VAT declaration VAT-7, edition 8 (periods before 2006): edition 9 without the
// totals of the bases, with the activities of the period as five boxes of position 56 and
// the request, signer, telephone and date five positions earlier. The entry screen stores its
// amounts between BeginLoad and EndLoad, so the totals wait for the next recomputation.

#include "Vat7Base.h"
#include "sheets/vat/FVat7Captions.h"

class TVat7 : public TVat7Base<TVat7, 58> {
public:
    bool P56_1 = false, P56_2 = false, P56_3 = false, P56_4 = false, P56_5 = false; // activities, independent
    bool P59_1 = false, P59_2 = false; // refund request attached: tak / nie
    bool P60_1 = false, P60_2 = false; // request to speed it up: tak / nie
    QString P61, P62;                  // first name and surname of the signer
    QString P64;                       // contact telephone
    QDate P65;                         // date of filling
    // What the printout prints after the amounts, in the form's order.
    static constexpr bool TVat7::*Czynnosci[] = {&TVat7::P56_1, &TVat7::P56_2, &TVat7::P56_3, &TVat7::P56_4,
                                                 &TVat7::P56_5};
    static constexpr bool TVat7::*Wnioski[] = {&TVat7::P59_1, &TVat7::P59_2, &TVat7::P60_1, &TVat7::P60_2};
    static constexpr QString TVat7::*Podpis[] = {&TVat7::P61, &TVat7::P62};
    static constexpr QString TVat7::*Telefon = &TVat7::P64;
    static constexpr QDate TVat7::*Data = &TVat7::P65;

    FieldStatus Status48, Status49, Status53, Status54;

    static constexpr const Vat7Sheet& Sheet = Vat7_8Sheet;
    static constexpr const char* Wersja = Sheet.Version;
    static constexpr vat7::AmountLayout Amounts = {
        .Last = 58,
        .Gap = 56,
        .Computed = {38, 47, 50, 52, 55},
        .Carried = 55,
        .PrintedPairs = {{{22, 23}, {24, 25}, {26, 27}, {30, 31}, {32, 33}, {34, 35}, {41, 42}, {43, 44}}},
        .AlwaysPrinted = {39, 48, 49},
        .Follows = {54, 53},
    };
    static FieldTable<TVat7> Fields();
    // This edition words the warning of an unknown position its own way.
    static QString UndefinedField(const QString& routine, int n);

    void Load(int podatId, int rok, int mies);
    void Recalc();
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;
    Currency DoZaplaty() const { return GetValue(50); }

    void SetWniosekZwrot(int box, bool value) { record::SetBox(*this, 59, box, value); }
    void SetWniosekPrzyspieszenie(int box, bool value) { record::SetBox(*this, 60, box, value); }
    // One box of position 56 (1 to 5); the others stay as they are.
    void SetCzynnosci(int box, bool value) { record::SetBox(*this, 56, box, value); }
};
