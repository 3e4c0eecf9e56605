#pragma once

// The report pages of a form family as one table, a row a page, an edition's pages written
// as one row where they do nothing of their own:
//
//     using PccPageTable = PageTable<
//         TablePage<&CurrentPcc1, 1, Pcc1Page1>,
//         TPCC1_2_4Prev, ...
//         TableEdition<&CurrentPCC2, Pcc2Page>>;
//
// A row names the current record the page reads, which is one per form edition and so
// names the form and its edition; the page's number in the edition (an edition's pages in
// one row are numbered 1, 2, ... in their order); and the routine that describes the page.
// The page reads the record through the record class the current record points to, or
// through the class a row names after the routine (a VAT-UE/B sheet is read as a VAT-UE/A
// sheet).
//
// An edition's pages for the preview are the rows of its current record in table order,
// and a page class is found by its edition and number (Pit5PageTable::Page<&CurrentPit5_15,
// 1>). A page that does something of its own is a class derived from its row's TablePage,
// standing in the table in the row's place. The table does not compile when an edition's
// pages are not numbered 1, 2, ... in table order, or when a page it is asked for is not
// one of its rows.

#include "DescribedOnce.h"
#include "ReportPage.h"

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

using PageDescriber = const PageDescription& (*)();

namespace page_table {
// The record class of a current record: TPit5_15 for &CurrentPit5_15.
template <auto Current> using RecordOf = std::remove_pointer_t<std::remove_pointer_t<decltype(Current)>>;
} // namespace page_table

template <auto CurrentOfEdition, int Number, PageDescriber Describe,
          class R = page_table::RecordOf<CurrentOfEdition>>
class TablePage : public ReportPage<R> {
public:
    // The edition the page belongs to, by its current record and by that record's address.
    static constexpr auto Current = CurrentOfEdition;
    static constexpr const void* Edition = Current;
    static constexpr int PageNo = Number;

    TablePage() : ReportPage<R>(Describe(), Current) {}
};

// The pages of an edition in page order, a routine describing each: in a table,
// TableEdition<&CurrentPit4, Pit4_15Page1, Pit4_15Page2> stands for its rows
// TablePage<&CurrentPit4, 1, Pit4_15Page1> and TablePage<&CurrentPit4, 2, Pit4_15Page2>.
template <auto Current, PageDescriber... Describe> struct TableEdition {
    template <std::size_t... I>
    static std::tuple<TablePage<Current, static_cast<int>(I) + 1, Describe>...>
        Rows(std::index_sequence<I...>);
    using Pages = decltype(Rows(std::index_sequence_for<decltype(Describe)...>()));
};

template <class... Row> class PageRows {
    static constexpr std::size_t Rows = sizeof...(Row);
    static constexpr const void* Editions[] = {Row::Edition...};
    static constexpr int Numbers[] = {Row::PageNo...};

    static constexpr bool NumberedInOrder() {
        for (std::size_t i = 0; i < Rows; ++i) {
            int before = 0;
            for (std::size_t j = 0; j < i; ++j)
                before += Editions[j] == Editions[i] ? 1 : 0;
            if (Numbers[i] != before + 1)
                return false;
        }
        return true;
    }
    static_assert(NumberedInOrder(), "an edition's pages must be numbered 1, 2, ... in table order");

    static constexpr std::size_t IndexOf(const void* edition, int number) {
        for (std::size_t i = 0; i < Rows; ++i)
            if (Editions[i] == edition && Numbers[i] == number)
                return i;
        return Rows;
    }

    template <auto Current, int Number> struct Find {
        static constexpr std::size_t Index = IndexOf(Current, Number);
        static_assert(Index < Rows, "the table has no such page");
        using Type = std::tuple_element_t<Index, std::tuple<Row...>>;
    };

public:
    // Calls f.template operator()<Row>() for every row, in table order (the page tests walk a
    // family's pages this way, so that a page added to the table is tested with the others).
    template <class F> static void EachRow(F&& f) { (f.template operator()<Row>(), ...); }

    // The page class of the edition's page Number.
    template <auto Current, int Number> using Page = typename Find<Current, Number>::Type;

    // The edition's pages in page order, as the declarations list creates them for one
    // preview.
    template <auto Current> static ReportPages Pages() {
        static_assert(IndexOf(Current, 1) < Rows, "the table has no page of this edition");
        ReportPages pages;
        (
            [&pages] {
                if constexpr (Row::Edition == static_cast<const void*>(Current))
                    pages.push_back(std::make_unique<Row>());
            }(),
            ...);
        return pages;
    }
};

namespace page_table {
template <class Row> struct RowsOf { using Type = std::tuple<Row>; };
template <auto Current, PageDescriber... Describe> struct RowsOf<TableEdition<Current, Describe...>> {
    using Type = typename TableEdition<Current, Describe...>::Pages;
};
template <class Rows> struct Table;
template <class... Row> struct Table<std::tuple<Row...>> { using Type = PageRows<Row...>; };
} // namespace page_table

// A table of the rows given, each edition's rows in its place.
template <class... Row>
using PageTable = typename page_table::Table<decltype(std::tuple_cat(
    std::declval<typename page_table::RowsOf<Row>::Type>()...))>::Type;

// The Count pages of an edition drawn from its sheet S by its family's Describe(S, n), n = 1,
// 2, ...: its row of a family's table (Row), a page class found by its number (Page<2>) and
// its preview for the declarations list (Preview).
template <auto CurrentOfEdition, auto Describe, const auto& S, int Count> struct SheetEdition {
    template <std::size_t... I>
    static TableEdition<CurrentOfEdition, &SheetPage<Describe, S, static_cast<int>(I) + 1>...>
        Rows(std::index_sequence<I...>);
    using Row = decltype(Rows(std::make_index_sequence<Count>()));
    using Table = PageTable<Row>;
    template <int N> using Page = typename Table::template Page<CurrentOfEdition, N>;
    static ReportPages Preview() { return Table::template Pages<CurrentOfEdition>(); }
};
