#pragma once

// The declaration PCC-2 of edition 1 (see Pcc2Form.h).

#include "records/pcc/Pcc2Form.h"

class TPCC2 : public Pcc2Form<TPCC2> {
public:
    static constexpr const char* Wersja = "1";

    static FieldTable<TPCC2> Fields();
};
