#include "TIft1.h"

#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"

namespace {

using F = FieldsOf<TIft1>;

constexpr const auto& Adres = header_fields::P9ToP18<TIft1>;

constexpr std::array Naglowek = {
    F::Header("NIP", &TIft1::P1, "P1"),
    F::Text(2, &TIft1::P2),
    F::Date(3, &TIft1::P3),
    F::Header("ODDNIA", &TIft1::P4, "P4"),
    F::Header("DODNIA", &TIft1::P5, "P5"),
    F::Header("URZAD", &TIft1::P6, "P6"),
    F::Check(7, 1, &TIft1::P7_1).Exclusive(),
    F::Check(7, 2, &TIft1::P7_2).Exclusive(),
    F::Header("NAZWAMEM", &TIft1::P8, "P8"),
};

constexpr std::array Odbiorca = {
    F::Text(19, &TIft1::P19), F::Text(20, &TIft1::P20), F::Text(21, &TIft1::P21), F::Text(22, &TIft1::P22),
    F::Date(23, &TIft1::P23), F::Text(24, &TIft1::P24), F::Text(25, &TIft1::P25), F::Text(26, &TIft1::P26),
    F::Text(27, &TIft1::P27), F::Text(28, &TIft1::P28), F::Text(29, &TIft1::P29), F::Text(30, &TIft1::P30),
    F::Text(31, &TIft1::P31), F::Text(32, &TIft1::P32),
};

constexpr auto Own = table_parts::Join(
    Naglowek, header_fields::Person<TIft1>([](auto f) { return f.Keep().PersonOnlyColumn(); }),
    header_fields::Address(9, Adres), Odbiorca,
    header_fields::Signer(73, &TIft1::P73, &TIft1::P74, 75, &TIft1::P75));

// A rate is taken below 100 %.
constexpr Currency RateLimit = Currency::FromRaw(100 * Currency::Scale - 1);

// Every position of row `Row` (from 1) prints while the row is used.
template <int Row> bool RowPrinted(const TIft1& r) {
    return r.RowUsed(Row);
}
constexpr bool (*RowPrints[TIft1::Wierszy])(const TIft1&) = {
    &RowPrinted<1>, &RowPrinted<2>, &RowPrinted<3>, &RowPrinted<4>, &RowPrinted<5>,
    &RowPrinted<6>, &RowPrinted<7>, &RowPrinted<8>, &RowPrinted<9>, &RowPrinted<10>};

// One row of part D: exempt and taxable income in whole zloty, the rate to the grosz, and
// the tax, computed and not stored; all four print while the row is used, 0 included, and
// none of them while it is not.
constexpr std::array<FieldEntry<TIft1>, 4> Row(int k) {
    const int b = 33 + 4 * k;
    const auto used = RowPrints[k];
    return {F::Amount(b).Rounded(0).PrintIf(used), F::Amount(b + 1).Rounded(0).PrintIf(used),
            F::Amount(b + 2).Rounded(2).Limit(RateLimit).PrintIf(used),
            F::Amount(b + 3).NotStored().PrintIf(used)};
}

constexpr auto AllFields =
    table_parts::Join(Own, table_parts::RowFields<FieldEntry<TIft1>, TIft1::Wierszy, 4>(Row));

} // namespace

FieldTable<TIft1> TIft1::Fields() {
    return AllFields;
}

QString TIft1::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola: %1").arg(n);
}

void TIft1::Load(int pitId, int podatId) {
    // The kind of payer is left to the user.
    record::Load(*this, pitId, podatId, {&TIft1::P6, &TIft1::P73, &TIft1::P74, &TIft1::P75});
}

void TIft1::LoadStored(int pitId) {
    record::LoadStored(*this, pitId);
    Recalc();
}

void TIft1::LoadHeader() {
    if (record::LoadHeader(*this))
        record::NameLinesFromRegister(*this, &TIft1::P8);
}

void TIft1::WriteExtra() const {
    OpenTeksty(PitId);
    SetTekst(PitId, 73, P73);
    SetTekst(PitId, 74, P74);
    CloseTeksty();
}

bool TIft1::RowUsed(int row) const {
    if (row < 1 || row > Wierszy)
        return false;
    const int b = 33 + 4 * (row - 1);
    return !Slot(b).IsZero() || !Slot(b + 1).IsZero() || !Slot(b + 2).IsZero();
}

bool TIft1::PrintCheck(unsigned n) const {
    return n >= 33 && n <= 72 && RowUsed(static_cast<int>(n - 33) / 4 + 1);
}

void TIft1::Recalc() {
    record::Recalculate(*this, [this] {
        for (int b = 33; b < 73; b += 4)
            Slot(b + 3) = TaxAtRate(Slot(b + 1), Slot(b + 2), 0);
    });
}

namespace {

QString MsgMiejsceUrodzenia(int pole) {
    return PozycjaLine(pole, QStringLiteral("miejsce urodzenia nie podane"));
}
QString MsgNumerIdentyfikacyjny(int pole) {
    return PozycjaLine(pole, QStringLiteral("numer identyfikacyjny nie podany"));
}
QString MsgDataWypelnienia(int pole) {
    return PozycjaLine(pole, QStringLiteral("data wypełnienia nie podana"));
}

// The recipient (the kind of document is not checked) and the person signing.
constexpr Required<TIft1> OdbiorcaChecks[] = {
    {19, &TIft1::P19, &MsgNazwiskoNiePodane},      {20, &TIft1::P20, &MsgImieNiePodane},
    {21, &TIft1::P21, &MsgImieNiePodane},          {22, &TIft1::P22, &MsgImieNiePodane},
    {23, &TIft1::P23, &MsgDataUrodzeniaNiePodana}, {24, &TIft1::P24, &MsgMiejsceUrodzenia},
    {25, &TIft1::P25, &MsgNumerIdentyfikacyjny},   {27, &TIft1::P27, &MsgKrajNiePodany},
    {28, &TIft1::P28, &MsgMiejscowoscNiePodana},   {29, &TIft1::P29, &MsgKodPocztowyNiePodany},
    {30, &TIft1::P30, &MsgUlicaNiePodana},         {31, &TIft1::P31, &MsgNrDomuNiePodany},
    {73, &TIft1::P73, &MsgImieNiePodane},          {74, &TIft1::P74, &MsgNazwiskoNiePodane},
    {75, &TIft1::P75, &MsgDataWypelnienia},
};

} // namespace

QString TIft1::Validate() const {
    QString lines = NipFindings(1, P1, QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n"));
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += QStringLiteral("Pozycja 7 - rodzaj podmiotu nie podany\n");
    if (LinesBlank(P8))
        lines += QStringLiteral("Pozycja 8 - nazwa podmiotu nie podana\n");
    // The flat numbers, the post office and the amounts are not checked.
    lines += AddressFindings(*this, 9, Adres);
    lines += RequiredFindings<TIft1>(*this, OdbiorcaChecks);
    return FindingsText(lines);
}

QString TIft1::Caption() const {
    return QStringLiteral("IFT-1/IFT-1R - ") + FirstLineTrimmed(P8);
}
