#pragma once

// Every finding of an edition's record leads to a cell of the edition's entry screen: the
// record left empty, or filled so that its checks fail, gives findings each made with its
// position, and the screen has a cell for every position a finding names: the control a double
// click on the finding goes to, or a computed amount it shows (the tax by a scale the program
// does not know). A finding of the declaration as a whole names no position and leads nowhere;
// a finding whose words begin with a position is made with it (support/FindingWords.h).

#include "core/DataModule.h"
#include "screens/EntryScreen.h"
#include "support/EveryField.h"
#include "support/FindingWords.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace form_sides::finding_cells {

// How the record is filled before it is verified: every field empty; only the boxes checked
// (a box that asks for a text or a date left empty); every field a value of its own (a text
// that is no NIP, PESEL, REGON or account, every box checked, amounts growing with their
// position, a year whose tax scale is unknown); the same with the boxes clear and every amount
// of an odd position zero (one amount of each base and tax pair without the other).
enum class Filling { Empty, Boxes, Distinct, Unpaired };
constexpr Filling Fillings[] = {Filling::Empty, Filling::Boxes, Filling::Distinct, Filling::Unpaired};
constexpr const char* FillingNames[] = {"empty", "boxes only", "every field its own value",
                                        "odd amounts zero, no box"};

// The value of field f (held as alternative `held`, at place i of its table) in a record
// filled `how`.
template <class R> RecordValue ValueIn(Filling how, const FieldEntry<R>& f, std::size_t held, int i) {
    const bool box = held == 5;
    const bool oddAmount = held == 1 && f.Pole % 2 == 1;
    switch (how) {
    case Filling::Empty:
        break;
    case Filling::Boxes:
        return box ? RecordValue(true) : record::Empty(f);
    case Filling::Distinct:
        return every_field::Distinct(f, held, i);
    case Filling::Unpaired:
        return box || oddAmount ? record::Empty(f) : every_field::Distinct(f, held, i);
    }
    return record::Empty(f);
}

template <class R> void Fill(R& r, Filling how) {
    every_field::Fill(r, [how](const FieldEntry<R>& f, std::size_t held, int i) {
        return std::optional<RecordValue>(ValueIn(how, f, held, i));
    });
    if (how == Filling::Distinct)
        r.SetYear(1901);
}

using finding_words::FindingsOf;
using finding_words::Found;

// The findings of the screen's record, filled each way in turn, that name a position the screen
// has no cell for or are made with another position than their words begin with; one line
// saying so when no finding names a position at all.
template <class R> std::vector<std::string> WithoutCell(EntryScreen<R>& screen) {
    std::vector<std::string> faults;
    R& r = screen.Record();
    bool leads = false;
    for (std::size_t k = 0; k < std::size(Fillings); ++k) {
        Fill(r, Fillings[k]);
        for (const Found& f : FindingsOf(r)) {
            if (const std::string disagreement = finding_words::Disagreement(f); !disagreement.empty())
                faults.push_back(std::string(FillingNames[k]) + ": " + disagreement);
            if (f.Pole == 0)
                continue;
            leads = true;
            bool shown = false;
            screen.Description().ForEachCell([&](const auto& cell) { shown = shown || cell.Pole == f.Pole; });
            if (screen.PositionControl(f.Pole) == nullptr && !shown)
                faults.push_back(std::string(FillingNames[k]) + ": position " + std::to_string(f.Pole) +
                                 " has no cell, \"" + f.Text.toStdString() + "\"");
        }
    }
    // Every record misses something at a position when left empty: a verification whose
    // findings all lead nowhere fails here.
    if (!leads)
        faults.push_back("no finding leads to a position");
    return faults;
}

} // namespace form_sides::finding_cells
