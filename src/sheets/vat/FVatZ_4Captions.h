#pragma once

// The captions of the VAT-Z form, edition 4.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr auto VatZ_4Captions = JoinedCaptions(
    TCaptionTable<20>{{
        {1, 0, common::Nip},
        {2, 0, common::NumerDokumentu},
        {3, 0, common::Status},
        {4, 0, common::Naczelnik},
        {5, 0, vatcaption::RodzajZaznaczyc},
        {5, 1, common::NieOsobaFizyczna},
        {5, 2, common::OsobaFizyczna},
        {6, 0, common::Nazwa},
        {17, 0, common::Telefon},
        {18, 0, vatcaption::Fax},
        {19, 0, vatcaption::Email},
        {21, 1, "1. likwidacja"},
        {21, 2, "2. upadłość"},
        {21, 3, "3. śmierć podatnika"},
        {21, 4, "4. inna"},
        {22, 0,
         "Urząd skarbowy, w którym złożono ostatnią deklarację podatkową dla podatku od towarów i usług"},
        {23, 0, "Kwartał, miesiąc/rok, za który podatnik złożył (złoży) ostatnią deklarację podatkową"},
        {24, 0, common::Imie},
        {25, 0, common::Nazwisko},
        {27, 0, vatcaption::Podpis},
    }},
    OfficeCaptions(28), AddressCaptions(7));
static_assert(CaptionsOrdered(VatZ_4Captions));
