/*
 * Holds the sheet's positions and rules in constant tables, which the shared nip templates use for
 * fields, layout and verification. The Partners block fixes where each partner starts, and the NIP
 * checks and the date at 56 must keep in step with it. Validate() reports to Blad in the order
 * header, partners, date.
 */
#include "TNipD_4.h"

#include "NipFindings.h"
#include "NipPartners.h"

namespace {

using R = TNipD_4;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

constexpr nip::Block<17> Partners = {.First = 5, .Stride = 17, .Count = 3, .Slots = nip::PartnerSlots<16>()};

constexpr auto AllFields = nip::Concat(nip::CompanySheetFields<R>(), nip::BlockFields<R, Partners>(),
                                       std::array{N::Header("DATA_DEKL", 56, &R::P56)});

constexpr auto Groups = nip::BlockGroups<Partners>();
// The company's NIP, then each partner's at its start + 5: the starts 5, 22 and 39 give 10, 27 and
// 44. These are plain numbers, so they do not follow a change to Partners.
constexpr std::array<nip::NumberCheck<R>, 4> Checks = {{{1, nip::Number::Nip, &R::P1Status},
                                                        {10, nip::Number::Nip, &R::P10Status},
                                                        {27, nip::Number::Nip, &R::P27Status},
                                                        {44, nip::Number::Nip, &R::P44Status}}};
const nip::Layout<R> NipLayout = nip::SheetLayout<R>(Groups, Checks);

constexpr auto Header = std::array{
    V::NipInvalid(1, "Nieprawidłowy NIP"),
    V::Blank(2, "Nazwa pełna nie podana"),
    V::Blank(4, "REGON nie podany"),
};
// The checks of one partner, at its first position.
constexpr auto Partner = std::array{
    V::NoBox(0, "Powód złożenia informacji nie podany"),
    V::NoDate(1, "Data nie podana"),
    V::NoBox(3, "Rodzaj podmiotu nie podany"),
    V::NipEmpty(5, "NIP nie podany"),
    V::NipInvalid(5, "Nieprawidłowy NIP"),
    V::Address(7, nip::AddressNames),
};
constexpr auto Footer = std::array{V::NoDate(56, "Data wypełnienia nie podana")};

} // namespace

FieldTable<R> TNipD_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipD_4::Layout() {
    return NipLayout;
}

QString TNipD_4::Caption() const {
    return QStringLiteral("NIP-D (%1) - ").arg(QLatin1String(Wersja)) + P2.trimmed();
}

void TNipD_4::Load(int glPitId, int pitId) {
    TNipAttachment::Load(glPitId, pitId);
    // Done last, so that no status the load may have given the company's NIP remains. The
    // partners' statuses are not touched.
    ResetFieldStatus(P1Status);
}

bool TNipD_4::HasWspolnik(int k) const {
    return nip::PartnerFilled(*this, Partners, k - 1);
}

void TNipD_4::Validate() {
    nip::Findings found(Blad);
    nip::Verify<R>(*this, Header, found);
    // The first partner has no special case: with all three blocks empty, only the header and the
    // date can give findings.
    nip::VerifyBlocks<R>(*this, Partners, Partner, found, [this](int k) { return HasWspolnik(k + 1); });
    nip::Verify<R>(*this, Footer, found);
}

template class TNipAttachment<TNipD_4>;
