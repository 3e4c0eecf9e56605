/*
 * Loads, computes and checks an IFT-1/IFT-1R record, whose part D lies in slots 33 to 72, four to
 * a row. RowUsed decides whether a row counts, and PrintCheck applies that answer to all four
 * positions of the row. Recalc derives the tax of each row from the two slots before it. Findings
 * only collects messages and leaves the record unchanged.
 */
#pragma once

// The definitions of Ift1Form, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Ift1Form.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordLoad.h"

template <class Self> QString Ift1Form<Self>::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola: %1").arg(n);
}

template <class Self> void Ift1Form<Self>::Load(int pitId, int podatId) {
    // The kind of payer is left to the user.
    record::Load(self(), pitId, podatId, {&Self::P6, &Self::P73, &Self::P74, &Self::P75});
}

template <class Self> void Ift1Form<Self>::LoadStored(int pitId) {
    record::LoadStored(self(), pitId);
    // The field table marks the tax of a row as not stored, so it has to be computed again from
    // the income and rate just read.
    Recalc();
}

template <class Self> void Ift1Form<Self>::LoadHeader() {
    // The name lines are taken from the register only when the header load reports success.
    if (record::LoadHeader(self()))
        record::NameLinesFromRegister<Self>(self(), &Self::P8);
}

template <class Self> void Ift1Form<Self>::WriteExtra() const {
    OpenTeksty(PitId);
    SetTekst(PitId, 73, P73);
    SetTekst(PitId, 74, P74);
    CloseTeksty();
}

template <class Self> bool Ift1Form<Self>::RowUsed(int row) const {
    if (row < 1 || row > Wierszy)
        return false;
    // Row 3 starts at 41. Its slots 41, 42 and 43 are tested, but not the tax in 44, which is
    // derived; a rate alone is enough to make the row used.
    const int b = 33 + 4 * (row - 1);
    return !Slot(b).IsZero() || !Slot(b + 1).IsZero() || !Slot(b + 2).IsZero();
}

template <class Self> bool Ift1Form<Self>::PrintCheck(unsigned n) const {
    // The range is tested before the subtraction because n is unsigned and would wrap below 33.
    // Position 44 gives 11 / 4 + 1 = 3, so the tax follows row 3.
    return n >= 33 && n <= 72 && RowUsed(static_cast<int>(n - 33) / 4 + 1);
}

template <class Self> void Ift1Form<Self>::Recalc() {
    record::Recalculate(self(), [this] {
        // The last pass has b = 69 and fills slot 72. A taxable income of 1010 at 15 gives 151.50,
        // rounded to 152.
        for (int b = 33; b < 73; b += 4)
            Slot(b + 3) = TaxAtRate(Slot(b + 1), Slot(b + 2), 0);
    });
}

namespace {

FindingLine MsgMiejsceUrodzenia(int pole) {
    return PozycjaLine(pole, QStringLiteral("miejsce urodzenia nie podane"));
}
FindingLine MsgNumerIdentyfikacyjny(int pole) {
    return PozycjaLine(pole, QStringLiteral("numer identyfikacyjny nie podany"));
}
FindingLine MsgDataWypelnienia(int pole) {
    return PozycjaLine(pole, QStringLiteral("data wypełnienia nie podana"));
}

// The recipient (the kind of document is not checked) and the person signing.
template <class R>
constexpr Required<R> OdbiorcaChecks[] = {
    {19, &R::P19, &MsgNazwiskoNiePodane},      {20, &R::P20, &MsgImieNiePodane},
    {21, &R::P21, &MsgImieNiePodane},          {22, &R::P22, &MsgImieNiePodane},
    {23, &R::P23, &MsgDataUrodzeniaNiePodana}, {24, &R::P24, &MsgMiejsceUrodzenia},
    {25, &R::P25, &MsgNumerIdentyfikacyjny},   {27, &R::P27, &MsgKrajNiePodany},
    {28, &R::P28, &MsgMiejscowoscNiePodana},   {29, &R::P29, &MsgKodPocztowyNiePodany},
    {30, &R::P30, &MsgUlicaNiePodana},         {31, &R::P31, &MsgNrDomuNiePodany},
    {73, &R::P73, &MsgImieNiePodane},          {74, &R::P74, &MsgNazwiskoNiePodane},
    {75, &R::P75, &MsgDataWypelnienia},
};

} // namespace

template <class Self> FindingLines Ift1Form<Self>::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("rodzaj podmiotu nie podany"));
    if (LinesBlank(P8))
        lines += PozycjaLine(8, QStringLiteral("nazwa podmiotu nie podana"));
    // The flat numbers, the post office and the amounts are not checked.
    lines += AddressFindings(self(), 9, header_fields::P9ToP18<Self>);
    lines += RequiredFindings<Self>(self(), OdbiorcaChecks<Self>);
    return lines;
}

template <class Self> QString Ift1Form<Self>::Caption() const {
    return QStringLiteral("IFT-1/IFT-1R - ") + FirstLineTrimmed(P8);
}
