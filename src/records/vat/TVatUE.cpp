#include "TVatUE.h"

#include "RecordText.h"
#include "core/NumberChecks.h"

namespace {

using F = FieldsOf<TVatUE>;

constexpr std::array Own = {
    F::Header("NIP", &TVatUE::P1, "P1"),
    F::Header("URZAD", &TVatUE::P6, "P6"),
    F::Check(7, 1, &TVatUE::P7_1).Exclusive(),
    F::Check(7, 2, &TVatUE::P7_2).Exclusive(),
    F::Header("NAZWAMEM", &TVatUE::P8, "P8"),
    F::Header("NAZWISKO", &TVatUE::Nazwisko, "Nazwisko").PersonOnlyColumn(),
    F::Header("IMIE", &TVatUE::Imie, "Imie").PersonOnlyColumn(),
    F::Header("DATAUR", &TVatUE::DataUr, "DataUr").PersonOnlyColumn(),
    F::Header("KRAJ", &TVatUE::P9, "P9"),
    F::Header("WOJEW", &TVatUE::P10, "P10"),
    F::Header("POWIAT", &TVatUE::P11, "P11"),
    F::Header("GMINA", &TVatUE::P12, "P12"),
    F::Header("ULICA", &TVatUE::P13, "P13"),
    F::Header("POSESJA", &TVatUE::P14, "P14"),
    F::Header("LOKAL", &TVatUE::P15, "P15"),
    F::Header("MIASTO", &TVatUE::P16, "P16"),
    F::Header("KODPOCZT", &TVatUE::P17, "P17"),
    F::Header("POCZTA", &TVatUE::P18, "P18"),
    // The numbers of attached sheets are counted when the declaration is loaded.
    F::Count(19, &TVatUE::P19).NotStored().NotLoaded(),
    F::Count(20, &TVatUE::P20).NotStored().NotLoaded(),
    F::Header("IMIE_DEKL", &TVatUE::P21, "P21"),
    F::Header("NAZW_DEKL", &TVatUE::P22, "P22"),
    F::Text(23, &TVatUE::P23),
    F::Header("DATA_DEKL", &TVatUE::P24, "P24"),
};

constexpr FieldSpec<TVatUE> Amount(int pole) {
    return F::Amount(pole).Rounded(2).PrintNonZero();
}

constexpr auto AllFields =
    table_parts::Join(Own, wiersze_ue::RowFields<TVatUE, TVatUE::PierwszyWiersz, TVatUE::Wierszy>(&Amount));

} // namespace

FieldTable<TVatUE> TVatUE::Fields() {
    return AllFields;
}

QString TVatUE::UndefinedField(const QString& routine, int n) {
    if (routine == QLatin1String("GetDruk"))
        return QStringLiteral("Vat-UE Druk. Błędny numer pola %1").arg(n);
    return QStringLiteral("Brak pola: %1").arg(n);
}

void TVatUE::Load(int podatId, int rok, int kwartal) {
    const TDM::Read read(*DM);
    Clear();
    PodatId = podatId;
    Rok = rok;
    Mies = kwartal;
    Firma = !PodatnikExists(PodatId);
    SetPitId(FindPitId(Kind, PodatId, Rok, Mies));
    if (PitId > 0) {
        LoadStored(PitId);
        return;
    }
    // The rows, the amounts and the telephone are not carried over.
    LoadHeader();
    P6 = LastUrzad(Kind, PodatId);
    P21 = LastImieDekl(Kind, PodatId);
    P22 = LastNazwDekl(Kind, PodatId);
    P24 = QDate::currentDate();
}

void TVatUE::LoadStored(int pitId) {
    const TDM::Read read(*DM);
    record::LoadStored(*this, pitId);
    // A stored amount passes the rule of an entered one: rounded to the grosz, never negative.
    for (int k = 0; k < Wierszy; ++k) {
        Currency& kwota = Slot(PierwszyWiersz + 2 + 4 * k);
        kwota = kwota < Currency() ? Currency() : RoundAmount(2, kwota);
    }
    P19 = CountAttachments(pitId, ::Kind::VatUEA);
    P20 = CountAttachments(pitId, ::Kind::VatUEB);
}

void TVatUE::LoadHeader() {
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
    return wiersze_ue::RowUsed(Wiersze[static_cast<std::size_t>(n + WierszyC - 1)], Kwota(n + WierszyC - 1));
}

QString TVatUE::Validate() const {
    QString lines;
    if (IsEmptyNip(P1))
        lines += MsgNipNiePodany(1);
    else if (!IsValidNip(P1))
        lines += QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n");
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += QStringLiteral("Pozycja 7 - rodzaj podatnika nie podany\n");
    if (LinesBlank(P8))
        lines += QStringLiteral("Pozycja 8 - nazwa podatnika nie podana\n");
    // The flat number and the post office may be left empty.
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
    for (int n = 1; n <= WierszyC; ++n)
        if (RowUsedC(n))
            lines += wiersze_ue::RowFindings(QLatin1Char('C'), n, Wiersze[static_cast<std::size_t>(n - 1)],
                                             Kwota(n - 1));
    for (int n = 1; n <= WierszyD; ++n) {
        const int k = n + WierszyC - 1;
        if (RowUsedD(n))
            lines +=
                wiersze_ue::RowFindings(QLatin1Char('D'), n, Wiersze[static_cast<std::size_t>(k)], Kwota(k));
    }
    if (P21.isEmpty())
        lines += MsgImieNiePodane(21);
    if (P22.isEmpty())
        lines += MsgNazwiskoNiePodane(22);
    if (IsNoDate(P24))
        lines += QStringLiteral("Pozycja 24 - data wypełnienia nie podana\n");
    return FindingsText(lines);
}

QString TVatUE::Caption() const {
    // A name with no line ends the caption after the separator.
    return QStringLiteral("VAT-UE (%1 kw/%2) - ").arg(Mies).arg(Rok) + FirstLineTrimmed(P8);
}
