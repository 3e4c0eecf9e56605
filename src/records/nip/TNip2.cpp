/*
 * Describes the older NIP-2 registration as constant tables and turns a filled form into a list of
 * findings. AllFields ties position numbers to members of TNip2, and NipLayout gathers the box
 * groups, attachment counts and register columns for the shared code. Findings() runs the rule
 * tables in position order, passes over optional sections left blank, and reuses one table for
 * repeated sections by giving the position where each starts. Position numbers are the link
 * between the tables, so a changed number has to be changed in each table that uses it.
 */
#include "TNip2.h"

#include "NipRules.h"

namespace {

using R = TNip2;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// A list call numbers its members from its first argument: N::Texts(60, ...) has fourteen members,
// covers 60 to 73, and the next entry starts at 74. Leaving a member out would shift the positions
// of those after it. The accounts come from the Rachunki block, whose three blocks of four
// positions from 46 fill 46 to 57, right before group 58.
constexpr auto AllFields = nip::Concat(
    nip::CompanyFields<R>(),
    std::array{N::Header("NAZWASKR", 9, &R::P9), N::Text(10, &R::P10), N::Text(11, &R::P11),
               N::Text(12, &R::P12), N::Date(13, &R::P13), N::Text(14, &R::P14)},
    N::HeaderAddress(
        15, {&R::P15, &R::P16, &R::P17, &R::P18, &R::P19, &R::P20, &R::P21, &R::P22, &R::P23, &R::P24}),
    N::Texts(25, {&R::P25, &R::P26}), N::Group(27, {&R::P27_1, &R::P27_2}), std::array{N::Date(28, &R::P28)},
    N::Group(29, {&R::P29_1, &R::P29_2, &R::P29_3, &R::P29_4}), N::Group(30, {&R::P30_1, &R::P30_2}),
    N::Texts(31, {&R::P31, &R::P32}), N::Group(33, {&R::P33_1, &R::P33_2}),
    N::Codes(34, {&R::P34_1, &R::P34_2, &R::P34_3, &R::P34_4, &R::P34_5, &R::P34_6, &R::P34_7}),
    std::array{N::Text(35, &R::P35)}, N::Boxes(36, 1, {&R::P36_1, &R::P36_2}),
    N::Texts(37, {&R::P37, &R::P38}), N::Boxes(39, 1, {&R::P39_1, &R::P39_2}),
    std::array{N::Text(40, &R::P40), N::Memo(41, &R::P41), N::Text(42, &R::P42),
               N::Check(45, 1, &R::P45).Single()},
    nip::BlockFields<R, R::Rachunki>(), N::Group(58, {&R::P58_1, &R::P58_2, &R::P58_3, &R::P58_4}),
    N::Group(59, {&R::P59_1, &R::P59_2}),
    N::Texts(60, {&R::P60, &R::P61, &R::P62, &R::P63, &R::P64, &R::P65, &R::P66, &R::P67, &R::P68, &R::P69,
                  &R::P70, &R::P71, &R::P72, &R::P73}),
    N::Group(74, {&R::P74_1, &R::P74_2}),
    N::Texts(75, {&R::P75, &R::P76, &R::P77, &R::P78, &R::P79, &R::P80, &R::P81, &R::P82, &R::P83, &R::P84,
                  &R::P85, &R::P86}),
    N::Group(87, {&R::P87_1, &R::P87_2}),
    N::Texts(88, {&R::P88, &R::P89, &R::P90, &R::P91, &R::P92, &R::P93, &R::P94, &R::P95, &R::P96, &R::P97,
                  &R::P98, &R::P99}),
    N::Group(100, {&R::P100_1, &R::P100_2}),
    N::Texts(101, {&R::P101, &R::P102, &R::P103, &R::P104, &R::P105, &R::P106, &R::P107, &R::P108, &R::P109,
                   &R::P110, &R::P111, &R::P112, &R::P113, &R::P114, &R::P115, &R::P116, &R::P117, &R::P118}),
    std::array{N::Date(119, &R::P119)},
    N::Texts(120, {&R::P120, &R::P121, &R::P122, &R::P123, &R::P124, &R::P125, &R::P126, &R::P127, &R::P128,
                   &R::P129, &R::P130, &R::P131, &R::P132}),
    std::array{N::Attached(133, &R::P133), N::Attached(134, &R::P134), N::Attached(135, &R::P135),
               N::Attached(136, &R::P136), N::Header("IMIE_DEKL", 137, &R::P137),
               N::Header("NAZW_DEKL", 138, &R::P138), N::Header("DATA_DEKL", 139, &R::P139)});

// The number of boxes has to agree with the flags of that position in AllFields: {29, 4} stands
// for P29_1 to P29_4. The boxes at 36, 39 and 45 have no entry, as they are declared with N::Boxes
// or N::Check and not with N::Group.
constexpr std::array<nip::BoxGroup, 11> Groups = {{{4, 3},
                                                   {6, 2, nip::GroupRule::TwoWay},
                                                   {27, 2},
                                                   {29, 4},
                                                   {30, 2},
                                                   {33, 2, nip::GroupRule::TwoWay},
                                                   {58, 4},
                                                   {59, 2, nip::GroupRule::TwoWay},
                                                   {74, 2},
                                                   {87, 2},
                                                   {100, 2}}};

// The positions are those of the int members declared with N::Attached, P133 to P136.
constexpr std::array<nip::AttachmentCount, 4> Counts = {
    {{133, ::Kind::Nip2A}, {134, ::Kind::NipB}, {135, ::Kind::NipC}, {136, ::Kind::NipD}}};

// A third value is given for box groups and has one character per box: two for 30 and 33, four for
// 58. An address is copied as a run of ten, so the seat address from 15 ends at 24, before TELEFON
// at 25, and the records address from 62 ends at 71, before DOKTELEFON at 72.
constexpr auto FromRegister = nip::Concat(std::array<nip::RegisterCopy, 9>{{{"NIP", 1},
                                                                            {"NAZWA", 8},
                                                                            {"NAZWASKR", 9},
                                                                            {"REGON", 10},
                                                                            {"NAZWAORGREJ", 11},
                                                                            {"NAZWAREJ", 12},
                                                                            {"DATAREJ", 13},
                                                                            {"NUMERREJ", 14},
                                                                            {"TELEFON", 25}}},
                                          nip::AddressCopies(nip::AddressColumns, 15),
                                          std::array<nip::RegisterCopy, 16>{{{"FAKS", 26},
                                                                             {"FORMAPRAW", 30, "01"},
                                                                             {"BILANS", 33, "01"},
                                                                             {"RODZDOKUM", 58, "0123"},
                                                                             {"GLOWNADZIAL", 41},
                                                                             {"KODPKD", 42},
                                                                             {"BANKNAZWA1", 46},
                                                                             {"BANKKONTO1", 47},
                                                                             {"BANKPOSIAD1", 48},
                                                                             {"BANKNAZWA2", 50},
                                                                             {"BANKKONTO2", 51},
                                                                             {"BANKPOSIAD2", 52},
                                                                             {"BANKNAZWA3", 54},
                                                                             {"BANKKONTO3", 55},
                                                                             {"BANKPOSIAD3", 56},
                                                                             {"DOKTELEFON", 72}}},
                                          nip::AddressCopies(nip::RecordsAddressColumns, 62),
                                          std::array<nip::RegisterCopy, 1>{{{"DOKFAKS", 73}}});

// The initialisers have to keep the member order of nip::Layout; members not named keep their
// defaults. The arrays have static storage, so they last as long as the layout built on them.
const nip::Layout<R> NipLayout = {
    .Groups = Groups,
    .Counts = Counts,
    .DataWypelnienia = 139,
    .Kody = 34,
    .New = {.Register = FromRegister, .AnyEdition = true},
};

// A text in 7 that equals 5 while box 2 of position 6 is unticked meets both conditions for 7. The
// comparison first asks that 5 be filled, since two empty texts would otherwise count as the same
// office. With no box ticked in 4, the rule for 6 stays silent because it needs P4_1.
constexpr auto Identification = nip::Concat(std::array{
    V::If(1, "brak NIP dla zgłoszenia aktualizacyjnego",
          [](const R& r) { return r.P4_2 && IsEmptyNip(r.P1); }),
    V::NoBox(4, "nie podano przeznaczenia formularza (Zgłoszenie identyfikacyjne/aktualizacyjne)"),
    V::Empty(5, "brak nazwy naczelnika urzędu skarbowego, do którego adresowane jest zgłoszenie"),
    V::If(6, "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego",
          [](const R& r) { return r.P4_1 && nip::AnyBox(r, 6); })
        .AsWhole(),
    V::If(7, "należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2",
          [](const R& r) { return !r.P7.isEmpty() && !r.P6_2; }),
    V::If(7, "nazwy naczelników urzędów w polach 5 i 7 są takie same",
          [](const R& r) { return !r.P5.isEmpty() && r.P7 == r.P5; }),
    V::Empty(8, "nazwa pełna nie podana"),
    V::Empty(9, "nazwa skrócona nie podana"),
});

// Positions here count from the first one of a register: Findings() adds 11 for the company's own
// (11 to 14) and 117 for the parent unit's (117 to 120), where two texts, a date and a number
// follow in the same order.
constexpr auto Register = nip::RegisterRules3<R>();
// The condition holds for every record because Findings() tests P29_2 and HasRejestr() before it
// runs this table; run without that test, it would report any form.
constexpr auto NoRegister = std::array{
    V::If(29, "Pozycja Części B.2. nie należy wypełniać gdy zaznaczono w poz.29 kwadrat nr 2", [](const R&) {
        return true;
    }).AsWhole()};

// Position 28 holds one date with two meanings, so its finding depends on the box in 27: P27_1
// asks for the start of activity, P27_2 for the end of legal existence. With neither ticked, a
// missing date gives no finding of its own, just the one for 27.
constexpr auto Activity = nip::Concat(
    std::array{
        V::Address(15, nip::AddressNotGiven, " (adres siedziby)"),
        V::NoBox(27, "rodzaj daty nie podany"),
        V::If(28, "data rozpoczęcia działalności nie podana",
              [](const R& r) { return r.P28.isNull() && r.P27_1; }),
        V::If(28, "data ustania bytu prawnego nie podana",
              [](const R& r) { return r.P28.isNull() && r.P27_2; }),
        V::NoBox(29, "forma organizacyjna nie podana"),
        V::NoBox(30, "podstawowa forma prawna nie podana"),
        V::NoBox(33, "nie podano czy podmiot sporządza bilans"),
    },
    nip::ForeignPurposeRules<R, 35>(), nip::ForeignPurposeRules<R, 38>(),
    std::array{V::Blank(41, "rodzaj przeważającej działalności nie podany"),
               V::Empty(42, "kod PKD nie podany")});

// Positions are relative to the start of an account block; Findings() supplies 46, 50 or 54.
constexpr auto Account = nip::AccountRules3<R, false>();

// The NIP and name at 60 and 61 are asked for just when P59_1 is ticked, while the address from 62
// is required whichever box of 59 is chosen.
constexpr auto Records = std::array{
    V::NoBox(58, "rodzaj prowadzonej dokumentacji rachunkowej nie podany"),
    V::NoBox(59, "prowadzenie dokumentacji rachunkowej - nie zaznaczono żadnej pozycji"),
    V::NipEmpty(60, "brak NIP").Only([](const R& r) { return r.P59_1; }),
    V::NipInvalid(60, "nieprawidłowy NIP").Only([](const R& r) { return r.P59_1; }),
    V::Empty(61, "nazwa pełna/nazwisko i imię - nie podano").Only([](const R& r) { return r.P59_1; }),
    V::Address(62, nip::AddressNotGiven, " (adres przechowywania dokumentacji rachunkowej)"),
};

// A place of business, verified with the offset of its reason position.
constexpr auto Place = std::array{
    V::NoBox(0, "powód zgłoszenia adresu nie podany"),
    V::Address(1, nip::AddressNotGiven, " (adres miejsca prowadzenia działalności)"),
};

// The condition sits in the rule, so Findings() runs this table without a test: nothing in 121 to
// 132 means no finding, and a partly filled address is checked.
constexpr auto ParentAddress =
    std::array{V::Address(121, nip::AddressNotGiven, " (adres siedziby)").Only([](const R& r) {
        return r.HasAdresMacierzystej();
    })};

constexpr auto Signer = std::array{
    V::Empty(137, "imię nie podane"),
    V::Empty(138, "nazwisko nie podane"),
    V::NoDate(139, "data wypełnienia formularza nie podana"),
};

} // namespace

FieldTable<R> TNip2::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip2::Layout() {
    return NipLayout;
}

FindingLines TNip2::Findings() const {
    nip::Findings found("\n");
    nip::Verify<R>(*this, Identification, found);
    // A separate internal unit gives no register of its own.
    if (P29_2 && HasRejestr())
        nip::Verify<R>(*this, NoRegister, found);
    else if (HasRejestr())
        nip::Verify<R>(*this, Register, found, 11);
    nip::Verify<R>(*this, Activity, found);
    // The flags are worked out before the loop starts. A blank account is passed over, so a form
    // without accounts gets no finding here.
    for (const auto& [bank, filled] :
         {std::pair{46, HasRachunek46()}, std::pair{50, HasRachunek50()}, std::pair{54, HasRachunek54()}})
        if (filled)
            nip::Verify<R>(*this, Account, found, bank);
    nip::Verify<R>(*this, Records, found);
    // With 87, rule 0 of Place looks at the boxes of 87 and rule 1 at the address from 88. A
    // reason without an address leads here, and so does an address without a reason, since the
    // HasAdres methods accept either.
    for (const auto& [reason, filled] :
         {std::pair{74, HasAdres74()}, std::pair{87, HasAdres87()}, std::pair{100, HasAdres100()}})
        if (filled)
            nip::Verify<R>(*this, Place, found, reason);
    // The same rules as for the company's own register, moved to 117. They depend on what is
    // entered in 117 to 120, not on box 2 of 29.
    if (HasRejestrMacierzystej())
        nip::Verify<R>(*this, Register, found, 117);
    nip::Verify<R>(*this, ParentAddress, found);
    nip::Verify<R>(*this, Signer, found);
    return found.Lines();
}

// Supplies the code that the extern template line in the header keeps other files from generating;
// without it they would not link.
template class TNipMain<TNip2>;
