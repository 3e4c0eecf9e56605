// The seven NIP forms of edition 4 in the overprint's forms table: every field filled, the
// positions printed as digits (the own NIP, the REGONs printed in their boxes) given digits.

#include "../PdfForms.h"
#include "Nip4Forms.h"

namespace {

template <class R, std::size_t N>
PdfForm Nip4Row(const char* name, R* const& current, WspTable table, std::array<void (*)(), N> pages,
                std::array<std::span<const PrintItem<R>> (*)(), N> items) {
    PdfForm form{name,
                 [&current, items] {
                     R& r = *current;
                     nip4_test::FillAll(r);
                     for (auto page : items)
                         for (const PrintItem<R>& item : page())
                             if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322 ||
                                 item.Op == PrintOp::Regon)
                                 nip::Text(r, item.K) = QStringLiteral("526-104-08-28");
                 },
                 {}};
    for (std::size_t p = 0; p < N; ++p)
        form.Pages.push_back(PdfPageOf<R>(current, table, pages[p], items[p]()));
    return form;
}

} // namespace

std::vector<PdfForm> Nip4PdfForms() {
    return {
        Nip4Row<TNip1_4, 4>("NIP-1 edition 4", CurrentNip1_4, Nip1_4Wsp,
                            {PrintNip1_4Page1, PrintNip1_4Page2, PrintNip1_4Page3, PrintNip1_4Page4},
                            {Nip1_4Page1Items, Nip1_4Page2Items, Nip1_4Page3Items, Nip1_4Page4Items}),
        Nip4Row<TNip2_4, 4>("NIP-2 edition 4", CurrentNip2_4, Nip2_4Wsp,
                            {PrintNip2_4Page1, PrintNip2_4Page2, PrintNip2_4Page3, PrintNip2_4Page4},
                            {Nip2_4Page1Items, Nip2_4Page2Items, Nip2_4Page3Items, Nip2_4Page4Items}),
        Nip4Row<TNip3_4, 2>("NIP-3 edition 4", CurrentNip3_4, Nip3_4Wsp, {PrintNip3_4Page1, PrintNip3_4Page2},
                            {Nip3_4Page1Items, Nip3_4Page2Items}),
        Nip4Row<TNip2A_4, 2>("NIP-2/A edition 4", CurrentNip2A_4, Nip2A_4Wsp,
                             {PrintNip2A_4Page1, PrintNip2A_4Page2}, {Nip2A_4Page1Items, Nip2A_4Page2Items}),
        Nip4Row<TNipB_4, 2>("NIP-B edition 4", CurrentNipB_4, NipB_4Wsp, {PrintNipB_4Page1, PrintNipB_4Page2},
                            {NipB_4Page1Items, NipB_4Page2Items}),
        Nip4Row<TNipC_4, 2>("NIP-C edition 4", CurrentNipC_4, NipC_4Wsp, {PrintNipC_4Page1, PrintNipC_4Page2},
                            {NipC_4Page1Items, NipC_4Page2Items}),
        Nip4Row<TNipD_4, 2>("NIP-D edition 4", CurrentNipD_4, NipD_4Wsp, {PrintNipD_4Page1, PrintNipD_4Page2},
                            {NipD_4Page1Items, NipD_4Page2Items}),
    };
}
