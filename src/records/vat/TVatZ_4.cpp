/*
 * Loads, checks and saves the VAT-Z notice. Most members go through the field table, but the
 * period of the last VAT declaration takes its own path: it is two numbers in memory and one text
 * at position 23 in storage. WriteExtra joins the numbers through GetOkres, and LoadStored splits
 * the text again. Findings goes through the form and collects a line for each thing that is not
 * filled in properly.
 */
#include "TVatZ_4.h"

#include "Okres.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"
#include "records/RecordText.h"

namespace {

using F = FieldsOf<TVatZ_4>;
// The ten parts stand in position order, 7 to 16. The field table and Findings both number them
// from 7, so a changed order would put texts and findings at the wrong positions.
constexpr header_fields::AddressParts<TVatZ_4, 10> Adres = {
    &TVatZ_4::P7,  &TVatZ_4::P8,  &TVatZ_4::P9,  &TVatZ_4::P10, &TVatZ_4::P11,
    &TVatZ_4::P12, &TVatZ_4::P13, &TVatZ_4::P14, &TVatZ_4::P15, &TVatZ_4::P16};

constexpr std::array Naglowek = {
    F::Header("NIP", &TVatZ_4::P1, "P1"),       F::Header("URZAD", &TVatZ_4::P4, "P4"),
    F::Check(5, 1, &TVatZ_4::P5_1).Exclusive(), F::Check(5, 2, &TVatZ_4::P5_2).Exclusive(),
    F::Header("NAZWA", &TVatZ_4::P6, "P6"),
};

// Both halves of the period belong to position 23, so As gives each a name of its own.
constexpr std::array Zaprzestanie = {
    F::Text(17, &TVatZ_4::P17),
    F::Text(18, &TVatZ_4::P18),
    F::Text(19, &TVatZ_4::P19),
    F::Date(20, &TVatZ_4::P20),
    F::Check(21, 1, &TVatZ_4::P21_1).Exclusive(),
    F::Check(21, 2, &TVatZ_4::P21_2).Exclusive(),
    F::Check(21, 3, &TVatZ_4::P21_3).Exclusive(),
    F::Check(21, 4, &TVatZ_4::P21_4).Exclusive(),
    F::Text(22, &TVatZ_4::P22),
    // The period pair is kept as one text, written and read by the record itself.
    F::Count(23, &TVatZ_4::P23Mies).As("P23Mies").NotStored().NotLoaded(),
    F::Count(23, &TVatZ_4::P23Rok).As("P23Rok").NotStored().NotLoaded(),
};

constexpr auto AllFields =
    table_parts::Join(Naglowek, header_fields::Person<TVatZ_4>([](auto f) { return f.PersonOnlyColumn(); }),
                      header_fields::Address(7, Adres), Zaprzestanie,
                      header_fields::Signer(24, &TVatZ_4::P24, &TVatZ_4::P25, 26, &TVatZ_4::P26));

} // namespace

FieldTable<TVatZ_4> TVatZ_4::Fields() {
    return AllFields;
}

void TVatZ_4::Load(int pitId, int podatId) {
    // The list names the tax office, the signer's first name and surname, and the date of filling.
    record::Load(
        *this, pitId, podatId, {&TVatZ_4::P4, &TVatZ_4::P24, &TVatZ_4::P25, &TVatZ_4::P26}, [](TVatZ_4& r) {
            r.SetRodzajPodatnika(1, r.Firma); // a company is "not a natural person"; a person chooses
        });
}

void TVatZ_4::LoadStored(int pitId) {
    const TDM::Read read(*DM);
    record::LoadStored(*this, pitId);
    OpenTeksty(pitId);
    // The text is taken out before the table is closed and split afterwards. It must have the form
    // that GetOkres writes, or the period would not survive saving and loading.
    const QString okres = GetTekst(pitId, 23);
    CloseTeksty();
    P23Mies = okres::OkresMiesiac(okres);
    P23Rok = okres::OkresRok(okres);
}

void TVatZ_4::LoadHeader() {
    // The caption is built from surname, first name and birth date only for a person, and only
    // when P6 is still blank, so a name already there is kept.
    if (record::LoadHeader(*this) && !Firma && P6.trimmed().isEmpty())
        P6 = PersonCaption(Nazwisko, Imie, DataUr);
}

// A year that YearAccepted rejects is ignored without a message, and the earlier one stays.
void TVatZ_4::SetOkresRok(int rok) {
    if (okres::YearAccepted(rok))
        P23Rok = rok;
}

QString TVatZ_4::GetOkres() const {
    return okres::FormatOkres(P23Mies, P23Rok);
}

// The text is filed under PitId, so the notice must have its id before this runs.
void TVatZ_4::WriteExtra() const {
    OpenTeksty(PitId);
    SetTekst(PitId, 23, GetOkres()); // "0/0" when the period is not given
    CloseTeksty();
}

namespace {

// Each entry holds a position, the member to test and the function that words the finding from the
// position number.
constexpr Required<TVatZ_4> Podpis[] = {
    {24, &TVatZ_4::P24, &MsgImieNiePodane},
    {25, &TVatZ_4::P25, &MsgNazwiskoNiePodane},
    {26, &TVatZ_4::P26,
     [](int pole) { return PozycjaLine(pole, QStringLiteral("data wypełnienia zgłoszenia nie podana")); }},
};

} // namespace

// No check ends the method early, so one call reports everything at once, in position order.
FindingLines TVatZ_4::Findings() const {
    FindingLines lines = NipFindings(1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP")));
    if (P4.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(4);
    if (!P5_1 && !P5_2)
        lines += PozycjaLine(5, QStringLiteral("rodzaj podatnika nie podany"));
    if (P6.trimmed().isEmpty())
        lines += PozycjaLine(6, QStringLiteral("nazwa nie podana"));
    // The flat number, the town, the postal code and the post office may be left empty.
    lines += AddressFindings(*this, 7, Adres, WithoutTown);
    if (IsNoDate(P20))
        lines += PozycjaLine(20, QStringLiteral("data zaprzestania wykonywania czynności nie podana"));
    // One ticked box of the four is enough.
    if (!P21_1 && !P21_2 && !P21_3 && !P21_4)
        lines += PozycjaLine(21, QStringLiteral("przyczyna zaprzestania wykonywania czynności nie podana"));
    if (P22.trimmed().isEmpty())
        lines += PozycjaLine(
            22, QStringLiteral("urząd skarbowy, w którym złożono ostatnią deklarację VAT nie podany"));
    // Month 5 with year 0 is reported; 0 with 0 passes as a period not given.
    if (!okres::BothOrNone(P23Mies, P23Rok))
        lines += okres::MsgObydwaPola(23);
    lines += RequiredFindings<TVatZ_4>(*this, Podpis);
    return lines;
}

QString TVatZ_4::Caption() const {
    return DeklCaption(Kind, QLatin1String(Wersja), P6);
}
