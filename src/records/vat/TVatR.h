#pragma once

// The notice VAT-R, edition 7 (see VatRForm.h), as its sheet describes it.

#include "records/vat/VatRForm.h"
#include "sheets/vat/FVatRCaptions.h"

class TVatR : public VatRForm<TVatR> {
public:
    static constexpr const VatNoticeSheet& Sheet = VatR_7Sheet;
    static constexpr const char* Wersja = Sheet.Version;

    static FieldTable<TVatR> Fields();
};
