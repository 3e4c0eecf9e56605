#pragma once

// The forms table of the form tests: every edition the declarations list opens on an entry
// screen and shows as report pages, listed once, with what the tests read of it: its name,
// kind and edition as the declarations list knows them, the declaration it is attached to
// (its own kind for a declaration) and whether a person or a company files it, its sheet's
// coordinate and caption tables (the screen's variant beside the printed one), its report
// pages and its overprint's items page by page. A form that numbers its closing part with
// numbers its record gives to other positions names that part's caption table last.
//
// The rows are listed by family, each family's in a unit of its own (FormSides.h), which
// makes each row's case from its family's screens, sheets and printouts alone.

#include "FormGrid.h"
#include "FormSidesReading.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace form_sides {

inline constexpr bool Person = true, Company = false;

// An edition's row: its entry screen and the record the screen edits and the pages print.
template <class Screen, class R> struct Form {
    const char* Name; // "VAT-R", "NIP-2 (4)"
    std::uint8_t Kind;
    const char* Edition; // as the declarations list names it; empty for a form of one edition
    std::uint8_t Main;
    bool OfPerson;
    WspTable Points;
    CaptionTable Captions, OnScreen;
    ReportPages (*Pages)();
    std::vector<std::span<const PrintItem<R>>> Overprint;
    std::span<const TSheetCaption> Closing = {};
};

// The overprint items of pages 1 to count of a form whose items are given by page number.
template <class R>
std::vector<std::span<const PrintItem<R>>> PagesOf(std::span<const PrintItem<R>> (*items)(int), int count) {
    std::vector<std::span<const PrintItem<R>>> pages;
    for (int p = 1; p <= count; ++p)
        pages.push_back(items(p));
    return pages;
}

template <class Screen, class R>
Form<Screen, R> Row(const char* name, std::uint8_t kind, const char* edition, std::uint8_t main, bool person,
                    WspTable points, CaptionTable captions, CaptionTable onScreen, ReportPages (*pages)(),
                    std::vector<std::span<const PrintItem<R>>> overprint,
                    std::span<const TSheetCaption> closing = {}) {
    return {name,   kind, edition, main, person, points, captions, onScreen, pages, std::move(overprint),
            closing};
}

template <class R> R RecordOf(const ScreenDescription<R>&);

// An edition's case, read from its row: its sides, and its grid with the overprint's points
// taken from onGrid: the row's own coordinate table, or where the overprint measures from
// the form's reference corner, that table moved onto the sheet.
template <class Screen, class R> FormCase Case(const Form<Screen, R>& f, WspTable onGrid) {
    static_assert(std::is_same_v<R, decltype(RecordOf(Screen::Description()))>,
                  "a row's record is the one its screen edits");
    return {f.Name,
            f.Kind,
            f.Edition,
            f.Main,
            f.OfPerson,
            [f] {
                Sides s;
                s.Points.assign(f.Points.Records().begin(), f.Points.Records().end());
                s.Sheet = SheetSays(f.Captions.Records());
                std::ranges::copy(SheetSays(f.Closing, true), std::back_inserter(s.Sheet));
                s.SheetOnScreen = SheetSays(f.OnScreen.Records());
                s.Screen = ScreenSays(Screen::Description());
                s.ScreenParts = ScreenParts(Screen::Description());
                s.Report = ReportSays<R>(f.Pages, f.Closing, &s.Pages);
                return s;
            },
            [f, onGrid] { return grid::Rows<R>(onGrid, f.Overprint, f.Pages); },
            [f] { return grid::OwnValueFaults<R>(f.Pages); }};
}

template <class Screen, class R> FormCase Case(const Form<Screen, R>& f) {
    return Case(f, f.Points);
}

} // namespace form_sides
