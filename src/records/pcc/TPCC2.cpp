#include "TPCC2.h"

#include "core/NumberChecks.h"
#include "records/vat/RecordText.h"

namespace {

using F = FieldsOf<TPCC2>;
constexpr FieldSpec<TPCC2> AllFields[] = {
    F::Header("NIP", &TPCC2::P1, "P1"),
    F::Header("ODDNIA", &TPCC2::P4, "P4"),
    F::Header("DODNIA", &TPCC2::P5, "P5"),
    F::Header("URZAD", &TPCC2::P6, "P6"),
    F::Check(7, 1, &TPCC2::P7_1).Exclusive(),
    F::Check(7, 2, &TPCC2::P7_2).Exclusive(),
    F::Header("NAZWA", &TPCC2::P8, "P8"),
    F::Header("NAZWASKR", &TPCC2::P9, "P9"),
    // A person's surname, first name and birth date only compose the name of a new declaration.
    F::Header("NAZWISKO", &TPCC2::Nazwisko, "Nazwisko").NotStored().NotLoaded().Keep(),
    F::Header("IMIE", &TPCC2::Imie, "Imie").NotStored().NotLoaded().Keep(),
    F::Header("DATAUR", &TPCC2::DataUr, "DataUr").NotStored().NotLoaded().Keep(),
    F::Text(10, &TPCC2::P10),
    F::Header("WOJEW", &TPCC2::P11, "P11"),
    F::Header("POWIAT", &TPCC2::P12, "P12"),
    F::Header("GMINA", &TPCC2::P13, "P13"),
    F::Header("ULICA", &TPCC2::P14, "P14"),
    F::Header("POSESJA", &TPCC2::P15, "P15"),
    F::Header("LOKAL", &TPCC2::P16, "P16"),
    F::Header("MIASTO", &TPCC2::P17, "P17"),
    F::Header("KODPOCZT", &TPCC2::P18, "P18"),
    F::Header("POCZTA", &TPCC2::P19, "P19"),
    F::Text(20, &TPCC2::P20),
    F::Text(21, &TPCC2::P21),
    F::Text(22, &TPCC2::P22),
    F::Text(23, &TPCC2::P23),
    F::Text(24, &TPCC2::P24),
    F::Text(25, &TPCC2::P25),
    F::Text(26, &TPCC2::P26),
    F::Text(27, &TPCC2::P27),
    F::Text(28, &TPCC2::P28),
    F::Amount(29, &TPCC2::P29).Entered().PrintAlways(),
    F::Amount(30, &TPCC2::P30).Entered().PrintAlways(),
    F::Amount(31, &TPCC2::P31).NotStored().PrintAlways(),
    F::Header("IMIE_DEKL", &TPCC2::P32, "P32"),
    F::Header("NAZW_DEKL", &TPCC2::P33, "P33"),
    F::Header("DATA_DEKL", &TPCC2::P34, "P34"),
};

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
    const TDM::Read read(*DM);
    PitId = pitId > 0 ? pitId : 0;
    PodatId = podatId;
    Firma = !PodatnikExists(PodatId);
    Clear();
    if (PitId > 0) {
        LoadStored(PitId);
        return;
    }
    // The period, the boxes, the notary office, the signer and the amounts are left to the user.
    LoadHeader();
    P6 = LastUrzad(Kind, PodatId);
    P34 = QDate::currentDate();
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
    P31 = PositiveDifference(P29, P30);
}

QString TPCC2::Validate() const {
    QString lines;
    if (IsEmptyNip(P1))
        lines += MsgNipNiePodany(1);
    else if (!IsValidNip(P1))
        lines += QStringLiteral("Pozycja 1 - nieprawidłowy NIP\n");
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += MsgRodzajPlatnikaNiePodany(7);
    // The payer's address and the notary office's, each without the flat number and post office.
    const auto address = [&](int first, const QString& wojew, const QString& powiat, const QString& gmina,
                             const QString& ulica, const QString& dom, const QString& miasto,
                             const QString& kod) {
        if (wojew.trimmed().isEmpty())
            lines += MsgWojewodztwoNiePodane(first);
        if (powiat.trimmed().isEmpty())
            lines += MsgPowiatNiePodany(first + 1);
        if (gmina.trimmed().isEmpty())
            lines += MsgGminaNiePodana(first + 2);
        if (ulica.trimmed().isEmpty())
            lines += MsgUlicaNiePodana(first + 3);
        if (dom.trimmed().isEmpty())
            lines += MsgNrDomuNiePodany(first + 4);
        if (miasto.trimmed().isEmpty())
            lines += MsgMiejscowoscNiePodana(first + 6);
        if (kod.trimmed().isEmpty())
            lines += MsgKodPocztowyNiePodany(first + 7);
    };
    address(11, P11, P12, P13, P14, P15, P17, P18);
    address(20, P20, P21, P22, P23, P24, P26, P27);
    if (P32.trimmed().isEmpty())
        lines += MsgImieNiePodane(32);
    if (P33.trimmed().isEmpty())
        lines += MsgNazwiskoNiePodane(33);
    if (IsNoDate(P34))
        lines += MsgDataWypelnienia(34);
    return FindingsText(lines);
}

QString TPCC2::Caption() const {
    return QStringLiteral("PCC-2 - ") + P8.trimmed();
}
