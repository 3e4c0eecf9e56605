#include "TPcc1.h"

#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"

#include <algorithm>

namespace {

using F = FieldsOf<TPcc1>;

// Part B's address is kept in the header row; part C's and part G's in the value table of texts.
constexpr header_fields::AddressParts<TPcc1, 10> AdresB = {&TPcc1::P11, &TPcc1::P12, &TPcc1::P13, &TPcc1::P14,
                                                           &TPcc1::P15, &TPcc1::P16, &TPcc1::P17, &TPcc1::P18,
                                                           &TPcc1::P19, &TPcc1::P20};
constexpr header_fields::AddressParts<TPcc1, 10> AdresC = {&TPcc1::P26, &TPcc1::P27, &TPcc1::P28, &TPcc1::P29,
                                                           &TPcc1::P30, &TPcc1::P31, &TPcc1::P32, &TPcc1::P33,
                                                           &TPcc1::P34, &TPcc1::P35};
constexpr header_fields::AddressParts<TPcc1, 9> AdresG = {&TPcc1::P75, &TPcc1::P76, &TPcc1::P77,
                                                          &TPcc1::P78, &TPcc1::P79, &TPcc1::P80,
                                                          &TPcc1::P81, &TPcc1::P82, &TPcc1::P83};

constexpr std::array Nip = {F::Header("NIP", &TPcc1::P1, "P1")};

constexpr std::array CzescB = {
    F::Text(2, &TPcc1::P2),
    F::Date(5, &TPcc1::P5),
    F::Header("URZAD", &TPcc1::P6, "P6"),
    F::Check(7, 1, &TPcc1::P7_1).Exclusive(),
    F::Check(7, 2, &TPcc1::P7_2).Exclusive(),
    F::Header("NAZWAMEM", &TPcc1::P8, "P8"),
    F::Text(9, &TPcc1::P9),
    F::Text(10, &TPcc1::P10),
};

constexpr std::array CzescCdoG = {
    F::Check(21, 1, &TPcc1::P21_1).Exclusive(),
    F::Check(21, 2, &TPcc1::P21_2).Exclusive(),
    F::Check(21, 3, &TPcc1::P21_3).Exclusive(),
    F::Check(21, 4, &TPcc1::P21_4).Exclusive(),
    F::Check(22, 1, &TPcc1::P22_1).Exclusive(),
    F::Check(22, 2, &TPcc1::P22_2).Exclusive(),
    F::Memo(23, &TPcc1::P23),
    F::Text(24, &TPcc1::P24),
    F::Text(25, &TPcc1::P25),
    F::Check(36, 1, &TPcc1::P36_1).Exclusive(),
    F::Check(36, 2, &TPcc1::P36_2).Exclusive(),
    F::Check(36, 3, &TPcc1::P36_3).Exclusive(),
    F::Check(37, 1, &TPcc1::P37_1).Exclusive(),
    F::Check(37, 2, &TPcc1::P37_2).Exclusive(),
    F::Check(37, 3, &TPcc1::P37_3).Exclusive(),
    F::Check(38, 1, &TPcc1::P38_1).Exclusive(),
    F::Check(38, 2, &TPcc1::P38_2).Exclusive(),
    F::Check(39, 1, &TPcc1::P39_1).Exclusive(),
    F::Check(39, 2, &TPcc1::P39_2).Exclusive(),
    F::Memo(40, &TPcc1::P40),
    F::Check(41, 1, &TPcc1::P41_1).Exclusive(),
    F::Check(41, 2, &TPcc1::P41_2).Exclusive(),
    // The amount of position 60 is the base of row 7; its name is "P60Opis" (the printouts: "P60a").
    F::Memo(60, &TPcc1::P60Opis).As("P60Opis").AlsoAs("P60a"),
    F::Amount(63).NotStored().PrintIf([](const TPcc1& r) { return r.HasPodatek(); }),
    F::Check(64, 1, &TPcc1::P64_1).Exclusive(),
    F::Check(64, 2, &TPcc1::P64_2).Exclusive(),
    F::Check(64, 3, &TPcc1::P64_3).Exclusive(),
    F::Check(64, 4, &TPcc1::P64_4).Exclusive(),
    F::Check(64, 5, &TPcc1::P64_5).Exclusive(),
    F::Check(64, 6, &TPcc1::P64_6).Exclusive(),
    F::Check(64, 7, &TPcc1::P64_7).Exclusive(),
    F::Amount(65).Rounded(0).PrintNonZero(),
    F::Amount(66).Entered().PrintNonZero(),
    F::Amount(67).Entered().PrintNonZero(),
    F::Amount(68).Entered().PrintNonZero(),
    F::Amount(69).Entered().PrintNonZero(),
    F::Amount(70).Entered().PrintNonZero(),
    F::Amount(71).NotStored().PrintNonZero(),
    // The base and tax of a company contract are printed, 0 included, when part F.2 is used.
    F::Amount(72).NotStored().PrintIf([](const TPcc1& r) { return r.HasUmowaSpolki(); }),
    F::Amount(73).Rounded(1).PrintIf([](const TPcc1& r) { return r.HasUmowaSpolki(); }),
    F::Amount(74).NotStored().PrintAlways(),
    F::Count(84, &TPcc1::P84).PrintNonZero(),
};

constexpr std::array Oswiadczenia = {
    F::Text(89, &TPcc1::P89),   F::Text(90, &TPcc1::P90),   F::Date(91, &TPcc1::P91),
    F::Text(93, &TPcc1::P93),   F::Text(94, &TPcc1::P94),   F::Date(95, &TPcc1::P95),
    F::Text(97, &TPcc1::P97),   F::Text(98, &TPcc1::P98),   F::Date(99, &TPcc1::P99),
    F::Text(101, &TPcc1::P101), F::Text(102, &TPcc1::P102), F::Date(103, &TPcc1::P103),
    F::Text(105, &TPcc1::P105), F::Text(106, &TPcc1::P106), F::Date(107, &TPcc1::P107),
};

constexpr auto Own =
    table_parts::Join(Nip, header_fields::Person<TPcc1>([](auto f) { return f.Keep().PersonOnlyColumn(); }),
                      CzescB, header_fields::Address(11, AdresB), CzescCdoG,
                      header_fields::AddressTexts(26, AdresC), header_fields::AddressTexts(75, AdresG),
                      header_fields::Signer(85, &TPcc1::P85, &TPcc1::P86, 87, &TPcc1::P87), Oswiadczenia);

// One row of part F.1: the base, the rate up to 100 % and the tax, computed and not
// stored; all three are printed when the base or the rate is given.
constexpr std::array<FieldEntry<TPcc1>, 3> Row(int k) {
    const int b = 42 + 3 * k;
    return {F::Amount(b).Entered().PrintWith(b + 1),
            F::Amount(b + 1).Limit(Currency::FromZloty(100)).Rounded(2).PrintWith(b),
            F::Amount(b + 2).NotStored().PrintWith(b, b + 1)};
}

constexpr auto AllFields =
    table_parts::Join(Own, table_parts::RowFields<FieldEntry<TPcc1>, TPcc1::Wierszy, 3>(Row));

} // namespace

FieldTable<TPcc1> TPcc1::Fields() {
    return AllFields;
}

QString TPcc1::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola: %1").arg(n);
}

QString TPcc1::MsgRodzajStrony(int pole) {
    return PozycjaLine(pole, QStringLiteral("rodzaj strony nie podany"));
}

QString TPcc1::MsgDataWypelnienia(int pole) {
    return PozycjaLine(pole, QStringLiteral("data wypełnienia deklaracji nie podana"));
}

void TPcc1::Load(int pitId, int podatId) {
    // Only part B, the office, the kind of taxpayer and the first statement are prefilled.
    record::Load(*this, pitId, podatId, {&TPcc1::P6, &TPcc1::P85, &TPcc1::P86, &TPcc1::P87}, [](TPcc1& r) {
        r.P5 = QDate::currentDate();
        r.SetRodzajPodatnika(r.Firma ? 1 : 2, true);
    });
}

void TPcc1::LoadStored(int pitId) {
    record::LoadStored(*this, pitId);
    Recalc();
}

void TPcc1::LoadHeader() {
    if (!record::LoadHeader(*this))
        return;
    if (Firma) {
        P8 = TextToLines(RegisterText(true, "NAZWA"));
        P9 = RegisterText(true, "NAZWASKR");
        P10 = RegisterText(true, "REGON");
        return;
    }
    P8 = QStringList{PersonCaption(Nazwisko, Imie, DataUr)};
    P9 = ParentsNames(RegisterText(false, "IMIEOJCA"), RegisterText(false, "IMIEMATKI"));
    P10 = RegisterText(false, "PESEL");
}

void TPcc1::Recalc() {
    record::Recalculate(*this, [this] {
        Currency podatek;
        for (int b = 42; b < 42 + 3 * Wierszy; b += 3) {
            Slot(b + 2) = TaxAtRate(Slot(b), Slot(b + 1), 1);
            podatek += Slot(b + 2);
        }
        Slot(63) = podatek;
        Slot(71) = Slot(67) + Slot(68) + Slot(69) + Slot(70);
        Slot(72) = PositiveDifference(Slot(65), Slot(66) + Slot(71));
        Slot(74) = Slot(63).IsZero() ? Slot(73) : Slot(63);
    });
}

bool TPcc1::HasAdresG() const {
    return std::ranges::any_of(AdresG, [this](QString TPcc1::*part) { return !IsBlankText(this->*part); });
}

bool TPcc1::Oswiadczenie(const QString& imie, const QString& nazwisko, const QDate& data) {
    return !imie.trimmed().isEmpty() || !nazwisko.trimmed().isEmpty() || !IsNoDate(data);
}

bool TPcc1::HasPodatek() const {
    for (int n = 42; n <= 62; ++n)
        if (!Slot(n).IsZero())
            return true;
    return false;
}

bool TPcc1::HasUmowaSpolki() const {
    if (P64_1 || P64_2 || P64_3 || P64_4 || P64_5 || P64_6 || P64_7)
        return true;
    for (int n = 65; n <= 73; ++n)
        if (!Slot(n).IsZero())
            return true;
    return false;
}

QString TPcc1::Validate() const {
    QString lines = NipFindings(1, P1, QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n"));
    if (IsNoDate(P5))
        lines += QStringLiteral("Pozycja 5  - data dokonania czynności nie podana\n");
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += MsgRodzajPodatnikaNiePodany(7);
    lines += AddressFindings(*this, 11, AdresB);
    if (!P21_1 && !P21_2 && !P21_3 && !P21_4)
        lines += MsgRodzajStrony(21);
    if (!P22_1 && !P22_2)
        lines += MsgRodzajPodatnikaNiePodany(22);
    lines += AddressFindings(*this, 26, AdresC);
    if (!P37_1 && !P37_2 && !P37_3)
        lines += QStringLiteral("Pozycja 37  - przedmiot opodatkowania nie podany\n");
    if (!P38_1 && !P38_2)
        lines += QStringLiteral(
            "Pozycja 38  - miejsce położenia rzeczy lub miejsce wykonania prawa majątkowego nie podane\n");
    if (!P39_1 && !P39_2)
        lines += QStringLiteral("Pozycja 39  - miejsce dokonania czynności cywilnoprawnej nie podane\n");
    if (LinesBlank(P40))
        lines += QStringLiteral(
            "Pozycja 40  - szczegółowe określenie przedmiotu czynności cywilnoprawnej nie podane\n");
    if (!P41_1 && !P41_2)
        lines += QStringLiteral("Pozycja 41  - informacja o zwolnieniu od podatku nie podana\n");
    if (HasAdresG())
        lines += AddressFindings(*this, 75, AdresG);
    if (P85.trimmed().isEmpty())
        lines += MsgImieNiePodane(85);
    if (P86.trimmed().isEmpty())
        lines += MsgNazwiskoNiePodane(86);
    if (IsNoDate(P87))
        lines += MsgDataWypelnienia(87);
    struct Blok {
        int Pole;
        const QString& Imie;
        const QString& Nazwisko;
        const QDate& Data;
    };
    for (const Blok& b : {Blok{89, P89, P90, P91}, Blok{93, P93, P94, P95}, Blok{97, P97, P98, P99},
                          Blok{101, P101, P102, P103}, Blok{105, P105, P106, P107}}) {
        if (!Oswiadczenie(b.Imie, b.Nazwisko, b.Data))
            continue;
        if (b.Imie.trimmed().isEmpty())
            lines += MsgImieNiePodane(b.Pole);
        if (b.Nazwisko.trimmed().isEmpty())
            lines += MsgNazwiskoNiePodane(b.Pole);
        if (IsNoDate(b.Data))
            lines += MsgDataWypelnienia(b.Pole);
    }
    return FindingsText(lines);
}

QString TPcc1::Caption() const {
    return KindNames[Kind] + QStringLiteral(" - ") + FirstLineTrimmed(P8);
}
