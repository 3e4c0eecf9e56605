// The field tables of the three PIT-5 editions against the forms: which numbers hold
// amounts, which are entered, which are saved, the members the entry screens, overprint
// routines and report pages read, and a save -> load round trip of every stored member.

#include "Pit5Testing.h"

using namespace currency_literals;

namespace {

// Literal position numbers, none taken from the record's Layout, so a wrong number in the field
// table cannot confirm itself. In each edition below, an entered position is also an amount and is
// also stored.
struct FormPositions {
    QSet<int> amounts; // GetValue answers
    QSet<int> entered; // SetValue takes, shares included
    QSet<int> stored;  // KWOTY rows a save writes
    QSet<int> counts;  // part N
    std::vector<QString> members;
};

// A number becomes P and its digits, so 36 gives P36.
std::vector<QString> Names(std::initializer_list<const char*> single, std::initializer_list<int> poles) {
    std::vector<QString> names;
    for (const char* name : single)
        names.push_back(QString::fromLatin1(name));
    for (int pole : poles)
        names.push_back(QStringLiteral("P%1").arg(pole));
    return names;
}

// The report pages read the surname, first name and birth date as P6, P7 and P8.
const std::initializer_list<const char*> HeaderNames = {"P1",  "P5",  "Nazwisko", "Imie", "DataUr", "P6",
                                                        "P7",  "P8",  "P9",       "P10",  "P11",    "P12",
                                                        "P13", "P14", "P15",      "P16",  "P17",    "P18"};

FormPositions Edition15() {
    FormPositions p;
    // Both ends of a range count, so {37, 37} is position 37 alone. GetValue must warn on the
    // gaps, such as 36 and 38.
    p.amounts = Positions({{19, 35},
                           {37, 37},
                           {39, 48},
                           {50, 54},
                           {57, 63},
                           {68, 72},
                           {77, 81},
                           {86, 90},
                           {95, 99},
                           {109, 115},
                           {125, 131},
                           {134, 138},
                           {141, 145}});
    // A five-position run such as 68 to 72 answers GetValue in full, but SetValue takes its first
    // position alone and a save writes the first three, leaving 71 and 72 without rows. The runs
    // from 77, 86, 95, 134 and 141 follow the same pattern.
    p.entered =
        Positions({{19, 20}, {23, 24},   {31, 32},   {35, 35},   {37, 37},   {39, 41},   {43, 43},  {47, 48},
                   {50, 50}, {52, 52},   {57, 59},   {61, 61},   {63, 63},   {68, 68},   {77, 77},  {86, 86},
                   {95, 95}, {109, 111}, {114, 115}, {125, 127}, {130, 131}, {134, 134}, {141, 141}});
    // Positions 34, 46 and 54 get rows although SetValue refuses them in this edition.
    p.stored = Positions({{19, 20},   {23, 24},   {31, 32},   {34, 35},   {37, 37},   {39, 41},
                          {43, 43},   {46, 48},   {50, 50},   {52, 52},   {54, 54},   {57, 59},
                          {61, 61},   {63, 63},   {68, 70},   {77, 79},   {86, 88},   {95, 97},
                          {109, 111}, {114, 115}, {125, 127}, {130, 131}, {134, 136}, {141, 143}});
    p.counts = Positions({{146, 149}});
    p.members =
        Names(HeaderNames, {36,  38,  49,  55,  56,  64,  65,  66,  67,  73,  74,  75,  76,  82,  83,  84,
                            85,  91,  92,  93,  94,  100, 101, 102, 103, 104, 105, 106, 107, 116, 117, 118,
                            119, 120, 121, 122, 123, 132, 133, 139, 140, 146, 147, 148, 149, 19,  62,  145});
    // Positions 108 and 124 are groups of three boxes, each box a member of its own, so neither
    // number is listed among the amounts or as a plain P name.
    for (const char* box : {"P108_1", "P108_2", "P108_3", "P124_1", "P124_2", "P124_3"})
        p.members.push_back(QString::fromLatin1(box));
    return p;
}

FormPositions Edition14() {
    FormPositions p = Edition15();
    // Position 52 stays among the amounts: GetValue still answers it, but SetValue warns and a
    // save writes no row. Positions 34 and 46 become enterable and need no change below, because
    // edition 15 already stores them.
    p.entered -= QSet<int>{52};
    p.entered += QSet<int>{34, 46};
    p.stored -= QSet<int>{52};
    return p;
}

FormPositions Edition13() {
    // The numbering parts from edition 15 at position 36, which is an amount here. The
    // five-position runs start at 70, 79, 118 and 125 and keep the pattern of one entered and
    // three stored.
    FormPositions p;
    p.amounts = Positions({{19, 36},
                           {38, 38},
                           {40, 50},
                           {52, 56},
                           {59, 65},
                           {70, 74},
                           {79, 83},
                           {93, 99},
                           {109, 115},
                           {118, 122},
                           {125, 129}});
    p.entered = Positions({{19, 20}, {23, 24}, {31, 32},   {35, 36},   {38, 38},   {40, 43},  {45, 45},
                           {49, 50}, {52, 52}, {59, 61},   {63, 63},   {65, 65},   {70, 70},  {79, 79},
                           {93, 95}, {98, 99}, {109, 111}, {114, 115}, {118, 118}, {125, 125}});
    p.stored = Positions({{19, 20}, {23, 24}, {31, 32}, {34, 36},   {38, 38},   {40, 43},   {45, 45},
                          {48, 50}, {52, 52}, {56, 56}, {59, 61},   {63, 63},   {65, 65},   {70, 72},
                          {79, 81}, {93, 95}, {98, 99}, {109, 111}, {114, 115}, {118, 120}, {125, 127}});
    p.counts = Positions({{130, 132}});
    p.members = Names(HeaderNames, {37,  39,  51,  57,  58,  66,  67,  68,  69,  75,  76,  77,  78,
                                    84,  85,  86,  87,  88,  89,  90,  91,  100, 101, 102, 103, 104,
                                    105, 106, 107, 116, 117, 123, 124, 130, 131, 132, 19,  64,  129});
    for (const char* box : {"P92_1", "P92_2", "P92_3", "P108_1", "P108_2", "P108_3"})
        p.members.push_back(QString::fromLatin1(box));
    return p;
}

// The last branch takes whatever is neither edition 14 nor numbered 15 or higher, so a type added
// to Pit5Editions is held to the numbers of edition 15 or 13 until it has a branch of its own.
template <class R> FormPositions Expected() {
    if constexpr (EditionNumber<R>() >= 15)
        return Edition15();
    else if constexpr (std::is_same_v<R, TPit5_14>)
        return Edition14();
    else
        return Edition13();
}

template <class R> class Pit5TablesTest : public Pit5EditionTest<R> {};
TYPED_TEST_SUITE(Pit5TablesTest, Pit5Editions);

TYPED_TEST(Pit5TablesTest, TheTableIsConsistentAndHoldsEveryMemberReadElsewhere) {
    ExpectFieldTableConsistent<TypeParam>();
    for (const QString& name : Expected<TypeParam>().members)
        EXPECT_NE(record::FieldByName<TypeParam>(name), nullptr) << "no member " << name.toStdString();
    for (const char* name : {"PrzychAktMies[1]", "KosztAktMies[4]", "SklSpolAktMies", "SklZdrowAktMies"})
        EXPECT_NE(record::FieldByName<TypeParam>(QString::fromLatin1(name)), nullptr) << name;
}

TYPED_TEST(Pit5TablesTest, EveryStoredMemberRoundTripsThroughTheDatabase) {
    const int client = this->AddTaxpayer();
    ExpectRoundTripOf<TypeParam>(client, 2006, 5);
}

// Every number from 1 to 160 asked of GetValue, PrintCheck and SetValue: the positions
// of the form answer, any other number gives the warning.
TYPED_TEST(Pit5TablesTest, TheAccessorsAnswerExactlyThePositionsOfTheForm) {
    const FormPositions expected = Expected<TypeParam>();
    // The limit lies past the last position of both numberings, 149 and 132, so numbers after the
    // end of the form are tried as well.
    for (int n = 1; n <= 160; ++n) {
        TypeParam r = this->template Record<TypeParam>();
        const auto pole = static_cast<unsigned>(n);
        // Shown messages pile up, so they are cleared before each call. The count must be exactly
        // 0 or 1, which makes a doubled warning fail too. In edition 15, position 71 is silent for
        // GetValue and PrintCheck but warns on SetValue, while 146 is silent for PrintCheck alone.
        this->Shown().Clear();
        r.GetValue(pole);
        EXPECT_EQ(this->Shown().Messages().size(), expected.amounts.contains(n) ? 0u : 1u)
            << "GetValue " << n;
        this->Shown().Clear();
        r.PrintCheck(pole);
        const bool printable = expected.amounts.contains(n) || expected.counts.contains(n);
        EXPECT_EQ(this->Shown().Messages().size(), printable ? 0u : 1u) << "PrintCheck " << n;
        this->Shown().Clear();
        r.SetValue(pole, 7_zl);
        EXPECT_EQ(this->Shown().Messages().size(), expected.entered.contains(n) ? 0u : 1u)
            << "SetValue " << n;
    }
}

TYPED_TEST(Pit5TablesTest, SaveWritesTheAmountsTheNextMonthReadsAndNoComputedOther) {
    const FormPositions expected = Expected<TypeParam>();
    TypeParam r;
    r.PodatId = this->AddTaxpayer();
    r.Rok = 2006;
    r.Mies = 2;
    // Each slot gets its own number as zloty, 71 zł at position 71, so computed positions are
    // filled before the save as well. Slot reaches positions that SetValue would refuse.
    for (int n : expected.amounts)
        r.Slot(n) = Currency::FromZloty(n);
    r.Save();
    // Without a number there is no declaration to look rows up by, so the test stops here.
    ASSERT_GT(r.PitId, 0);
    // The sets must be equal, so a missing row fails as well as a surplus one; the amounts in the
    // rows are not compared.
    EXPECT_EQ(this->StoredAmounts(r.PitId), expected.stored);
}

} // namespace
