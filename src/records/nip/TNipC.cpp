#include "TNipC.h"

namespace {

using R = TNipC;
using V = nip::RulesOf<R>;

// A place: the reason (two boxes), then country to fax.
constexpr nip::Block<13> Places = {.First = 5,
                                   .Stride = 13,
                                   .Count = 8,
                                   .Slots =
                                       nip::Concat(std::array{nip::BoxesAt(0, 2)}, nip::TextsAt<1, 12>())};

constexpr auto AllFields = nip::Concat(nip::KindSheetFields<R>(), nip::BlockFields<R, Places>(),
                                       nip::SignerFields<R>(109, &R::P109, &R::P110, &R::P111));

constexpr auto Groups = nip::Concat(std::array<nip::BoxGroup, 1>{{{2, 2}}}, nip::BlockGroups<Places>());
const nip::Layout<R> NipLayout = nip::SheetLayout<R>(Groups);

constexpr auto Header = nip::KindSheetRules<R>();
// The checks of one place, at its first position; the texts are trimmed.
constexpr auto Place = std::array{
    V::NoBox(0, "powód zgłoszenia adresu - brak wpisu"),
    V::Address(1, nip::AddressNoEntry).Trimmed(),
};
constexpr auto Signer = nip::SignerRules<R, 109>();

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

FindingLines TNipC::Findings() const {
    nip::Findings found("\n", " ");
    nip::Verify<R>(*this, Header, found);
    // An empty first place is reported as a whole; the other places are examined all the same.
    if (!HasAdres1())
        found.Append(PozycjaLine(5, QStringLiteral("brak danych"), {.After = QStringLiteral("-17")}));
    nip::VerifyBlocks<R>(*this, Places, Place, found, [this](int k) { return HasAdres(k + 1); });
    nip::Verify<R>(*this, Signer, found);
    return found.Lines();
}

template class TNipAttachment<TNipC>;
