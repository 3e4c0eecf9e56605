#pragma once

// The payer of the declarations a company or a person files for others (PIT-4, PIT-8A,
// PIT-11/8B): its name is one list of text lines (PITY.NAZWAMEM), a company's full name
// or, for a person, a line made of the surname, first name and birth date; its kind is the
// box group of position 7. A record using it has the members Firma, P8, Nazwisko, Imie,
// DataUr, PodatId and the boxes P7_1 and P7_2 in its field table.

#include "core/DataModule.h"
#include "core/Kinds.h"
#include "records/HeaderFields.h"
#include "records/RecordEngine.h"
#include "records/RecordText.h"

#include <QStringList>

namespace payer {

// The payer's fields: NIP, tax office, a person's surname, first name and birth date
// (written for a person only), the name lines, the address at 9 to 18, the person signing
// (first name at `imieDekl`, surname after it) and the kind of payer.
template <class R> constexpr auto Header(int imieDekl, QString R::*imie, QString R::*nazwisko) {
    using F = FieldsOf<R>;
    return table_parts::Join(
        std::array{F::Header("NIP", &R::P1, "P1"), F::Header("URZAD", &R::P6, "P6")},
        header_fields::Person<R>([](auto f) { return f.PersonOnlyColumn(); }),
        std::array{F::Header("NAZWAMEM", &R::P8, "P8")}, header_fields::Address(9, header_fields::P9ToP18<R>),
        header_fields::SignerNames(imieDekl, imie, nazwisko),
        std::array{F::Check(7, 1, &R::P7_1).Exclusive(), F::Check(7, 2, &R::P7_2).Exclusive()});
}

// The header of a new declaration from the client's register row: NIP, address, and a
// company's full name as the name lines or a person's surname, first name and birth date.
// A client missing from the register gives the warning and fills nothing (false).
template <class R> bool LoadHeader(R& r) {
    if (!record::LoadHeader(r))
        return false;
    if (r.Firma)
        r.P8 = TextToLines(DM->Firmy.FieldByName(u"NAZWA").AsString());
    return true;
}

// A person whose name lines are blank is named by surname, first name and birth date.
template <class R> void NamePersonIfBlank(R& r) {
    if (!r.Firma && LinesBlank(r.P8))
        r.P8 = QStringList{PersonCaption(r.Nazwisko, r.Imie, r.DataUr)};
}

// The header row and the check marks of a stored declaration, read into a record of its own
// for the prefill of a new one to pick from.
template <class R> R StoredHeader(int pitId) {
    R earlier;
    record::ReadHeader(earlier, pitId);
    record::ReadTable(earlier, ValueKind::Logiczne, pitId);
    return earlier;
}

// The box group of position 7: box 1 a payer that is not a natural person, box 2 a person.
template <class R> void SetRodzajPlatnika(R& r, int box, bool value) {
    record::SetBox(r, 7, box, value);
}

} // namespace payer
