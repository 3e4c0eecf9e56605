#pragma once

// The definitions of Pcc2Form, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Pcc2Form.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/RecordLoad.h"
#include "records/pcc/Pcc2Fields.h"

template <class Self> QString Pcc2Form<Self>::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola:%1").arg(n);
}

template <class Self> FindingLine Pcc2Form<Self>::MsgDataWypelnienia(int pole) {
    return PozycjaLine(pole, QStringLiteral("data wypełnienia deklaracji nie podana"));
}

template <class Self> void Pcc2Form<Self>::Load(int pitId, int podatId) {
    // The period, the boxes, the notary office, the signer and the amounts are left to the user.
    record::Load(self(), pitId, podatId, {.Urzad = &Self::P6, .DataDekl = &Self::P34});
}

template <class Self> void Pcc2Form<Self>::LoadStored(int pitId) {
    record::LoadStored(self(), pitId);
    Recalc();
}

template <class Self> void Pcc2Form<Self>::LoadHeader() {
    if (!record::LoadHeader(self()))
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

template <class Self> void Pcc2Form<Self>::Recalc() {
    record::Recalculate(self(), [this] { P31 = PositiveDifference(P29, P30); });
}

namespace {

template <class R>
constexpr Required<R> Podpis[] = {
    {32, &R::P32, &MsgImieNiePodane},
    {33, &R::P33, &MsgNazwiskoNiePodane},
    {34, &R::P34, &R::MsgDataWypelnienia},
};

} // namespace

template <class Self> FindingLines Pcc2Form<Self>::Findings() const {
    FindingLines lines = NipFindings(1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP")));
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += MsgRodzajPlatnikaNiePodany(7);
    // The payer's address and the notary office's, each without the flat number and post office.
    lines += AddressFindings(self(), 11, pcc2_fields::AdresPlatnika<Self>);
    lines += AddressFindings(self(), 20, pcc2_fields::AdresKancelarii<Self>);
    lines += RequiredFindings<Self>(self(), Podpis<Self>);
    return lines;
}

template <class Self> QString Pcc2Form<Self>::Caption() const {
    return QStringLiteral("PCC-2 - ") + P8.trimmed();
}
