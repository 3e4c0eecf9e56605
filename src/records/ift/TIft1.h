#pragma once

// The information IFT-1/IFT-1R of edition 5 (see Ift1Form.h).

#include "records/ift/Ift1Form.h"
#include "sheets/ift/FIft1Captions.h"

class TIft1 : public Ift1Form<TIft1> {
public:
    static constexpr const Ift1Sheet& Sheet = Ift1_5Sheet;
    static constexpr const char* Wersja = Sheet.Version;

    static FieldTable<TIft1> Fields();
};
