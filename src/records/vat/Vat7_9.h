#pragma once

// The monthly VAT declaration VAT-7, edition 9 (periods from 2006), on the engine of its design
// (Vat7Form.h), as its sheet describes it.

#include "Vat7Form.h"
#include "sheets/vat/FVat7_9Captions.h"

class TVat7_9 : public Vat7Form<TVat7_9> {
public:
    static constexpr const Vat7Sheet& Sheet = Vat7_9Sheet;
    static constexpr const char* Wersja = Sheet.Version;

    static FieldTable<TVat7_9> Fields();
};
