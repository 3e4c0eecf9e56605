#pragma once

// NIP-1, edition 4 (see Nip1Form.h).

#include "Nip1Form.h"
#include "sheets/nip/FNip1_4Captions.h"

class TNip1_4 : public Nip1Form<TNip1_4> {
public:
    static constexpr const char* Wersja = Nip1_4Sheet.Version;
};

// Loading and saving are instantiated once, in TNip1_4.cpp.
extern template class Nip1Form<TNip1_4>;
extern template class TNipMain<TNip1_4>;
