// The NIP forms in the overprint's forms table, each edition taken from the table of
// editions, every field filled. Edition 3 has short texts, so that neighbouring boxes keep
// their words apart, and the NIPs printed in box groups their ten digits; edition 4 gives
// the positions printed as digits (the own NIP, the REGONs printed in their boxes) digits.

#include "../PdfForms.h"
#include "Nip3EdSample.h"
#include "Nip4Forms.h"
#include "shell/EditionsNip.h"
#include "support/NipDesign.h"

namespace {

QString ShortText(int pole) {
    return QStringLiteral("%1").arg(pole, 3, 10, QLatin1Char('0'));
}

// The rows of the NIP forms of edition 4, or of those before it (NIP-1/A, of one edition,
// among them), each filled by fill(r, item) for every item of its overprint after `first`.
template <class First, class Fill> std::vector<PdfForm> NipForms(bool fourth, First first, Fill fill) {
    return PdfFormsOf(
        [fourth](auto visit) {
            declaration_forms::NipRows([&](const auto& row) {
                if (nip_design::OfEdition4Design(row) == fourth)
                    visit(row);
            });
        },
        [first, fill]<class Screen, class R, KeyOrder Keys>(
            const declaration_forms::EditionRow<Screen, R, Keys>& row) {
            return PdfOwn<R>{.Fill = [first, fill, printout = row.Overprint](R& r) {
                first(r);
                for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page)
                    for (const PrintItem<R>& item : printout.Items(page))
                        fill(r, item);
            }};
        });
}

} // namespace

std::vector<PdfForm> Nip3EdPdfForms() {
    return NipForms(
        false, [](auto& r) { FillNip3EdSample(r, &ShortText); },
        [](auto& r, const auto& item) {
            if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322)
                nip::At<QString>(r, item.K) = DigitsText(item.K);
        });
}

std::vector<PdfForm> Nip4PdfForms() {
    return NipForms(
        true, [](auto& r) { nip4_test::FillAll(r); },
        [](auto& r, const auto& item) {
            if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322 || item.Op == PrintOp::Regon)
                nip::Text(r, item.K) = QStringLiteral("526-104-08-28");
        });
}
