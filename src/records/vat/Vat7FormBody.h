/*
 * Fills a declaration for one client and month, works out its totals and reports what is wrong
 * with it. Load either reads the stored month or prefills a new one, taking position 42 from the
 * month before. Recalc then derives the computed positions from the entered ones in form order,
 * since later totals read earlier ones. Findings changes nothing and checks the amounts as they
 * stand.
 */
#pragma once

// The definitions of Vat7Form, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Vat7Form.h"
#include "core/Lookups.h"
#include "records/RecordLoad.h"

template <class Self> void Vat7Form<Self>::Load(int podatId, int rok, int mies) {
    const TDM::Read read(*DM);
    // A stored declaration ends here, so prefilling and the carry-over below touch only a new one.
    if (this->LoadPeriod(podatId, rok, mies))
        return;
    this->PrefillHeader();
    record::ApplyPrefill(self(), {.ImieDekl = &Self::P66, .NazwDekl = &Self::P67, .DataDekl = &Self::P70});
    const int prev = this->PreviousMonth();
    if (prev == 0)
        return;
    // The surplus carried forward and the telephone, where the previous month's edition keeps
    // them: edition 8, or an edition of this design.
    const int wersja = GetWersja(prev);
    // Editions below 8 match neither branch, so nothing is carried over from them.
    if (wersja == 8) {
        this->SetValue(42, StoredAmount(prev, 55));
        P69 = vat7::StoredText(prev, 64);
    } else if (wersja >= 9) {
        this->SetValue(42, StoredAmount(prev, 59));
        P69 = vat7::StoredText(prev, 69);
    }
}

template <class Self> void Vat7Form<Self>::Recalc() {
    record::Recalculate(self(), [this] {
        auto slot = [this](int n) -> Currency& { return this->Slot(n); };
        slot(40) = this->Sum({20, 21, 22, 24, 26, 28, 30, 31, 32, 34, 36}); // 23 is a part of 22
        slot(41) = this->Sum({25, 27, 29, 33, 35, 37, 38}) - slot(39);
        slot(50) = this->Sum({42, 43, 45, 47, 48, 49});
        // Position 52 may only use what 51 leaves: with 41 at 1000 and 50 at 700, 300 is left, and
        // 100 in 51 leaves 200 for 52.
        const Currency left = slot(41) - slot(50);
        vat7::CheckDeduction(Status51, slot(51), left);
        vat7::CheckDeduction(Status52, slot(52), left - slot(51));
        slot(53) = vat7::AmountToPay(slot(41), slot(50), slot(51), slot(52));
        slot(55) = vat7::Surplus(slot(41), slot(50), slot(54));
        vat7::CheckRefund(Status56, slot(56), slot(55));
        // Cleared on each pass, so an old warning goes once the amounts fit.
        ResetFieldStatus(Status57);
        ResetFieldStatus(Status58);
        // 300 and 250 against 500 in 56 mark both positions; an exact 500 passes.
        if (slot(57) + slot(58) > slot(56)) {
            const QString message = QStringLiteral("Suma kwot z poz.57 i 58 nie może\rprzekroczyć kwoty ") +
                                    FormatMoney(this->GetValue(56));
            SetFieldWarning(Status57, message);
            SetFieldWarning(Status58, message);
        }
        // A surplus of 500 with 200 refunded carries 300, which next month's Load puts into 42.
        slot(59) = PositiveDifference(slot(55), slot(56));
    });
}

template <class Self> FindingLines Vat7Form<Self>::Findings() const {
    const auto slot = [this](int n) { return this->Slot(n); };
    FindingLines lines = this->ValidateNaglowek();
    lines += this->ValidateSales({{24, 25}, {26, 27}, {28, 29}, {32, 33}, {36, 37}});
    lines += this->ValidatePurchases({{44, 45}, {46, 47}});
    // Tested again from the amounts, not read from Status57, and reported once for both positions.
    if (slot(57) + slot(58) > slot(56))
        lines +=
            PozycjaLine(57, QStringLiteral("suma kwot z poz.57 i 58 nie może przekroczyć kwoty z poz.56"),
                        {.After = QStringLiteral(", 58")});
    lines += vat7::ValidateWniosek(64, P64_1, P64_2, 65, P65_1, P65_2, slot(55));
    lines += vat7::ValidateDeklarujacy(66, P66, 67, P67, 70, P70);
    return lines;
}

template <class Self> QString Vat7Form<Self>::Caption() const {
    return DeklCaption(this->Kind, QString::fromLatin1(Self::Wersja), this->P9);
}
