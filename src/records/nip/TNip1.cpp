/*
 * Describes the form as constant tables, one tying position numbers to members and others listing
 * its box groups and attachment counts, and checks a filled form against rule lists. The rules are
 * cut into three runs, with one short account list kept apart, because an account block is
 * examined only when something in it is given. Findings() applies them from the personal data
 * through to the signer, shifting the account list to each block's first position.
 */
#include "TNip1.h"

#include "NipPerson.h"
#include "NipRules.h"

namespace {

using R = TNip1;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// Texts numbers its members consecutively from the given position, so list order matters: thirteen
// members from 26 end with P38 at 38, and a dropped one would shift those after it. The account
// blocks fill 65 to 80, which is why the next group starts at 81.
constexpr auto AllFields = nip::Concat(
    nip::IdentificationFields<R>(), std::array{N::Text(21, &R::P21)}, N::Group(22, {&R::P22_1, &R::P22_2}),
    N::Texts(23, {&R::P23, &R::P24}), N::Group(25, {&R::P25_1, &R::P25_2}),
    N::Texts(26, {&R::P26, &R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32, &R::P33, &R::P34, &R::P35,
                  &R::P36, &R::P37, &R::P38}),
    std::array{N::Check(39, 1, &R::P39).Single()},
    N::HeaderAddress(
        40, {&R::P40, &R::P41, &R::P42, &R::P43, &R::P44, &R::P45, &R::P46, &R::P47, &R::P48, &R::P49}),
    N::Texts(50, {&R::P50, &R::P51, &R::P52, &R::P53, &R::P54}),
    std::array{N::Check(55, 1, &R::P55).Single()}, N::Group(56, {&R::P56_1, &R::P56_2, &R::P56_3}),
    std::array{N::Date(57, &R::P57), N::Text(58, &R::P58), N::Memo(59, &R::P59), N::Text(60, &R::P60)},
    N::Group(63, {&R::P63_1, &R::P63_2, &R::P63_3}), std::array{N::Check(64, 1, &R::P64).Single()},
    nip::BlockFields<R, R::Rachunki>(), N::Group(81, {&R::P81_1, &R::P81_2, &R::P81_3, &R::P81_4}),
    N::Group(82, {&R::P82_1, &R::P82_2}),
    N::Texts(83, {&R::P83, &R::P84, &R::P85, &R::P86, &R::P87, &R::P88, &R::P89, &R::P90, &R::P91, &R::P92,
                  &R::P93, &R::P94, &R::P95, &R::P96, &R::P97, &R::P98}),
    std::array{N::Date(99, &R::P99)}, N::Texts(100, {&R::P100, &R::P101, &R::P102}),
    std::array{N::Check(103, 1, &R::P103).Single()},
    N::Texts(104, {&R::P104, &R::P105, &R::P106, &R::P107, &R::P108, &R::P109, &R::P110, &R::P111, &R::P112,
                   &R::P113, &R::P114, &R::P115}),
    N::Group(116, {&R::P116_1, &R::P116_2}),
    N::Texts(117, {&R::P117, &R::P118, &R::P119, &R::P120, &R::P121, &R::P122, &R::P123, &R::P124, &R::P125,
                   &R::P126, &R::P127, &R::P128}),
    N::Group(129, {&R::P129_1, &R::P129_2}),
    N::Texts(130, {&R::P130, &R::P131, &R::P132, &R::P133, &R::P134, &R::P135, &R::P136, &R::P137, &R::P138,
                   &R::P139, &R::P140, &R::P141}),
    std::array{N::Attached(142, &R::P142), N::Attached(143, &R::P143), N::Attached(144, &R::P144),
               N::Header("IMIE_DEKL", 145, &R::P145), N::Header("NAZW_DEKL", 146, &R::P146),
               N::Header("DATA_DEKL", 147, &R::P147)});

// Each pair is a position and its number of boxes, which must agree with the Group entries above.
// Single boxes such as 39 or 64 are not listed.
constexpr std::array<nip::BoxGroup, 11> Groups = {
    {{4, 2}, {6, 2}, {16, 2}, {22, 2}, {25, 2}, {56, 3}, {63, 3}, {81, 4}, {82, 2}, {116, 2}, {129, 2}}};

constexpr std::array<nip::AttachmentCount, 3> Counts = {
    {{142, ::Kind::Nip1A}, {143, ::Kind::NipB}, {144, ::Kind::NipC}}};

// 147 is also the position of DATA_DEKL in the field table; the two must move together.
const nip::Layout<R> NipLayout = {
    .Groups = Groups,
    .Counts = Counts,
    .DataWypelnienia = 147,
    .New = {.AnyEdition = true},
};

// Two blank tax offices do not count as equal, since P5 must be filled. The foreign number lists
// take three positions each: 21 gives country 21, purpose 22, number 23, and 24 gives 24 to 26.
constexpr auto Person = nip::Concat(
    nip::IdentificationRules3<R>(),
    std::array{V::If(7, "nazwy naczelników urzędów w polach 5 i 7 są takie same",
                     [](const R& r) { return !r.P5.isEmpty() && r.P7 == r.P5; })},
    nip::PersonRules3<R>(), nip::ForeignPurposeRules<R, 21>(), nip::ForeignPurposeRules<R, 24>(),
    std::array{
        V::Address(27, nip::AddressNotGiven, " (adres miejsca zameldowania)"),
        V::Address(40, nip::AddressNotGiven, " (adres miejsca zamieszkania)").Only([](const R& r) {
            // A missing residence address is reported only when box 39 is ticked.
            return r.P39;
        }),
    });

constexpr auto Account = nip::AccountRules3<R, true>();

// The ticked box of position 56 picks the wording for a missing date; with no box ticked, only the
// finding at 56 appears.
constexpr auto Business = std::array{
    V::NoBox(56, "rodzaj daty nie podany"),
    V::If(57, "data rozpoczęcia działalności nie podana",
          [](const R& r) { return r.P57.isNull() && r.P56_1; }),
    V::If(57, "data zawieszenia działalności nie podana",
          [](const R& r) { return r.P57.isNull() && r.P56_2; }),
    V::If(57, "data wznowienia działalności nie podana",
          [](const R& r) { return r.P57.isNull() && r.P56_3; }),
    V::Empty(58, "REGON nie podany"),
    V::Blank(59, "rodzaj przeważającej działalności nie podany"),
    V::Empty(60, "kod PKD nie podany"),
    V::NoBox(63, "nie zaznaczono żadnej pozycji"),
};

// The three rules at 83 and 84 apply once either the NIP or the name is given, so a name alone
// still asks for the NIP. The address at 85 has no such condition.
constexpr auto Records = std::array{
    V::NoBox(81, "nie zaznaczono żadnej pozycji"),
    V::NoBox(82, "nie zaznaczono żadnej pozycji"),
    V::NipEmpty(83, "NIP nie podany").Only([](const R& r) { return r.HasBiuroRachunkowe(); }),
    V::NipInvalid(83, "nieprawidłowy NIP").Only([](const R& r) { return r.HasBiuroRachunkowe(); }),
    V::Blank(84, "nazwa pełna/nazwisko i imię nie podane").Only([](const R& r) {
        return r.HasBiuroRachunkowe();
    }),
    V::Address(85, nip::AddressNotGiven, " (adres przechowywania dokumentacji rachunkowej)"),
    V::Empty(97, "nazwa organu rejestrowego nie podana"),
    V::Empty(98, "nazwa rejestru nie podana"),
    V::NoDate(99, "data rejestracji nie podana"),
    V::Empty(100, "numer w rejestrze nie podany"),
    V::Empty(101, "nazwa pełna nie podana"),
    V::Address(104, nip::AddressNotGiven, " (adres siedziby)"),
    V::Empty(145, "imię nie podane"),
    V::Empty(146, "nazwisko nie podane"),
    V::NoDate(147, "data wypełnienia zgłoszenia nie podana"),
};

} // namespace

FieldTable<R> TNip1::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip1::Layout() {
    return NipLayout;
}

FindingLines TNip1::Findings() const {
    nip::Findings found("\r");
    nip::Verify<R>(*this, Person, found);
    // A tick in box 55 alone is enough to require bank, number and holder at 52, 53 and 54.
    if (HasRachunekOsobisty())
        nip::Verify<R>(*this, Account, found, 52);
    nip::Verify<R>(*this, Business, found);
    // Pairs each block's first position with its test; for 73 the number is checked at 74. Box 64
    // lies outside the first block, yet ticking it makes that block required.
    for (const auto& [bank, filled] : {std::pair{65, HasRachunek64()}, std::pair{69, HasRachunek69()},
                                       std::pair{73, HasRachunek73()}, std::pair{77, HasRachunek77()}})
        if (filled)
            nip::Verify<R>(*this, Account, found, bank);
    nip::Verify<R>(*this, Records, found);
    return found.Lines();
}

// The header declares this instantiation extern, so the definition here is what other users link
// against.
template class TNipMain<TNip1>;
