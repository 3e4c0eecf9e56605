#pragma once

// The PIT-5L declaration of edition 2 (2005): edition 3 with the advances of the earlier
// months always carried from the previous month, amounts taken with their grosze, the
// advance of the month to 10 grosze, and a new January declaration prefilled from December.

#include "records/pit/Pit5LForm.h"
#include "records/pit/TPit5L_3.h"
#include "sheets/pit/FPit5L_2Captions.h"

class TPit5L_2 : public Pit5LForm<TPit5L_2> {
public:
    static constexpr const char* Wersja = Pit5L_2Sheet.Version;
    static constexpr Pit5LEdition Edition{
        .EarlierEntered = false, .AdvanceRound = 1, .JanuaryPrefillMonth = 12};
    static constexpr auto Tables = TPit5L_3::Tables;

    static FieldTable<TPit5L_2> Fields();

    QString Caption() const { return PeriodCaption(); }
};
