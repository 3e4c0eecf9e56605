#pragma once

// The PIT-5 declaration of edition 14 (the year 2005): the form of edition 15 with the
// advance rounded to 10 grosze and the advances of the earlier months always carried from
// the previous month.

#include "records/pit/Pit5Form15.h"
#include "sheets/pit/FPit5_14Captions.h"

class TPit5_14 : public Pit5Form15<TPit5_14> {
public:
    static constexpr const char* Wersja = Pit5_14Sheet.Version;
    static constexpr const char* SetRoutine = "SetPole";
    static constexpr Pit5Layout Layout = Pit5Layout14;

    static FieldTable<TPit5_14> Fields();
    // A new declaration takes its descriptive data from the previous one, which is laid out
    // as edition 13 when it is of 2004.
    static const Pit5Layout* PrefillFrom(int pitId, int rok);

    // "PIT-5 (<month>/<year>) - " and the taxpayer.
    QString Caption() const { return PeriodCaption(); }
};
