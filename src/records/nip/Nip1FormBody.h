/*
 * Describes a NIP-1 registration as static tables and runs the checks built from them. Nip1Tables
 * ties positions to members and states which boxes belong together, which numbers are verified and
 * where a new record's values come from; Layout hands that description to the shared nip code.
 * Validate then applies the rule tables in turn, some of them only when the block they concern has
 * been filled in, with Blad as the target of the findings.
 */
#pragma once

// The definitions of Nip1Form, for the unit of each edition written over it, which
// instantiates the engine for its record: so an edition needs no line of its own here.

#include "Nip1Form.h"

namespace {

// Nothing here is kept per record. The rules, copies and groups refer to members by position
// number, so those numbers must agree with the ones AllFields assigns.
template <class R> struct Nip1Tables {
    using N = nip::Fields<R>;
    using V = nip::RulesOf<R>;

    // Positions before 58 come from PersonFields. A Texts run numbers its members upward from its
    // first position, so the nine members from 63 end at 71, just before box 72; leaving one out
    // or adding one would shift all that follow in the run.
    static constexpr auto AllFields = nip::Concat(
        nip::PersonFields<R>(),
        std::array{N::Date(58, &R::P58), N::Text(59, &R::P59), N::Memo(60, &R::P60), N::Text(61, &R::P61)},
        N::Group(62, {&R::P62_1, &R::P62_2, &R::P62_3}),
        N::Texts(63, {&R::P63, &R::P64, &R::P65, &R::P66, &R::P67, &R::P68, &R::P69, &R::P70, &R::P71}),
        std::array{N::Check(72, 0, &R::P72)}, N::Texts(73, {&R::P73, &R::P74, &R::P75, &R::P76}),
        std::array{N::Check(77, 0, &R::P77)}, N::Group(78, {&R::P78_1, &R::P78_2, &R::P78_3, &R::P78_4}),
        N::Group(79, {&R::P79_1, &R::P79_2}),
        N::Texts(80, {&R::P80, &R::P81, &R::P82, &R::P83, &R::P84, &R::P85, &R::P86, &R::P87, &R::P88,
                      &R::P89, &R::P90, &R::P91, &R::P92, &R::P93}),
        std::array{N::Date(94, &R::P94)}, N::Texts(95, {&R::P95, &R::P96, &R::P97}),
        std::array{N::Check(98, 0, &R::P98), N::Date(99, &R::P99)},
        N::Texts(100, {&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105, &R::P106, &R::P107,
                       &R::P108, &R::P109}),
        N::Group(110, {&R::P110_1, &R::P110_2}),
        N::Texts(111, {&R::P111, &R::P112, &R::P113, &R::P114, &R::P115, &R::P116, &R::P117, &R::P118,
                       &R::P119, &R::P120, &R::P121}),
        std::array{N::Attached(122, &R::P122), N::Attached(123, &R::P123)},
        N::Boxes(124, 1,
                 {&R::P124_1, &R::P124_2, &R::P124_3, &R::P124_4, &R::P124_5, &R::P124_6, &R::P124_7}),
        std::array{N::Header("IMIE_DEKL", 125, &R::P125), N::Header("NAZW_DEKL", 126, &R::P126)},
        N::Texts(127, {&R::P127, &R::P128}), std::array{N::Header("DATA_DEKL", 129, &R::P129)});

    // Each pair is a position and its number of boxes, which must match the Group entry in
    // AllFields: 78 has four there and here. Position 124 is entered through Boxes and has no
    // pair.
    static constexpr auto Groups =
        nip::Concat(nip::PersonGroups, std::array<nip::BoxGroup, 4>{{{62, 3}, {78, 4}, {79, 2}, {110, 2}}});

    // Each entry names a position, the kind of number and the member for its status. The accounts
    // in 66, 71 and 76 also name the first position of their block, the same 63, 68 and 73 that
    // Validate passes; 67 stands alone and has none.
    static constexpr auto Checks =
        nip::Concat(nip::PersonChecks<R>(),
                    std::array<nip::NumberCheck<R>, 7>{{{59, nip::Number::Regon, &R::P59Status},
                                                        {66, nip::Number::Account, &R::P66Status, 63},
                                                        {67, nip::Number::Account, &R::P67Status},
                                                        {71, nip::Number::Account, &R::P71Status, 68},
                                                        {76, nip::Number::Account, &R::P76Status, 73},
                                                        {80, nip::Number::Nip, &R::P80Status},
                                                        {127, nip::Number::Nip, &R::P127Status}}});

    static constexpr std::array<nip::AttachmentCount, 2> Counts = {
        {{122, ::Kind::NipB}, {123, ::Kind::NipC}}};

    // No earlier NIP-1: the taxpayer's identity, address, PESEL and business data. The kind of
    // accounting records is kept in the register as "0" to "3", the taxpayer editor's choice.
    static constexpr auto FromRegister =
        nip::Concat(nip::PersonIdentity, nip::PersonAddress, nip::PersonPesel,
                    std::array<nip::RegisterCopy, 18>{{{"REGON", 59},
                                                       {"GLOWNADZIAL", 60},
                                                       {"KODPKD", 61},
                                                       {"BANKNAZWA1", 64},
                                                       {"BANKPOSIAD1", 65},
                                                       {"BANKKONTO1", 66},
                                                       {"BANKNAZWA2", 69},
                                                       {"BANKPOSIAD2", 70},
                                                       {"BANKKONTO2", 71},
                                                       {"BANKNAZWA3", 74},
                                                       {"BANKPOSIAD3", 75},
                                                       {"BANKKONTO3", 76},
                                                       {"RODZDOKUM", 78, "0123"},
                                                       {"NAZWAORGREJ", 92},
                                                       {"NAZWAREJ", 93},
                                                       {"DATAREJ", 94},
                                                       {"NUMERREJ", 95},
                                                       {"NAZWAPELN", 96}}},
                    std::array<nip::RegisterCopy, 1>{{{"NAZWASKR", 97}}});

    // Unlike FromRegister, this adds the sex but has neither the PESEL group nor the business
    // columns.
    static constexpr auto Identity = nip::Concat(nip::PersonIdentity, nip::PersonSex, nip::PersonAddress);

    // The columns for 125 and 126 are the ones AllFields ties to those positions, so the names of
    // the person signing carry over.
    static constexpr std::array<nip::HeaderCopy, 3> OldHeader = {
        {{"URZAD", 5}, {"IMIE_DEKL", 125}, {"NAZW_DEKL", 126}}};

    // Edition-3 positions of a NIP-1 and where edition 4 keeps them.
    using C = nip::OldCopy;
    // A run gives the old start, the new start and the length: Run(27, 40, 12) takes 27 to 38 into
    // 40 to 51. Single pairs cover positions whose order changed, such as 53 and 54, which go to
    // 56 and 55. Position 94 is a date member, hence the separate Dates entry.
    static constexpr std::array<C, 19> OldValues = {C::Run(8, 8, 1, nip::Take::OnlyEmpty),
                                                    C::Run(11, 11, 3, nip::Take::OnlyEmpty),
                                                    C::Run(15, 15, 1, nip::Take::OnlyEmpty),
                                                    C::Run(17, 17, 4),
                                                    C(21, 22),
                                                    C::Run(23, 23, 2),
                                                    C(26, 25),
                                                    C::Run(27, 40, 12),
                                                    C(52, 54),
                                                    C(54, 55),
                                                    C(53, 56),
                                                    C(58, 59),
                                                    C(60, 61),
                                                    C::Run(83, 80, 12),
                                                    C::Run(97, 92, 2),
                                                    C::Run(100, 95, 3),
                                                    C::Run(104, 100, 10),
                                                    C::Run(117, 111, 10),
                                                    C::Dates(99, 94)};

    // Layout() returns a reference to this one object. The designated members have to stay in the
    // order in which nip::Layout declares them, or the initializer will not compile.
    static inline const nip::Layout<R> NipLayout = {
        .Groups = Groups,
        .Checks = Checks,
        .Counts = Counts,
        .DataWypelnienia = 129,
        .Kody = 0,
        .New = {.Register = FromRegister,
                .Identity = Identity,
                .OldHeader = OldHeader,
                .OldValues = OldValues},
    };

    // The fourth box of 78 does not count: with only that one ticked, the address from 82 is not
    // asked for.
    static bool KeepsRecords(const R& r) { return r.P78_1 || r.P78_2 || r.P78_3; }

    static constexpr auto Business = std::array{
        V::NoDate(58, "Data rozpoczęcia działalności nie podana"),
        V::RegonEmpty(59, "REGON nie podany"),
        V::Empty(60, "Rodzaj przeważającej działalności nie podany"),
        V::Empty(61, "Kod PKD nie podany"),
        V::NoBox(62, "Nie zaznaczono żadnego kwadratu"),
    };
    // Position 67 is a single number outside the three account blocks, so it has a rule table of
    // its own.
    static constexpr auto Refund = std::array{V::Account(67, "Nieprawidłowy numer rachunku")};

    // One table serves all three account blocks; Validate supplies the first position of the block
    // on each run.
    static constexpr auto AccountBlock = nip::AccountRules<R>(false);
    static constexpr auto Representative = nip::RepresentativeRules<R, 2>();

    // The boxes of 79 decide about 80 and 81: with the first ticked both are required, with the
    // second each one that is filled gets its own line. The date in 99 and the address from 100
    // are asked for whatever the boxes say.
    static constexpr auto Records = std::array{
        V::NoBox(78, "Nie zaznaczono żadnego kwadratu"),
        V::NoBox(79, "Nie zaznaczono żadnego kwadratu"),
        V::NipEmpty(80, "NIP nie podany").Only([](const R& r) { return r.P79_1; }),
        V::NipInvalid(80, "Nieprawidłowy NIP").Only([](const R& r) { return r.P79_1; }),
        V::Empty(81, "Nazwa pełna nie podana").Only([](const R& r) { return r.P79_1; }),
        V::If(80, "Pozycja powinna zostać pusta ponieważ zaznaczono w poz.79 kwadrat nr 2",
              [](const R& r) { return r.P79_2 && r.HasBiuroRachunkowe() && !IsEmptyNip(r.P80); }),
        V::If(81, "Pozycja powinna zostać pusta ponieważ zaznaczono w poz.79 kwadrat nr 2",
              [](const R& r) { return r.P79_2 && r.HasBiuroRachunkowe() && !r.P81.trimmed().isEmpty(); }),
        V::Address(82, nip::AddressNames).Only(&KeepsRecords),
        V::NoDate(99, "Data nie podana"),
        V::Address(100, nip::AddressNames).Without(7),
    };

    static constexpr auto Closing = std::array{
        V::Empty(128, "Adres do korespondencji nie podany").Only([](const R& r) {
            // HasReprezentant also counts 128 itself, so an empty 128 is reported only when 125,
            // 126 or 127 is filled.
            return r.HasReprezentant();
        }),
        V::NoDate(129, "Data wypełnienia nie podana"),
    };

    static constexpr auto Person = nip::PersonRules<R>();
    static constexpr auto Residence = std::array{V::NoDate(26, "Data zamieszkania nie podana")};
    static constexpr auto Addresses = nip::PersonAddressRules<R>();
    static constexpr auto Account = nip::PersonAccountRules<R>();
};

} // namespace

template <class Self> FieldTable<Self> Nip1Form<Self>::Fields() {
    return Nip1Tables<Self>::AllFields;
}

template <class Self> const nip::Layout<Self>& Nip1Form<Self>::Layout() {
    return Nip1Tables<Self>::NipLayout;
}

template <class Self> QString Nip1Form<Self>::Caption() const {
    // Kind is reached through this-> because it comes from a base that depends on Self; a bare
    // Kind would find the global one instead.
    return DeklCaptionPerson(this->Kind, QString::fromLatin1(Self::Wersja), P9, P10);
}

// One filled position out of 125 to 128 is enough, so a surname alone in 126 makes Validate check
// the whole representative block.
template <class Self> bool Nip1Form<Self>::HasReprezentant() const {
    return !P125.trimmed().isEmpty() || !P126.trimmed().isEmpty() || !P128.trimmed().isEmpty() ||
           !IsEmptyNip(P127);
}

template <class Self> void Nip1Form<Self>::Validate() {
    using R = Self;
    using T = Nip1Tables<R>;
    // The rule tables are typed by the edition's class, so the record is passed as that class and
    // not as Nip1Form.
    R& self = Edition();
    nip::Findings found(Blad);
    nip::Verify<R>(self, T::Person, found);
    nip::Verify<R>(self, T::Residence, found);
    nip::Verify<R>(self, T::Addresses, found);
    nip::Verify<R>(self, T::Account, found);
    nip::Verify<R>(self, T::Business, found);
    // The block from 63 is checked even when it is blank, unlike the two further accounts below.
    nip::Verify<R>(self, T::AccountBlock, found, 63);
    nip::Verify<R>(self, T::Refund, found);
    // A further account is optional: with 68 to 71 blank and 72 not ticked its rules are skipped,
    // but any one of them filled brings in the whole block.
    if (HasRachunek68())
        nip::Verify<R>(self, T::AccountBlock, found, 68);
    if (HasRachunek73())
        nip::Verify<R>(self, T::AccountBlock, found, 73);
    nip::Verify<R>(self, T::Records, found);
    if (HasReprezentant())
        nip::Verify<R>(self, T::Representative, found, 125);
    // This runs without a condition because the date in 129 is required in every case; the rule
    // for 128 carries its own test.
    nip::Verify<R>(self, T::Closing, found);
}
