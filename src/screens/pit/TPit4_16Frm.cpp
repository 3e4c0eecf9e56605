#include "TPit4_16Frm.h"

#include "Pit4Screen.h"

TPit4_16Frm::TPit4_16Frm(QWidget* parent) : EntryScreen<TPit4_16>(Description(), parent) {}

ScreenDescription<TPit4_16> TPit4_16Frm::Description() {
    return pit4screen::Describe<TPit4_16>(pit4screen::Edition2005());
}
