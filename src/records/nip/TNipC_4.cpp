/*
 * Defines the sheet as a header, eight equal blocks of places and a closing date, all held in
 * constant tables that the shared nip templates read. The same Places block yields the fields, the
 * box groups and the verification, so a change to it reaches all three. Validate() sends its
 * findings to Blad.
 */
#include "TNipC_4.h"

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

// The last place starts at 4 + 7 * 12 = 88 and ends at 99, so the date follows at 100. Another
// stride or count would move it, here and in the footer rule.
constexpr auto AllFields = nip::Concat(nip::NameSheetFields<R>(), nip::BlockFields<R, Places>(),
                                       std::array{N::Header("DATA_DEKL", 100, &R::P100)});

constexpr auto Groups = nip::BlockGroups<Places>();
constexpr std::array<nip::NumberCheck<R>, 1> Checks = {{{1, nip::Number::Nip, &R::P1Status}}};
const nip::Layout<R> NipLayout = nip::SheetLayout<R>(Groups, Checks);

constexpr auto Header = nip::NameSheetRules<R>();
// The checks of one place, at its first position.
constexpr auto Place =
    std::array{V::NoBox(0, "Powód zgłoszenia adresu nie podany"), V::Address(1, nip::AddressNames)};
constexpr auto Footer = std::array{V::NoDate(100, "Data wypełnienia nie podana")};

} // namespace

FieldTable<R> TNipC_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipC_4::Layout() {
    return NipLayout;
}

QString TNipC_4::Caption() const {
    QString caption = QStringLiteral("NIP-C (%1)").arg(QLatin1String(Wersja));
    // first() needs a list that is not empty.
    if (!P2.isEmpty())
        caption += QStringLiteral(" - ") + P2.first().trimmed();
    return caption;
}

bool TNipC_4::HasAdres(int k) const {
    return nip::BlockFilled(*this, Places, k - 1, false);
}

void TNipC_4::Validate() {
    nip::Findings found(Blad);
    nip::RequireNipOfUpdate(*this, found);
    nip::Verify<R>(*this, Header, found);
    // The first place is examined even when empty, so a sheet without places still gets findings;
    // places 2 to 8 are skipped when empty.
    nip::VerifyBlocks<R>(*this, Places, Place, found, [this](int k) { return k == 0 || HasAdres(k + 1); });
    nip::Verify<R>(*this, Footer, found);
}

template class TNipAttachment<TNipC_4>;
