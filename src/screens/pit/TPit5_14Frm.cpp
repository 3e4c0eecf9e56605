#include "Pit5Screen15.h"
#include "PitScreens.h"
#include "sheets/pit/FPit5_14Captions.h"

using R = TPit5_14;

template <> ScreenDescription<TPit5_14> TPit5_14Frm::Description() {
    ScreenDescription<R> s = pit5screen::Pit5Pages15<R>::Describe(
        QStringLiteral("Pit5_14Frm"), 574, Pit5_14ScreenCaptions, Pit5_14Headings, Pit5_14Texts);
    // The advances of the earlier months are the record's sum, shown as the advances beside them.
    pit5screen::InMoneyFormats(s, 52, ScreenCells<R>::Computed(52, LabelFormat::Money).PrintChecked());
    return s;
}
