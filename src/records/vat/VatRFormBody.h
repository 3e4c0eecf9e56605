/*
 * Fills a VAT-R record from the register or from storage, writes back what the shared engine does
 * not, and lists what is missing or wrong in it. The month and year of each period live in two
 * fields but are stored as one text, which LoadStored splits and WriteExtra puts together again
 * through GetOkres. Both go by the same list of positions. Findings reads the record without
 * changing it and goes through the form in box order.
 */
#pragma once

// The definitions of VatRForm, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Okres.h"
#include "VatRFields.h"
#include "VatRForm.h"
#include "core/Kinds.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/RecordLoad.h"
#include "records/RecordText.h"

namespace {
// LoadStored dereferences both pointers that Okres gives for these positions without testing them,
// so a position added here must be one that Okres knows.
constexpr int OkresPola[] = {31, 33, 35, 37};
} // namespace

template <class Self> void VatRForm<Self>::Load(int pitId, int podatId) {
    record::Load(self(), pitId, podatId, {.Urzad = &Self::P5, .DataDekl = &Self::P43});
}

template <class Self> void VatRForm<Self>::LoadStored(int pitId) {
    // Held to the end of the method, so it spans both the record's load and the reading of its
    // texts.
    const TDM::Read read(*DM);
    record::LoadStored(self(), pitId);
    OpenTeksty(pitId);
    for (int pole : OkresPola) {
        const QString text = GetTekst(pitId, pole);
        const auto para = Okres(*this, pole);
        *para.Miesiac = okres::OkresMiesiac(text);
        *para.Rok = okres::OkresRok(text);
    }
    CloseTeksty();
}

template <class Self> void VatRForm<Self>::LoadHeader() {
    // On failure the fields below are left as they are.
    if (!record::LoadHeader(self()))
        return;
    // For a firm P10 and P13 are not set here; the names, parents and birth date below are for a
    // person.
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

template <class Self> void VatRForm<Self>::SetOkresMiesiac(int pole, int miesiac) {
    // A position without a period gives a null pointer and the call does nothing.
    if (const auto para = Okres(*this, pole); para.Miesiac)
        *para.Miesiac = miesiac;
}

template <class Self> void VatRForm<Self>::SetOkresRok(int pole, int rok) {
    // A refused year leaves the earlier one in place, with no message.
    if (const auto para = Okres(*this, pole); para.Rok && okres::YearAccepted(rok))
        *para.Rok = rok;
}

template <class Self> QString VatRForm<Self>::GetOkres(int pole) const {
    const auto para = Okres(*this, pole);
    // Only the month's pointer is tested, so Okres must give both pointers or neither.
    return para.Miesiac ? okres::FormatOkres(*para.Miesiac, *para.Rok) : QString();
}

template <class Self> void VatRForm<Self>::WriteHeaderExtra(Query& pity, bool) const {
    pity.FieldByName(u"NAZW_DEKL").SetAsString(P40);
}

template <class Self> void VatRForm<Self>::WriteExtra() const {
    // The texts go under PitId, so the record must have its number by now.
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
template <class R>
constexpr Required<R> PodmiotChecks[] = {
    {10, &R::P10, &MsgBrakWpisu},
    {11, &R::P11, &MsgBrakWpisu},
    {12, &R::P12, &MsgBrakWpisu},
    {13, &R::P13, &MsgBrakWpisu},
};

// Apart from PodmiotChecks because these boxes close the form: Findings appends them last, which
// keeps its lines in box order.
template <class R>
constexpr Required<R> Podpis[] = {
    {39, &R::P39, &MsgImieNiePodane},
    {40, &R::P40, &MsgNazwiskoNiePodane},
    {43, &R::P43, [](int pole) { return PozycjaLine(pole, QStringLiteral("data wypełnienia nie podana")); }},
};

} // namespace

template <class Self> FindingLines VatRForm<Self>::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    // One ticked box of a group is enough; two ticked together raise nothing here.
    if (!P4_1 && !P4_2)
        lines += PozycjaLine(4, QStringLiteral("cel złożenia zgłoszenia nie podany"));
    // An office of blanks alone counts as not given.
    if (P5.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(5);
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("zakres zmiany danych nie podany"));
    if (!P9_1 && !P9_2 && !P9_3)
        lines += PozycjaLine(9, QStringLiteral("rodzaj podatnika nie podany"));
    lines += RequiredFindings<Self>(self(), PodmiotChecks<Self>);
    // The flat number and the post office may be left empty.
    lines += AddressFindings(self(), 14, vatr::Adres<Self>);
    if (!P30_1 && !P30_2 && !P30_3)
        lines += MsgBrakKwadratu(30);
    // The pair is checked by itself, whatever box is ticked in position 30; the later periods are
    // treated alike.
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
    lines += RequiredFindings<Self>(self(), Podpis<Self>);
    return lines;
}

template <class Self> QString VatRForm<Self>::Caption() const {
    return DeklCaption(Kind, QString::fromLatin1(Self::Wersja), P10);
}
