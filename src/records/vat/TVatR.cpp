#include "TVatR.h"

#include "Okres.h"
#include "core/Kinds.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"
#include "records/RecordText.h"

namespace {

using F = FieldsOf<TVatR>;
constexpr int OkresPola[] = {31, 33, 35, 37};

constexpr header_fields::AddressParts<TVatR, 10> Adres = {&TVatR::P14, &TVatR::P15, &TVatR::P16, &TVatR::P17,
                                                          &TVatR::P18, &TVatR::P19, &TVatR::P20, &TVatR::P21,
                                                          &TVatR::P22, &TVatR::P23};

constexpr std::array Nip = {F::Header("NIP", &TVatR::P1, "P1")};

constexpr std::array Podmiot = {
    F::Header("NAZWA", &TVatR::P10, "P10").Keep(),
    F::Header("NAZWASKR", &TVatR::P11, "P11").Keep(),
    F::Check(4, 1, &TVatR::P4_1).Exclusive(),
    F::Check(4, 2, &TVatR::P4_2).Exclusive(),
    F::Header("URZAD", &TVatR::P5, "P5"),
    F::Memo(6, &TVatR::P6),
    F::Check(7, 1, &TVatR::P7_1).Exclusive(),
    F::Check(7, 2, &TVatR::P7_2).Exclusive(),
    F::Text(8, &TVatR::P8),
    F::Check(9, 1, &TVatR::P9_1).Exclusive(),
    F::Check(9, 2, &TVatR::P9_2).Exclusive(),
    F::Check(9, 3, &TVatR::P9_3).Exclusive(),
    F::Text(12, &TVatR::P12),
    F::Date(13, &TVatR::P13),
};

constexpr std::array Informacje = {
    F::Text(24, &TVatR::P24),
    F::Text(25, &TVatR::P25),
    F::Text(26, &TVatR::P26),
    F::Text(27, &TVatR::P27),
    F::Check(28, 1, &TVatR::P28_1),
    F::Check(28, 2, &TVatR::P28_2),
    F::Check(28, 3, &TVatR::P28_3),
    F::Check(28, 4, &TVatR::P28_4),
    F::Check(28, 5, &TVatR::P28_5),
    F::Check(28, 6, &TVatR::P28_6),
    F::Check(28, 7, &TVatR::P28_7),
    F::Check(28, 8, &TVatR::P28_8),
    F::Check(28, 9, &TVatR::P28_9),
    F::Check(28, 10, &TVatR::P28_10),
    F::Date(29, &TVatR::P29),
    F::Check(30, 1, &TVatR::P30_1).Exclusive(),
    F::Check(30, 2, &TVatR::P30_2).Exclusive(),
    F::Check(30, 3, &TVatR::P30_3).Exclusive(),
    // Each period pair is kept as one text, written and read by the record itself.
    F::Count(31, &TVatR::P31a).As("P31a").AlsoAs("P31Mies").NotStored().NotLoaded(),
    F::Count(31, &TVatR::P31b).As("P31b").AlsoAs("P31Rok").NotStored().NotLoaded(),
    F::Check(32, 1, &TVatR::P32_1).Exclusive(),
    F::Check(32, 2, &TVatR::P32_2).Exclusive(),
    F::Check(32, 3, &TVatR::P32_3).Exclusive(),
    F::Count(33, &TVatR::P33a).As("P33a").AlsoAs("P33Mies").NotStored().NotLoaded(),
    F::Count(33, &TVatR::P33b).As("P33b").AlsoAs("P33Rok").NotStored().NotLoaded(),
    F::Check(34, 1, &TVatR::P34_1).Exclusive(),
    F::Check(34, 2, &TVatR::P34_2).Exclusive(),
    F::Check(34, 3, &TVatR::P34_3).Exclusive(),
    F::Check(34, 4, &TVatR::P34_4).Exclusive(),
    F::Count(35, &TVatR::P35a).As("P35a").AlsoAs("P35Mies").NotStored().NotLoaded(),
    F::Count(35, &TVatR::P35b).As("P35b").AlsoAs("P35Rok").NotStored().NotLoaded(),
    F::Check(36, 1, &TVatR::P36_1).Exclusive(),
    F::Check(36, 2, &TVatR::P36_2).Exclusive(),
    F::Check(36, 3, &TVatR::P36_3).Exclusive(),
    F::Check(36, 4, &TVatR::P36_4).Exclusive(),
    F::Count(37, &TVatR::P37a).As("P37a").AlsoAs("P37Mies").NotStored().NotLoaded(),
    F::Count(37, &TVatR::P37b).As("P37b").AlsoAs("P37Rok").NotStored().NotLoaded(),
    F::Check(38, 1, &TVatR::P38_1).Exclusive(),
    F::Check(38, 2, &TVatR::P38_2).Exclusive(),
    // The first name is read from the header row, the surname from the value table of texts.
    F::Header("IMIE_DEKL", &TVatR::P39, "P39"),
    F::Text(40, &TVatR::P40),
    F::Text(41, &TVatR::P41),
    F::Text(42, &TVatR::P42),
    F::Date(43, &TVatR::P43),
};

// Loading always sets the name members, so Clear leaves them.
constexpr auto AllFields =
    table_parts::Join(Nip, header_fields::Person<TVatR>([](auto f) { return f.Keep().PersonOnlyColumn(); }),
                      Podmiot, header_fields::Address(14, Adres), Informacje);

} // namespace

FieldTable<TVatR> TVatR::Fields() {
    return AllFields;
}

void TVatR::Load(int pitId, int podatId) {
    record::Load(*this, pitId, podatId, {.Urzad = &TVatR::P5, .DataDekl = &TVatR::P43});
}

void TVatR::LoadStored(int pitId) {
    const TDM::Read read(*DM);
    record::LoadStored(*this, pitId);
    OpenTeksty(pitId);
    for (int pole : OkresPola) {
        const QString text = GetTekst(pitId, pole);
        const auto para = Okres(*this, pole);
        *para.Miesiac = okres::OkresMiesiac(text);
        *para.Rok = okres::OkresRok(text);
    }
    CloseTeksty();
}

void TVatR::LoadHeader() {
    if (!record::LoadHeader(*this))
        return;
    if (Firma) {
        P11 = RegisterText(true, "NAZWASKR");
        P12 = RegisterText(true, "REGON");
        return;
    }
    P10 = JoinParts({Nazwisko, Imie, RegisterText(false, "IMIE2")}, QStringLiteral(", "));
    P11 = ParentsNames(RegisterText(false, "IMIEOJCA"), RegisterText(false, "IMIEMATKI"));
    P12 = RegisterText(false, "PESEL");
    P13 = DataUr;
}

void TVatR::SetOkresMiesiac(int pole, int miesiac) {
    if (const auto para = Okres(*this, pole); para.Miesiac)
        *para.Miesiac = miesiac;
}

void TVatR::SetOkresRok(int pole, int rok) {
    if (const auto para = Okres(*this, pole); para.Rok && okres::YearAccepted(rok))
        *para.Rok = rok;
}

QString TVatR::GetOkres(int pole) const {
    const auto para = Okres(*this, pole);
    return para.Miesiac ? okres::FormatOkres(*para.Miesiac, *para.Rok) : QString();
}

void TVatR::WriteHeaderExtra(Query& pity, bool) const {
    pity.FieldByName(u"NAZW_DEKL").SetAsString(P40);
}

void TVatR::WriteExtra() const {
    OpenTeksty(PitId);
    for (int pole : OkresPola)
        SetTekst(PitId, pole, GetOkres(pole)); // "0/0" when the period is not given
    SetTekst(PitId, 39, P39);
    CloseTeksty();
}

namespace {

FindingLine MsgBrakWpisu(int pole) {
    return PozycjaLine(pole, QStringLiteral("brak wpisu"));
}

// The names, the identifying number and the date of part B.
constexpr Required<TVatR> PodmiotChecks[] = {
    {10, &TVatR::P10, &MsgBrakWpisu},
    {11, &TVatR::P11, &MsgBrakWpisu},
    {12, &TVatR::P12, &MsgBrakWpisu},
    {13, &TVatR::P13, &MsgBrakWpisu},
};

constexpr Required<TVatR> Podpis[] = {
    {39, &TVatR::P39, &MsgImieNiePodane},
    {40, &TVatR::P40, &MsgNazwiskoNiePodane},
    {43, &TVatR::P43,
     [](int pole) { return PozycjaLine(pole, QStringLiteral("data wypełnienia nie podana")); }},
};

} // namespace

FindingLines TVatR::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    if (!P4_1 && !P4_2)
        lines += PozycjaLine(4, QStringLiteral("cel złożenia zgłoszenia nie podany"));
    if (P5.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(5);
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("zakres zmiany danych nie podany"));
    if (!P9_1 && !P9_2 && !P9_3)
        lines += PozycjaLine(9, QStringLiteral("rodzaj podatnika nie podany"));
    lines += RequiredFindings<TVatR>(*this, PodmiotChecks);
    // The flat number and the post office may be left empty.
    lines += AddressFindings(*this, 14, Adres);
    if (!P30_1 && !P30_2 && !P30_3)
        lines += MsgBrakKwadratu(30);
    if (!okres::BothOrNone(P31a, P31b))
        lines += okres::MsgObydwaPola(31);
    if (!P32_1 && !P32_2 && !P32_3)
        lines += MsgBrakKwadratu(32);
    if (!okres::BothOrNone(P33a, P33b))
        lines += okres::MsgObydwaPola(33);
    if (!P34_1 && !P34_2 && !P34_3 && !P34_4)
        lines += MsgBrakKwadratu(34);
    if (!okres::BothOrNone(P35a, P35b))
        lines += okres::MsgObydwaPola(35);
    if (!P36_1 && !P36_2 && !P36_3 && !P36_4)
        lines += MsgBrakKwadratu(36);
    if (!okres::BothOrNone(P37a, P37b))
        lines += okres::MsgObydwaPola(37);
    if (!P38_1 && !P38_2)
        lines += PozycjaLine(38, QStringLiteral("brak informacji o załączniku"));
    lines += RequiredFindings<TVatR>(*this, Podpis);
    return lines;
}

QString TVatR::Caption() const {
    return DeklCaption(Kind, QStringLiteral("7"), P10);
}
