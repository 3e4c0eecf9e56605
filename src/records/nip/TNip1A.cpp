/*
 * Maps the sheet's positions to its header values and four repeated registration blocks, and
 * checks them. One rule list written in offsets serves all the blocks, while the filer and signer
 * lists use absolute positions.
 */
#include "TNip1A.h"

#include "NipFindings.h"
#include "core/Kinds.h"

namespace {

using R = TNip1A;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// The blocks start at 6 and step by 7, so the fourth covers 27 to 33 and the signer follows at 34.
constexpr auto AllFields =
    nip::Concat(std::array{N::Header("NIP", 1, &R::P1), N::Header("NAZWISKO", 2, &R::P2),
                           N::Header("IMIE", 3, &R::P3), N::Header("DATAUR", 4, &R::P4), N::Text(5, &R::P5)},
                nip::BlockFields<R, R::Rejestracje>(),
                std::array{N::Header("IMIE_DEKL", 34, &R::P34), N::Header("NAZW_DEKL", 35, &R::P35),
                           N::Header("DATA_DEKL", 36, &R::P36)});

// Derived from the block description, so the reason boxes at 6, 13, 20 and 27 follow any change to
// it.
constexpr auto Groups = nip::BlockGroups<R::Rejestracje>();

const nip::Layout<R> NipLayout = {.Groups = Groups};

// A missing NIP is reported only when box 2 or 3 of the first registration's reason is ticked; the
// reasons at 13, 20 and 27 are not consulted.
constexpr auto Filer = std::array{
    V::If(1, "brak NIP",
          [](const R& r) { return (nip::Box(r, 6, 2) || nip::Box(r, 6, 3)) && IsEmptyNip(r.P1); }),
    V::NipInvalid(1, "nieprawidłowy NIP"),
    V::Blank(2, "brak nazwiska składającego"),
    V::Blank(3, "brak imienia składającego"),
    V::NoDate(4, "brak daty urodzenia składającego"),
    V::PeselEmpty(5, "brak numeru PESEL"),
    V::PeselInvalid(5, "nieprawidłowy numer PESEL"),
};

// One registration, verified with the offset of its reason position.
constexpr auto Registration = std::array{
    V::NoBox(0, "brak powodu zgłoszenia informacji"),
    V::Blank(1, "brak nazwy organu prowadzącego rejestr lub ewidencję"),
    V::Blank(2, "brak nazwy rejestru"),
    V::NoDate(3, "brak daty rejestracji"),
    V::Blank(4, "brak numeru w rejestrze"),
    V::Blank(5, "brak nazwy"),
    V::Blank(6, "brak nazwy skróconej"),
};

constexpr auto Signer = std::array{
    V::Blank(34, "imię nie podane"),
    V::Blank(35, "nazwisko nie podane"),
    V::NoDate(36, "data wypełnienia informacji nie podana"),
};

} // namespace

FieldTable<R> TNip1A::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip1A::Layout() {
    return NipLayout;
}

QString TNip1A::Caption() const {
    return KindNames[Kind] + QStringLiteral(" - ") + JoinParts({P2, P3}, QStringLiteral(" "));
}

FindingLines TNip1A::Findings() const {
    nip::Findings found("\n");
    nip::Verify<R>(*this, Filer, found);
    // The first registration is examined even when blank, so a sheet needs at least one. Later
    // ones count only when filled, and a gap between them is not reported. For k = 2 the offset is
    // 20, which puts the date rule at 23.
    for (int k = 0; k < Rejestracje.Count; ++k)
        if (k == 0 || nip::BlockFilled(*this, Rejestracje, k, false))
            nip::Verify<R>(*this, Registration, found, Rejestracje.Start(k));
    nip::Verify<R>(*this, Signer, found);
    return found.Lines();
}

template class TNipAttachment<TNip1A>;
