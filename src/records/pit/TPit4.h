#pragma once

// The PIT-4 declaration of edition 15 (the years up to 2004).

#include "records/pit/Pit4Form.h"
#include "sheets/pit/FPit4_15Captions.h"

class TPit4 : public Pit4Form<TPit4> {
public:
    static constexpr const char* Wersja = Pit4_15Sheet.Version;
    static constexpr Pit4Edition Edition{};

    static FieldTable<TPit4> Fields();
    // The older wording of the unknown-position warnings.
    static QString UndefinedField(const QString& routine, int n);

    QString Caption() const { return PeriodCaption(); }
};
