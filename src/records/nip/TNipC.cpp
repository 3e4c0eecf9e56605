#include "TNipC.h"

#include "NipFindings.h"

namespace {

using R = TNipC;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// A place: the reason (two boxes), then country to fax.
constexpr nip::Block<13> Places = {.First = 5,
                                   .Stride = 13,
                                   .Count = 8,
                                   .Slots =
                                       nip::Concat(std::array{nip::BoxesAt(0, 2)}, nip::TextsAt<1, 12>())};

constexpr auto AllFields = nip::Concat(
    std::array{N::Header("NIP", 1, &R::P1)}, N::Group(2, {&R::P2_1, &R::P2_2}),
    std::array{N::Header("NAZWAMEM", 3, &R::P3), N::Text(4, &R::P4)}, nip::BlockFields<R, Places>(),
    std::array{N::Header("IMIE_DEKL", 109, &R::P109), N::Header("NAZW_DEKL", 110, &R::P110),
               N::Header("DATA_DEKL", 111, &R::P111)});

constexpr auto Groups = nip::Concat(std::array<nip::BoxGroup, 1>{{{2, 2}}}, nip::BlockGroups<Places>());
const nip::Layout<R> NipLayout = {
    .Groups = Groups,
    .Checks = {},
    .Counts = {},
    .DataWypelnienia = 0,
    .Kody = 0,
    .New = {},
    .SaveNeedsClient = false,
};

constexpr auto Header = std::array{
    V::If(1, "NIP - brak wpisu", [](const R& r) { return IsBlankMasked(r.P1); }),
    V::NoBox(2, "rodzaj podmiotu - brak wpisu"),
    V::Blank(3, "- brak wpisu"),
    V::Blank(4, "- brak wpisu"),
};
constexpr auto Place = std::array{
    V::NoBox(0, "powód zgłoszenia adresu - brak wpisu"),
    V::Address(1, nip::AddressNoEntry).Trimmed(),
};
constexpr auto Signer = std::array{
    V::Blank(109, "imię - brak wpisu"),
    V::Blank(110, "nazwisko - brak wpisu"),
    V::NoDate(111, "data wypełnienia informacji - brak wpisu"),
};

} // namespace

FieldTable<R> TNipC::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipC::Layout() {
    return NipLayout;
}

QString TNipC::Caption() const {
    if (P3.isEmpty())
        return QStringLiteral("NIP-C");
    return QStringLiteral("NIP-C - ") + P3.first().trimmed();
}

bool TNipC::HasAdres(int k) const {
    return nip::BlockFilled(*this, Places, k - 1, false);
}

QString TNipC::Validate() const {
    nip::Findings found("\n", " ");
    nip::Verify<R>(*this, Header, found);
    if (!HasAdres1())
        found.Whole(QStringLiteral("Pozycja 5-17 - brak danych"));
    for (int k = 0; k < Places.Count; ++k)
        if (HasAdres(k + 1))
            nip::Verify<R>(*this, Place, found, Places.Start(k));
    nip::Verify<R>(*this, Signer, found);
    return found.Text();
}
