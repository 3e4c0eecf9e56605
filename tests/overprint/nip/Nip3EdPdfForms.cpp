// The edition-3 NIP forms in the overprint's forms table: every field filled with short
// texts, so that neighbouring boxes keep their words apart; the NIPs printed in box groups
// have their ten digits.

#include "../PdfForms.h"
#include "Nip3EdSample.h"

namespace {

QString ShortText(int pole) {
    return QStringLiteral("%1").arg(pole, 3, 10, QLatin1Char('0'));
}

template <class R>
PdfForm Nip3EdRow(const char* name, R* const& current, WspTable table,
                  std::initializer_list<std::pair<void (*)(), std::span<const PrintItem<R>>>> pages) {
    std::vector<std::span<const PrintItem<R>>> items;
    for (const auto& page : pages)
        items.push_back(page.second);
    PdfForm form{name,
                 [&current, items] {
                     FillNip3EdSample(*current, &ShortText);
                     for (const auto& page : items)
                         for (const PrintItem<R>& item : page)
                             if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322)
                                 nip::At<QString>(*current, item.K) = DigitsText(item.K);
                 },
                 {}};
    for (const auto& [print, its] : pages)
        form.Pages.push_back(PdfPageOf<R>(current, table, print, its));
    return form;
}

} // namespace

std::vector<PdfForm> Nip3EdPdfForms() {
    return {
        Nip3EdRow<TNip1>("NIP-1 edition 3", CurrentNip1, Nip1Wsp,
                         {{PrintNip1Page1, Nip1Page1Items()},
                          {PrintNip1Page2, Nip1Page2Items()},
                          {PrintNip1Page3, Nip1Page3Items()},
                          {PrintNip1Page4, Nip1Page4Items()}}),
        Nip3EdRow<TNip2>("NIP-2 edition 3", CurrentNip2, Nip2Wsp,
                         {{PrintNip2Page1, Nip2Page1Items()},
                          {PrintNip2Page2, Nip2Page2Items()},
                          {PrintNip2Page3, Nip2Page3Items()},
                          {PrintNip2Page4, Nip2Page4Items()}}),
        Nip3EdRow<TNip3>("NIP-3 edition 3", CurrentNip3, Nip3Wsp,
                         {{PrintNip3Page1, Nip3Page1Items()}, {PrintNip3Page2, Nip3Page2Items()}}),
        Nip3EdRow<TNip1A>("NIP-1/A edition 3", CurrentNip1A, Nip1AWsp,
                          {{PrintNip1APage1, Nip1APage1Items()}, {PrintNip1APage2, Nip1APage2Items()}}),
        Nip3EdRow<TNip2A>("NIP-2/A edition 3", CurrentNip2A, Nip2AWsp,
                          {{PrintNip2APage1, Nip2APage1Items()}, {PrintNip2APage2, Nip2APage2Items()}}),
        Nip3EdRow<TNipB>("NIP-B edition 3", CurrentNipB, NipBWsp,
                         {{PrintNipBPage1, NipBPage1Items()}, {PrintNipBPage2, NipBPage2Items()}}),
        Nip3EdRow<TNipC>("NIP-C edition 3", CurrentNipC, NipCWsp,
                         {{PrintNipCPage1, NipCPage1Items()}, {PrintNipCPage2, NipCPage2Items()}}),
        Nip3EdRow<TNipD>("NIP-D edition 3", CurrentNipD, NipDWsp,
                         {{PrintNipDPage1, NipDPage1Items()}, {PrintNipDPage2, NipDPage2Items()}}),
    };
}
