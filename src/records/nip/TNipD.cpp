#include "TNipD.h"

#include "NipFindings.h"
#include "NipPartners.h"

namespace {

using R = TNipD;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

constexpr nip::Block<19> Partners = {.First = 5, .Stride = 19, .Count = 3, .Slots = nip::PartnerSlots<18>()};

constexpr auto AllFields =
    nip::Concat(std::array{N::Header("NIP", 1, &R::P1), N::Header("NAZWA", 2, &R::P2),
                           N::Header("NAZWASKR", 3, &R::P3), N::Text(4, &R::P4)},
                nip::BlockFields<R, Partners>(),
                std::array{N::Header("IMIE_DEKL", 62, &R::P62), N::Header("NAZW_DEKL", 63, &R::P63),
                           N::Header("DATA_DEKL", 64, &R::P64)});

constexpr auto Groups = nip::BlockGroups<Partners>();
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
    V::Blank(2, "- brak wpisu"),
    V::Blank(4, "REGON - brak wpisu"),
};
// The checks of one partner, at its first position.
constexpr auto Partner = std::array{
    V::NoBox(0, "powód złożenia informcji - brak wpisu"),
    V::NoDate(1, "data przystąpienia lub wystąpienia ze spółki/grupy - brak wpisu"),
    V::NoBox(3, "rodzaj podmiotu - brak wpisu"),
    V::Blank(4, "nazwa pełna - brak wpisu"),
    V::Address(7, nip::AddressNoEntry).Trimmed(),
};

} // namespace

FieldTable<R> TNipD::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipD::Layout() {
    return NipLayout;
}

QString TNipD::Caption() const {
    return QStringLiteral("NIP-D - ") + P2.trimmed();
}

bool TNipD::HasWspolnik(int k) const {
    return nip::PartnerFilled(*this, Partners, k - 1);
}

QString TNipD::Validate() const {
    nip::Findings found("\n", " ");
    nip::Verify<R>(*this, Header, found);
    // Without a first partner the sheet is not examined further.
    if (!HasWspolnik1()) {
        found.Whole(QStringLiteral("Pozycja 5-23 - brak danych"));
        return found.Text();
    }
    for (int k = 0; k < Partners.Count; ++k)
        if (HasWspolnik(k + 1))
            nip::Verify<R>(*this, Partner, found, Partners.Start(k));
    return found.Text();
}
