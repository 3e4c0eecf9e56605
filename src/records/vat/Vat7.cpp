/*
 * Loads, computes and checks the monthly VAT-7 declaration. Load reads the stored declaration of
 * the period or prefills a new one, carrying the surplus over from the month before. Recalc
 * derives the totals from the entered amounts, and Findings relies on them, so the totals must be
 * up to date when it runs.
 */
#include "Vat7.h"

#include "core/Lookups.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"

namespace {

using F = FieldsOf<TVat7>;
// The boxes of position 56 are independent, so they lack the Exclusive that the yes/no pairs of 59
// and 60 have.
constexpr std::array Own = {
    F::Check(56, 1, &TVat7::P56_1),
    F::Check(56, 2, &TVat7::P56_2),
    F::Check(56, 3, &TVat7::P56_3),
    F::Check(56, 4, &TVat7::P56_4),
    F::Check(56, 5, &TVat7::P56_5),
    F::Check(59, 1, &TVat7::P59_1).Exclusive(),
    F::Check(59, 2, &TVat7::P59_2).Exclusive(),
    F::Check(60, 1, &TVat7::P60_1).Exclusive(),
    F::Check(60, 2, &TVat7::P60_2).Exclusive(),
    F::Text(64, &TVat7::P64),
};
constexpr auto AllFields = vat7::Fields<TVat7>(
    table_parts::Join(Own, header_fields::Signer(61, &TVat7::P61, &TVat7::P62, 65, &TVat7::P65)));

} // namespace

FieldTable<TVat7> TVat7::Fields() {
    return AllFields;
}

// The routine's name picks the wording: reading, writing, or printing for any other name.
QString TVat7::UndefinedField(const QString& routine, int n) {
    if (routine == QLatin1String("GetField"))
        return QStringLiteral("GetField - brak pola: %1").arg(n);
    if (routine == QLatin1String("SetField"))
        return QStringLiteral("SetField Brak pola: %1").arg(n);
    return QStringLiteral("Vat-7 Druk. Błędny numer pola %1").arg(n);
}

void TVat7::Load(int podatId, int rok, int mies) {
    const TDM::Read read(*DM);
    if (LoadPeriod(podatId, rok, mies))
        return;
    // The header goes first because PreviousMonth then replaces the prefilled kind of taxpayer
    // with last month's.
    PrefillHeader();
    record::ApplyPrefill(*this, {.ImieDekl = &TVat7::P61, .NazwDekl = &TVat7::P62, .DataDekl = &TVat7::P65});
    // The previous month's position 55 and text 64, whatever edition it was saved in.
    if (const int prev = PreviousMonth()) {
        // Position 55 is computed but stored all the same, which is what makes it readable here.
        // Going through SetValue cuts it to whole zloty.
        SetValue(39, StoredAmount(prev, 55));
        P64 = vat7::StoredText(prev, 64);
    }
}

void TVat7::Recalc() {
    // The order matters: 38 and 47 feed everything below, and 52 must be ready before 55. With 38
    // = 600, 47 = 1000, 51 = 50 and 53 = 200, position 50 is 0, 52 is 450 and 55 is 250.
    record::Recalculate(*this, [this] {
        Slot(38) = Sum({23, 25, 27, 31, 33, 35, 36}) - Slot(37);
        Slot(47) = Sum({39, 40, 42, 44, 45, 46});
        const Currency left = Slot(38) - Slot(47);
        vat7::CheckDeduction(Status48, Slot(48), left);
        // The second deduction is limited to what the first leaves: with 400 left and 100 in
        // position 48, position 49 may reach 300.
        vat7::CheckDeduction(Status49, Slot(49), left - Slot(48));
        Slot(50) = vat7::AmountToPay(Slot(38), Slot(47), Slot(48), Slot(49));
        Slot(52) = vat7::Surplus(Slot(38), Slot(47), Slot(51));
        Slot(55) = Slot(52) - Slot(53); // not floored
        vat7::CheckRefund(Status53, Slot(53), Slot(52));
        vat7::CheckRefund(Status54, Slot(54), Slot(53));
    });
}

FindingLines TVat7::Findings() const {
    FindingLines lines = ValidateNaglowek();
    // A base of 100 in position 22 with no tax in 23 gives a finding at 23; a tax without its base
    // gives one at 22.
    lines += ValidateSales({{22, 23}, {24, 25}, {26, 27}, {30, 31}, {32, 33}, {34, 35}});
    lines += ValidatePurchases({{41, 42}, {43, 44}});
    lines += vat7::ValidateWniosek(59, P59_1, P59_2, 60, P60_1, P60_2, Slot(52));
    lines += vat7::ValidateDeklarujacy(61, P61, 62, P62, 65, P65);
    return lines;
}

QString TVat7::Caption() const {
    // The period takes the place that VAT-Z gives to its edition.
    return DeklCaption(Kind, QStringLiteral("%1/%2").arg(Mies).arg(Rok), P9);
}
