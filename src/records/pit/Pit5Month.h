#pragma once

// What the monthly declarations PIT-5 and PIT-5L share in every edition: opening the
// client's declaration of a month (or a new one with the header from the register and the
// tax office of the latest one), and the findings of the header.

#include "core/Lookups.h"
#include "core/Messages.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordEngine.h"

namespace pit5 {

// The declaration a new one copies from: the previous month's, found by client and period.
struct Previous {
    int PitId = 0; // 0: none
    int Rok = 0;
};

// Empties the record and takes the client and the month. The stored declaration of that
// month is read; for a new one the header comes from the register, the tax office from the
// client's latest declaration of the kind, and the result names the declaration of the
// month before (January looks at `januaryMonth` of the year before) for the record's own
// prefill.
template <class R> Previous OpenMonth(R& r, int podatId, int rok, int mies, int januaryMonth) {
    r.Clear();
    r.PodatId = podatId;
    r.Rok = rok;
    r.Mies = mies;
    r.PitId = FindPitId(r.Kind, r.PodatId, r.Rok, r.Mies);
    if (r.PitId > 0) {
        r.LoadStored(r.PitId);
        return {};
    }
    r.LoadHeader();
    r.P5 = LastUrzad(r.Kind, r.PodatId);
    Previous previous;
    previous.Rok = mies == 1 ? rok - 1 : rok;
    const int previousMies = mies == 1 ? januaryMonth : mies - 1;
    previous.PitId = FindPitId(r.Kind, r.PodatId, previous.Rok, previousMies);
    return previous;
}

// NIP, tax office, surname, first name, birth date and address; the texts count as missing
// only when empty.
template <class R> FindingLines HeaderFindings(const R& r) {
    FindingLines lines = NipFindings(1, r.P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP podatnika")));
    if (r.P5.isEmpty())
        lines += MsgUrzadNiePodany(5);
    if (r.Nazwisko.isEmpty())
        lines += MsgNazwiskoNiePodane(6);
    if (r.Imie.isEmpty())
        lines += MsgImieNiePodane(7);
    if (!r.DataUr.isValid())
        lines += MsgDataUrodzeniaNiePodana(8);
    lines += AddressFindings(r, 9, header_fields::P9ToP18<R>, Untrimmed);
    return lines;
}

// "Pozycja <n> - ..." for the NIP of a business row or part at position n: missing or not valid.
inline FindingLines NipLine(int pole, const QString& nip) {
    return NipFindings(pole, nip, PozycjaLine(pole, QStringLiteral("nieprawidłowy NIP")));
}

// A used business row at position b: its NIP, REGON, full name and place of business (b + 1
// to b + 3, blank after trimming) and its share (b + 4, zero).
inline FindingLines BusinessRowFindings(int b, const QString& nip, const QString& regon, const QString& nazwa,
                                        const QString& miejsce, Currency udzial) {
    FindingLines lines = NipLine(b, nip);
    if (IsBlankText(regon))
        lines += MsgRegonNiePodany(b + 1);
    if (IsBlankText(nazwa))
        lines += MsgNazwaPelnaNiePodana(b + 2);
    if (IsBlankText(miejsce))
        lines += MsgMiejsceDzialalnosciNiePodane(b + 3);
    if (udzial.IsZero())
        lines += MsgUdzialNiePodany(b + 4);
    return lines;
}

} // namespace pit5
