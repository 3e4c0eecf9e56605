#pragma once

// Each cell of an entry screen edits its own position. Typing a value into the cell of
// position k (clicking a box, picking a code) changes that position's member of the record
// (for a box or a code, the member of its box number) and no other stored member; and with
// every member holding a value of its own, each cell shows its own member's value. A
// member's position is its field's, or for a header column the one its name gives ("P66");
// a member of no position is reached only by the cell bound to it or by a cell storing
// through a setter of its own. Computed amounts and members kept unsaved are not watched:
// the record works them out again after every entry. The crosses of one position go
// together. The controls are filled as typing leaves them and then left, so that the
// screen stores them as it stores what the user types.

#include "FormSides.h"
#include "records/RecordEngine.h"
#include "screens/EntryScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QString>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace form_sides::cells {

// The position a member stands for: its field's, or the one its name gives ("P66",
// "P7_1"); 0 for a member of no position.
int PositionOf(int pole, std::string_view name);

// Puts the value into the control of a cell of that kind as typing leaves it, and leaves
// the control.
void Type(QWidget* control, CellKind kind, const RecordValue& value);
// Picks the item of a code list and leaves the list.
void Pick(QWidget* list, int item);
// The value the control of a cell of that kind shows, as the screen would store it.
RecordValue Shown(QWidget* control, CellKind kind);
// Two values mean the same: texts by their letters and digits alone (a masked edit's
// literals and open places set aside).
bool Same(const RecordValue& a, const RecordValue& b);
// The value in words, for a fault's text.
std::string Describe(const RecordValue& value);

// A value of the kind of `like`, the n-th of its kind (n from 1): "n", n zł, n days after
// the first of 2001, the count n.
RecordValue OwnValue(const RecordValue& like, int n);

// A member whose change typing is checked for: a saved one, but no computed amount.
template <class R> bool Watched(const FieldEntry<R>& f) {
    return f.Stored && !(f.Kind == ValueKind::Kwota && !f.Rule.Entered);
}

// A member a cell may show: any but a computed amount and a check mark (the boxes are
// shown one by one).
template <class R> bool Shows(const FieldEntry<R>& f) {
    return f.Kind != ValueKind::Logiczne && !(f.Kind == ValueKind::Kwota && !f.Rule.Entered);
}

template <class R> int PositionOf(const FieldEntry<R>& f) {
    return PositionOf(f.Pole, f.Name);
}

template <class R> std::string MemberName(const FieldEntry<R>& f) {
    return FieldName(f).toStdString();
}

// One place of a cell that takes a value: the cell itself, or one of its boxes or codes.
template <class R> struct Place {
    const CellDescription<R>* Cell;
    QWidget* Control;
    int Numer = -1; // a box's or code's number; -1 for the cell as a whole

    // The cell's position, or that of the member it is bound to.
    int Pole() const {
        if (Cell->Pole > 0 || Cell->Member.index() == 0)
            return Cell->Pole;
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Member == Cell->Member)
                return PositionOf(f);
        return 0;
    }
    // The member is the place's own: of its position (and box number), or for a place of
    // no position the member it is bound to.
    bool Owns(const FieldEntry<R>& f) const {
        if (Cell->Member.index() != 0 && f.Member == Cell->Member)
            return PositionOf(f) == 0 || PositionOf(f) == Cell->Pole || Cell->Pole == 0;
        // A member of no position is no other cell's: a cell storing through a setter of its
        // own (a value kept under a name) may reach it.
        if (PositionOf(f) == 0)
            return Cell->Set || Cell->Get || Cell->Check;
        const int pole = Pole();
        if (pole == 0)
            return false;
        if (PositionOf(f) != pole)
            return false;
        return Numer < 0 || f.Numer == Numer;
    }
    std::string Name() const {
        if (Numer < 0)
            return Cell->ControlName().toStdString();
        return Control->objectName().toStdString();
    }
};

template <class R> std::vector<Place<R>> PlacesOf(EntryScreen<R>& screen) {
    std::vector<Place<R>> places;
    screen.Description().ForEachCell([&](const CellDescription<R>& cell) {
        if (cell.Kind == CellKind::Boxes || cell.Kind == CellKind::Codes) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(cell.BoxCaptions.size()); ++i) {
                QWidget* control =
                    cell.Kind == CellKind::Boxes
                        ? static_cast<QWidget*>(screen.template findChild<QCheckBox*>(cell.BoxName(i)))
                        : screen.template findChild<QComboBox*>(cell.BoxName(i));
                places.push_back({&cell, control, cell.BoxNumber(i)});
            }
        } else if (cell.Editable()) {
            places.push_back({&cell, screen.template findChild<QWidget*>(cell.ControlName())});
        }
    });
    return places;
}

template <class R> std::vector<RecordValue> Snapshot(const R& r) {
    std::vector<RecordValue> values;
    for (const FieldEntry<R>& f : R::Fields())
        values.push_back(record::Get(r, f));
    return values;
}

// The value typed into a place of position k: k itself of the cell's kind, an amount no
// larger than its field takes.
template <class R> RecordValue TypedValue(const Place<R>& p) {
    const CellDescription<R>& cell = *p.Cell;
    const int k = cell.Pole > 0 ? cell.Pole : 1;
    switch (cell.Kind) {
    case CellKind::Amount: {
        Currency v = Currency::FromZloty(k);
        if constexpr (HoldsAmounts<R>)
            if (const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, cell.Pole);
                f != nullptr && cell.ByPosition && f->Rule.Limit >= Currency() && f->Rule.Limit < v)
                v = f->Rule.Limit;
        return v;
    }
    case CellKind::Date:
        return OwnValue(QDate(), k);
    case CellKind::Memo:
        return OwnValue(QStringList(), k);
    case CellKind::Count:
        // An edit of four figures holds a year.
        if (cell.MinValue == cell.MaxValue)
            return cell.MaxChars >= 4 ? 2000 + k % 100 : k;
        return std::clamp(k, std::max(cell.MinValue, 1), cell.MaxValue);
    default:
        return OwnValue(QString(), k);
    }
}

// Typing into each place in turn: what it changed that is not its own, and a place whose
// own member stayed as it was.
template <class R> void TypingFaults(EntryScreen<R>& screen, std::vector<CellFault>& faults) {
    const auto fields = R::Fields();
    // What the screen stores of its controls as they stand (a masked edit's literals) is no
    // cell's typing.
    screen.StoreRecord();
    for (const Place<R>& p : PlacesOf(screen)) {
        if (p.Control == nullptr) {
            faults.push_back({p.Pole(), CellFault::Typed, -1, p.Name() + ": no control"});
            continue;
        }
        const std::vector<RecordValue> before = Snapshot(screen.Record());
        if (p.Cell->Kind == CellKind::Boxes)
            static_cast<QCheckBox*>(p.Control)->click();
        else if (p.Cell->Kind == CellKind::Codes)
            Pick(p.Control, 1);
        else
            Type(p.Control, p.Cell->Kind, TypedValue(p));
        screen.StoreRecord();
        const std::vector<RecordValue> after = Snapshot(screen.Record());
        bool own = false;
        const FieldEntry<R>* unwatched = nullptr; // a member changed that is not watched
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldEntry<R>& f = fields[i];
            if (before[i] == after[i])
                continue;
            if (p.Owns(f)) {
                own = true;
                continue;
            }
            if (!Watched(f)) {
                unwatched = unwatched ? unwatched : &f;
                continue;
            }
            // The crosses of one position go together: checking one clears the others, or
            // the other of a pair takes the opposite.
            if (p.Numer >= 0 && PositionOf(f) == p.Pole() && f.Kind == ValueKind::Logiczne)
                continue;
            faults.push_back({p.Pole(), CellFault::Typed, PositionOf(f),
                              "typing into " + p.Name() + " changed " + MemberName(f) + " from " +
                                  Describe(before[i]) + " to " + Describe(after[i])});
        }
        if (!own)
            faults.push_back({p.Pole(), CellFault::Typed, unwatched ? PositionOf(*unwatched) : p.Pole(),
                              "typing into " + p.Name() + " left its own member as it was" +
                                  (unwatched ? ", changing " + MemberName(*unwatched) : std::string())});
        if (p.Cell->Kind == CellKind::Boxes && static_cast<QCheckBox*>(p.Control)->isChecked())
            static_cast<QCheckBox*>(p.Control)->click();
    }
}

// Every member holding a value of its own: each text, date, memo, count and amount
// cell shows its own member's value; each box is checked when its own member alone holds a
// check, and only then.
template <class R> void ShowingFaults(EntryScreen<R>& screen, std::vector<CellFault>& faults) {
    const auto fields = R::Fields();
    R& r = screen.Record();
    std::map<std::size_t, int> counts; // per kind of value
    for (const FieldEntry<R>& f : fields)
        if (Shows(f)) {
            const RecordValue like = record::Get(r, f);
            record::Set(r, f, OwnValue(like, ++counts[like.index()]));
        }
    screen.ShowRecord();
    const std::vector<Place<R>> places = PlacesOf(screen);
    for (const Place<R>& p : places) {
        if (p.Control == nullptr || p.Numer >= 0)
            continue;
        const RecordValue shown = Shown(p.Control, p.Cell->Kind);
        bool own = false;
        const FieldEntry<R>* other = nullptr;
        for (const FieldEntry<R>& f : fields)
            if (Shows(f) && record::Get(r, f).index() == shown.index() && Same(record::Get(r, f), shown)) {
                if (p.Owns(f))
                    own = true;
                else if (other == nullptr)
                    other = &f;
            }
        if (!own)
            faults.push_back({p.Pole(), CellFault::Shown, other ? PositionOf(*other) : -1,
                              p.Name() + " shows " +
                                  (other ? "the value of " + MemberName(*other) : "no member's value")});
    }
    for (const Place<R>& p : places) {
        if (p.Control == nullptr || p.Cell->Kind != CellKind::Boxes)
            continue;
        const FieldEntry<R>* own = record::Find<R>(ValueKind::Logiczne, p.Cell->Pole, p.Numer);
        for (const FieldEntry<R>& f : fields)
            if (f.Kind == ValueKind::Logiczne)
                record::Set(r, f, false);
        if (own != nullptr)
            record::Set(r, *own, true);
        screen.ShowRecord();
        for (const Place<R>& q : places)
            if (q.Control != nullptr && q.Cell->Kind == CellKind::Boxes &&
                static_cast<QCheckBox*>(q.Control)->isChecked() != (&q == &p))
                faults.push_back({q.Pole(), CellFault::Shown, p.Pole(),
                                  q.Name() + (&q == &p ? " is not checked by its own member"
                                                       : " is checked by the member of " + p.Name())});
    }
}

// Both checks on a screen made for the test; the screen's record is made by opening it
// where the screen makes one per opening.
template <class R> std::vector<CellFault> Faults(EntryScreen<R>& screen) {
    std::vector<CellFault> faults;
    TypingFaults(screen, faults);
    ShowingFaults(screen, faults);
    return faults;
}

} // namespace form_sides::cells
