/*
 * Describes edition 3 of NIP-3 in constant tables: where each position is stored, which register
 * columns fill a new record, and what verification asks for. TNipMain gets the first two through
 * Fields() and Layout(). Findings() runs the rule tables in a fixed sequence, identity first and
 * signature last, and leaves out the account when that section is empty. Prefilled() reads the
 * kind and the taxpayer's id to decide whether the record is an update.
 */
#include "TNip3.h"

#include "NipFindings.h"
#include "NipRules.h"

namespace {

using R = TNip3;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// The array comes in by value, so the entries are changed in a copy and the result can still be a
// constant. Without the mark, positions 45 to 54 would have two sources on loading, the header row
// and the value texts.
template <std::size_t Count> constexpr auto WrittenOnly(std::array<FieldEntry<R>, Count> fields) {
    for (FieldEntry<R>& f : fields)
        f = f.NotLoaded();
    return fields;
}

// The residence address is kept in the header row, and written as texts 45 to 54 as well;
// it loads from the header.
constexpr auto AllFields = nip::Concat(
    nip::IdentificationFields<R>(),
    N::HeaderAddress(
        45, {&R::P45, &R::P46, &R::P47, &R::P48, &R::P49, &R::P50, &R::P51, &R::P52, &R::P53, &R::P54}),
    WrittenOnly(N::Texts(
        45, {&R::P45, &R::P46, &R::P47, &R::P48, &R::P49, &R::P50, &R::P51, &R::P52, &R::P53, &R::P54})),
    std::array{N::Text(21, &R::P21)},
    std::array{N::Date(22, &R::P22), N::Text(23, &R::P23), N::Date(24, &R::P24), N::Text(25, &R::P25)},
    N::Boxes(26, 1, {&R::P26_1, &R::P26_2}), N::Texts(27, {&R::P27, &R::P28}),
    N::Boxes(29, 1, {&R::P29_1, &R::P29_2}),
    N::Texts(30, {&R::P30, &R::P31, &R::P32, &R::P33, &R::P34, &R::P35, &R::P36, &R::P37, &R::P38, &R::P39,
                  &R::P40, &R::P41, &R::P42}),
    std::array{N::Date(43, &R::P43), N::Check(44, 1, &R::P44).Single()}, N::Texts(55, {&R::P55, &R::P56}),
    std::array{N::Date(57, &R::P57)}, N::Texts(58, {&R::P58, &R::P59, &R::P60}),
    std::array{N::Check(61, 1, &R::P61).Single(), N::Date(63, &R::P63), N::Header("IMIE_DEKL", 64, &R::P64),
               N::Header("NAZW_DEKL", 65, &R::P65), N::Header("DATA_DEKL", 66, &R::P66), N::Text(68, &R::P68),
               N::Memo(69, &R::P69)});

constexpr auto Groups = nip::PersonGroups;

// No earlier NIP-3: the taxpayer's identity, registered address and residence.
constexpr std::array<const char*, 10> MeldAddressColumns = {
    "MELDKRAJ",    "MELDWOJEW", "MELDPOWIAT", "MELDGMINA",    "MELDULICA",
    "MELDPOSESJA", "MELDLOKAL", "MELDMIASTO", "MELDKODPOCZT", "MELDPOCZTA"};
// The column lists follow the order of the positions: from 31, MELDKRAJ goes to 31 and MELDPOCZTA,
// the tenth, to 40, right before the telephone at 41. Reordering a list would shift the address
// parts.
constexpr auto FromRegister = nip::Concat(
    nip::PersonIdentity, nip::PersonPesel, nip::PersonSex, nip::AddressCopies(MeldAddressColumns, 31),
    std::array<nip::RegisterCopy, 3>{{{"MELDTELEFON", 41}, {"MELDFAKS", 42}, {"MELDDATA", 43}}},
    nip::AddressCopies(nip::AddressColumns, 45),
    std::array<nip::RegisterCopy, 3>{{{"TELEFON", 55}, {"FAKS", 56}, {"DATAZAMIESZK", 57}}});
// A later one is a copy of the latest NIP-3, whatever its edition.

const nip::Layout<R> NipLayout = {
    .Groups = Groups,
    .Checks = {},
    .Counts = {},
    .DataWypelnienia = 66,
    .Kody = 0,
    .New = {.Register = FromRegister, .Identity = {}, .OldHeader = {}, .OldValues = {}, .AnyEdition = true},
    .SaveNeedsClient = false,
};

// Only() takes a predicate on the record: the residence address and its date are asked for just
// when box 44 is ticked.
bool Residence(const R& r) {
    return r.P44;
}
bool Podmiot(const R& r) {
    return r.HasPodmiot();
}
// The rule at 7 reports a previous office equal to the present one. The test on P5 keeps two empty
// names, which are equal as well, from being reported.
constexpr auto Identity =
    nip::Concat(nip::IdentificationRules3<R>(),
                std::array{V::If(7, "nazwy naczelnika urzędów w polach 5 i 7 są takie same",
                                 [](const R& r) { return !r.P5.isEmpty() && r.P7 == r.P5; })},
                nip::PersonRules3<R>());
// The same rules serve both foreign numbers and differ only in the first position: 25 for 25 to
// 27, 28 for 28 to 30.
constexpr auto FirstAbroad = nip::ForeignPurposeRules<R, 25>();
constexpr auto SecondAbroad = nip::ForeignPurposeRules<R, 28>();
constexpr auto Addresses = std::array{
    V::Address(31, nip::AddressNotGiven, " (adres miejsca zameldowania)"),
    V::NoDate(43, "data zameldowania nie podana"),
    V::Address(45, nip::AddressNotGiven, " (adres miejsca zamieszkania)").Only(&Residence),
    V::NoDate(57, "data zamieszkania nie podana").Only(&Residence),
};
// The personal account at 58 to 60, its number checked.
constexpr auto Account = nip::AccountRules3<R, true>();
// Positions 68 and 69 are asked for only when one of them holds something. With just the name at
// 69 filled, the missing NIP at 68 is reported; with both empty, neither is.
constexpr auto Closing = std::array{
    V::Empty(64, "imię nie podane"),
    V::Empty(65, "nazwisko nie podane"),
    V::NoDate(66, "data wypełnienia zgłoszenia nie podana"),
    V::NipEmpty(68, "NIP nie podany").Only(&Podmiot),
    V::NipInvalid(68, "nieprawidłowy NIP").Only(&Podmiot),
    V::Blank(69, "nazwa pełna lub imię i nazwisko nie podane").Only(&Podmiot),
};

} // namespace

FieldTable<R> TNip3::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip3::Layout() {
    return NipLayout;
}

void TNip3::Prefilled() {
    // An id above 0 means that this taxpayer has an earlier NIP-3. Otherwise position 4 is left as
    // it was.
    if (LastPitId(Kind, PodatId) > 0)
        SetAktualizacyjne(true);
}

FindingLines TNip3::Findings() const {
    nip::Findings found("\r");
    // Spans let tables of different lengths share one loop. The first element has to name the span
    // type, as the braced ones cannot supply it and are converted to it.
    for (std::span<const nip::Rule<R>> rules :
         {std::span<const nip::Rule<R>>(Identity), {FirstAbroad}, {SecondAbroad}, {Addresses}})
        nip::Verify<R>(*this, rules, found);
    // An account left blank is no error, so its rules run only once a text or box 61 is filled.
    // The 58 tells them where the account begins in this edition.
    if (HasRachunek())
        nip::Verify<R>(*this, Account, found, 58);
    nip::Verify<R>(*this, Closing, found);
    return found.Lines();
}

// The header declares this instantiation extern, so other units rely on the code generated here;
// without this line they would not link.
template class TNipMain<TNip3>;
