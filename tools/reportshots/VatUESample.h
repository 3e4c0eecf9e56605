#pragma once

// A VAT-UE as an office fills it in: a company's second quarter of 2006 with supplies to
// ten counterparties and acquisitions from four, and its sheets, every row used. Used by
// the pictures of the report pages and by the benchmarks.

#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"

#include <array>

namespace vat_ue_sample {

inline constexpr std::array<const char*, 8> Kody = {"DE", "CZ", "SK", "LT", "FR", "NL", "AT", "HU"};

// Row k of a record: a country, a VAT number, an amount and every third one triangular.
template <class R> void FillRow(R& r, int k) {
    const auto i = static_cast<std::size_t>(k);
    r.Wiersze[i] = {QString::fromLatin1(Kody[i % Kody.size()]), QStringLiteral("%1").arg(812345670 + 37 * k),
                    k % 3 == 2};
    r.SetValue(static_cast<unsigned>(R::PierwszyWiersz + 2 + 4 * k),
               Currency::FromZloty(1250 + 311 * k) + Currency::FromRaw(4500));
}

template <class R> void FillHeader(R& r) {
    r.Rok = 2006;
    r.Mies = 2;
    r.P1 = QStringLiteral("676-000-21-89");
    r.P7_1 = true;
    r.P8 = {QStringLiteral("Przedsiębiorstwo Handlowe „Wisła” sp. z o.o.")};
}

} // namespace vat_ue_sample

inline void FillVatUESample(TVatUE& r) {
    r.Clear();
    vat_ue_sample::FillHeader(r);
    r.P6 = QStringLiteral("Drugi Urząd Skarbowy Kraków");
    r.P9 = QStringLiteral("Polska");
    r.P10 = QStringLiteral("małopolskie");
    r.P11 = QStringLiteral("Kraków");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Długa");
    r.P14 = QStringLiteral("7");
    r.P15 = QStringLiteral("3");
    r.P16 = QStringLiteral("Kraków");
    r.P17 = QStringLiteral("31-147");
    r.P18 = QStringLiteral("Kraków");
    for (int k = 0; k < 10; ++k)
        vat_ue_sample::FillRow(r, k);
    for (int k = TVatUE::WierszyC; k < TVatUE::WierszyC + 4; ++k)
        vat_ue_sample::FillRow(r, k);
    r.P19 = 2;
    r.P20 = 1;
    r.P21 = QStringLiteral("Anna");
    r.P22 = QStringLiteral("Nowakowska");
    r.P23 = QStringLiteral("12 421 00 00");
    r.P24 = QDate(2006, 7, 14);
}

// A sheet with every one of its 53 rows used.
inline void FillVatUEASample(TVatUEA& r, int number) {
    r.Clear();
    vat_ue_sample::FillHeader(r);
    r.P6 = number;
    for (int k = 0; k < TVatUEA::Wierszy; ++k)
        vat_ue_sample::FillRow(r, k);
}
