/*
 * Describes the form's positions in one table built at compile time, from which the shared record
 * functions clear, load, save, print and recompute the record. Load reads a stored record or
 * starts a new one, whose payer comes from the client's last record or, failing that, from the
 * register. Clearing and reading a stored record both end in Recalc, because most incomes are not
 * stored and have to be derived again from revenue and costs. Findings changes nothing and returns
 * a line for each problem it meets.
 */
#include "TPit11.h"

#include "core/Amounts.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/NumberChecks.h"
#include "records/pit/PayerHeader.h"
#include "records/pit/Pit5Fields.h"

namespace {

using F = FieldsOf<TPit11>;
using R = TPit11;

// A cell prints when one of the amounts that decide for its row is not zero.
template <int... Poles> bool AnyOf(const R& r) {
    // The fold stops at the first slot that is not zero; a negative amount counts as well.
    return (!r.Slot(Poles).IsZero() || ...);
}

// Row 1 (two lines of revenue and costs) and the rows with costs (6 to 10) print with their
// revenue, costs or advance; the rows without costs with their revenue or advance.
template <int Revenue> constexpr auto CostRow() {
    // Counted from the revenue, the costs are at 1, the income at 2 and the advance at 3.
    // CostRow<52> therefore covers 52 to 55 and prints all four cells when 52, 53 or 55 is not
    // zero. The income is left out of the test because it is derived from the other two.
    constexpr auto printed = &AnyOf<Revenue, Revenue + 1, Revenue + 3>;
    return std::array{F::Amount(Revenue).Entered().PrintIf(printed),
                      F::Amount(Revenue + 1).Entered().PrintIf(printed),
                      F::Amount(Revenue + 2).NotStored().PrintIf(printed),
                      F::Amount(Revenue + 3).Entered().PrintIf(printed)};
}
template <int Revenue, bool StoreIncome = false> constexpr auto PlainRow() {
    // With no costs cell the advance moves up to offset 2: PlainRow<43> has revenue 43, income 44
    // and advance 45. The income equals the revenue, so testing the revenue covers it.
    constexpr auto printed = &AnyOf<Revenue, Revenue + 2>;
    const FieldEntry<R> income = F::Amount(Revenue + 1).PrintIf(printed);
    return std::array{F::Amount(Revenue).Entered().PrintIf(printed),
                      StoreIncome ? income : income.NotStored(),
                      F::Amount(Revenue + 2).Entered().PrintIf(printed)};
}

// Positions 80 and 81 belong to the payer's header, and Load carries them over from the client's
// last record together with the payer's name and address.
constexpr auto header =
    pit5::Join(payer::Header<R>(80, &R::P80, &R::P81),
               std::array{F::Header("ODDNIA", &R::P4, "P4"), F::Header("DODNIA", &R::P5, "P5")});
// Load copies none of these from an earlier record, so a new one starts without a taxpayer.
constexpr auto taxpayer =
    std::array{F::Text(19, &R::P19), F::Text(20, &R::P20), F::Text(21, &R::P21), F::Date(22, &R::P22),
               F::Text(23, &R::P23), F::Text(24, &R::P24), F::Text(25, &R::P25), F::Text(26, &R::P26),
               F::Text(27, &R::P27), F::Text(28, &R::P28), F::Text(29, &R::P29), F::Text(30, &R::P30),
               F::Text(31, &R::P31), F::Text(32, &R::P32)};
constexpr auto boxes =
    std::array{F::Check(33, 1, &R::P33_1).Exclusive(), F::Check(33, 2, &R::P33_2).Exclusive(),
               F::Check(33, 3, &R::P33_3).Exclusive(), F::Check(33, 4, &R::P33_4).Exclusive(),
               F::Check(79, 1, &R::P79_1).Exclusive(), F::Check(79, 2, &R::P79_2).Exclusive()};
// Row 1: 34 to 37 print with 34, 35 or 37; its second line (38, 39) with itself.
constexpr auto row1 = std::array{F::Amount(34).Entered().PrintIf(&AnyOf<34, 35, 37>),
                                 F::Amount(35).Entered().PrintIf(&AnyOf<34, 35, 37>),
                                 F::Amount(36).NotStored().PrintIf(&AnyOf<34, 35, 37>),
                                 F::Amount(37).Entered().PrintIf(&AnyOf<34, 35, 37>),
                                 F::Amount(38).Entered().PrintIf(&AnyOf<38, 39>),
                                 F::Amount(39).Entered().PrintIf(&AnyOf<38, 39>)};
// The contributions and the exempt income.
constexpr auto partF =
    std::array{F::Amount(75).Entered().PrintNonZero(), F::Amount(76).Entered().PrintNonZero(),
               F::Amount(77).Entered().PrintNonZero(), F::Amount(78).Entered().PrintNonZero()};

// The income of row 2 (41) is stored as well; the other computed amounts are not.
constexpr auto Table11 = pit5::Join(header, taxpayer, boxes, row1, PlainRow<40, true>(), PlainRow<43>(),
                                    PlainRow<46>(), PlainRow<49>(), CostRow<52>(), CostRow<56>(),
                                    CostRow<60>(), CostRow<64>(), CostRow<68>(), PlainRow<72>(), partF);

} // namespace

FieldTable<TPit11> TPit11::Fields() {
    return Table11;
}

// PrintCheck passes "GetDruk", so a wrong position met while printing is worded differently from
// one met by the other routines.
QString TPit11::UndefinedField(const QString& routine, int n) {
    if (routine == QLatin1String("GetDruk"))
        return QStringLiteral("Pit-11/8B Druk. Błędny numer pola ") + QString::number(n);
    return QStringLiteral("Brak pola: ") + QString::number(n);
}

void TPit11::Clear() {
    record::Clear(*this);
    // Brings the computed incomes into line with the emptied revenue and costs.
    Recalc();
}

void TPit11::Load(int pitId, int podatId) {
    const TDM::Read read(*DM);
    // Zero and negative ids both become 0, which the branches below take to mean a new record.
    PitId = pitId > 0 ? pitId : 0;
    PodatId = podatId;
    // Set before Clear, which keeps it, and used below to choose the payer's box and to decide
    // whether a person's names are copied.
    Firma = !PodatnikExists(PodatId);
    Clear();
    if (PitId > 0) {
        LoadStored(PitId);
    } else if (const int last = LastPitId(Kind, PodatId); last > 0) {
        // The payer as the client's latest information gives it; the register is not read.
        const TPit11 earlier = payer::StoredHeader<TPit11>(last);
        // Copied field by field so that the period, the taxpayer and the amounts of the earlier
        // record do not reach the new one.
        P1 = earlier.P1;
        if (!Firma) {
            Nazwisko = earlier.Nazwisko;
            Imie = earlier.Imie;
            DataUr = earlier.DataUr;
        }
        P8 = earlier.P8;
        P6 = earlier.P6;
        // Member pointers let one loop copy the ten address fields; a field added to the payer's
        // address has to be listed here too.
        for (QString TPit11::*address :
             {&TPit11::P9, &TPit11::P10, &TPit11::P11, &TPit11::P12, &TPit11::P13, &TPit11::P14, &TPit11::P15,
              &TPit11::P16, &TPit11::P17, &TPit11::P18})
            this->*address = earlier.*address;
        P80 = earlier.P80;
        P81 = earlier.P81;
        SetRodzajPlatnika(1, earlier.P7_1);
        SetRodzajPlatnika(2, earlier.P7_2);
    } else {
        // A false result ends the load early: no payer box is ticked here and the name step at the
        // end is skipped.
        if (!payer::LoadHeader(*this))
            return;
        // A payer outside the register gets box 1, a person found in it gets box 2.
        SetRodzajPlatnika(Firma ? 1 : 2, true);
    }
    payer::NamePersonIfBlank(*this);
}

void TPit11::LoadStored(int pitId) {
    record::LoadStored(*this, pitId);
    // Has to follow the read, since incomes such as 36 have no stored value and are worked out
    // from the amounts just loaded.
    Recalc();
}

void TPit11::Save() {
    record::Save(*this);
}

// Goes through the positions in the order of the form and appends a line for each that fails, so
// the result is empty when nothing is wrong.
FindingLines TPit11::Findings() const {
    FindingLines lines;
    auto line = [&lines](int pole, const char* message) {
        lines += PozycjaLine(pole, QString::fromUtf8(message));
    };
    if (IsEmptyNip(P1))
        line(1, "brak NIP płatnika");
    else if (!IsValidNip(P1))
        line(1, "nieprawidłowy NIP płatnika");
    if (!P4.isValid())
        line(4, "brak daty");
    if (!P5.isValid())
        line(5, "brak daty");
    if (P6.isEmpty())
        line(6, "brak nazwy urzędu");
    if (!P7_1 && !P7_2)
        line(7, "rodzaj płatnika nie podany");
    if (LinesToText(P8).isEmpty())
        line(8, "nazwa płatnika nie podana");
    // The two addresses are checked alike: the flat number and the post office are optional.
    struct AddressItem {
        // Counted from the first position of an address: offset 7, the town, is position 16 for
        // the payer and 30 for the taxpayer.
        int Offset;
        const char* Message;
    };
    // Offsets 6 and 9 have no entry, which is what leaves those two fields unchecked.
    static constexpr AddressItem address[] = {{0, "kraj nie podany"},        {1, "województwo nie podane"},
                                              {2, "powiat nie podany"},      {3, "gmina nie podana"},
                                              {4, "ulica nie podana"},       {5, "nr domu nie podany"},
                                              {7, "miejscowość nie podana"}, {8, "kod pocztowy nie podany"}};
    // Both lists are indexed by the offsets above, so their order must stay that of the form.
    const std::array<const QString*, 10> payer = {&P9, &P10, &P11, &P12, &P13, &P14, &P15, &P16, &P17, &P18};
    const std::array<const QString*, 10> taxpayer = {&P23, &P24, &P25, &P26, &P27,
                                                     &P28, &P29, &P30, &P31, &P32};
    for (const AddressItem& item : address)
        if (payer[static_cast<std::size_t>(item.Offset)]->isEmpty())
            line(9 + item.Offset, item.Message);
    if (IsEmptyNip(P19))
        line(19, "brak NIP podatnika");
    else if (!IsValidNip(P19))
        line(19, "nieprawidłowy NIP podatnika");
    if (P20.isEmpty())
        line(20, "nazwisko podatnika nie podane");
    if (P21.isEmpty())
        line(21, "imię podatnika nie podane");
    if (!P22.isValid())
        line(22, "data urodzenia podatnika nie podana");
    for (const AddressItem& item : address)
        if (taxpayer[static_cast<std::size_t>(item.Offset)]->isEmpty())
            line(23 + item.Offset, item.Message);
    // One ticked box satisfies the whole group, and an empty group gives a single line under its
    // position.
    if (!P33_1 && !P33_2 && !P33_3 && !P33_4)
        line(33, "informacja o kosztach uzyskania przychodu nie podana");
    if (!P79_1 && !P79_2)
        line(79, "informacja o PIT-R nie podana");
    if (P80.isEmpty())
        line(80, "imię nie podane");
    if (P81.isEmpty())
        line(81, "nazwisko nie podane");
    return lines;
}

QString TPit11::Caption() const {
    return QStringLiteral("PIT-11/8B - ") + FirstLineTrimmed(P8);
}

Currency TPit11::GetValue(unsigned n) const {
    return record::GetValue(*this, n, "GetField");
}

void TPit11::SetValue(unsigned n, Currency x) {
    record::SetValue(*this, n, x, "SetField", false);
}

bool TPit11::PrintCheck(unsigned n) const {
    return record::PrintCheck(*this, n, "GetDruk");
}

void TPit11::Recalc() {
    // The steps read entered positions and write computed ones only, so their order does not
    // matter and a repeated run gives the same amounts.
    record::Recalculate(*this, [this] {
        auto d = [this](int a, int b) { return PositiveDifference(Slot(a), Slot(b)); };
        // Each line of row 1 is held at 0 on its own, so a loss on one does not reduce the other:
        // 100 less 150 and 80 less 30 give 0 + 50 = 50, not 0.
        Slot(36) = d(34, 35) + d(38, 39);
        for (int revenue : {40, 43, 46, 49, 72})
            Slot(revenue + 1) = Slot(revenue);
        // Here the costs come between revenue and income: 1000 at 52 and 200 at 53 put 800 at 54.
        for (int revenue : {52, 56, 60, 64, 68})
            Slot(revenue + 2) = d(revenue, revenue + 1);
    });
}

void TPit11::SetRodzajPlatnika(int box, bool value) {
    payer::SetRodzajPlatnika(*this, box, value);
}

// Position 33 has four boxes, numbered 1 to 4, which the field table marks as exclusive.
void TPit11::SetKosztyUzyskania(int box, bool value) {
    record::SetBox(*this, 33, box, value);
}

void TPit11::SetPitR(int box, bool value) {
    record::SetBox(*this, 79, box, value);
}
