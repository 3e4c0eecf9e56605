/*
 * Fills, recomputes and checks a PCC-1 declaration on behalf of the edition class, reached through
 * self(). A new declaration takes its header from the register, while a stored one is read back
 * and then recomputed. Recalc derives the row taxes and totals from the other slots. Findings
 * changes nothing and ties each problem to a form position; the second address and the five
 * statement blocks are checked only once something is entered in them.
 */
#pragma once

// The definitions of Pcc1Form, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Pcc1Form.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/RecordLoad.h"
#include "records/pcc/Pcc1Fields.h"

#include <algorithm>

template <class Self> QString Pcc1Form<Self>::UndefinedField(const QString&, int n) {
    return QStringLiteral("Brak pola: %1").arg(n);
}

template <class Self> FindingLine Pcc1Form<Self>::MsgRodzajStrony(int pole) {
    return PozycjaLine(pole, QStringLiteral("rodzaj strony nie podany"));
}

template <class Self> FindingLine Pcc1Form<Self>::MsgDataWypelnienia(int pole) {
    return PozycjaLine(pole, QStringLiteral("data wypełnienia deklaracji nie podana"));
}

template <class Self> void Pcc1Form<Self>::Load(int pitId, int podatId) {
    // Only part B, the office, the kind of taxpayer and the first statement are prefilled.
    record::Load(self(), pitId, podatId, {&Self::P6, &Self::P85, &Self::P86, &Self::P87}, [](Self& r) {
        r.P5 = QDate::currentDate();
        r.SetRodzajPodatnika(r.Firma ? 1 : 2, true);
    });
}

// Recalc has to follow the read, because it derives the totals from the slots just loaded.
template <class Self> void Pcc1Form<Self>::LoadStored(int pitId) {
    record::LoadStored(self(), pitId);
    Recalc();
}

// When the shared load returns false, P8 to P10 are not touched here. Otherwise they are
// overwritten whatever they held, and P10 receives REGON for a company but PESEL for a person.
template <class Self> void Pcc1Form<Self>::LoadHeader() {
    if (!record::LoadHeader(self()))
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

template <class Self> void Pcc1Form<Self>::Recalc() {
    record::Recalculate(self(), [this] {
        Currency podatek;
        // A row is three slots, two inputs and then its tax: 44 comes from 42 and 43, 47 from 45
        // and 46.
        for (int b = 42; b < 42 + 3 * Wierszy; b += 3) {
            Slot(b + 2) = TaxAtRate(Slot(b), Slot(b + 1), 1);
            podatek += Slot(b + 2);
        }
        Slot(63) = podatek;
        // 71 must be set before 72, which subtracts it: with 65 at 1000, 66 at 100 and 67 to 70
        // totalling 50, 72 becomes 850.
        Slot(71) = Slot(67) + Slot(68) + Slot(69) + Slot(70);
        Slot(72) = PositiveDifference(Slot(65), Slot(66) + Slot(71));
        // The two sources are alternatives and are not added: 63 at 200 with 73 at 50 gives 200,
        // and 73 counts only when 63 is zero.
        Slot(74) = Slot(63).IsZero() ? Slot(73) : Slot(63);
    });
}

template <class Self> bool Pcc1Form<Self>::HasAdresG() const {
    return std::ranges::any_of(pcc1_fields::AdresG<Self>,
                               [this](QString Self::*part) { return !IsBlankText(self().*part); });
}

// One filled part is enough to make the statement count as started; names made of spaces count as
// empty.
template <class Self>
bool Pcc1Form<Self>::Oswiadczenie(const QString& imie, const QString& nazwisko, const QDate& data) {
    return !imie.trimmed().isEmpty() || !nazwisko.trimmed().isEmpty() || !IsNoDate(data);
}

template <class Self> bool Pcc1Form<Self>::HasPodatek() const {
    for (int n = 42; n <= 62; ++n)
        if (!Slot(n).IsZero())
            return true;
    return false;
}

// Slot 74 is left out of the range because it can copy the tax from 63, which would make this part
// look used when it is blank.
template <class Self> bool Pcc1Form<Self>::HasUmowaSpolki() const {
    if (P64_1 || P64_2 || P64_3 || P64_4 || P64_5 || P64_6 || P64_7)
        return true;
    for (int n = 65; n <= 73; ++n)
        if (!Slot(n).IsZero())
            return true;
    return false;
}

template <class Self> FindingLines Pcc1Form<Self>::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    if (IsNoDate(P5))
        lines += PozycjaLine(5, QStringLiteral("data dokonania czynności nie podana"),
                             {.After = QStringLiteral(" ")});
    if (P6.trimmed().isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += MsgRodzajPodatnikaNiePodany(7);
    lines += AddressFindings(self(), 11, pcc1_fields::AdresB<Self>);
    if (!P21_1 && !P21_2 && !P21_3 && !P21_4)
        lines += MsgRodzajStrony(21);
    if (!P22_1 && !P22_2)
        lines += MsgRodzajPodatnikaNiePodany(22);
    lines += AddressFindings(self(), 26, pcc1_fields::AdresC<Self>);
    if (!P37_1 && !P37_2 && !P37_3)
        lines += PozycjaLine(37, QStringLiteral("przedmiot opodatkowania nie podany"),
                             {.After = QStringLiteral(" ")});
    if (!P38_1 && !P38_2)
        lines += PozycjaLine(
            38, QStringLiteral("miejsce położenia rzeczy lub miejsce wykonania prawa majątkowego nie podane"),
            {.After = QStringLiteral(" ")});
    if (!P39_1 && !P39_2)
        lines += PozycjaLine(39, QStringLiteral("miejsce dokonania czynności cywilnoprawnej nie podane"),
                             {.After = QStringLiteral(" ")});
    if (LinesBlank(P40))
        lines += PozycjaLine(
            40, QStringLiteral("szczegółowe określenie przedmiotu czynności cywilnoprawnej nie podane"),
            {.After = QStringLiteral(" ")});
    if (!P41_1 && !P41_2)
        lines += PozycjaLine(41, QStringLiteral("informacja o zwolnieniu od podatku nie podana"),
                             {.After = QStringLiteral(" ")});
    // A wholly blank address is accepted, but a single filled part brings in the check of the
    // whole address.
    if (HasAdresG())
        lines += AddressFindings(self(), 75, pcc1_fields::AdresG<Self>);
    if (P85.trimmed().isEmpty())
        lines += MsgImieNiePodane(85);
    if (P86.trimmed().isEmpty())
        lines += MsgNazwiskoNiePodane(86);
    if (IsNoDate(P87))
        lines += MsgDataWypelnienia(87);
    // The references point at members of this record, so the blocks must not outlive the call.
    struct Blok {
        int Pole;
        const QString& Imie;
        const QString& Nazwisko;
        const QDate& Data;
    };
    // All findings of a block lead to its first position: with only P94 filled, the missing first
    // name and date are both reported at 93.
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
    return lines;
}

template <class Self> QString Pcc1Form<Self>::Caption() const {
    return KindNames[Kind] + QStringLiteral(" - ") + FirstLineTrimmed(P8);
}
