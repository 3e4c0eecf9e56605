// The edition-3 NIP forms in the overprint's forms table: every field filled with short
// texts, so that neighbouring boxes keep their words apart; the NIPs printed in box groups
// have their ten digits.

#include "../PdfForms.h"
#include "Nip3EdSample.h"

namespace {

// Pads the position's number with zeros to at least three digits, so position 7 gives "007"; a
// longer number keeps all its digits.
QString ShortText(int pole) {
    return QStringLiteral("%1").arg(pole, 3, 10, QLatin1Char('0'));
}

// Builds one form in two passes over `pages`: the first collects the item spans for the fill step,
// the second makes the printable pages. `current` is a reference to the pointer, so the fill step
// reads whichever record it points to when it runs.
template <class R>
PdfForm Nip3EdRow(const char* name, R* const& current, WspTable table,
                  std::initializer_list<std::pair<void (*)(), std::span<const PrintItem<R>>>> pages) {
    // The fill step outlives the initializer list, so it needs its own copy of the spans. Only the
    // spans are copied, so the item tables behind them must outlive the form.
    std::vector<std::span<const PrintItem<R>>> items;
    for (const auto& page : pages)
        items.push_back(page.second);
    PdfForm form{name,
                 [&current, items] {
                     // The sample goes in first because it writes every field and would overwrite
                     // the ten digits. A box-group NIP at position 1 thus changes from "001" to
                     // "0014567890".
                     FillNip3EdSample(*current, &ShortText);
                     for (const auto& page : items)
                         for (const PrintItem<R>& item : page)
                             if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322)
                                 nip::At<QString>(*current, item.K) = DigitsText(item.K);
                 },
                 {}};
    // Pages are added in the order given, which becomes their order in the form.
    for (const auto& [print, its] : pages)
        form.Pages.push_back(PdfPageOf<R>(current, table, print, its));
    return form;
}

} // namespace

// `Pages` counts from 0 and `Items` from 1, so `Pages[0]` belongs with `Items(1)`; a slip here
// would pair a page with another page's items.
std::vector<PdfForm> Nip3EdPdfForms() {
    return {
        Nip3EdRow<TNip1>("NIP-1 edition 3", CurrentNip1, Nip1Wsp,
                         {{Nip1Printout.Pages[0], Nip1Printout.Items(1)},
                          {Nip1Printout.Pages[1], Nip1Printout.Items(2)},
                          {Nip1Printout.Pages[2], Nip1Printout.Items(3)},
                          {Nip1Printout.Pages[3], Nip1Printout.Items(4)}}),
        Nip3EdRow<TNip2>("NIP-2 edition 3", CurrentNip2, Nip2Wsp,
                         {{Nip2Printout.Pages[0], Nip2Printout.Items(1)},
                          {Nip2Printout.Pages[1], Nip2Printout.Items(2)},
                          {Nip2Printout.Pages[2], Nip2Printout.Items(3)},
                          {Nip2Printout.Pages[3], Nip2Printout.Items(4)}}),
        Nip3EdRow<TNip3>(
            "NIP-3 edition 3", CurrentNip3, Nip3Wsp,
            {{Nip3Printout.Pages[0], Nip3Printout.Items(1)}, {Nip3Printout.Pages[1], Nip3Printout.Items(2)}}),
        Nip3EdRow<TNip1A>("NIP-1/A edition 3", CurrentNip1A, Nip1AWsp,
                          {{Nip1APrintout.Pages[0], Nip1APrintout.Items(1)},
                           {Nip1APrintout.Pages[1], Nip1APrintout.Items(2)}}),
        Nip3EdRow<TNip2A>("NIP-2/A edition 3", CurrentNip2A, Nip2AWsp,
                          {{Nip2APrintout.Pages[0], Nip2APrintout.Items(1)},
                           {Nip2APrintout.Pages[1], Nip2APrintout.Items(2)}}),
        Nip3EdRow<TNipB>(
            "NIP-B edition 3", CurrentNipB, NipBWsp,
            {{NipBPrintout.Pages[0], NipBPrintout.Items(1)}, {NipBPrintout.Pages[1], NipBPrintout.Items(2)}}),
        Nip3EdRow<TNipC>(
            "NIP-C edition 3", CurrentNipC, NipCWsp,
            {{NipCPrintout.Pages[0], NipCPrintout.Items(1)}, {NipCPrintout.Pages[1], NipCPrintout.Items(2)}}),
        Nip3EdRow<TNipD>(
            "NIP-D edition 3", CurrentNipD, NipDWsp,
            {{NipDPrintout.Pages[0], NipDPrintout.Items(1)}, {NipDPrintout.Pages[1], NipDPrintout.Items(2)}}),
    };
}
