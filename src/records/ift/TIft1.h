#pragma once

// The information IFT-1/IFT-1R of edition 5 (see Ift1Form.h).

#include "records/ift/Ift1Form.h"

class TIft1 : public Ift1Form<TIft1> {
public:
    static constexpr const char* Wersja = "5";

    static FieldTable<TIft1> Fields();
};
