#pragma once

// The declaration PCC-2 of edition 1 (see Pcc2Form.h).

#include "records/pcc/Pcc2Form.h"
#include "sheets/pcc/FPcc2Captions.h"

class TPCC2 : public Pcc2Form<TPCC2> {
public:
    static constexpr const char* Wersja = Pcc2_1Sheet.Version;

    static FieldTable<TPCC2> Fields();
};
