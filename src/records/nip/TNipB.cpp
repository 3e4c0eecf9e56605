/*
 * Lays nineteen equal bank accounts over consecutive positions and verifies them with one set of
 * rules. The Accounts block drives storage, the test for a filled account and verification alike,
 * so a change to it reaches all three.
 */
#include "TNipB.h"

namespace {

using R = TNipB;
using V = nip::RulesOf<R>;

// Account k begins at 5 + 4(k - 1): account 3 has its texts at 13 to 15 and its box at 16. Account
// 19 ends at 80, right before the signer at 81.
constexpr nip::Block<4> Accounts = {.First = 5,
                                    .Stride = 4,
                                    .Count = 19,
                                    .Slots =
                                        nip::Concat(nip::TextsAt<0, 2>(), std::array{nip::SingleBoxAt(3)})};

constexpr auto AllFields = nip::Concat(nip::KindSheetFields<R>(), nip::BlockFields<R, Accounts>(),
                                       nip::SignerFields<R>(81, &R::P81, &R::P82, &R::P83));

constexpr std::array<nip::BoxGroup, 1> Groups = {{{2, 2}}};
const nip::Layout<R> NipLayout = nip::SheetLayout<R>(Groups);

constexpr auto Header = nip::KindSheetRules<R>();
// The checks of one account, at its first position.
constexpr auto Account = std::array{
    V::Blank(0, "pełna nazwa banku (oddziału) - brak wpisu"),
    V::Blank(1, "pełny numer rachunku - brak wpisu"),
    V::Blank(2, "posiadacz rachunku - brak wpisu"),
};
constexpr auto Signer = nip::SignerRules<R, 81>();

} // namespace

FieldTable<R> TNipB::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipB::Layout() {
    return NipLayout;
}

QString TNipB::Caption() const {
    return QStringLiteral("NIP-B - ") + LinesToText(P3).trimmed();
}

// P4 is set after the base has loaded, so that loading cannot overwrite it.
void TNipB::Load(int glPitId, int pitId) {
    TNipAttachment::Load(glPitId, pitId);
    nip::TakeMainPesel(*this, P4);
}

bool TNipB::HasRachunek(int k) const {
    // Accounts count from 1, blocks from 0.
    return nip::BlockFilled(*this, Accounts, k - 1, false);
}

FindingLines TNipB::Findings() const {
    nip::Findings found("\n", " ");
    nip::Verify<R>(*this, Header, found);
    // The first account is verified even when empty; later ones only when something is entered.
    nip::VerifyBlocks<R>(*this, Accounts, Account, found,
                         [this](int k) { return k == 0 || HasRachunek(k + 1); });
    nip::Verify<R>(*this, Signer, found);
    return found.Lines();
}

template class TNipAttachment<TNipB>;
