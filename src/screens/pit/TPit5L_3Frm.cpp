#include "TPit5L_3Frm.h"

#include "Pit5LScreen.h"
#include "sheets/pit/FPit5L_3Captions.h"

TPit5L_3Frm::TPit5L_3Frm(QWidget* parent) : EntryScreen<TPit5L_3>(Description(), parent) {}

ScreenDescription<TPit5L_3> TPit5L_3Frm::Description() {
    return pit5lscreen::Pit5LPages<TPit5L_3>::Describe(QStringLiteral("Pit5L_3Frm"), Pit5L_3ScreenCaptions,
                                                       Pit5L_3Headings, Pit5L_3Texts);
}
