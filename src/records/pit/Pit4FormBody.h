#pragma once

// The definitions of Pit4Form, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Pit4Form.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/pit/PayerHeader.h"

template <class Self> void Pit4Form<Self>::Clear() {
    record::Clear(self());
    Recalc();
}

template <class Self> void Pit4Form<Self>::Load(int isFirma, int podatId, int rok, int mies) {
    const TDM::Read read(*DM);
    Self& r = self();
    Clear();
    PodatId = podatId;
    SetYear(rok);
    SetMonth(mies);
    Firma = isFirma == 1;
    SetPitId(FindPitId(Kind, PodatId, Rok, Mies));
    if (PitId > 0) {
        LoadStored(PitId);
    } else {
        if (!HasDeclaration(Kind, PodatId)) {
            SetRodzajPlatnika(Firma ? 1 : 2, true);
        } else if (const int prev = PreviousMonthPitId(Kind, PodatId, Rok, Mies); prev > 0) {
            const Self earlier = payer::StoredHeader<Self>(prev);
            P6 = earlier.P6;
            P8 = earlier.P8;
            P55 = earlier.P55;
            P56 = earlier.P56;
            SetRodzajPlatnika(1, earlier.P7_1);
            SetRodzajPlatnika(2, earlier.P7_2);
        }
        // A person keeps a name carried from the previous month; a company takes the
        // register's full name. A client missing from the register ends the load.
        const QStringList carried = P8;
        if (!payer::LoadHeader(r))
            return;
        if (!Firma)
            P8 = carried;
    }
    payer::NamePersonIfBlank(r);
}

template <class Self> void Pit4Form<Self>::LoadStored(int pitId) {
    record::LoadStored(self(), pitId);
    Recalc();
}

template <class Self> void Pit4Form<Self>::Save() {
    record::Save(self());
}

template <class Self> FindingLines Pit4Form<Self>::Findings() const {
    FindingLines lines;
    if (IsEmptyNip(P1))
        lines += PozycjaLine(1, QStringLiteral("brak NIP płatnika"));
    else if (!IsValidNip(P1))
        lines += PozycjaLine(1, QStringLiteral("nieprawidłowy NIP płatnika"));
    if (P6.isEmpty())
        lines += PozycjaLine(6, QStringLiteral("brak nazwy urzędu"));
    if (!P7_1 && !P7_2)
        lines += MsgRodzajPlatnikaNiePodany(7);
    if (LinesToText(P8).isEmpty())
        lines += PozycjaLine(8, QStringLiteral("nazwa płatnika nie podana"));
    lines += AddressFindings(self(), 9, header_fields::P9ToP18<Self>, Untrimmed);
    // Each row names its count position: a row with payments or advances needs its number
    // of taxpayers, and advances need the payments they were collected from.
    const Currency tolerance = Currency::FromRaw(Currency::Scale / 1000);
    for (int k = 1; k <= 8; ++k) {
        const int c = 16 + 3 * k;
        const Currency count = Slot(c), payments = Slot(c + 1), advances = Slot(c + 2);
        if (count < Currency::FromZloty(1) && (!payments.IsZero() || !advances.IsZero()))
            lines += PozycjaLine(c, QStringLiteral("liczba podatników nie podana"));
        if ((advances > tolerance || -advances > tolerance) && payments.IsZero())
            lines += PozycjaLine(c, QStringLiteral("suma wypłat nie podana"));
    }
    if (P55.isEmpty())
        lines += MsgImieNiePodane(55);
    if (P56.isEmpty())
        lines += MsgNazwiskoNiePodane(56);
    return lines;
}

template <class Self> Currency Pit4Form<Self>::GetValue(unsigned n) const {
    return record::GetValue(self(), n, "GetPole");
}

template <class Self> void Pit4Form<Self>::SetValue(unsigned n, Currency x) {
    record::SetValue(self(), n, x, "SetField", Self::Edition.WarnsOnUnknownSet);
}

template <class Self> bool Pit4Form<Self>::PrintCheck(unsigned n) const {
    return record::PrintCheck(self(), n, "GetDruk");
}

template <class Self> void Pit4Form<Self>::Recalc() {
    record::Recalculate(self(), [this] {
        Currency advances;
        for (int k = 1; k <= 8; ++k)
            advances += Slot(18 + 3 * k);
        Slot(43) = advances;
        Slot(51) =
            MaxAmount(Slot(43) + Slot(45) + Slot(46) + Slot(50) - Slot(44) - Slot(47) - Slot(48) - Slot(49),
                      Currency());
        Slot(53) = PositiveDifference(Slot(51), Slot(52));
    });
}

template <class Self> void Pit4Form<Self>::SetRodzajPlatnika(int box, bool value) {
    payer::SetRodzajPlatnika(self(), box, value);
}

template <class Self> QString Pit4Form<Self>::PeriodCaption() const {
    return QStringLiteral("PIT-4 (%1/%2) - ").arg(Mies).arg(Rok) + FirstLineTrimmed(P8);
}
