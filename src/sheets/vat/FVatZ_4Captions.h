#pragma once

// The captions of the VAT-Z form, edition 4.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr auto VatZ_4Captions = JoinedCaptions(
    TCaptionTable<23>{{
        {1, 0, vatcaption::NipZgloszenia},
        {2, 0, vatcaption::NumerDokumentu},
        {3, 0, vatcaption::Status},
        {4, 0, vatcaption::Naczelnik},
        {5, 0, vatcaption::RodzajZaznaczyc},
        {5, 1, vatcaption::NieOsobaFizyczna},
        {5, 2, vatcaption::OsobaFizyczna},
        {6, 0, vatcaption::Nazwa},
        {17, 0, vatcaption::TelefonAdresu},
        {18, 0, vatcaption::Fax},
        {19, 0, vatcaption::Email},
        {21, 1, "1. likwidacja"},
        {21, 2, "2. upadłość"},
        {21, 3, "3. śmierć podatnika"},
        {21, 4, "4. inna"},
        {22, 0,
         "Urząd skarbowy, w którym złożono ostatnią deklarację podatkową dla podatku od towarów i usług"},
        {23, 0, "Kwartał, miesiąc/rok, za który podatnik złożył (złoży) ostatnią deklarację podatkową"},
        {24, 0, vatcaption::Imie},
        {25, 0, vatcaption::Nazwisko},
        {27, 0, vatcaption::Podpis},
        {28, 0, vatcaption::Uwagi},
        {29, 0, vatcaption::Identyfikator},
        {30, 0, vatcaption::PodpisPrzyjmujacego},
    }},
    AddressCaptions(7));
static_assert(CaptionsOrdered(VatZ_4Captions));
