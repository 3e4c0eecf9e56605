#pragma once

// The check that runs over any screen description, whatever its record: run over every
// edition's screen by the table of editions' tests (tests/shell), and over the engine's
// probes here.

#include "screens/EntryScreen.h"

#include <gtest/gtest.h>
#include <set>

// Every screen description: each bound position exists in its record's field table (an
// amount edit on an entered amount, a label on a computed one, each box of a box
// position, each member; an amount the record takes in whole zloty shown so), no position and
// no control name twice, every control the user types into sits in a frame, every text typed
// names a position, and no frame around nothing typed is painted white. With everyEnteredAmount,
// each amount the record takes by SetValue has its edit on the screen. labelsOverEntered:
// positions the record accepts by SetValue but computes over again at once, which the screen
// shows as labels.
template <class R>
void ExpectScreenConsistent(const ScreenDescription<R>& description, bool everyEnteredAmount = true,
                            std::set<int> labelsOverEntered = {}) {
    std::set<int> positions;
    std::set<QString> names;
    auto name = [&](const QString& n) {
        if (!n.isEmpty()) {
            EXPECT_TRUE(names.insert(n).second) << "control name twice: " << n.toStdString();
        }
    };
    description.ForEachCell([&](const CellDescription<R>& cell) {
        const std::string where = cell.Caption.toStdString() + " " + cell.ControlName().toStdString();
        if (cell.Pole > 0 && cell.Kind != CellKind::Note) {
            EXPECT_TRUE(positions.insert(cell.Pole).second) << "position twice: " << cell.Pole;
        }
        if (cell.Kind == CellKind::Boxes) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(cell.BoxCaptions.size()); ++i) {
                name(cell.BoxName(i));
                EXPECT_NE(record::Find<R>(ValueKind::Logiczne, cell.Pole, cell.BoxNumber(i)), nullptr)
                    << "no box " << cell.BoxName(i).toStdString();
            }
        } else if (cell.Kind == CellKind::Codes) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(cell.BoxCaptions.size()); ++i) {
                name(cell.BoxName(i));
                EXPECT_NE(EntryScreen<R>::CodeField(cell, i), nullptr)
                    << "no code " << cell.BoxName(i).toStdString();
            }
        } else {
            name(cell.ControlName());
        }
        if (cell.ByPosition) {
            const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, cell.Pole);
            EXPECT_NE(f, nullptr) << "no amount " << where;
            if (f != nullptr && !labelsOverEntered.contains(cell.Pole)) {
                EXPECT_EQ(f->Rule.Entered, cell.Kind == CellKind::Amount)
                    << "an edit must show an entered amount, a label a computed one: " << where;
            }
            // An amount the record takes in whole zloty (cut, or rounded to the zloty) is shown in
            // whole zloty, so that the clerk sees what is saved and printed, not grosze it drops.
            if (f != nullptr && cell.Kind == CellKind::Amount && (f->Rule.Cut || f->Rule.Round == 0)) {
                const QString shown = cell.DisplayFormat.section(QLatin1Char(';'), 0, 0);
                EXPECT_TRUE(!shown.isEmpty() && !shown.contains(QLatin1Char('.')))
                    << "an amount taken in whole zloty shown with grosze: " << where << " (format \""
                    << cell.DisplayFormat.toStdString() << "\")";
            }
        }
        if (cell.ByField) {
            EXPECT_NE(EntryScreen<R>::FieldOf(cell), nullptr) << "no field of the position: " << where;
        }
        if (cell.Member.index() != 0) {
            bool found = false;
            for (const FieldEntry<R>& f : R::Fields())
                found = found || f.Member == cell.Member;
            EXPECT_TRUE(found) << "member not in the field table: " << where;
        }
        if ((cell.Kind == CellKind::Text && cell.Mask.isEmpty()) || cell.Kind == CellKind::Memo) {
            // A text refused as it is typed, or cut, is told by its position.
            int pole = cell.Pole;
            for (const FieldEntry<R>& f : R::Fields())
                if (pole == 0 && cell.Member.index() != 0 && f.Member == cell.Member)
                    pole = f.Pole;
            EXPECT_GT(pole, 0) << "a typed text that names no position: " << where;
        }
        if (cell.Editable()) {
            EXPECT_TRUE(cell.ByPosition || cell.ByField || cell.Member.index() != 0 || cell.Set || cell.Check)
                << "an editable cell bound to nothing: " << where;
            EXPECT_TRUE(cell.Framed) << "a typed position without a frame: " << where;
        } else {
            EXPECT_FALSE(cell.White) << "a white frame around nothing typed: " << where;
        }
    });
    if (!everyEnteredAmount)
        return;
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Kind == ValueKind::Kwota && f.Rule.Entered && f.Pole > 0 &&
            !labelsOverEntered.contains(f.Pole)) {
            EXPECT_TRUE(positions.contains(f.Pole)) << "entered amount without an edit: " << f.Pole;
        }
}
