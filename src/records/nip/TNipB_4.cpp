#include "TNipB_4.h"

#include "NipFindings.h"
#include "NipMainRow.h"
#include "NipRules.h"

namespace {

using R = TNipB_4;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

constexpr nip::Block<5> Accounts = {.First = 4,
                                    .Stride = 5,
                                    .Count = 10,
                                    .Slots =
                                        nip::Concat(nip::TextsAt<0, 3>(), std::array{nip::SingleBoxAt(4)})};

constexpr auto AllFields =
    nip::Concat(std::array{N::Header("NIP", 1, &R::P1), N::Header("NAZWAMEM", 2, &R::P2), N::Text(3, &R::P3)},
                nip::BlockFields<R, Accounts>(), std::array{N::Header("DATA_DEKL", 54, &R::P54)});

// The NIP, and each account number with the country of its bank.
constexpr auto Checks = [] {
    constexpr std::array statuses = {&R::P7Status,  &R::P12Status, &R::P17Status, &R::P22Status,
                                     &R::P27Status, &R::P32Status, &R::P37Status, &R::P42Status,
                                     &R::P47Status, &R::P52Status};
    std::array<nip::NumberCheck<R>, 11> checks{};
    checks[0] = {1, nip::Number::Nip, &R::P1Status};
    for (int k = 0; k < Accounts.Count; ++k) {
        const int kraj = Accounts.Start(k);
        checks[static_cast<std::size_t>(k) + 1] = {static_cast<std::int16_t>(kraj + 3), nip::Number::Account,
                                                   statuses[static_cast<std::size_t>(k)],
                                                   static_cast<std::int16_t>(kraj)};
    }
    return checks;
}();

const nip::Layout<R> NipLayout = {
    .Groups = {},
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
// The checks of one account, at its first position (the country, never checked itself).
constexpr auto Account = nip::AccountRules<R>(true);
constexpr auto Footer = std::array{V::NoDate(54, "Data nie podana")};

} // namespace

FieldTable<R> TNipB_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNipB_4::Layout() {
    return NipLayout;
}

QString TNipB_4::Caption() const {
    QString caption = QStringLiteral("NIP-B (4)");
    if (!LinesToText(P2).isEmpty())
        caption += QStringLiteral(" - ") + P2.first().trimmed();
    return caption;
}

void TNipB_4::Load(int glPitId, int pitId) {
    TNipAttachment::Load(glPitId, pitId);
    if (P3.isEmpty() && GlKind == ::Kind::Nip1 && PitId == 0)
        P3 = nip::MainText(glPitId, 8);
}

bool TNipB_4::HasRachunek(int k) const {
    return nip::BlockFilled(*this, Accounts, k - 1, true);
}

void TNipB_4::ReadMainRow(Dataset& main) {
    GlKind = nip::MainKind(main);
    nip::DefaultNameLine(P2, main, GlKind, PitId);
}

void TNipB_4::Validate() {
    nip::Findings found(Blad);
    if (nip::MainIsUpdate(GlKind, GlPitId, PodatId) && IsEmptyNip(P1))
        found.Add(1, QStringLiteral("NIP nie podany"));
    nip::Verify<R>(*this, Header, found);
    for (int k = 0; k < Accounts.Count; ++k)
        if (k == 0 || HasRachunek(k + 1))
            nip::Verify<R>(*this, Account, found, Accounts.Start(k));
    nip::Verify<R>(*this, Footer, found);
}
