#pragma once

// The captions of the PIT-11/8B form as its entry screen and its report pages both show them:
// the second kind of payer, the payer's name, the taxpayer's name and date of birth, the
// rows of the contributions and the names of the person signing.

#include "PitCaptions.h"

inline constexpr auto Pit11Captions = JoinedCaptions(
    pitcaption::Payer,
    TCaptionTable<5>{{
        {2, 0, common::NrDokumentu},
        {3, 0, common::Status},
        {4, 0, "Od (dzień - miesiąc - rok)"},
        {5, 0, "Do (dzień - miesiąc - rok)"},
        {6, 0, common::UrzadInformacji},
    }},
    TCaptionTable<7>{{
        {20, 0, common::Nazwisko},
        {21, 0, common::PierwszeImie},
        {22, 0, pitcaption::DataUrodzenia},
        {75, 0, "Składki na ubezpieczenia społeczne, o których mowa w art.26 ust.1 pkt 2 lit.b ustawy"},
        {76, 0, "Składki na ubezpieczenie zdrowotne, o których mowa w art.27b ust.1 pkt 2 ustawy"},
        {80, 0, common::Imie},
        {81, 0, common::Nazwisko},
    }},
    OfficeCaptions(83));
static_assert(CaptionsOrdered(Pit11Captions));

inline constexpr TCaptionTable<Pit11Captions.size()> Pit11ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Pit11Captions, pitcaption::PayerOnScreen),
                     {{4, 0, "Od dnia"}, {5, 0, "Do dnia"}, {6, 0, common::Urzad}});

inline constexpr THeadingTable<3> Pit11Headings = {{
    {"A.", "MIEJSCE SKŁADANIA INFORMACJI", "Miejsce składania deklaracji"},
    {"B.", "DANE IDENTYFIKACYJNE PŁATNIKA", "Dane płatnika"},
    {"H.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};
