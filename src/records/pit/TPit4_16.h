#pragma once

// The PIT-4 declaration of edition 16 (2005): edition 15 with the newer wording of the
// unknown-position warnings.

#include "records/pit/Pit4Form.h"
#include "sheets/pit/FPit4_16Captions.h"

class TPit4_16 : public Pit4Form<TPit4_16> {
public:
    static constexpr const char* Wersja = Pit4_16Sheet.Version;
    static constexpr Pit4Edition Edition{};

    static FieldTable<TPit4_16> Fields();

    QString Caption() const { return PeriodCaption(); }
};
