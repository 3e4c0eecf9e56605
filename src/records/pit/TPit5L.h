#pragma once

// The PIT-5L declaration of edition 1 (the years up to 2004): edition 2 with the older
// wording of the unknown-position warnings; its entry screen stores every amount between
// BeginLoad and EndLoad.

#include "records/pit/Pit5LForm.h"
#include "records/pit/TPit5L_2.h"
#include "sheets/pit/FPit5L_1Captions.h"

class TPit5L : public Pit5LForm<TPit5L> {
public:
    static constexpr const char* Wersja = Pit5L_1Sheet.Version;
    static constexpr Pit5LEdition Edition = TPit5L_2::Edition;
    static constexpr auto Tables = TPit5L_3::Tables;

    static FieldTable<TPit5L> Fields();
    static QString UndefinedField(const QString& routine, int n);

    QString Caption() const { return PeriodCaption(); }
};
