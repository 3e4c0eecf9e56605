#pragma once

// The row of the table of editions (EditionTable.h) of a PIT-5 edition whose screen is the
// family's: its screen, its overprint and its report pages made from its record, its current
// record and its sheet.

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/pit/Pit5Pages15.h"
#include "reports/pit/Pit5Pages.h"
#include "screens/pit/Pit5Screen15.h"

namespace declaration_forms {

template <class R, R*& Current, const Pit5Sheet& S>
EditionRow<Pit5Screen<R, S>, R, KeyOrder::ClientPeriod> Pit5Row(EditionRules rules) {
    return {.Kind = Kind::Pit5,
            .Edition = R::Wersja,
            .OfPerson = Person,
            .Rules = rules,
            .Current = &Current,
            .Sheet = S.Form,
            .Overprint = Pit5Overprint<R, Current, S>,
            .ReportPages = Pit5Preview<&Current, S>};
}

} // namespace declaration_forms
