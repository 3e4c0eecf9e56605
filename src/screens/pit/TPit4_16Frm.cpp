/*
 * Describes the 2005 PIT-4 screen through the shared Describe and Edition2005.
 */
#include "Pit4Screen.h"
#include "PitScreens.h"

template <> ScreenDescription<TPit4_16> TPit4_16Frm::Description() {
    return pit4screen::Describe<TPit4_16>(pit4screen::Edition2005());
}
