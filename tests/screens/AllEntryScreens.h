#pragma once

// Every entry screen of the declarations list, each made as the list makes it (before any
// declaration is opened): the checks that hold for every screen run over this list.

#include "screens/PccCitIftScreens.h"
#include "screens/nip/NipScreens.h"
#include "screens/pit/PitScreens.h"
#include "screens/vat/VatScreens.h"

#include <functional>
#include <memory>
#include <vector>

using ScreenMaker = std::function<std::unique_ptr<TEntryScreen>()>;

template <class S> ScreenMaker MakerOf() {
    return [] { return std::make_unique<S>(); };
}

inline const std::vector<ScreenMaker>& AllEntryScreens() {
    static const std::vector<ScreenMaker> screens = {
        MakerOf<TNip1_4Frm>(),  MakerOf<TNip2_4Frm>(),   MakerOf<TNip3_4Frm>(),  MakerOf<TNip2A_4Frm>(),
        MakerOf<TNipB_4Frm>(),  MakerOf<TNipC_4Frm>(),   MakerOf<TNipD_4Frm>(),  MakerOf<TNip1_3Frm>(),
        MakerOf<TNip2Frm>(),    MakerOf<TNip3_3Frm>(),   MakerOf<TNip1AFrm>(),   MakerOf<TNip2AFrm>(),
        MakerOf<TNipBFrm>(),    MakerOf<TNipCFrm>(),     MakerOf<TNipDFrm>(),    MakerOf<TPit5_15Frm>(),
        MakerOf<TPit5_14Frm>(), MakerOf<TPit5Frm>(),     MakerOf<TPit5L_3Frm>(), MakerOf<TPit5L_2Frm>(),
        MakerOf<TPit5LFrm>(),   MakerOf<TPit4_17Frm>(),  MakerOf<TPit4_16Frm>(), MakerOf<TPit4Frm>(),
        MakerOf<TPit8AFrm>(),   MakerOf<TPit11Frm>(),    MakerOf<TPit13Frm>(),   MakerOf<TVat7_9Frm>(),
        MakerOf<TVat7Frm>(),    MakerOf<TVatZ_4Frm>(),   MakerOf<TVatUEFrm>(),   MakerOf<TVatUEAFrm>(),
        MakerOf<TVatR_7Frm>(),  MakerOf<TVatRUE_1Frm>(), MakerOf<TCit2_16Frm>(), MakerOf<TPcc1Frm>(),
        MakerOf<TPcc2Frm>(),    MakerOf<TIft1Frm>(),
    };
    return screens;
}
