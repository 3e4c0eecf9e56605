#include "Vat7_9.h"

#include "core/Lookups.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"

namespace {

using F = FieldsOf<TVat7_9>;
constexpr std::array Own = {
    F::Check(60, 0, &TVat7_9::P60),
    F::Check(61, 0, &TVat7_9::P61),
    F::Check(62, 0, &TVat7_9::P62),
    F::Check(63, 0, &TVat7_9::P63),
    F::Check(64, 1, &TVat7_9::P64_1).Exclusive(),
    F::Check(64, 2, &TVat7_9::P64_2).Exclusive(),
    F::Check(65, 1, &TVat7_9::P65_1).Exclusive(),
    F::Check(65, 2, &TVat7_9::P65_2).Exclusive(),
    F::Text(69, &TVat7_9::P69),
};
constexpr auto AllFields = vat7::Fields<TVat7_9>(
    table_parts::Join(Own, header_fields::Signer(66, &TVat7_9::P66, &TVat7_9::P67, 70, &TVat7_9::P70)));

} // namespace

FieldTable<TVat7_9> TVat7_9::Fields() {
    return AllFields;
}

void TVat7_9::Load(int podatId, int rok, int mies) {
    const TDM::Read read(*DM);
    if (LoadPeriod(podatId, rok, mies))
        return;
    PrefillHeader();
    record::ApplyPrefill(*this,
                         {.ImieDekl = &TVat7_9::P66, .NazwDekl = &TVat7_9::P67, .DataDekl = &TVat7_9::P70});
    const int prev = PreviousMonth();
    if (prev == 0)
        return;
    // The surplus carried forward and the telephone, where the previous month's edition keeps them.
    switch (GetWersja(prev)) {
    case 8:
        SetValue(42, StoredAmount(prev, 55));
        P69 = vat7::StoredText(prev, 64);
        break;
    case 9:
        SetValue(42, StoredAmount(prev, 59));
        P69 = vat7::StoredText(prev, 69);
        break;
    default:
        break;
    }
}

void TVat7_9::Recalc() {
    record::Recalculate(*this, [this] {
        Slot(40) = Sum({20, 21, 22, 24, 26, 28, 30, 31, 32, 34, 36}); // 23 is a part of 22
        Slot(41) = Sum({25, 27, 29, 33, 35, 37, 38}) - Slot(39);
        Slot(50) = Sum({42, 43, 45, 47, 48, 49});
        const Currency left = Slot(41) - Slot(50);
        vat7::CheckDeduction(Status51, Slot(51), left);
        vat7::CheckDeduction(Status52, Slot(52), left - Slot(51));
        Slot(53) = vat7::AmountToPay(Slot(41), Slot(50), Slot(51), Slot(52));
        Slot(55) = vat7::Surplus(Slot(41), Slot(50), Slot(54));
        vat7::CheckRefund(Status56, Slot(56), Slot(55));
        ResetFieldStatus(Status57);
        ResetFieldStatus(Status58);
        if (Slot(57) + Slot(58) > Slot(56)) {
            const QString message = QStringLiteral("Suma kwot z poz.57 i 58 nie może\rprzekroczyć kwoty ") +
                                    FormatMoney(GetValue(56));
            SetFieldWarning(Status57, message);
            SetFieldWarning(Status58, message);
        }
        Slot(59) = PositiveDifference(Slot(55), Slot(56));
    });
}

FindingLines TVat7_9::Findings() const {
    FindingLines lines = ValidateNaglowek();
    lines += ValidateSales({{24, 25}, {26, 27}, {28, 29}, {32, 33}, {36, 37}});
    lines += ValidatePurchases({{44, 45}, {46, 47}});
    if (Slot(57) + Slot(58) > Slot(56))
        lines +=
            PozycjaLine(57, QStringLiteral("suma kwot z poz.57 i 58 nie może przekroczyć kwoty z poz.56"),
                        {.After = QStringLiteral(", 58")});
    lines += vat7::ValidateWniosek(64, P64_1, P64_2, 65, P65_1, P65_2, Slot(55));
    lines += vat7::ValidateDeklarujacy(66, P66, 67, P67, 70, P70);
    return lines;
}

QString TVat7_9::Caption() const {
    return DeklCaption(Kind, QStringLiteral("9"), P9);
}
