/*
 * Describes the PIT-5 edition 15 screen by giving the shared Pit5Pages15 builder this edition's
 * captions, headings and texts.
 */
#include "Pit5Screen15.h"
#include "PitScreens.h"
#include "sheets/pit/FPit5_15Captions.h"

template <> ScreenDescription<TPit5_15> TPit5_15Frm::Description() {
    return pit5screen::Pit5Pages15<TPit5_15>::Describe(QStringLiteral("Pit5_15Frm"), 580,
                                                       Pit5_15ScreenCaptions, Pit5_15Headings, Pit5_15Texts);
}
