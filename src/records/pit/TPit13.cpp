/*
 * Holds a month's four rows of income and costs and derives from them the totals, the rounded
 * base, the advance and the amount to pay. A single table built at compile time tells the shared
 * record functions how each position is stored and printed. The computed amounts are not stored,
 * so LoadStored reads the entered ones first and then runs Recalc.
 */
#include "TPit13.h"

#include "core/Amounts.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "records/FixedRate.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"
#include "records/pit/Pit5Fields.h"

namespace {

// The advance: 19 % of the base in whole zloty.
constexpr FixedRate Pit13Advance{35, 19, 36};

using F = FieldsOf<TPit13>;
using R = TPit13;

// A row prints when its income or costs is not zero; its income less costs never decides.
template <int Income> bool RowPrinted(const R& r) {
    return !r.Slot(Income).IsZero() || !r.Slot(Income + 1).IsZero();
}

// RowFields<23> covers income 23, costs 24 and their difference 25, which is recomputed and not
// stored.
template <int Income> constexpr auto RowFields() {
    constexpr auto printed = &RowPrinted<Income>;
    return std::array{F::Amount(Income).Entered().PrintIf(printed),
                      F::Amount(Income + 1).Entered().PrintIf(printed),
                      F::Amount(Income + 2).NotStored().PrintIf(printed)};
}

constexpr auto header =
    pit5::Join(std::array{F::Header("NIP", &R::P1, "P1"), F::Header("URZAD", &R::P6, "P6")},
               header_fields::PersonAlsoAs<R>(7), header_fields::Address(10, header_fields::P10ToP19<R>),
               std::array{F::Header("DATA_DEKL", &R::P43, "P43")});
// The totals, the base and the advance; the limitation (at most the advance) and the
// amount to pay.
constexpr auto rest = std::array{F::Amount(32).NotStored().PrintAlways(),
                                 F::Amount(33).NotStored().PrintAlways(),
                                 F::Amount(34).NotStored().PrintAlways(),
                                 F::Amount(35).NotStored().PrintAlways(),
                                 F::Amount(36).NotStored().PrintAlways(),
                                 F::Amount(39).Entered().PrintWith(40, 41),
                                 F::Amount(40).Entered().PrintWith(39, 41),
                                 F::Amount(41).Entered().PrintWith(39, 40),
                                 F::Amount(42).NotStored().PrintAlways(),
                                 F::Memo(37, &R::P37),
                                 F::Memo(38, &R::P38)};

// Rows begin at every third position from 20 to 29. Recalc repeats these numbers, so a change of
// layout has to be made in both places.
constexpr auto Table13 =
    pit5::Join(header, RowFields<20>(), RowFields<23>(), RowFields<26>(), RowFields<29>(), rest);

} // namespace

FieldTable<TPit13> TPit13::Fields() {
    return Table13;
}

// The routine name is ignored, which is why GetValue can pass an empty one.
QString TPit13::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola ") + QString::number(n);
}

void TPit13::Clear() {
    record::Clear(*this);
}

void TPit13::Load(int pitId, int podatId, int rok, int mies) {
    SetYear(rok);
    SetMonth(mies);
    record::Load(*this, pitId, podatId, {.Urzad = &TPit13::P6, .DataDekl = &TPit13::P43});
}

void TPit13::LoadStored(int pitId) {
    const TDM::Read read(*DM);
    record::ReadHeader(*this, pitId);
    record::ReadTable(*this, ValueKind::Kwota, pitId);
    // Needs the amounts read just above; the texts of the decisions play no part in it and can
    // follow.
    Recalc();
    record::ReadTable(*this, ValueKind::Opis, pitId);
}

void TPit13::LoadHeader() {
    record::LoadHeader(*this);
}

void TPit13::Save() {
    record::Save(*this);
}

FindingLines TPit13::Findings() const {
    FindingLines lines;
    if (IsBlankText(P6))
        lines += PozycjaLine(6, QStringLiteral("urząd skarbowy - brak wpisu"));
    lines += AddressFindings(*this, 10, header_fields::P10ToP19<TPit13>);
    return lines;
}

QString TPit13::Caption() const {
    return QStringLiteral("PIT-13 (%1/%2) - ").arg(Mies).arg(Rok) + PersonCaption(Nazwisko, Imie, DataUr);
}

Currency TPit13::GetValue(unsigned n) const {
    // Slots exist for 20 to 42 only, so other positions give a warning and a default amount.
    // Positions 37 and 38 pass the check although their content is text kept outside the slots.
    if (n >= 20 && n <= 42)
        return Slot(static_cast<int>(n));
    DM->ShowWarning(UndefinedField(QString(), static_cast<int>(n)));
    return Currency();
}

void TPit13::SetValue(unsigned n, Currency x) {
    record::SetValue(*this, n, x, "SetField", false);
}

bool TPit13::PrintCheck(unsigned n) const {
    return record::PrintCheck(*this, n, "GetDruk");
}

void TPit13::Recalc() {
    record::Recalculate(*this, [this] {
        auto& s = *this;
        for (int income : {20, 23, 26, 29})
            s.Slot(income + 2) = PositiveDifference(s.Slot(income), s.Slot(income + 1));
        s.Slot(32) = s.Slot(20) + s.Slot(23) + s.Slot(26) + s.Slot(29);
        s.Slot(33) = s.Slot(21) + s.Slot(24) + s.Slot(27) + s.Slot(30);
        // Adds the row results, each already held at 0, so it can exceed 32 less 33: rows of 100
        // less 150 and 200 less 50 give 0 + 150 = 150, while the totals differ by 100.
        s.Slot(34) = s.Slot(22) + s.Slot(25) + s.Slot(28) + s.Slot(31);
        s.Slot(35) = RoundAmount(0, s.Slot(34));
        // Taken from the rounded base, so 35 has to be set first: a base of 1000 gives an advance
        // of 190.
        s.Slot(Pit13Advance.Tax) = TaxAtRate(s.Slot(Pit13Advance.Base), Pit13Advance.Rate(), 1);
        // The part realised in this declaration is lowered to the advance itself.
        if (s.Slot(41) > s.Slot(36))
            s.Slot(41) = s.Slot(36);
        // Cannot fall below 0 after the step above: with an advance of 190 an entered 250 becomes
        // 190 and leaves 0 to pay, while 150 stays and leaves 40.
        s.Slot(42) = s.Slot(36) - s.Slot(41);
    });
}
