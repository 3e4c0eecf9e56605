/*
 * Describes the positions of a lump-sum tax declaration in one compile-time table and keeps its
 * computed amounts in step with the entered ones. Loading, saving and clearing are handed to the
 * shared record and payer routines. An entered amount goes through SetValue, which rounds it, may
 * carry the change into the tax of its row and then runs Recalc for 51 and 53. Those two totals
 * are not stored, so LoadStored has to recalculate after reading.
 */
#include "TPit8A.h"

#include "core/Amounts.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"
#include "records/pit/PayerHeader.h"
#include "records/pit/Pit5Fields.h"

namespace {

using F = FieldsOf<TPit8A>;
using R = TPit8A;

// Every cell of a row prints with the row: its base, rate or tax not zero.
constexpr auto Amounts = [] {
    // The size must equal the entries written: six rows with an entered rate give 18, seven with a
    // fixed rate give 14, and 51 to 53 add 3, together 35. A new row in Pit8ARows changes this
    // count.
    std::array<FieldEntry<R>, 35> fields{};
    std::size_t i = 0;
    for (const Pit8ARow& row : Pit8ARows) {
        if (row.Rate != 0) {
            fields[i++] = F::Amount(row.Base).Entered().PrintWith(row.Rate, row.Tax);
            fields[i++] =
                F::Amount(row.Rate).Limit(Currency::FromZloty(99)).Rounded(2).PrintWith(row.Base, row.Tax);
            fields[i++] = F::Amount(row.Tax).Rounded(1).PrintWith(row.Base, row.Rate);
        } else {
            fields[i++] = F::Amount(row.Base).Entered().PrintWith(row.Tax);
            fields[i++] = F::Amount(row.Tax).Rounded(1).PrintWith(row.Base);
        }
    }
    fields[i++] = F::Amount(51).NotStored().PrintAlways();
    fields[i++] = F::Amount(52).Rounded(2).PrintNonZero();
    fields[i++] = F::Amount(53).NotStored().PrintAlways();
    return fields;
}();

constexpr auto Others = payer::Header<R>(54, &R::P54, &R::P55);

constexpr auto Table8A = pit5::Join(Others, Amounts);

const Pit8ARow* RowOf(int pole) {
    for (const Pit8ARow& row : Pit8ARows)
        if (row.Base == pole || row.Rate == pole || row.Tax == pole)
            return &row;
    return nullptr;
}

} // namespace

FindingLine MsgPodstawaNiePodana(int pole) {
    return PozycjaLine(pole, QStringLiteral("podstawa obliczenia podatku nie podana"));
}

FieldTable<TPit8A> TPit8A::Fields() {
    return Table8A;
}

QString TPit8A::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola ") + QString::number(n);
}

void TPit8A::SetYear(int year) {
    if (year > 1900)
        Rok = year;
}

void TPit8A::Clear() {
    record::Clear(*this);
}

void TPit8A::Load(int pitId, int podatId, int rok, int mies) {
    SetYear(rok);
    SetMonth(mies);
    record::Load(*this, pitId, podatId, {&TPit8A::P6, &TPit8A::P54, &TPit8A::P55});
}

void TPit8A::LoadStored(int pitId) {
    record::LoadStored(*this, pitId);
    Recalc();
}

void TPit8A::LoadHeader() {
    if (payer::LoadHeader(*this))
        payer::NamePersonIfBlank(*this);
}

void TPit8A::Save() {
    record::Save(*this);
}

FindingLines TPit8A::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    if (IsBlankText(P6))
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += MsgRodzajPlatnikaNiePodany(7);
    if (LinesBlank(P8))
        lines += PozycjaLine(8, QStringLiteral("nazwa/nazwisko, imię, ... nie podane"));
    lines += AddressFindings(*this, 9, header_fields::P9ToP18<TPit8A>);
    // Only a tax without a base is reported, at the base: a tax in 20 with 19 empty leads to 19. A
    // base whose tax is zero passes.
    for (const Pit8ARow& row : Pit8ARows)
        if (!Slot(row.Tax).IsZero() && Slot(row.Base).IsZero())
            lines += MsgPodstawaNiePodana(row.Base);
    if (IsBlankText(P54))
        lines += MsgImieNiePodane(54);
    if (IsBlankText(P55))
        lines += MsgNazwiskoNiePodane(55);
    return lines;
}

QString TPit8A::Caption() const {
    return QStringLiteral("PIT-8A (%1/%2) - ").arg(Mies).arg(Rok) + FirstLineTrimmed(P8);
}

Currency TPit8A::GetValue(unsigned n) const {
    return record::GetValue(*this, n, "GetField");
}

void TPit8A::SetValue(unsigned n, Currency x) {
    const int pole = static_cast<int>(n);
    // Positions 51 and 53 are computed by Recalc, so a value offered for them is ignored without a
    // message, as is a position outside the amounts.
    if (pole < 19 || pole > 52 || pole == 51)
        return;
    Currency& held = Slot(pole);
    if (x == held || x < Currency())
        return;
    // From here pole is 52 or lies in 19 to 50. The rows cover 19 to 50 without a gap, so RowOf
    // finds a row and its result is used without a null check; a change to Pit8ARows must keep
    // that.
    if (pole == 52) {
        held = RoundAmount(2, x);
    } else if (const Pit8ARow* row = RowOf(pole); pole == row->Tax) {
        held = RoundAmount(1, x);
    } else {
        // The test has to come before held is assigned, because held is the base or rate it reads.
        // With base 200, rate 10 and tax 20, a new base of 300 makes the tax 30; had 25 been typed
        // as the tax, it would stay 25. An untouched row also follows, its zero tax matching its
        // zero base.
        Currency& tax = Slot(row->Tax);
        // The tax still holds what the base and rate give: it follows them.
        const bool follows = tax == TaxOf(Slot(row->Base), RateOf(*row));
        if (pole == row->Rate) {
            if (x > Currency::FromZloty(99))
                return;
            held = RoundAmount(2, x); // a rate keeps two decimals, as it is stored
        } else {
            // Beside a tax typed by hand, the base keeps its grosze.
            held = follows ? RoundAmount(0, x) : x;
        }
        if (follows)
            tax = TaxOf(Slot(row->Base), RateOf(*row));
    }
    // During loading the totals are left alone, so a caller that sets Loading has to run Recalc
    // afterwards, as LoadStored does.
    if (!Loading)
        Recalc();
}

bool TPit8A::PrintCheck(unsigned n) const {
    return record::PrintCheck(*this, n, "GetDruk");
}

void TPit8A::Recalc() {
    record::Recalculate(*this, [this] {
        Currency total;
        for (const Pit8ARow& row : Pit8ARows)
            total += Slot(row.Tax);
        // 51 is set first because 53 reads it: taxes of 120 and 30 with a remuneration of 5 give
        // 150 and 145.
        Slot(51) = total;
        Slot(53) = PositiveDifference(Slot(51), Slot(52));
    });
}

void TPit8A::SetRodzajPlatnika(int box, bool value) {
    payer::SetRodzajPlatnika(*this, box, value);
}

Currency TPit8A::TaxOf(Currency base, Currency rate) {
    // The base is rounded here as well, since a stored base may carry grosze. A base of 123 at 10
    // percent gives 12.30.
    return TaxAtRate(RoundAmount(0, base), rate, 1);
}

Currency TPit8A::RateOf(const Pit8ARow& row) const {
    return row.Rate != 0 ? Slot(row.Rate) : Currency::FromZloty(row.FixedRate);
}
