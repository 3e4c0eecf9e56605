#pragma once

// The declaration PCC-1 of edition 3 (see Pcc1Form.h).

#include "records/pcc/Pcc1Form.h"
#include "sheets/pcc/FPcc1Captions.h"

class TPcc1 : public Pcc1Form<TPcc1> {
public:
    static constexpr const PccSheet& Sheet = Pcc1_3Sheet; // the amounts it takes in whole zloty
    static constexpr const char* Wersja = Sheet.Version;

    static FieldTable<TPcc1> Fields();
};
