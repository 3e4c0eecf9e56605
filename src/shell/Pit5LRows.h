#pragma once

// A PIT-5L edition's row of the table of editions, made from its record, its current record
// and its sheet: filed by a person, known by its record's edition ("3"), opened by the client
// and the period, its screen, overprint and report pages described from the sheet.

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/pit/Pit5LPrintItems.h"
#include "reports/pit/Pit5LPages.h"
#include "screens/pit/Pit5LScreen.h"

namespace declaration_forms {

template <class R, R*& Current, const Pit5LSheet& S, class Screen = Pit5LScreen<R, S>>
EditionRow<Screen, R, KeyOrder::ClientPeriod> Pit5LRow(const EditionRules& rules) {
    return {.Kind = Kind::Pit5L,
            .Edition = R::Wersja,
            .OfPerson = Person,
            .Rules = rules,
            .Current = &Current,
            .Sheet = S.Form,
            .Overprint = Pit5LPrintout<R, Current, S>,
            .ReportPages = Pit5LPreview<&Current, S>};
}

} // namespace declaration_forms
