/*
 * Describes the PIT-5L edition 3 screen by giving the shared Pit5LPages builder this edition's
 * captions, headings and texts.
 */
#include "Pit5LScreen.h"
#include "PitScreens.h"
#include "sheets/pit/FPit5L_3Captions.h"

template <> ScreenDescription<TPit5L_3> TPit5L_3Frm::Description() {
    return pit5lscreen::Pit5LPages<TPit5L_3>::Describe(QStringLiteral("Pit5L_3Frm"), Pit5L_3ScreenCaptions,
                                                       Pit5L_3Headings, Pit5L_3Texts);
}
