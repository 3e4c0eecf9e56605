/*
 * Builds the sheet from constant tables: company header, three equal partner blocks and signer.
 * Findings() gathers its lines in a local collector and returns them, so verification leaves the
 * record unchanged. It has rules for the header and the partners, but none for the signer's
 * positions 62 to 64.
 */
#include "TNipD.h"

#include "NipFindings.h"
#include "NipPartners.h"

namespace {

using R = TNipD;
using V = nip::RulesOf<R>;

// Offsets 0 to 18 make the stride 19: partners start at 5, 24 and 43, and the last ends at 61,
// just before the signer.
constexpr nip::Block<19> Partners = {.First = 5, .Stride = 19, .Count = 3, .Slots = nip::PartnerSlots<18>()};

constexpr auto AllFields = nip::Concat(nip::CompanySheetFields<R>(), nip::BlockFields<R, Partners>(),
                                       nip::SignerFields<R>(62, &R::P62, &R::P63, &R::P64));

constexpr auto Groups = nip::BlockGroups<Partners>();
const nip::Layout<R> NipLayout = nip::SheetLayout<R>(Groups);

constexpr auto Header = std::array{
    V::Blank(2, "- brak wpisu"),
    V::Blank(4, "REGON - brak wpisu"),
};
// The checks of one partner, at its first position.
constexpr auto Partner = std::array{
    V::NoBox(0, "powód złożenia informacji - brak wpisu"),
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

FindingLines TNipD::Findings() const {
    nip::Findings found("\n", " ");
    nip::Verify<R>(*this, Header, found);
    // Without a first partner the sheet is not examined further.
    if (!HasWspolnik1()) {
        // The first partner ends at 5 + 19 - 1 = 23, hence the suffix; it must follow any change
        // of the stride.
        found.Append(PozycjaLine(5, QStringLiteral("brak danych"), {.After = QStringLiteral("-23")}));
        // Partners 2 and 3 are passed over here even when they are filled.
        return found.Lines();
    }
    nip::VerifyBlocks<R>(*this, Partners, Partner, found, [this](int k) { return HasWspolnik(k + 1); });
    return found.Lines();
}

template class TNipAttachment<TNipD>;
