#pragma once

// The PIT-4 declaration of edition 17 (the years from 2006): the advances and the
// settlements other than those of the previous year taken in whole zloty, every cell of a
// row printed with the row, the total of the advances always printed, and a warning for a
// position SetValue does not take.

#include "records/pit/Pit4Form.h"
#include "sheets/pit/FPit4_17Captions.h"

class TPit4_17 : public Pit4Form<TPit4_17> {
public:
    static constexpr const char* Wersja = Pit4_17Sheet.Version;
    static constexpr Pit4Edition Edition{.RowsPrintedTogether = true,
                                         .TotalAlwaysPrinted = true,
                                         .Zlote = Pit4_17Sheet.Formats,
                                         .WarnsOnUnknownSet = true};

    static FieldTable<TPit4_17> Fields();

    // "PIT-4 (<edition>) - " and the first line of the name.
    QString Caption() const;
};
