#pragma once

// Opening a declaration by id for a client: the stored one, or a new one whose header comes
// from the register and which carries over what the client's earlier declarations of its
// kind gave (the tax office, the person signing), dated today.

#include "RecordEngine.h"
#include "RecordText.h"

namespace record {

// The members a new declaration prefills; a null member is not prefilled.
template <class R> struct Prefill {
    QString R::*Urzad = nullptr;    // the tax office of the client's latest declaration of the kind
    QString R::*ImieDekl = nullptr; // the person signing, as the latest declaration gave it
    QString R::*NazwDekl = nullptr;
    QDate R::*DataDekl = nullptr; // today
};

template <class R> void ApplyPrefill(R& r, const Prefill<R>& p) {
    if (p.Urzad)
        r.*p.Urzad = LastUrzad(r.Kind, r.PodatId);
    if (p.ImieDekl)
        r.*p.ImieDekl = LastImieDekl(r.Kind, r.PodatId);
    if (p.NazwDekl)
        r.*p.NazwDekl = LastNazwDekl(r.Kind, r.PodatId);
    if (p.DataDekl)
        r.*p.DataDekl = QDate::currentDate();
}

struct NothingMore {
    template <class R> void operator()(R&) const {}
};

// Empties the record and takes the client and the id (0 for an id of 0 or less); a record
// that may be a company's learns whether the client is missing from the person register.
// A stored declaration is read (LoadStored); a new one gets its header (LoadHeader), the
// prefill and then `more`, its own defaults. All in one read transaction.
template <class R, class More = NothingMore>
void Load(R& r, int pitId, int podatId, const Prefill<R>& prefill, More more = {}) {
    const TDM::Read read(*DM);
    r.Clear();
    r.PodatId = podatId;
    r.PitId = pitId > 0 ? pitId : 0;
    if constexpr (requires { r.Firma = true; })
        r.Firma = !PodatnikExists(r.PodatId);
    if (r.PitId > 0) {
        r.LoadStored(r.PitId);
        return;
    }
    r.LoadHeader();
    ApplyPrefill(r, prefill);
    more(r);
}

// After the register's header: a company's name lines from its full name, with the
// person's members emptied; a person's name lines, where they are blank, from the surname,
// first name and birth date.
template <class R> void NameLinesFromRegister(R& r, QStringList R::*lines) {
    if (r.Firma) {
        r.*lines = TextToLines(RegisterText(true, "NAZWA"));
        r.Nazwisko.clear();
        r.Imie.clear();
        r.DataUr = QDate();
    } else if (LinesBlank(r.*lines)) {
        r.*lines = QStringList{PersonCaption(r.Nazwisko, r.Imie, r.DataUr)};
    }
}

} // namespace record
