#pragma once

// The CIT-2 declaration of edition 16 (see Cit2Form.h), as its sheet describes it.

#include "records/cit/Cit2Form.h"
#include "sheets/cit/FCit2Captions.h"

class TCit2 : public Cit2Form<TCit2> {
public:
    static constexpr const Cit2Sheet& Sheet = Cit2_16Sheet;
    static constexpr const char* Wersja = Sheet.Version;

    static FieldTable<TCit2> Fields();
};
