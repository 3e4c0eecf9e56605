/*
 * Describes the PIT-4 screen from 2006 through the shared Describe and Edition2006.
 */
#include "Pit4Screen.h"
#include "PitScreens.h"

template <> ScreenDescription<TPit4_17> TPit4_17Frm::Description() {
    return pit4screen::Describe<TPit4_17>(pit4screen::Edition2006());
}
