/*
 * Holds the fields, box groups, number checks, prefill tables and verification rules of NIP-2
 * edition 4, all keyed by position number. Values can come from the company register or from an
 * older NIP-2, whose positions OldValues translates because the numbering differs. Validate()
 * writes to the findings table Blad and runs the rule tables in position order. Sections that may
 * stay blank are guarded either by a condition inside a rule or by a test before the call.
 */
#include "TNip2_4.h"

#include "NipRules.h"

namespace {

using R = TNip2_4;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

// The numbering has gaps: 111, 115 and 119 have no field, so the positions after 110 are written
// out one by one. In a list the position follows from the member's place: N::Texts(82, ...) has
// twenty-four members and ends at 105, right before the attachment counts from 106.
constexpr auto AllFields = nip::Concat(
    nip::CompanyFields<R>(),
    std::array{N::Check(9, 0, &R::P9), N::Header("NAZWASKR", 10, &R::P10), N::Text(11, &R::P11),
               N::Check(12, 0, &R::P12), N::Text(13, &R::P13), N::Text(14, &R::P14), N::Date(15, &R::P15),
               N::Text(16, &R::P16), N::Check(17, 0, &R::P17), N::Date(18, &R::P18)},
    N::HeaderAddress(
        19, {&R::P19, &R::P20, &R::P21, &R::P22, &R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28}),
    N::Texts(29, {&R::P29, &R::P30, &R::P31}), N::Group(32, {&R::P32_1, &R::P32_2}),
    std::array{N::Date(33, &R::P33)}, N::Group(34, {&R::P34_1, &R::P34_2, &R::P34_3, &R::P34_4}),
    N::Group(35, {&R::P35_1, &R::P35_2}),
    N::Group(36, {&R::P36_1,  &R::P36_2,  &R::P36_3,  &R::P36_4,  &R::P36_5,  &R::P36_6,  &R::P36_7,
                  &R::P36_8,  &R::P36_9,  &R::P36_10, &R::P36_11, &R::P36_12, &R::P36_13, &R::P36_14,
                  &R::P36_15, &R::P36_16, &R::P36_17, &R::P36_18, &R::P36_19, &R::P36_20, &R::P36_21,
                  &R::P36_22, &R::P36_23, &R::P36_24, &R::P36_25, &R::P36_26, &R::P36_27, &R::P36_28,
                  &R::P36_29, &R::P36_30, &R::P36_31, &R::P36_32, &R::P36_33, &R::P36_34}),
    N::Group(37, {&R::P37_1, &R::P37_2}),
    N::Codes(38, {&R::P38_1, &R::P38_2, &R::P38_3, &R::P38_4, &R::P38_5, &R::P38_6, &R::P38_7}),
    std::array{N::Memo(39, &R::P39)},
    N::Texts(40, {&R::P40, &R::P41, &R::P42, &R::P43, &R::P44, &R::P45, &R::P46, &R::P47, &R::P48, &R::P49,
                  &R::P50, &R::P51, &R::P52, &R::P53}),
    std::array{N::Check(54, 0, &R::P54)}, N::Group(55, {&R::P55_1, &R::P55_2, &R::P55_3, &R::P55_4}),
    N::Group(56, {&R::P56_1, &R::P56_2}),
    N::Texts(57, {&R::P57, &R::P58, &R::P59, &R::P60, &R::P61, &R::P62, &R::P63, &R::P64, &R::P65, &R::P66,
                  &R::P67, &R::P68}),
    N::Group(69, {&R::P69_1, &R::P69_2}),
    N::Texts(70, {&R::P70, &R::P71, &R::P72, &R::P73, &R::P74, &R::P75, &R::P76, &R::P77, &R::P78, &R::P79,
                  &R::P80}),
    N::Group(81, {&R::P81_1, &R::P81_2}),
    N::Texts(82, {&R::P82, &R::P83, &R::P84,  &R::P85,  &R::P86,  &R::P87,  &R::P88,  &R::P89,
                  &R::P90, &R::P91, &R::P92,  &R::P93,  &R::P94,  &R::P95,  &R::P96,  &R::P97,
                  &R::P98, &R::P99, &R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105}),
    std::array{N::Attached(106, &R::P106), N::Attached(107, &R::P107), N::Attached(108, &R::P108),
               N::Attached(109, &R::P109)},
    N::Boxes(
        110,
        1, {&R::P110_1, &R::P110_2, &R::P110_3, &R::P110_4, &R::P110_5, &R::P110_6, &R::P110_7, &R::P110_8}),
    std::array{N::Header("DATA_DEKL", 112, &R::P112), N::Text(113, &R::P113), N::Text(114, &R::P114),
               N::Text(116, &R::P116), N::Text(117, &R::P117), N::Text(118, &R::P118),
               N::Text(120, &R::P120)});

// The number of boxes has to match the flags in AllFields, as with the 34 of position 36. That
// group alone has the rule ClearAll, and ClearSzczegolnaFormaPrawna() unticks the same boxes. The
// flags of 110 are declared with N::Boxes and have no entry here.
constexpr std::array<nip::BoxGroup, 11> Groups = {{{4, 3},
                                                   {6, 2},
                                                   {32, 2},
                                                   {34, 4},
                                                   {35, 2},
                                                   {36, 34, nip::GroupRule::ClearAll},
                                                   {37, 2, nip::GroupRule::TwoWay},
                                                   {55, 4},
                                                   {56, 2, nip::GroupRule::TwoWay},
                                                   {69, 2},
                                                   {81, 2}}};

// Each entry links a position to the status member kept for it. The account numbers at 48 and 53
// carry a further value, 45 and 50, the same offsets that Validate() gives for these two accounts;
// the number at 49 has none.
constexpr std::array<nip::NumberCheck<R>, 9> Checks = {{{1, nip::Number::Nip, &R::P1Status},
                                                        {11, nip::Number::Regon, &R::P11Status},
                                                        {48, nip::Number::Account, &R::P48Status, 45},
                                                        {49, nip::Number::Account, &R::P49Status},
                                                        {53, nip::Number::Account, &R::P53Status, 50},
                                                        {57, nip::Number::Nip, &R::P57Status},
                                                        {94, nip::Number::Nip, &R::P94Status},
                                                        {116, nip::Number::Nip, &R::P116Status},
                                                        {120, nip::Number::Nip, &R::P120Status}}};

constexpr std::array<nip::AttachmentCount, 4> Counts = {
    {{106, ::Kind::Nip2A}, {107, ::Kind::NipB}, {108, ::Kind::NipC}, {109, ::Kind::NipD}}};

// The company's NIP, names and seat address, the register's own columns of each edition.
constexpr std::array<nip::RegisterCopy, 13> Identity = {{{"NIP", 1},
                                                         {"NAZWA", 8},
                                                         {"NAZWASKR", 10},
                                                         {"KRAJ", 19},
                                                         {"WOJEW", 20},
                                                         {"POWIAT", 21},
                                                         {"GMINA", 22},
                                                         {"ULICA", 23},
                                                         {"POSESJA", 24},
                                                         {"LOKAL", 25},
                                                         {"MIASTO", 26},
                                                         {"KODPOCZT", 27},
                                                         {"POCZTA", 28}}};

// The legal form, the balance sheet and the kind of records are kept as "0", "1", ...
constexpr auto FromRegister = nip::Concat(
    Identity,
    std::array<nip::RegisterCopy, 26>{
        {{"REGON", 11},       {"NAZWAORGREJ", 13},     {"NAZWAREJ", 14},     {"DATAREJ", 15},
         {"NUMERREJ", 16},    {"FORMAPRAW", 35, "01"}, {"BILANS", 37, "01"}, {"RODZDOKUM", 55, "0123"},
         {"GLOWNADZIAL", 39}, {"KODPKD", 40},          {"BANKNAZWA1", 46},   {"BANKPOSIAD1", 47},
         {"BANKKONTO1", 48},  {"BANKNAZWA2", 51},      {"BANKPOSIAD2", 52},  {"BANKKONTO2", 53},
         {"DOKKRAJ", 59},     {"DOKWOJEW", 60},        {"DOKPOWIAT", 61},    {"DOKGMINA", 62},
         {"DOKULICA", 63},    {"DOKPOSESJA", 64},      {"DOKLOKAL", 65},     {"DOKMIASTO", 66},
         {"DOKKODPOCZT", 67}, {"DOKPOCZTA", 68}}});

// Edition 3 keeps the signer's names as header values at 137 and 138. Here 113 and 114 are plain
// texts of the form, so the names have to be fetched from the header columns.
constexpr std::array<nip::HeaderCopy, 2> OldHeader = {{{"IMIE_DEKL", 113}, {"NAZW_DEKL", 114}}};

// Edition-3 positions of a NIP-2 and where edition 4 keeps them: texts, then the boxes of
// the organisational and legal form, the balance sheet and the records, then the date.
using C = nip::OldCopy;
// C(from, to) moves one position and C::Run(from, to, count) a run: C::Run(61, 58, 11) takes 61 to
// 71 into 58 to 68. Account number and holder changed places, so 47 goes to 48 and 48 to 47. The
// third old account, from 54, has no entry, as edition 4 holds two. Boxes move between groups of
// equal size, such as the four of 29 into 34. The company's NIP, names and seat address are absent
// here; Identity lists them.
constexpr std::array<C, 26> OldValues = {
    C(10, 11),          C::Run(11, 13, 2),   C(14, 16),
    C::Run(25, 29, 2),  C(42, 40),           C(35, 41),
    C::Run(37, 42, 2),  C(40, 44),           C(46, 46),
    C(48, 47),          C(47, 48),           C(50, 51),
    C(52, 52),          C(51, 53),           C(60, 57, nip::Take::NoDashes),
    C::Run(61, 58, 11), C(113, 93),          C(115, 94, nip::Take::NoDashes),
    C(114, 95),         C::Run(121, 96, 10), C::Boxes(29, 34),
    C::Boxes(30, 35),   C::Boxes(33, 37),    C::Boxes(58, 55),
    C::Boxes(59, 56),   C::Dates(13, 15)};

// Unlike the layout of TNip2, this one names an identity list and translation tables, because a
// copy from edition 3 crosses a change of numbering.
const nip::Layout<R> NipLayout = {
    .Groups = Groups,
    .Checks = Checks,
    .Counts = Counts,
    .DataWypelnienia = 112,
    .Kody = 38,
    .New = {.Register = FromRegister, .Identity = Identity, .OldHeader = OldHeader, .OldValues = OldValues},
};

// A missing NIP is reported for boxes 2 and 3 of position 4, not for box 1, while the check for an
// invalid one has no such condition. Positions 13 to 16 share the condition HasRejestr(), so a
// form without a register gets none of their findings. Rules for different positions may share a
// text, as 18 and 33 do; the position tells them apart.
constexpr auto Head = nip::Concat(
    std::array{V::If(1, "NIP nie podany", [](const R& r) { return (r.P4_2 || r.P4_3) && IsEmptyNip(r.P1); }),
               V::NipInvalid(1, "Nieprawidłowy NIP")},
    nip::OfficeRules<R>(),
    std::array{
        V::Empty(8, "Nazwa pełna nie podana"),
        V::RegonInvalid(11, "Nieprawidłowy REGON"),
        V::Empty(13, "Nazwa organu prowadzącego rejestr nie podana").Only([](const R& r) {
            return r.HasRejestr();
        }),
        V::Empty(14, "Nazwa rejestru nie podana").Only([](const R& r) { return r.HasRejestr(); }),
        V::NoDate(15, "Data rejestracji lub zmiany nie podana").Only([](const R& r) {
            return r.HasRejestr();
        }),
        V::Empty(16, "Numer w rejestrze nie podany").Only([](const R& r) { return r.HasRejestr(); }),
        V::NoDate(18, "Data nie podana"),
        V::Address(19, nip::AddressNames),
        V::NoBox(32, "Rodzaj daty nie podany"),
        V::NoDate(33, "Data nie podana"),
        V::NoBox(34, "Forma organizacyjna nie podana"),
        V::NoBox(35, "Podstawowa forma prawna nie podana"),
        V::NoBox(36, "Szczególna forma prawna nie podana"),
        V::NoBox(37, "Nie zaznaczono żadnego kwadratu"),
        V::Empty(39, "Rodzaj przeważającej działalności nie podany"),
        V::Empty(40, "Kod PKD nie podany"),
    },
    nip::ForeignNumberRules<R, 41>(), nip::ForeignNumberRules<R, 43>());

// One table serves both accounts, with positions counted from the start of a block; Validate()
// adds 45 or 50.
constexpr auto Account = nip::AccountRules<R>(true);

// A condition receives the whole record and no offset, so one that reads a fixed member such as
// P56_1 suits tables that are run without an offset. Three rules of Records share it.
bool OfficeKeepsRecords(const R& r) {
    return r.P56_1;
}

// The address from 59 is required whichever box of 56 is ticked, while 57 and 58 depend on box 1.
// Each further address has its condition in both of its rules: once HasAdres69() holds, the box at
// 69 and the address from 70 are demanded, otherwise neither is.
constexpr auto Records = std::array{
    V::NoBox(55, "Rodzaj prowadzonej dokumentacji rachunkowej"),
    V::NoBox(56, "Nie zaznaczono żadnego kwadratu"),
    V::NipEmpty(57, "NIP nie podany").Only(&OfficeKeepsRecords),
    V::NipInvalid(57, "Nieprawidłowy NIP").Only(&OfficeKeepsRecords),
    V::Empty(58, "Nazwa pełna nie podana").Only(&OfficeKeepsRecords),
    V::Address(59, nip::AddressNames),
    V::NoBox(69, "Nie zaznaczono żadnego kwadratu").Only([](const R& r) { return r.HasAdres69(); }),
    V::Address(70, nip::AddressNames).Only([](const R& r) { return r.HasAdres69(); }),
    V::NoBox(81, "Nie zaznaczono żadnego kwadratu").Only([](const R& r) { return r.HasAdres81(); }),
    V::Address(82, nip::AddressNames).Only([](const R& r) { return r.HasAdres81(); }),
};

// A separate internal unit names its parent unit.
bool InternalUnit(const R& r) {
    // Matches P29_2 of edition 3, since OldValues carries group 29 over to 34.
    return r.P34_2;
}

// The filling date at 112 has no condition and is required on each form, not just on that of an
// internal unit. Its place at the end puts it before the representatives from 113.
constexpr auto Parent = std::array{
    V::Empty(93, "Nazwa pełna nie podana").Only(&InternalUnit),
    V::NipEmpty(94, "NIP nie podany").Only(&InternalUnit),
    V::NipInvalid(94, "Nieprawidłowy NIP").Only(&InternalUnit),
    V::Address(96, nip::AddressNames).Only(&InternalUnit),
    V::NoDate(112, "Data wypełnienia nie podana"),
};

// The 3 is the distance from the first position of a representative to the NIP: offsets 113 and
// 117 lead to 116 and 120, past the numbers 115 and 119 that have no field.
constexpr auto Representative = nip::RepresentativeRules<R, 3>();

} // namespace

FieldTable<R> TNip2_4::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip2_4::Layout() {
    return NipLayout;
}

// Writes the flags directly through nip::At and not through SetBox. Boxes are numbered from 1, so
// the loop includes 34, the size of group 36.
void TNip2_4::ClearSzczegolnaFormaPrawna() {
    for (int box = 1; box <= 34; ++box)
        nip::At<bool>(*this, 36, box) = false;
}

// The results stay in the record's own Blad, so the method is not const and returns nothing,
// unlike TNip2::Findings().
void TNip2_4::Validate() {
    nip::Findings found(Blad);
    nip::Verify<R>(*this, Head, found);
    // The two accounts are tested separately: with one filled and the other blank, the blank one
    // gives no finding.
    if (HasRachunekZwrotu())
        nip::Verify<R>(*this, Account, found, 45);
    if (HasRachunek())
        nip::Verify<R>(*this, Account, found, 50);
    nip::Verify<R>(*this, Records, found);
    nip::Verify<R>(*this, Parent, found);
    nip::Verify<R>(*this, Representative, found, 113);
    // The first representative is checked on each form, the second once something is entered.
    // IsEmptyNip() disregards the separators of an empty masked edit, so those alone in 120 do not
    // bring in the second; a real NIP there does, even with 117 and 118 empty, and then all the
    // representative rules apply.
    if (!P117.isEmpty() || !P118.isEmpty() || !IsEmptyNip(P120))
        nip::Verify<R>(*this, Representative, found, 117);
}

// Has to stay in this one source file, as the header declares the instantiation extern for all who
// include it.
template class TNipMain<TNip2_4>;
