#include "TVatR.h"

#include "Okres.h"
#include "RecordText.h"
#include "core/NumberChecks.h"

namespace {

using F = FieldsOf<TVatR>;
constexpr int OkresPola[] = {31, 33, 35, 37};

constexpr FieldSpec<TVatR> AllFields[] = {
    F::Header("NIP", &TVatR::P1, "P1"),
    // Loading always sets the name members, so Clear leaves them.
    F::Header("NAZWISKO", &TVatR::Nazwisko, "Nazwisko").Keep().PersonOnlyColumn(),
    F::Header("IMIE", &TVatR::Imie, "Imie").Keep().PersonOnlyColumn(),
    F::Header("DATAUR", &TVatR::DataUr, "DataUr").Keep().PersonOnlyColumn(),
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
    F::Header("KRAJ", &TVatR::P14, "P14"),
    F::Header("WOJEW", &TVatR::P15, "P15"),
    F::Header("POWIAT", &TVatR::P16, "P16"),
    F::Header("GMINA", &TVatR::P17, "P17"),
    F::Header("ULICA", &TVatR::P18, "P18"),
    F::Header("POSESJA", &TVatR::P19, "P19"),
    F::Header("LOKAL", &TVatR::P20, "P20"),
    F::Header("MIASTO", &TVatR::P21, "P21"),
    F::Header("KODPOCZT", &TVatR::P22, "P22"),
    F::Header("POCZTA", &TVatR::P23, "P23"),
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

} // namespace

FieldTable<TVatR> TVatR::Fields() {
    return AllFields;
}

void TVatR::Load(int pitId, int podatId) {
    const TDM::Read read(*DM);
    PodatId = podatId;
    PitId = pitId > 0 ? pitId : 0;
    Firma = !PodatnikExists(PodatId);
    Clear();
    if (PitId > 0) {
        LoadStored(PitId);
        return;
    }
    LoadHeader();
    P5 = LastUrzad(Kind, PodatId);
    P43 = QDate::currentDate();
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
    const QString separator = QStringLiteral(", ");
    P10 =
        Nazwisko.trimmed() + separator + Imie.trimmed() + separator + RegisterText(false, "IMIE2").trimmed();
    P11 = ParentsNames(RegisterText(false, "IMIEOJCA").trimmed(), RegisterText(false, "IMIEMATKI").trimmed());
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

QString TVatR::Validate() const {
    QString lines;
    if (IsEmptyNip(P1))
        lines += MsgNipNiePodany(1);
    else if (!IsValidNip(P1))
        lines += QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n");
    if (!P4_1 && !P4_2)
        lines += PozycjaLine(4, QStringLiteral("cel złożenia zgłoszenia nie podany"));
    if (P5.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(5);
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("zakres zmiany danych nie podany"));
    if (!P9_1 && !P9_2 && !P9_3)
        lines += PozycjaLine(9, QStringLiteral("rodzaj podatnika nie podany"));
    const QString brakWpisu = QStringLiteral("brak wpisu");
    if (P10.trimmed().isEmpty())
        lines += PozycjaLine(10, brakWpisu);
    if (P11.trimmed().isEmpty())
        lines += PozycjaLine(11, brakWpisu);
    if (P12.trimmed().isEmpty())
        lines += PozycjaLine(12, brakWpisu);
    if (IsNoDate(P13))
        lines += PozycjaLine(13, brakWpisu);
    // The flat number and the post office may be left empty.
    if (P14.trimmed().isEmpty())
        lines += MsgKrajNiePodany(14);
    if (P15.trimmed().isEmpty())
        lines += MsgWojewodztwoNiePodane(15);
    if (P16.trimmed().isEmpty())
        lines += MsgPowiatNiePodany(16);
    if (P17.trimmed().isEmpty())
        lines += MsgGminaNiePodana(17);
    if (P18.trimmed().isEmpty())
        lines += MsgUlicaNiePodana(18);
    if (P19.trimmed().isEmpty())
        lines += MsgNrDomuNiePodany(19);
    if (P21.trimmed().isEmpty())
        lines += MsgMiejscowoscNiePodana(21);
    if (P22.trimmed().isEmpty())
        lines += MsgKodPocztowyNiePodany(22);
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
    if (P39.trimmed().isEmpty())
        lines += MsgImieNiePodane(39);
    if (P40.trimmed().isEmpty())
        lines += MsgNazwiskoNiePodane(40);
    if (IsNoDate(P43))
        lines += PozycjaLine(43, QStringLiteral("data wypełnienia nie podana"));
    return FindingsText(lines);
}

QString TVatR::Caption() const {
    return DeklCaption(Kind, QStringLiteral("7"), P10);
}
