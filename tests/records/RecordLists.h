#pragma once

// The record classes the record tests run once each, drawn from a family's list of current
// records (records/CurrentPit.h …) by the engine each class is written over, so that an edition
// given its record class and current record is met by these tests without a word. The lists are
// gtest's typed-test lists (RecordsOver<PitRecords, Pit4Form>: every PIT-4 record class, in the
// list's order). A family's test header names its list (PitRecords in pit/PitEditions.h) and
// includes its classes (records/CurrentPitClasses.h), so a new edition of another family leaves
// its tests as they are.

#include <gtest/gtest.h>
#include <tuple>
#include <type_traits>
#include <utility>

namespace record_lists {

template <class... R> struct List {};

// The classes R of Rest for which Keep<R> holds, after Kept.
template <template <class> class Keep, class Kept, class... Rest> struct Filter { using Type = Kept; };
template <template <class> class Keep, class... Kept, class R, class... Rest>
struct Filter<Keep, List<Kept...>, R, Rest...>
    : Filter<Keep, std::conditional_t<Keep<R>::value, List<Kept..., R>, List<Kept...>>, Rest...> {};

template <template <class> class Keep, class Family> struct KeptOf;
template <template <class> class Keep, class... R> struct KeptOf<Keep, List<R...>> {
    using Type = typename Filter<Keep, List<>, R...>::Type;
};

// The classes of a list of current records, less the void that stands before them.
template <class Void, class... R> using Listed = List<R...>;
#define EWIDAR_RECORD_CLASS(R, Name) , R

template <class L> struct AsTuple;
template <class... R> struct AsTuple<List<R...>> { using Type = std::tuple<R...>; };

// Of the tuple T, the classes from From on, Count of them, as a typed-test list.
template <class T, std::size_t From, std::size_t... I>
::testing::Types<std::tuple_element_t<From + I, T>...> Slice(std::index_sequence<I...>);

template <class R, template <class> class Engine> struct Over {
    template <class S> static std::true_type Test(const Engine<S>*);
    static std::false_type Test(...);
    static constexpr bool value = decltype(Test(static_cast<const R*>(nullptr)))::value;
};

} // namespace record_lists

// The record classes of a family's list of current records, LIST(X) (EWIDAR_CURRENT_PIT).
#define EWIDAR_RECORD_LIST(LIST) record_lists::Listed<void LIST(EWIDAR_RECORD_CLASS)>

// Of the family's current record classes, every one written over Engine (Pit4Form: TPit4,
// TPit4_16, TPit4_17), or the first or second half of them (to spread one typed test over two
// units).
template <class Family, template <class> class Engine> struct RecordsOver {
    template <class R> using Keep = record_lists::Over<R, Engine>;
    using Tuple = typename record_lists::AsTuple<typename record_lists::KeptOf<Keep, Family>::Type>::Type;
    static constexpr std::size_t Count = std::tuple_size_v<Tuple>;
    using All = decltype(record_lists::Slice<Tuple, 0>(std::make_index_sequence<Count>()));
    using FirstHalf = decltype(record_lists::Slice<Tuple, 0>(std::make_index_sequence<(Count + 1) / 2>()));
    using SecondHalf =
        decltype(record_lists::Slice<Tuple, (Count + 1) / 2>(std::make_index_sequence<Count / 2>()));

    // Calls visit.template operator()<R>() for every class R of them, in the list's order.
    template <class Visit> static void Each(Visit&& visit) {
        [&]<class... R>(std::tuple<R...>*) {
            (visit.template operator()<R>(), ...);
        }(static_cast<Tuple*>(nullptr));
    }
};
