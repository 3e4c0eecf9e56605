#include "TNipB.h"

#include "NipFindings.h"
#include "NipMainRow.h"

namespace {

using R = TNipB;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

constexpr nip::Block<4> Accounts = {.First = 5,
                                    .Stride = 4,
                                    .Count = 19,
                                    .Slots =
                                        nip::Concat(nip::TextsAt<0, 2>(), std::array{nip::SingleBoxAt(3)})};

constexpr auto AllFields = nip::Concat(
    std::array{N::Header("NIP", 1, &R::P1)}, N::Group(2, {&R::P2_1, &R::P2_2}),
    std::array{N::Header("NAZWAMEM", 3, &R::P3), N::Text(4, &R::P4)}, nip::BlockFields<R, Accounts>(),
    std::array{N::Header("IMIE_DEKL", 81, &R::P81), N::Header("NAZW_DEKL", 82, &R::P82),
               N::Header("DATA_DEKL", 83, &R::P83)});

constexpr std::array<nip::BoxGroup, 1> Groups = {{{2, 2}}};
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
// The checks of one account, at its first position.
constexpr auto Account = std::array{
    V::Blank(0, "pełna nazwa banku (oddziału) - brak wpisu"),
    V::Blank(1, "pełny numer rachunku - brak wpisu"),
    V::Blank(2, "posiadacz rachunku - brak wpisu"),
};
constexpr auto Signer = std::array{
    V::Blank(81, "imię - brak wpisu"),
    V::Blank(82, "nazwisko - brak wpisu"),
    V::NoDate(83, "data wypełnienia informacji - brak wpisu"),
};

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

void TNipB::Load(int glPitId, int pitId) {
    TNipAttachment::Load(glPitId, pitId);
    if (P4.isEmpty() && GlKind == ::Kind::Nip1 && PitId == 0)
        P4 = nip::MainText(glPitId, 8);
}

bool TNipB::HasRachunek(int k) const {
    return nip::BlockFilled(*this, Accounts, k - 1, false);
}

void TNipB::ReadMainRow(Dataset& main) {
    GlKind = nip::MainKind(main);
    nip::DefaultNameLine(P3, main, GlKind, PitId);
}

QString TNipB::Validate() const {
    nip::Findings found("\n", " ");
    nip::Verify<R>(*this, Header, found);
    for (int k = 0; k < Accounts.Count; ++k)
        if (k == 0 || HasRachunek(k + 1))
            nip::Verify<R>(*this, Account, found, Accounts.Start(k));
    nip::Verify<R>(*this, Signer, found);
    return found.Text();
}
