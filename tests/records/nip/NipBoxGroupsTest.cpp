// Box groups of every kind as tables of clicks and the boxes they leave, and the number
// routines of each record wired to the status of their own position.

#include "NipEditions.h"
#include "NipTesting.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"

namespace {

// One SetBox call of a case. The box number may lie outside the group on purpose, such as 0 or 4
// for the three boxes of position 4.
struct Click {
    int box;
    bool value;
};

// The boxes 1 to `boxes` of a position as a text of "x" and ".".
template <class R> std::string Boxes(const R& r, int pole, int boxes) {
    // Box 1 is the leftmost character, so three boxes with the third set read "..x". Reading goes
    // through nip::Box by position number, which lets one routine serve groups whose members have
    // different names.
    std::string shown;
    for (int box = 1; box <= boxes; ++box)
        shown += nip::Box(r, pole, box) ? 'x' : '.';
    return shown;
}

// A group's kind shows only in what a click does to its neighbours, so the whole group is compared
// after the clicks and not just the box clicked.
TEST(NipBoxGroups, EachKindOfGroupLeavesItsBoxes) {
    // `boxes` is how many boxes are shown in `left`; it does not limit the clicks. A click past it
    // must leave the shown boxes as they were.
    struct Case {
        const char* what;
        int pole;
        int boxes;
        std::vector<Click> clicks;
        const char* left;
    };
    // In the clear-all case box 12 is set first, then box 5 wipes the group and stays set itself,
    // so of the 34 characters only the fifth is "x". The two-way case that clears box 2 of an
    // empty group differs from clearing a set one: an unchanged value must not set the partner.
    const Case cases[] = {
        {"exclusive: a set box clears the others", 4, 3, {{1, true}, {3, true}}, "..x"},
        {"exclusive: clearing leaves no box", 4, 3, {{2, true}, {2, false}}, "..."},
        {"exclusive: a box outside the group", 4, 3, {{1, true}, {4, true}, {0, true}}, "x.."},
        {"two-way: setting one clears the other", 37, 2, {{1, true}, {2, true}}, ".x"},
        {"two-way: clearing one sets the other", 37, 2, {{1, true}, {1, false}}, ".x"},
        {"two-way: an unchanged box changes nothing", 37, 2, {{1, false}}, ".."},
        {"clear-all: setting clears every box",
         36,
         34,
         {{12, true}, {5, true}},
         "....x............................."},
        {"clear-all: clearing a box clears it alone",
         36,
         34,
         {{5, true}, {5, false}, {35, true}},
         ".................................."},
        {"independent: each box on its own",
         110,
         8,
         {{2, true}, {8, true}, {2, false}, {9, true}},
         ".......x"},
    };
    for (const Case& c : cases) {
        // Groups keep their boxes between clicks, so a record shared by two cases would carry the
        // first one's boxes into the second.
        TNip2_4 r;
        for (const Click& click : c.clicks)
            nip::SetBox(r, c.pole, click.box, click.value);
        EXPECT_EQ(Boxes(r, c.pole, c.boxes), c.left) << c.what;
    }
}

// Two kinds of group differ when a box that is already set is set again: the exclusive one at
// position 4 leaves even a doubled state alone, the clear-all one at position 36 clears the rest
// again.
TEST(NipBoxGroups, ASetBoxOfAnExclusiveGroupIsKeptWhenSetAgain) {
    TNip2_4 r;
    r.P4_1 = r.P4_2 = true; // both set by direct writes
    r.SetPrzeznaczenie(1, true);
    EXPECT_EQ(Boxes(r, 4, 3), "xx.");
    r.SetSzczegolnaFormaPrawna(3, true);
    // Written past the setter, so that box 4 stands beside box 3 and the repeated call has
    // something to clear.
    r.P36_4 = true;
    r.SetSzczegolnaFormaPrawna(3, true); // clear-all acts even on a box already set
    EXPECT_TRUE(r.P36_3 && !r.P36_4);
}

// Each number routine stores its own position and colours its own status only.
template <class R>
void ExpectChecks(const std::vector<std::pair<void (*)(R&, const QString&), FieldStatus R::*>>& checks) {
    // A fresh record per routine, since the colour and text left by one check would count as a
    // stray write of the next. The text "1" is one that the routines are expected to reject with
    // colour 255.
    for (const auto& [check, status] : checks) {
        R r;
        check(r, QStringLiteral("1"));
        // Walking the record's own table of checks also catches a write to a position the list
        // does not name. A check that is in the table but missing from the list is never called
        // here, so add a pair for a new one.
        for (const nip::NumberCheck<R>& c : R::Layout().Checks) {
            const bool own = c.Status == status;
            EXPECT_EQ((r.*c.Status).Color, own ? 255 : 0) << c.Pole;
            EXPECT_EQ(nip::Text(r, c.Pole), own ? QStringLiteral("1") : QString()) << c.Pole;
        }
    }
}

TEST(NipNumberChecks, EachRoutineReachesItsOwnPosition) {
    // NIP-1: every edition of its engine.
    RecordsOver<NipRecords, Nip1Form>::Each([]<class A>() {
        // The record type is spelled out because it cannot be deduced from a braced list. The
        // lambdas capture nothing, which is what lets them convert to the plain function pointers
        // of the list.
        ExpectChecks<A>({
            {[](A& r, const QString& t) { r.CheckNip(1, t); }, &A::P1Status},
            {[](A& r, const QString& t) { r.CheckNip(80, t); }, &A::P80Status},
            {[](A& r, const QString& t) { r.CheckNip(127, t); }, &A::P127Status},
            {[](A& r, const QString& t) { r.CheckPesel(t); }, &A::P8Status},
            {[](A& r, const QString& t) { r.CheckRegon(t); }, &A::P59Status},
            {[](A& r, const QString& t) { r.CheckAccount(56, t); }, &A::P56Status},
            {[](A& r, const QString& t) { r.CheckAccount(66, t); }, &A::P66Status},
            {[](A& r, const QString& t) { r.CheckAccount(67, t); }, &A::P67Status},
            {[](A& r, const QString& t) { r.CheckAccount(71, t); }, &A::P71Status},
            {[](A& r, const QString& t) { r.CheckAccount(76, t); }, &A::P76Status},
        });
    });
    using B = TNip2_4;
    ExpectChecks<B>({
        {[](B& r, const QString& t) { r.CheckNip(1, t); }, &B::P1Status},
        {[](B& r, const QString& t) { r.CheckNip(57, t); }, &B::P57Status},
        {[](B& r, const QString& t) { r.CheckNip(94, t); }, &B::P94Status},
        {[](B& r, const QString& t) { r.CheckNip(116, t); }, &B::P116Status},
        {[](B& r, const QString& t) { r.CheckNip(120, t); }, &B::P120Status},
        {[](B& r, const QString& t) { r.CheckRegon(t); }, &B::P11Status},
        {[](B& r, const QString& t) { r.CheckAccount(48, t); }, &B::P48Status},
        {[](B& r, const QString& t) { r.CheckAccount(49, t); }, &B::P49Status},
        {[](B& r, const QString& t) { r.CheckAccount(53, t); }, &B::P53Status},
    });
    using C = TNip2A_4;
    // Here CheckRegon takes a position, as the form has several: the pairs 8/9, 23/24, 38/39 and
    // 53/54 repeat at a step of 15.
    ExpectChecks<C>({
        {[](C& r, const QString& t) { r.CheckNip(1, t); }, &C::P1Status},
        {[](C& r, const QString& t) { r.CheckRegon(4, t); }, &C::P4Status},
        {[](C& r, const QString& t) { r.CheckNip(8, t); }, &C::P8Status},
        {[](C& r, const QString& t) { r.CheckRegon(9, t); }, &C::P9Status},
        {[](C& r, const QString& t) { r.CheckNip(23, t); }, &C::P23Status},
        {[](C& r, const QString& t) { r.CheckRegon(24, t); }, &C::P24Status},
        {[](C& r, const QString& t) { r.CheckNip(38, t); }, &C::P38Status},
        {[](C& r, const QString& t) { r.CheckRegon(39, t); }, &C::P39Status},
        {[](C& r, const QString& t) { r.CheckNip(53, t); }, &C::P53Status},
        {[](C& r, const QString& t) { r.CheckRegon(54, t); }, &C::P54Status},
    });
}

} // namespace
