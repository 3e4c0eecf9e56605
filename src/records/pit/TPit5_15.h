#pragma once

// The PIT-5 declaration of edition 15 (the years from 2006): the monthly income-tax
// advance of a person with business income (part K, four rows; part L, two businesses in
// special economic zones) or rental income (part M, two rows), taxed by the scale.

#include "records/pit/Pit5Form15.h"
#include "sheets/pit/FPit5_15Captions.h"

class TPit5_15 : public Pit5Form15<TPit5_15> {
public:
    static constexpr const char* Wersja = Pit5_15Sheet.Version;
    static constexpr const char* SetRoutine = "SetField";
    static constexpr Pit5Layout Layout = Pit5Layout15;

    static FieldTable<TPit5_15> Fields();
    // A new declaration takes its descriptive data only from a previous one of edition 14
    // or 15, laid out as this one.
    static const Pit5Layout* PrefillFrom(int pitId, int rok);

    // "PIT-5 (15) - " and the taxpayer.
    QString Caption() const;
};
