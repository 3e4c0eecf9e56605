#include "TIft1.h"

#include "core/NumberChecks.h"
#include "records/vat/RecordText.h"
#include "records/vat/TableParts.h"

namespace {

using F = FieldsOf<TIft1>;

constexpr std::array Own = {
    F::Header("NIP", &TIft1::P1, "P1"),
    F::Text(2, &TIft1::P2),
    F::Date(3, &TIft1::P3),
    F::Header("ODDNIA", &TIft1::P4, "P4"),
    F::Header("DODNIA", &TIft1::P5, "P5"),
    F::Header("URZAD", &TIft1::P6, "P6"),
    F::Check(7, 1, &TIft1::P7_1).Exclusive(),
    F::Check(7, 2, &TIft1::P7_2).Exclusive(),
    F::Header("NAZWAMEM", &TIft1::P8, "P8"),
    F::Header("NAZWISKO", &TIft1::Nazwisko, "Nazwisko").Keep().PersonOnlyColumn(),
    F::Header("IMIE", &TIft1::Imie, "Imie").Keep().PersonOnlyColumn(),
    F::Header("DATAUR", &TIft1::DataUr, "DataUr").Keep().PersonOnlyColumn(),
    F::Header("KRAJ", &TIft1::P9, "P9"),
    F::Header("WOJEW", &TIft1::P10, "P10"),
    F::Header("POWIAT", &TIft1::P11, "P11"),
    F::Header("GMINA", &TIft1::P12, "P12"),
    F::Header("ULICA", &TIft1::P13, "P13"),
    F::Header("POSESJA", &TIft1::P14, "P14"),
    F::Header("LOKAL", &TIft1::P15, "P15"),
    F::Header("MIASTO", &TIft1::P16, "P16"),
    F::Header("KODPOCZT", &TIft1::P17, "P17"),
    F::Header("POCZTA", &TIft1::P18, "P18"),
    F::Text(19, &TIft1::P19),
    F::Text(20, &TIft1::P20),
    F::Text(21, &TIft1::P21),
    F::Text(22, &TIft1::P22),
    F::Date(23, &TIft1::P23),
    F::Text(24, &TIft1::P24),
    F::Text(25, &TIft1::P25),
    F::Text(26, &TIft1::P26),
    F::Text(27, &TIft1::P27),
    F::Text(28, &TIft1::P28),
    F::Text(29, &TIft1::P29),
    F::Text(30, &TIft1::P30),
    F::Text(31, &TIft1::P31),
    F::Text(32, &TIft1::P32),
    F::Header("IMIE_DEKL", &TIft1::P73, "P73"),
    F::Header("NAZW_DEKL", &TIft1::P74, "P74"),
    F::Header("DATA_DEKL", &TIft1::P75, "P75"),
};

// A rate is taken below 100 %.
constexpr Currency RateLimit = Currency::FromRaw(100 * Currency::Scale - 1);

// One row of part D: exempt and taxable income in whole zloty, the rate to the grosz, and
// the tax, computed and not stored.
constexpr std::array<FieldSpec<TIft1>, 4> Row(int k) {
    const int b = 33 + 4 * k;
    return {F::Amount(b).Rounded(0), F::Amount(b + 1).Rounded(0),
            F::Amount(b + 2).Rounded(2).Limit(RateLimit), F::Amount(b + 3).NotStored()};
}

constexpr auto AllFields =
    table_parts::Join(Own, table_parts::RowFields<FieldSpec<TIft1>, TIft1::Wierszy, 4>(Row));

} // namespace

FieldTable<TIft1> TIft1::Fields() {
    return AllFields;
}

QString TIft1::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola: %1").arg(n);
}

void TIft1::Load(int pitId, int podatId) {
    const TDM::Read read(*DM);
    Clear();
    PodatId = podatId;
    PitId = pitId > 0 ? pitId : 0;
    Firma = !PodatnikExists(PodatId);
    if (PitId > 0) {
        LoadStored(PitId);
        return;
    }
    // The kind of payer is left to the user.
    LoadHeader();
    P6 = LastUrzad(Kind, PodatId);
    P73 = LastImieDekl(Kind, PodatId);
    P74 = LastNazwDekl(Kind, PodatId);
    P75 = QDate::currentDate();
}

void TIft1::LoadStored(int pitId) {
    record::LoadStored(*this, pitId);
    Recalc();
}

void TIft1::LoadHeader() {
    if (!record::LoadHeader(*this))
        return;
    if (Firma) {
        P8 = TextToLines(RegisterText(true, "NAZWA"));
        Nazwisko.clear();
        Imie.clear();
        DataUr = QDate();
    } else if (LinesBlank(P8)) {
        P8 = QStringList{PersonCaption(Nazwisko, Imie, DataUr)};
    }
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
    for (int b = 33; b < 73; b += 4)
        Slot(b + 3) = TaxAtRate(Slot(b + 1), Slot(b + 2), 0);
}

QString TIft1::Validate() const {
    QString lines;
    if (IsEmptyNip(P1))
        lines += MsgNipNiePodany(1);
    else if (!IsValidNip(P1))
        lines += QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n");
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += QStringLiteral("Pozycja 7 - rodzaj podmiotu nie podany\n");
    if (LinesBlank(P8))
        lines += QStringLiteral("Pozycja 8 - nazwa podmiotu nie podana\n");
    // The flat numbers, the post office, the kind of document and the amounts are not checked.
    if (P9.trimmed().isEmpty())
        lines += MsgKrajNiePodany(9);
    if (P10.trimmed().isEmpty())
        lines += MsgWojewodztwoNiePodane(10);
    if (P11.trimmed().isEmpty())
        lines += MsgPowiatNiePodany(11);
    if (P12.trimmed().isEmpty())
        lines += MsgGminaNiePodana(12);
    if (P13.trimmed().isEmpty())
        lines += MsgUlicaNiePodana(13);
    if (P14.trimmed().isEmpty())
        lines += MsgNrDomuNiePodany(14);
    if (P16.trimmed().isEmpty())
        lines += MsgMiejscowoscNiePodana(16);
    if (P17.trimmed().isEmpty())
        lines += MsgKodPocztowyNiePodany(17);
    if (P19.trimmed().isEmpty())
        lines += MsgNazwiskoNiePodane(19);
    if (P20.trimmed().isEmpty())
        lines += MsgImieNiePodane(20);
    if (P21.trimmed().isEmpty())
        lines += MsgImieNiePodane(21);
    if (P22.trimmed().isEmpty())
        lines += MsgImieNiePodane(22);
    if (IsNoDate(P23))
        lines += MsgDataUrodzeniaNiePodana(23);
    if (P24.trimmed().isEmpty())
        lines += PozycjaLine(24, QStringLiteral("miejsce urodzenia nie podane"));
    if (P25.trimmed().isEmpty())
        lines += PozycjaLine(25, QStringLiteral("numer identyfikacyjny nie podany"));
    if (P27.trimmed().isEmpty())
        lines += MsgKrajNiePodany(27);
    if (P28.trimmed().isEmpty())
        lines += MsgMiejscowoscNiePodana(28);
    if (P29.trimmed().isEmpty())
        lines += MsgKodPocztowyNiePodany(29);
    if (P30.trimmed().isEmpty())
        lines += MsgUlicaNiePodana(30);
    if (P31.trimmed().isEmpty())
        lines += MsgNrDomuNiePodany(31);
    if (P73.trimmed().isEmpty())
        lines += MsgImieNiePodane(73);
    if (P74.trimmed().isEmpty())
        lines += MsgNazwiskoNiePodane(74);
    if (IsNoDate(P75))
        lines += PozycjaLine(75, QStringLiteral("data wypełnienia nie podana"));
    return FindingsText(lines);
}

QString TIft1::Caption() const {
    return QStringLiteral("IFT-1/IFT-1R - ") + FirstLineTrimmed(P8);
}
