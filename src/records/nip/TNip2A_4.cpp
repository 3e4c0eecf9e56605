/*
 * Describes edition 4 of the NIP-2/A attachment and fills its findings table. The Jednostki block
 * drives the fields, the box groups and the loop over the units, while part A and the filling date
 * use fixed positions. Validate() runs one rule table for the units, moved to the start of each
 * unit it checks.
 */
#include "TNip2A_4.h"

#include "NipFindings.h"

namespace {

using R = TNip2A_4;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

constexpr auto AllFields = nip::Concat(nip::ParentUnitFields<R>(), nip::BlockFields<R, R::Jednostki>(),
                                       std::array{N::Header("DATA_DEKL", 65, &R::P65)});

constexpr auto Groups = nip::BlockGroups<R::Jednostki>();

// Unlike the box groups, these positions are written out by hand. NIP and REGON stand 3 and 4 past
// the start of a unit, so the unit at 20 gives 23 and 24; a change to Jednostki has to be repeated
// here.
constexpr std::array<nip::NumberCheck<R>, 10> Checks = {{{1, nip::Number::Nip, &R::P1Status},
                                                         {4, nip::Number::Regon, &R::P4Status},
                                                         {8, nip::Number::Nip, &R::P8Status},
                                                         {9, nip::Number::Regon, &R::P9Status},
                                                         {23, nip::Number::Nip, &R::P23Status},
                                                         {24, nip::Number::Regon, &R::P24Status},
                                                         {38, nip::Number::Nip, &R::P38Status},
                                                         {39, nip::Number::Regon, &R::P39Status},
                                                         {53, nip::Number::Nip, &R::P53Status},
                                                         {54, nip::Number::Regon, &R::P54Status}}};

const nip::Layout<R> NipLayout = {.Groups = Groups, .Checks = Checks, .SaveNeedsClient = true};

constexpr auto PartA = std::array{
    V::NipEmpty(1, "NIP nie podany"),
    V::NipInvalid(1, "Nieprawidłowy NIP"),
    V::Blank(2, "Nazwa pełna nie podana"),
    V::Blank(4, "REGON nie podany"),
};

// One unit, verified with the offset of its reason position.
constexpr auto Unit = std::array{
    V::NoBox(0, "Powód zgłoszenia jednostki nie podany"),
    V::Blank(1, "Nazwa pełna nie podana"),
    V::NipEmpty(3, "NIP nie podany"),
    V::NipInvalid(3, "Nieprawidłowy NIP"),
    V::RegonInvalid(4, "Nieprawidłowy REGON"),
    V::Address(5, nip::AddressNames),
};

constexpr auto PartC = std::array{V::NoDate(65, "Data wypełnienia nie podana")};

} // namespace

FieldTable<R> TNip2A_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip2A_4::Layout() {
    return NipLayout;
}

void TNip2A_4::Validate() {
    nip::Findings found(Blad);
    nip::Verify<R>(*this, PartA, found);
    // The first unit is checked even when blank, so an attachment without units still gets
    // findings; later ones are checked once something is entered. The 14 reaches the last position
    // of a unit: 5 + 14 = 19.
    for (int k = 0; k < Jednostki.Count; ++k)
        if (k == 0 || nip::UnitFilled(*this, Jednostki.Start(k), 14))
            nip::Verify<R>(*this, Unit, found, Jednostki.Start(k));
    nip::Verify<R>(*this, PartC, found);
}

template class TNipAttachment<TNip2A_4>;
