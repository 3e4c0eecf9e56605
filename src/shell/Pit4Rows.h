#pragma once

// The row of the table of editions (EditionTable.h) of a PIT-4 edition whose screen is the
// family's: its screen, its overprint and its report pages made from its record, its current
// record, its sheet and the look of its screen.

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/pit/Pit4Overprint.h"
#include "reports/pit/Pit4Pages.h"
#include "screens/pit/Pit4Screen.h"

namespace declaration_forms {

template <class R, R*& Current, const Pit4Sheet& S, const pit4screen::Look& L>
EditionRow<Pit4Screen<R, S, L>, R, KeyOrder::FirmaClientPeriod> Pit4Row(EditionRules rules) {
    return {.Kind = Kind::Pit4,
            .Edition = R::Wersja,
            .OfPerson = Company,
            .Rules = rules,
            .Current = &Current,
            .Sheet = S.Form,
            .Overprint = Pit4Printout<R, Current, S>,
            .ReportPages = Pit4Preview<&Current, S>};
}

} // namespace declaration_forms
