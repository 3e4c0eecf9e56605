#include "TPit5L_2Frm.h"

#include "Pit5LScreen.h"
#include "sheets/pit/FPit5L_2Captions.h"

namespace {

using R = TPit5L_2;

pit5lscreen::Pit5LTexts Texts2005() {
    return {QStringLiteral("Składki na ubezpieczenia społeczne")};
}

} // namespace

TPit5L_2Frm::TPit5L_2Frm(QWidget* parent) : EntryScreen<TPit5L_2>(Description(), parent) {}

ScreenDescription<TPit5L_2> TPit5L_2Frm::Description() {
    ScreenDescription<R> s = pit5lscreen::Pit5LPages<R>::Describe(QStringLiteral("Pit5L_2Frm"), Texts2005(),
                                                                  Pit5L_2ScreenCaptions);
    // The advances of the earlier months are the record's, carried from the previous month.
    pit5screen::InMoneyFormats(s, 31, ScreenCells<R>::Computed(31, LabelFormat::Money));
    return s;
}
