#pragma once

// The VAT-7 declaration of the 2006 design (editions from 9 on), one engine over the edition's
// class. The taxes due of section C and the input tax of section D give the amount to pay or
// the surplus of section E, of which part may be refunded and the rest carried to the next
// month; a new declaration takes the surplus and the contact telephone of the month before,
// from any edition.
//
// The edition class Self derives from Vat7Form<Self> and provides:
//   static constexpr const Vat7Sheet& Sheet; its sheet
//   static constexpr const char* Wersja;     the edition stored in PITY.WERSJA, its sheet's
//   static FieldTable<Self> Fields();        its field table (vat7::Form2006Fields)

#include "Vat7Base.h"

template <class Self> class Vat7Form : public TVat7Base<Self, 59> {
public:
    bool P60 = false, P61 = false, P62 = false, P63 = false; // section F, activities of the period
    bool P64_1 = false, P64_2 = false;                       // refund request attached: tak / nie
    bool P65_1 = false, P65_2 = false;                       // request to speed it up: tak / nie
    QString P66, P67;                                        // first name and surname of the signer
    QString P69;                                             // contact telephone
    QDate P70;                                               // date of filling
    // What the printout prints after the amounts, in the form's order (read once the edition's
    // class is complete).
    static constexpr bool Self::*Czynnosci[4] = {&Self::P60, &Self::P61, &Self::P62, &Self::P63};
    static constexpr bool Self::*Wnioski[4] = {&Self::P64_1, &Self::P64_2, &Self::P65_1, &Self::P65_2};
    static constexpr QString Self::*Podpis[2] = {&Self::P66, &Self::P67};
    static constexpr QString Self::*Telefon = &Self::P69;
    static constexpr QDate Self::*Data = &Self::P70;

    FieldStatus Status51, Status52, Status56, Status57, Status58;

    static constexpr vat7::AmountLayout Amounts = {
        .Last = 59,
        .Computed = {40, 41, 50, 53, 55, 59},
        .Carried = 59,
        .PrintedPairs = {{{24, 25}, {26, 27}, {28, 29}, {32, 33}, {34, 35}, {36, 37}, {44, 45}, {46, 47}}},
    };

    // The declaration of the client and month, or a new one prefilled.
    void Load(int podatId, int rok, int mies);
    void Recalc();
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;
    Currency DoZaplaty() const { return this->GetValue(53); }

    void SetWniosekZwrot(int box, bool value) { record::SetBox(self(), 64, box, value); }
    void SetWniosekPrzyspieszenie(int box, bool value) { record::SetBox(self(), 65, box, value); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

namespace vat7 {

// The field table of an edition of the 2006 design: the shared header, its boxes and texts,
// its amounts.
template <class R> constexpr auto Form2006Fields() {
    using F = FieldsOf<R>;
    return Fields<R>(table_parts::Join(
        std::array{
            F::Check(60, 0, &R::P60),
            F::Check(61, 0, &R::P61),
            F::Check(62, 0, &R::P62),
            F::Check(63, 0, &R::P63),
            F::Check(64, 1, &R::P64_1).Exclusive(),
            F::Check(64, 2, &R::P64_2).Exclusive(),
            F::Check(65, 1, &R::P65_1).Exclusive(),
            F::Check(65, 2, &R::P65_2).Exclusive(),
            F::Text(69, &R::P69),
        },
        header_fields::Signer<R>(66, &R::P66, &R::P67, 70, &R::P70)));
}

} // namespace vat7
