#pragma once

// The CIT-2 declaration of edition 16 (see Cit2Form.h).

#include "records/cit/Cit2Form.h"

class TCit2 : public Cit2Form<TCit2> {
public:
    static constexpr const char* Wersja = "16";

    static FieldTable<TCit2> Fields();
};
