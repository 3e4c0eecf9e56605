#pragma once

// The forms table of the form tests: every edition of the program's table of editions
// (shell/EditionTable.h), read row by row: its name, kind and edition as the declarations
// list knows them, the declaration it is attached to (its own kind for a declaration) and
// whether a person or a company files it, its sheet's coordinate and caption tables (the
// screen's variant beside the printed one), its report pages and its overprint's items page
// by page. A form that numbers its closing part with numbers its record gives to other
// positions has that part's caption table in its sheet.
//
// Each family's cases are made in a unit of its own (FormSides.h) from that family's rows.

#include "FindingCells.h"
#include "FormGrid.h"
#include "FormSidesReading.h"
#include "RefusedCells.h"
#include "ScreenCells.h"
#include "screens/ScreenConsistency.h"
#include "shell/EditionTable.h"

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace form_sides {

using declaration_forms::EditionRow;

// A text kept for the rest of the run, for the cases' names.
const char* Kept(const QString& text);

template <class R> R RecordOf(const ScreenDescription<R>&);

// An edition's case, read from its row: its sides, and its grid with the overprint's points
// taken from onGrid: the row's own coordinate table, or where the overprint measures from
// the form's reference corner, that table moved onto the sheet.
template <class Screen, class R, KeyOrder Keys>
FormCase Case(const EditionRow<Screen, R, Keys>& f, WspTable onGrid) {
    static_assert(std::is_same_v<R, decltype(RecordOf(Screen::Description()))>,
                  "a row's record is the one its screen edits");
    const FormSheet sheet = f.Sheet;
    const PageMaker pages = f.ReportPages;
    const std::vector<std::span<const PrintItem<R>>> overprint = f.PrintItems();
    return {Kept(f.Title()),
            f.Kind,
            f.Edition,
            f.MainKind(),
            f.OfPerson,
            [sheet, pages] {
                Sides s;
                s.Points.assign(sheet.Points.Records().begin(), sheet.Points.Records().end());
                s.Sheet = SheetSays(sheet.Captions.Records());
                std::ranges::copy(SheetSays(sheet.Closing, true), std::back_inserter(s.Sheet));
                s.SheetOnScreen = SheetSays(sheet.OnScreen.Records());
                s.Words = SheetWords(sheet, R::Wersja);
                s.Screen = ScreenSays(Screen::Description());
                s.ScreenParts = ScreenParts(Screen::Description());
                s.Report = ReportSays<R>(pages, sheet.Closing, &s.Pages);
                return s;
            },
            [onGrid, overprint, pages] { return grid::Rows<R>(onGrid, overprint, pages); },
            [pages] { return grid::OwnValueFaults<R>(pages); },
            [] {
                Screen screen;
                // A screen that makes its record per opening is opened for a new one.
                if (!screen.HasRecord())
                    declaration_forms::WithKeys<Keys>(
                        {}, [&screen](auto... keys) { screen.template OpenAs<R>(keys...); });
                return cells::Faults<R>(screen);
            },
            [](bool everyEnteredAmount, const std::set<int>& labelsOverEntered) {
                ExpectScreenConsistent(Screen::Description(), everyEnteredAmount, labelsOverEntered);
            },
            [] { return std::unique_ptr<TEntryScreen>(std::make_unique<Screen>()); },
            sheet,
            [] {
                Screen screen;
                if (!screen.HasRecord())
                    declaration_forms::WithKeys<Keys>(
                        {}, [&screen](auto... keys) { screen.template OpenAs<R>(keys...); });
                return finding_cells::WithoutCell<R>(screen);
            },
            [] {
                Screen screen;
                if (!screen.HasRecord())
                    declaration_forms::WithKeys<Keys>(
                        {}, [&screen](auto... keys) { screen.template OpenAs<R>(keys...); });
                return refusals::Faults<R>(screen);
            }};
}

template <class Screen, class R, KeyOrder Keys> FormCase Case(const EditionRow<Screen, R, Keys>& f) {
    return Case(f, f.Sheet.Points);
}

// The cases of a family's rows, `rows` calling its argument with each.
template <class Rows> std::vector<FormCase> CasesOf(Rows rows) {
    std::vector<FormCase> cases;
    rows([&cases](const auto& row) { cases.push_back(Case(row)); });
    return cases;
}

} // namespace form_sides
