#include "TPCC2.h"

#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"

namespace {

using F = FieldsOf<TPCC2>;
// The payer's address is kept in the header row, the notary office's in the value table of
// texts; neither has a country.
constexpr header_fields::AddressParts<TPCC2, 9> AdresPlatnika = {&TPCC2::P11, &TPCC2::P12, &TPCC2::P13,
                                                                 &TPCC2::P14, &TPCC2::P15, &TPCC2::P16,
                                                                 &TPCC2::P17, &TPCC2::P18, &TPCC2::P19};
constexpr header_fields::AddressParts<TPCC2, 9> AdresKancelarii = {&TPCC2::P20, &TPCC2::P21, &TPCC2::P22,
                                                                   &TPCC2::P23, &TPCC2::P24, &TPCC2::P25,
                                                                   &TPCC2::P26, &TPCC2::P27, &TPCC2::P28};

constexpr std::array Naglowek = {
    F::Header("NIP", &TPCC2::P1, "P1"),       F::Header("ODDNIA", &TPCC2::P4, "P4"),
    F::Header("DODNIA", &TPCC2::P5, "P5"),    F::Header("URZAD", &TPCC2::P6, "P6"),
    F::Check(7, 1, &TPCC2::P7_1).Exclusive(), F::Check(7, 2, &TPCC2::P7_2).Exclusive(),
    F::Header("NAZWA", &TPCC2::P8, "P8"),     F::Header("NAZWASKR", &TPCC2::P9, "P9"),
};

constexpr std::array Kancelaria = {
    F::Text(10, &TPCC2::P10),
    F::Amount(29, &TPCC2::P29).Entered().PrintAlways(),
    F::Amount(30, &TPCC2::P30).Entered().PrintAlways(),
    F::Amount(31, &TPCC2::P31).NotStored().PrintAlways(),
};

// A person's surname, first name and birth date only compose the name of a new declaration.
constexpr auto AllFields = table_parts::Join(
    Naglowek, header_fields::Person<TPCC2>([](auto f) { return f.NotStored().NotLoaded().Keep(); }),
    header_fields::Address(11, AdresPlatnika), Kancelaria, header_fields::AddressTexts(20, AdresKancelarii),
    header_fields::Signer(32, &TPCC2::P32, &TPCC2::P33, 34, &TPCC2::P34));

} // namespace

FieldTable<TPCC2> TPCC2::Fields() {
    return AllFields;
}

QString TPCC2::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola:%1").arg(n);
}

QString TPCC2::MsgDataWypelnienia(int pole) {
    return PozycjaLine(pole, QStringLiteral("data wypełnienia deklaracji nie podana"));
}

void TPCC2::Load(int pitId, int podatId) {
    // The period, the boxes, the notary office, the signer and the amounts are left to the user.
    record::Load(*this, pitId, podatId, {.Urzad = &TPCC2::P6, .DataDekl = &TPCC2::P34});
}

void TPCC2::LoadStored(int pitId) {
    record::LoadStored(*this, pitId);
    Recalc();
}

void TPCC2::LoadHeader() {
    if (!record::LoadHeader(*this))
        return;
    if (Firma) {
        P9 = RegisterText(true, "NAZWASKR");
        P10 = RegisterText(true, "REGON");
        return;
    }
    P10 = RegisterText(false, "PESEL");
    if (P8.trimmed().isEmpty())
        P8 = PersonCaption(Nazwisko, Imie, DataUr);
    if (P9.trimmed().isEmpty())
        P9 = ParentsNames(RegisterText(false, "IMIEOJCA"), RegisterText(false, "IMIEMATKI"));
}

void TPCC2::Recalc() {
    record::Recalculate(*this, [this] { P31 = PositiveDifference(P29, P30); });
}

namespace {

constexpr Required<TPCC2> Podpis[] = {
    {32, &TPCC2::P32, &MsgImieNiePodane},
    {33, &TPCC2::P33, &MsgNazwiskoNiePodane},
    {34, &TPCC2::P34, &TPCC2::MsgDataWypelnienia},
};

} // namespace

QString TPCC2::Validate() const {
    QString lines = NipFindings(1, P1, QStringLiteral("Pozycja 1 - nieprawidłowy NIP\n"));
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += MsgRodzajPlatnikaNiePodany(7);
    // The payer's address and the notary office's, each without the flat number and post office.
    lines += AddressFindings(*this, 11, AdresPlatnika);
    lines += AddressFindings(*this, 20, AdresKancelarii);
    lines += RequiredFindings<TPCC2>(*this, Podpis);
    return FindingsText(lines);
}

QString TPCC2::Caption() const {
    return QStringLiteral("PCC-2 - ") + P8.trimmed();
}
