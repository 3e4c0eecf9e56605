#include "Pit5LScreen.h"
#include "PitScreens.h"
#include "sheets/pit/FPit5L_2Captions.h"

using R = TPit5L_2;

template <> ScreenDescription<TPit5L_2> TPit5L_2Frm::Description() {
    ScreenDescription<R> s = pit5lscreen::Pit5LPages<R>::Describe(
        QStringLiteral("Pit5L_2Frm"), Pit5L_2ScreenCaptions, Pit5L_3Headings, Pit5L_2Texts);
    // The advances of the earlier months are the record's, carried from the previous month.
    pit5screen::InMoneyFormats(s, 31, ScreenCells<R>::Computed(31, LabelFormat::Money));
    return s;
}
