/*
 * Describes the sheet in constant tables and lets the shared nip templates work on them. One block
 * of ten accounts drives the field table, the number checks and the verification, so its positions
 * must agree with the status members and with the date at 54. Validate() writes its findings to
 * Blad: the header first, then the accounts, then the date.
 */
#include "TNipB_4.h"

#include "NipRules.h"

namespace {

using R = TNipB_4;
using N = nip::Fields<R>;

constexpr nip::Block<5> Accounts = {.First = 4,
                                    .Stride = 5,
                                    .Count = 10,
                                    .Slots =
                                        nip::Concat(nip::TextsAt<0, 3>(), std::array{nip::SingleBoxAt(4)})};

constexpr auto AllFields = nip::Concat(nip::NameSheetFields<R>(), nip::BlockFields<R, Accounts>(),
                                       std::array{N::Header("DATA_DEKL", 54, &R::P54)});

// The NIP, and each account number with the country of its bank.
constexpr auto Checks = [] {
    // In account order, since the loop below pairs entry k with the number at position 5k + 7: k =
    // 1 gives 12 and P12Status.
    constexpr std::array statuses = {&R::P7Status,  &R::P12Status, &R::P17Status, &R::P22Status,
                                     &R::P27Status, &R::P32Status, &R::P37Status, &R::P42Status,
                                     &R::P47Status, &R::P52Status};
    std::array<nip::NumberCheck<R>, 11> checks{};
    checks[0] = {1, nip::Number::Nip, &R::P1Status};
    for (int k = 0; k < Accounts.Count; ++k) {
        const int kraj = Accounts.Start(k);
        // Slot 0 is the NIP's, so account k goes to slot k + 1; the last, k = 9, has its country
        // at 49 and its number at 52.
        checks[static_cast<std::size_t>(k) + 1] = {static_cast<std::int16_t>(kraj + 3), nip::Number::Account,
                                                   statuses[static_cast<std::size_t>(k)],
                                                   static_cast<std::int16_t>(kraj)};
    }
    return checks;
}();

const nip::Layout<R> NipLayout = nip::SheetLayout<R>({}, Checks);

constexpr auto Header = nip::NameSheetRules<R>();
// The checks of one account, at its country (never checked itself); its number only for a
// bank in Poland.
constexpr auto Account = nip::AccountRules<R>(true);
constexpr auto Footer = std::array{nip::RulesOf<R>::NoDate(54, "Data nie podana")};

} // namespace

FieldTable<R> TNipB_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipB_4::Layout() {
    return NipLayout;
}

QString TNipB_4::Caption() const {
    QString caption = QStringLiteral("NIP-B (%1)").arg(QLatin1String(Wersja));
    if (!LinesToText(P2).isEmpty())
        caption += QStringLiteral(" - ") + P2.first().trimmed();
    return caption;
}

void TNipB_4::Load(int glPitId, int pitId) {
    TNipAttachment::Load(glPitId, pitId);
    // Comes after the base load so that it works on the record as loaded.
    nip::TakeMainPesel(*this, P3);
}

bool TNipB_4::HasRachunek(int k) const {
    return nip::BlockFilled(*this, Accounts, k - 1, true);
}

void TNipB_4::Validate() {
    nip::Findings found(Blad);
    nip::RequireNipOfUpdate(*this, found);
    nip::Verify<R>(*this, Header, found);
    // k counts from 0 here and from 1 in HasRachunek. The first account is examined even when
    // empty.
    nip::VerifyBlocks<R>(*this, Accounts, Account, found,
                         [this](int k) { return k == 0 || HasRachunek(k + 1); });
    nip::Verify<R>(*this, Footer, found);
}

template class TNipAttachment<TNipB_4>;
