// The shared header blocks and verification lines: member names made from position
// numbers, the columns of an address with and without a country, and which missing parts
// of an address give a line at which position.

#include "records/HeaderFields.h"

#include "core/Messages.h"
#include "records/HeaderChecks.h"

#include <gtest/gtest.h>

namespace {

struct TAdres {
    QString A0, A1, A2, A3, A4, A5, A6, A7, A8, A9;
};

constexpr header_fields::AddressParts<TAdres, 10> Ten = {&TAdres::A0, &TAdres::A1, &TAdres::A2, &TAdres::A3,
                                                         &TAdres::A4, &TAdres::A5, &TAdres::A6, &TAdres::A7,
                                                         &TAdres::A8, &TAdres::A9};
constexpr header_fields::AddressParts<TAdres, 9> Nine = {&TAdres::A1, &TAdres::A2, &TAdres::A3,
                                                         &TAdres::A4, &TAdres::A5, &TAdres::A6,
                                                         &TAdres::A7, &TAdres::A8, &TAdres::A9};

TEST(HeaderFields, PositionNamesReachThreeDigits) {
    for (int n : {0, 9, 10, 99, 100, 107, 145, 199})
        EXPECT_EQ(header_fields::PositionName(n), QStringLiteral("P%1").arg(n).toStdString());
}

TEST(HeaderFields, AnAddressWithoutACountryStartsAtTheVoivodeship) {
    constexpr auto ten = header_fields::Address(9, Ten);
    constexpr auto nine = header_fields::Address(75, Nine);
    EXPECT_STREQ(ten.front().Column, "KRAJ");
    EXPECT_EQ(ten.front().Name, "P9");
    EXPECT_STREQ(ten.back().Column, "POCZTA");
    EXPECT_EQ(ten.back().Name, "P18");
    EXPECT_STREQ(nine.front().Column, "WOJEW");
    EXPECT_EQ(nine.front().Name, "P75");
    EXPECT_STREQ(nine[7].Column, "KODPOCZT");
    EXPECT_EQ(nine.back().Name, "P83");
}

// Every part blank: the flat number and the post office never give a line; the rule without
// the town also leaves the town and the postal code.
TEST(HeaderChecks, TheMissingPartsOfAnAddressEachAtItsOwnPosition) {
    const QString blank = QStringLiteral("  ");
    const TAdres r{blank, blank, blank, blank, blank, blank, blank, blank, blank, blank};
    const FindingLines ten = {MsgKrajNiePodany(9),         MsgWojewodztwoNiePodane(10),
                              MsgPowiatNiePodany(11),      MsgGminaNiePodana(12),
                              MsgUlicaNiePodana(13),       MsgNrDomuNiePodany(14),
                              MsgMiejscowoscNiePodana(16), MsgKodPocztowyNiePodany(17)};
    EXPECT_EQ(AddressFindings(r, 9, Ten), ten);
    EXPECT_EQ(AddressFindings(r, 9, Ten, WithoutTown), FindingLines(ten.begin(), ten.end() - 2));
    EXPECT_EQ(AddressFindings(r, 10, Nine), FindingLines(ten.begin() + 1, ten.end()));
    // Where only an empty part is missing, a part of blanks passes.
    EXPECT_EQ(AddressFindings(r, 9, Ten, Untrimmed), FindingLines());
    EXPECT_EQ(AddressFindings(TAdres{}, 9, Ten, Untrimmed), AddressFindings(r, 9, Ten));
    const QString filled = QStringLiteral("x");
    const TAdres full{filled, filled, filled, filled, filled, filled, blank, filled, filled, blank};
    EXPECT_EQ(AddressFindings(full, 9, Ten), FindingLines());
}

} // namespace
