#include "TPit5_15Frm.h"

#include "Pit5Screen15.h"
#include "sheets/pit/FPit5_15Captions.h"

TPit5_15Frm::TPit5_15Frm(QWidget* parent) : EntryScreen<TPit5_15>(Description(), parent) {}

ScreenDescription<TPit5_15> TPit5_15Frm::Description() {
    return pit5screen::Pit5Pages15<TPit5_15>::Describe(QStringLiteral("Pit5_15Frm"), 580,
                                                       Pit5_15ScreenCaptions, Pit5_15Headings, Pit5_15Texts);
}
