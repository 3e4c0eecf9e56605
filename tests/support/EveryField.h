#pragma once

// A value in every field a record holds, whatever its class: a visit of the record's field
// table that asks for each field's value (from the field, the alternative of RecordValue it
// holds and its place in the table, from 1) and sets it. A field given no value keeps its
// own.

#include "records/RecordEngine.h"

#include <cstddef>
#include <optional>

namespace every_field {

template <class R, class ValueOf> void Fill(R& r, ValueOf&& valueOf) {
    int i = 0;
    for (const FieldEntry<R>& f : R::Fields()) {
        ++i;
        if (const std::optional<RecordValue> v = valueOf(f, record::HeldType(f), i))
            record::Set(r, f, *v);
    }
}

// A distinct, non-empty value of the field at place i of the table, so that a value
// landing in the wrong member or position shows.
template <class R> RecordValue Distinct(const FieldEntry<R>& f, std::size_t held, int i) {
    switch (held) {
    case 0:
        return 1000 + i;
    case 2:
        return QStringLiteral("t%1 ąę").arg(i);
    case 3:
        return QStringList{QStringLiteral("w%1").arg(i), QStringLiteral("druga")};
    case 4:
        return QDate(2006, 1, 1).addDays(i);
    case 5:
        return true;
    default:
        return Currency::FromGrosze(100 * i + 37 + (f.Kind == ValueKind::Zmienna ? 1 : 0));
    }
}

} // namespace every_field
