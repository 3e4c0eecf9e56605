/*
 * Describes edition 4 of NIP-3 in constant tables and verifies a record against them. Besides the
 * stored fields and the rules, the tables say how a new record is made: from register columns
 * alone, or from fewer columns together with the mapped positions of an edition-3 form. Validate()
 * goes through the rule tables from person to signature and writes into Blad, with the account,
 * representative and forwarding body checked only when they hold something.
 */
#include "TNip3_4.h"

#include "NipRules.h"

namespace {

using R = TNip3_4;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// The names of the signatory are kept in the header row, and written as texts 61 and 62
// as well for the printouts of the value tables; they load from the header.
constexpr auto AllFields =
    nip::Concat(nip::IdentificationFields<R>(), nip::ResidenceFields<R>(),
                std::array{N::Date(58, &R::P58), N::Check(59, 0, &R::P59), N::Check(60, 0, &R::P60),
                           N::Header("IMIE_DEKL", 61, &R::P61), N::Header("NAZW_DEKL", 62, &R::P62),
                           N::Text(61, &R::P61).NotLoaded(), N::Text(62, &R::P62).NotLoaded()},
                N::Texts(63, {&R::P63, &R::P64}), std::array{N::Header("DATA_DEKL", 65, &R::P65)},
                N::Texts(67, {&R::P67, &R::P68}));

// Ties the NIPs at 63 and 67 to their status fields, next to the checks shared by the person
// forms. A further checked number needs a status field in the class and a row here.
constexpr auto Checks = nip::Concat(
    nip::PersonChecks<R>(), std::array<nip::NumberCheck<R>, 2>{{{63, nip::Number::Nip, &R::P63Status},
                                                                {67, nip::Number::Nip, &R::P67Status}}});

// No earlier NIP-3: the taxpayer's identity, sex, residence, telephone and fax.
constexpr auto FromRegister =
    nip::Concat(nip::PersonIdentity, nip::PersonPesel, nip::PersonSex, nip::PersonAddress,
                std::array<nip::RegisterCopy, 3>{{{"TELEFON", 50}, {"FAKS", 51}, {"DATAZAMIESZK", 26}}});

// Shorter than FromRegister: PESEL, telephone, fax and date of residence are left out, because
// OldValues brings them from edition 3, for example the telephone from 41 to 50 and the date from
// 57 to 26.
constexpr auto Identity = nip::Concat(nip::PersonIdentity, nip::PersonSex, nip::PersonAddress);

constexpr std::array<nip::HeaderCopy, 1> OldHeader = {{{"URZAD", 5}}};

// Edition-3 positions of a NIP-3 and where edition 4 keeps them.
constexpr std::array<nip::OldCopy, 17> OldValues = {
    nip::OldCopy(8, 8),
    nip::OldCopy::Run(11, 11, 3, nip::Take::OnlyEmpty),
    nip::OldCopy(15, 15, nip::Take::OnlyEmpty),
    nip::OldCopy::Run(17, 17, 4),
    nip::OldCopy(25, 22),
    nip::OldCopy(27, 23),
    nip::OldCopy(28, 24),
    nip::OldCopy(30, 25),
    nip::OldCopy::Run(31, 40, 10),
    nip::OldCopy::Run(41, 50, 2),
    nip::OldCopy(58, 54),
    nip::OldCopy(60, 55),
    nip::OldCopy(59, 56),
    nip::OldCopy::Run(64, 61, 2),
    nip::OldCopy(68, 67),
    nip::OldCopy::Dates(57, 26),
    nip::OldCopy::Dates(43, 39),
};

// AnyEdition is false because the position numbers differ between editions, so an edition-3 form
// has to go through OldValues. There Run(31, 40, 10) moves the ten address positions 31 to 40 to
// 40 to 49.
const nip::Layout<R> NipLayout = {
    .Groups = nip::PersonGroups,
    .Checks = Checks,
    .Counts = {},
    .DataWypelnienia = 65,
    .Kody = 0,
    .New = {.Register = FromRegister,
            .Identity = Identity,
            .OldHeader = OldHeader,
            .OldValues = OldValues,
            .AnyEdition = false},
    .SaveNeedsClient = false,
};

bool Reprezentant(const R& r) {
    return r.HasReprezentant();
}
bool Podmiot(const R& r) {
    return r.HasPodmiot();
}

constexpr auto Person = nip::PersonRules<R>();
// An update that keeps the competent office needs no date of residence.
constexpr auto Residence = std::array{V::If(26, "Data zamieszkania nie podana", [](const R& r) {
    // Both conditions must hold for a finding, so a missing date is accepted in an update without
    // a move.
    return r.P26.isNull() && !nip::UpdateWithoutMove(r);
})};
constexpr auto Addresses = nip::PersonAddressRules<R>();
constexpr auto Account = nip::AccountRules<R>(false);
// With only the date at 65 filled, 61 to 64 are each reported as missing; with the whole section
// empty, the date is the single finding. Likewise a name at 68 alone makes the NIP at 67 required.
constexpr auto Signature = std::array{
    V::Empty(61, "Imię nie podane").Only(&Reprezentant),
    V::Empty(62, "Nazwisko nie podane").Only(&Reprezentant),
    V::NipEmpty(63, "NIP nie podany").Only(&Reprezentant),
    V::Empty(64, "Adres do korespondencji nie podany").Only(&Reprezentant),
    V::NoDate(65, "Data wypełnienia nie podana"),
    V::NipEmpty(67, "NIP nie podany").Only(&Podmiot),
    V::NipInvalid(67, "Nieprawidłowy NIP").Only(&Podmiot),
};

} // namespace

FieldTable<R> TNip3_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip3_4::Layout() {
    return NipLayout;
}

// One filled position is enough. Texts made of spaces count as empty, and the NIP has its own test
// for emptiness.
bool TNip3_4::HasReprezentant() const {
    return !P61.trimmed().isEmpty() || !P62.trimmed().isEmpty() || !IsEmptyNip(P63) ||
           !P64.trimmed().isEmpty() || !P65.isNull();
}

void TNip3_4::Prefilled() {
    // Box 2 marks an update; without an earlier NIP-3 no purpose is chosen here.
    if (LastPitId(Kind, PodatId) > 0)
        SetPrzeznaczenie(2, true);
}

void TNip3_4::Validate() {
    // The findings object is built on Blad, so the results stay in the record and nothing is
    // returned.
    nip::Findings found(Blad);
    nip::Verify<R>(*this, Person, found);
    nip::Verify<R>(*this, Residence, found);
    nip::Verify<R>(*this, Addresses, found);
    // The account rules are told that the account begins at 53; in edition 3 it began at 58.
    if (HasRachunek())
        nip::Verify<R>(*this, Account, found, 53);
    nip::Verify<R>(*this, Signature, found);
}

template class TNipMain<TNip3_4>;
