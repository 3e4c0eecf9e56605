#include "TPit4_17Frm.h"

#include "Pit4Screen.h"

TPit4_17Frm::TPit4_17Frm(QWidget* parent) : EntryScreen<TPit4_17>(Description(), parent) {}

ScreenDescription<TPit4_17> TPit4_17Frm::Description() {
    return pit4screen::Describe<TPit4_17>(pit4screen::Edition2006());
}
