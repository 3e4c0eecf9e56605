#pragma once

// The PIT forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them.

#include "EditionTable.h"
#include "SheetRows.h"
#include "core/Kinds.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentPit.h"
#include "reports/pit/Pit8APages.h"
#include "screens/pit/PitScreens.h"
#include "sheets/pit/FPit11Captions.h"
#include "sheets/pit/FPit13Captions.h"
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit5L_1Captions.h"
#include "sheets/pit/FPit5_13Captions.h"
#include "sheets/pit/FPit8ACaptions.h"

namespace declaration_forms {

// The forms of the payer's band, each of one edition: a form of kind K, opened by its keys,
// filed by a person or not; its screen, printout and preview described from the edition's sheet.
template <std::uint8_t K, KeyOrder KeysOf, bool Person> struct Pit8AFamilyOf : FamilyOf<K, KeysOf, Person> {
    template <class R, const Pit8ASheet& S> using Screen = Pit8AScreen<R, S>;
    template <class R, R*& Current, const Pit8ASheet& S>
    static constexpr Printout<R> Out = Pit8AOverprint<R, Current, K, S>;
    template <auto Current, const Pit8ASheet& S> static constexpr PageMaker Pages = Pit8APreview<Current, S>;
};

using Pit8AFamily = Pit8AFamilyOf<Kind::Pit8A, KeyOrder::PitClientPeriod, Company>;
using Pit13Family = Pit8AFamilyOf<Kind::Pit13, KeyOrder::PitClientPeriod, Person>;
using Pit11Family = Pit8AFamilyOf<Kind::Pit11, KeyOrder::PitClient, Person>;

template <class Visit> void PitRows(Visit&& visit) {
    // PIT-4: new ones by the year, stored ones by their edition.
    visit(SheetRow<Pit4Family, TPit4_17, CurrentPit4_17, Pit4_17Sheet>(NewFor{2006, Ever}));
    visit(SheetRow<Pit4Family, TPit4_16, CurrentPit4_16, Pit4_16Sheet, TPit4_16Frm>(NewFor{2005, 2005}));
    visit(SheetRow<Pit4Family, TPit4, CurrentPit4, Pit4_15Sheet, TPit4Frm>(NewFor{Since, 2004}));
    // PIT-5 is reopened by its year, not by its stored edition; the overprint prints every
    // edition below 14 with the routines of edition 13.
    visit(SheetRow<Pit5Family, TPit5_15, CurrentPit5_15, Pit5_15Sheet>(
        {Years(2006, Ever), Years(2006, Ever), ThisEdition, ThisEdition}));
    visit(SheetRow<Pit5Family, TPit5_14, CurrentPit5_14, Pit5_14Sheet>(
        {Years(2005, 2005), Years(2005, 2005), ThisEdition, ThisEdition}));
    visit(SheetRow<Pit5Family, TPit5, CurrentPit5, Pit5_13Sheet>(
        {Years(Since, 2004), Years(Since, 2004), ThisEdition, UpToThisEdition}));
    visit(SheetRow<Pit5LFamily, TPit5L_3, CurrentPit5L_3, Pit5L_3Sheet>(NewFor{2006, Ever}));
    visit(SheetRow<Pit5LFamily, TPit5L_2, CurrentPit5L_2, Pit5L_2Sheet>(NewFor{2005, 2005}));
    visit(SheetRow<Pit5LFamily, TPit5L, CurrentPit5L, Pit5L_1Sheet, TPit5LFrm>(NewFor{Since, 2004}));
    // PIT-8A, PIT-13 and PIT-11/8B: one edition each, whatever edition is stored.
    visit(OnlyEdition<Pit8AFamily, TPit8A, CurrentPit8A, Pit8A_11Sheet>());
    visit(OnlyEdition<Pit13Family, TPit13, CurrentPit13, Pit13_10Sheet>());
    visit(OnlyEdition<Pit11Family, TPit11, CurrentPit11, Pit11_12Sheet>());
}

} // namespace declaration_forms
