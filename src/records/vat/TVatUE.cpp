/*
 * Loads, checks and captions the quarterly VAT-UE declaration. A field table built at compile time
 * joins the header, address, attachment counts, signer and counterparty rows, and Fields() hands
 * it out. Load finds the declaration's id and passes it to record::Load, while LoadStored reads
 * one by id, brings its amounts to their places and counts the attached sheets. Parts C and D
 * share one array, part D after part C, and the row methods turn a part's own row number into an
 * index.
 */
#include "TVatUE.h"

#include "core/NumberChecks.h"
#include "records/AmountPlaces.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"
#include "records/RecordText.h"

namespace {

using F = FieldsOf<TVatUE>;

constexpr const auto& Adres = header_fields::P9ToP18<TVatUE>;

constexpr std::array Naglowek = {
    F::Header("NIP", &TVatUE::P1, "P1"),       F::Header("URZAD", &TVatUE::P6, "P6"),
    F::Check(7, 1, &TVatUE::P7_1).Exclusive(), F::Check(7, 2, &TVatUE::P7_2).Exclusive(),
    F::Header("NAZWAMEM", &TVatUE::P8, "P8"),
};

// The numbers of attached sheets are counted when the declaration is loaded.
constexpr std::array Zalaczniki = {
    F::Count(19, &TVatUE::P19).NotStored().NotLoaded(),
    F::Count(20, &TVatUE::P20).NotStored().NotLoaded(),
    F::Text(23, &TVatUE::P23),
};

constexpr auto Own =
    table_parts::Join(Naglowek, header_fields::Person<TVatUE>([](auto f) { return f.PersonOnlyColumn(); }),
                      header_fields::Address(9, Adres), Zalaczniki,
                      header_fields::Signer(21, &TVatUE::P21, &TVatUE::P22, 24, &TVatUE::P24));

// A row's amount rounded half up to the places its sheet prints it in.
constexpr FieldEntry<TVatUE> Amount(int pole) {
    // A zero amount is not printed, so its box stays blank.
    return InPlacesOf(F::Amount(pole).Rounded(2), TVatUE::Sheet.Formats).PrintNonZero();
}

// Each row takes four positions from 25 on, the amount third. Part C ends at position 72, part D
// begins at 73, and the last amount is at 107, the upper bound of AmountSlots.
constexpr auto AllFields =
    table_parts::Join(Own, wiersze_ue::RowFields<TVatUE, TVatUE::PierwszyWiersz, TVatUE::Wierszy>(&Amount));

} // namespace

FieldTable<TVatUE> TVatUE::Fields() {
    return AllFields;
}

// PrintCheck passes "GetDruk" and gets the printing message; other routine names get the shorter
// one.
QString TVatUE::UndefinedField(const QString& routine, int n) {
    if (routine == QLatin1String("GetDruk"))
        return QStringLiteral("Vat-UE Druk. Błędny numer pola %1").arg(n);
    return QStringLiteral("Brak pola: %1").arg(n);
}

void TVatUE::Load(int podatId, int rok, int kwartal) {
    const TDM::Read read(*DM);
    // Both keys are set first because the id lookup below reads them from the members.
    Rok = rok;
    Mies = kwartal;
    // The rows, the amounts and the telephone are not carried over.
    record::Load(*this, FindPitId(Kind, podatId, Rok, Mies), podatId,
                 {&TVatUE::P6, &TVatUE::P21, &TVatUE::P22, &TVatUE::P24});
}

void TVatUE::LoadStored(int pitId) {
    const TDM::Read read(*DM);
    record::LoadStored(*this, pitId);
    // Runs after the load, since it works on the amounts just read.
    wiersze_ue::AmountsInPlaces(*this);
    P19 = CountAttachments(pitId, ::Kind::VatUEA);
    P20 = CountAttachments(pitId, ::Kind::VatUEB);
}

void TVatUE::LoadHeader() {
    // The register's name lines are fetched only when the header load succeeds.
    if (record::LoadHeader(*this))
        record::NameLinesFromRegister(*this, &TVatUE::P8);
}

// The range is tested before the array is touched: row 0 or 13 warns and counts as unused.
bool TVatUE::RowUsedC(int n) const {
    if (n < 1 || n > WierszyC) {
        wiersze_ue::WarnRowOutOfRange(n);
        return false;
    }
    return wiersze_ue::RowUsed(Wiersze[static_cast<std::size_t>(n - 1)], Kwota(n - 1));
}

bool TVatUE::RowUsedD(int n) const {
    if (n < 1 || n > WierszyD) {
        wiersze_ue::WarnRowOutOfRange(n);
        return false;
    }
    // Part D follows the 12 rows of part C, so its row 1 is index 12 and its row 9 index 20.
    return wiersze_ue::RowUsed(Wiersze[static_cast<std::size_t>(n + WierszyC - 1)], Kwota(n + WierszyC - 1));
}

FindingLines TVatUE::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("rodzaj podatnika nie podany"));
    if (LinesBlank(P8))
        lines += PozycjaLine(8, QStringLiteral("nazwa podatnika nie podana"));
    // The flat number and the post office may be left empty.
    lines += AddressFindings(*this, 9, Adres);
    // n is the row's number within its part, k its index in the shared array. Row 1 of part D has
    // k = 12, so its first position is 25 + 48 = 73.
    const auto row = [&](QChar part, int n, int k) {
        lines += wiersze_ue::RowFindings(part, n, PierwszyWiersz + 4 * k,
                                         Wiersze[static_cast<std::size_t>(k)], Kwota(k));
    };
    // Rows not in use are skipped. The loop bounds stay within the part, so the out-of-range
    // warning cannot fire from here.
    for (int n = 1; n <= WierszyC; ++n)
        if (RowUsedC(n))
            row(QLatin1Char('C'), n, n - 1);
    for (int n = 1; n <= WierszyD; ++n)
        if (RowUsedD(n))
            row(QLatin1Char('D'), n, n + WierszyC - 1);
    if (P21.isEmpty())
        lines += MsgImieNiePodane(21);
    if (P22.isEmpty())
        lines += MsgNazwiskoNiePodane(22);
    if (IsNoDate(P24))
        lines += PozycjaLine(24, QStringLiteral("data wypełnienia nie podana"));
    return lines;
}

// Mies holds the quarter: 2 and 2005 give "VAT-UE (2 kw/2005) - " and then the first name line.
QString TVatUE::Caption() const {
    // A name with no line ends the caption after the separator.
    return QStringLiteral("VAT-UE (%1 kw/%2) - ").arg(Mies).arg(Rok) + FirstLineTrimmed(P8);
}
