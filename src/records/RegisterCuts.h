#pragma once

// The texts a declaration took from its client's register and holds cut. A new declaration
// takes the client's NIP, address and name from the register; an entry screen keeps of a
// text what its field holds and says so on its verification page only while it is open.
// The printouts tell it again: a text the declaration holds that is a shorter beginning of
// what the register gives for its position now (more than blanks left out) is the
// register's text cut, by the screen or by the clerk, and the clerk is told before the paper
// or the preview shows it, as of a value the paper itself cuts. A text the clerk has
// changed otherwise, or whose register text changed since, is the clerk's own.

#include "RecordEngine.h"
#include "core/CutValues.h"
#include "nip/NipMain.h"

#include <vector>

namespace record {

// The position a text member is known by: its own, or the number of its name ("P9") or
// second name; 0 when it has none.
template <class R> int TextPosition(const FieldEntry<R>& f) {
    if (f.Pole > 0)
        return f.Pole;
    for (const std::string_view name : {f.Name, f.Alias}) {
        bool number = false;
        const int pole =
            name.size() > 1 && name.front() == 'P'
                ? QString::fromLatin1(name.data() + 1, static_cast<qsizetype>(name.size() - 1)).toInt(&number)
                : 0;
        if (number && pole > 0)
            return pole;
    }
    return 0;
}

// The register's texts a new declaration of the stored one's client takes, each cut that
// `stored` holds: its position, the characters it holds and the register's. Nothing for a
// client no longer in the register.
template <class R> std::vector<CutValue> RegisterCuts(const R& stored) {
    const TDM::Read read(*DM);
    R taken;
    taken.PodatId = stored.PodatId;
    if constexpr (requires { taken.Firma = stored.Firma; })
        taken.Firma = stored.Firma;
    if (!TDeklaracja::LocateClient(taken.PodatId, IsFirma(taken)))
        return {};
    LoadHeader(taken);
    if constexpr (requires { R::Layout().New.Register; })
        nip::CopyRegister(taken, R::Layout().New.Register);
    std::vector<CutValue> cuts;
    for (const FieldEntry<R>& f : R::Fields()) {
        if (!std::holds_alternative<QString R::*>(f.Member))
            continue;
        const QString& held = Ref<QString>(stored, f);
        const QString& given = Ref<QString>(taken, f);
        if (const int pole = TextPosition(f); pole > 0 && !held.isEmpty() && given.startsWith(held) &&
                                              CutAfter(given, static_cast<int>(held.size())))
            cuts.push_back({pole, static_cast<int>(held.size()), static_cast<int>(given.size())});
    }
    return cuts;
}

} // namespace record
