#include "TNipC_4.h"

#include "NipFindings.h"
#include "NipMainRow.h"

namespace {

using R = TNipC_4;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// A place: the reason (two boxes), then country to the description of an unusual address.
constexpr nip::Block<12> Places = {.First = 4,
                                   .Stride = 12,
                                   .Count = 8,
                                   .Slots =
                                       nip::Concat(std::array{nip::BoxesAt(0, 2)}, nip::TextsAt<1, 11>())};

constexpr auto AllFields =
    nip::Concat(std::array{N::Header("NIP", 1, &R::P1), N::Header("NAZWAMEM", 2, &R::P2), N::Text(3, &R::P3)},
                nip::BlockFields<R, Places>(), std::array{N::Header("DATA_DEKL", 100, &R::P100)});

constexpr auto Groups = nip::BlockGroups<Places>();
constexpr std::array<nip::NumberCheck<R>, 1> Checks = {{{1, nip::Number::Nip, &R::P1Status}}};

const nip::Layout<R> NipLayout = {
    .Groups = Groups,
    .Checks = Checks,
    .Counts = {},
    .DataWypelnienia = 0,
    .Kody = 0,
    .New = {},
    .SaveNeedsClient = false,
};

constexpr auto Header = std::array{
    V::NipInvalid(1, "Nieprawidłowy NIP"),
    V::Blank(2, "Nazwa pełna / Nazwisko, imię, data urodzenia nie podane"),
    V::Blank(3, "REGON / PESEL nie podany"),
};
// The checks of one place, at its first position.
constexpr auto Place = std::array{
    V::NoBox(0, "Powód zgłoszenia adresu nie podany"),
    V::Address(1, nip::AddressNames),
};
constexpr auto Footer = std::array{V::NoDate(100, "Data wypełnienia nie podana")};

} // namespace

FieldTable<R> TNipC_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipC_4::Layout() {
    return NipLayout;
}

QString TNipC_4::Caption() const {
    QString caption = QStringLiteral("NIP-C (4)");
    if (!P2.isEmpty())
        caption += QStringLiteral(" - ") + P2.first().trimmed();
    return caption;
}

bool TNipC_4::HasAdres(int k) const {
    return nip::BlockFilled(*this, Places, k - 1, false);
}

void TNipC_4::ReadMainRow(Dataset& main) {
    GlKind = nip::MainKind(main);
    nip::DefaultNameLine(P2, main, GlKind, PitId);
}

void TNipC_4::Validate() {
    nip::Findings found(Blad);
    if (nip::MainIsUpdate(GlKind, GlPitId, PodatId) && IsEmptyNip(P1))
        found.Add(1, QStringLiteral("NIP nie podany"));
    nip::Verify<R>(*this, Header, found);
    for (int k = 0; k < Places.Count; ++k)
        if (k == 0 || HasAdres(k + 1))
            nip::Verify<R>(*this, Place, found, Places.Start(k));
    nip::Verify<R>(*this, Footer, found);
}
