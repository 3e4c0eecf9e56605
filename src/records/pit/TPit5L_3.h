#pragma once

// The PIT-5L declaration of edition 3 (the years from 2006): the advances of the earlier
// months entered or carried, the advance of the month and the limitation in whole zloty.

#include "records/pit/Pit5LForm.h"
#include "sheets/pit/FPit5L_3Captions.h"

class TPit5L_3 : public Pit5LForm<TPit5L_3> {
public:
    static constexpr const char* Wersja = Pit5L_3Sheet.Version;
    static constexpr Pit5LEdition Edition{.Zlote = Pit5L_3Sheet.Formats};
    static constexpr std::array<ValueKind, 5> Tables = {ValueKind::Kwota, ValueKind::Liczba, ValueKind::Tekst,
                                                        ValueKind::Opis, ValueKind::Zmienna};

    static FieldTable<TPit5L_3> Fields();

    // "PIT-5L (3) - " and the taxpayer.
    QString Caption() const;
};
