#pragma once

// Each amount cell of an entry screen, left holding what its field refuses, says why: a
// negative amount where the field takes none is refused with "Pozycja <k> - wartość nie może
// być ujemna", one above the field's limit (a rate, a share) with "Pozycja <k> - wartość nie
// może być większa niż <limit>", one message each, and the record and the edit keep what
// they held; a negative amount where the field takes one is told nothing. The controls are
// filled as typing leaves them and then left, as in ScreenCells.h.

#include "ScreenCells.h"
#include "controls/GSkEditCalc.h"
#include "records/HoldsAmounts.h"
#include "records/RecordTesting.h"

#include <string>
#include <vector>

namespace form_sides::refusals {

template <class R> std::vector<std::string> Faults(EntryScreen<R>& screen) {
    std::vector<std::string> faults;
    if constexpr (HoldsAmounts<R>) {
        screen.Description().ForEachCell([&](const CellDescription<R>& cell) {
            const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, cell.Pole);
            if (cell.Kind != CellKind::Amount || !cell.ByPosition || f == nullptr || !f->Rule.Entered)
                return;
            const std::string name = cell.ControlName().toStdString();
            auto* edit = screen.template findChild<TGSkEditCalc*>(cell.ControlName());
            if (edit == nullptr) {
                faults.push_back(name + ": no control");
                return;
            }
            const QString pozycja = QStringLiteral("Pozycja %1 - wartość nie może być ").arg(cell.Pole);
            struct Try {
                Currency Typed;
                QString Told; // the message's beginning; empty: none
            };
            std::vector<Try> tries = {{Currency::FromZloty(-5),
                                       f->Rule.Negatives ? QString() : pozycja + QStringLiteral("ujemna")}};
            if (f->Rule.Limit >= Currency())
                tries.push_back(
                    {f->Rule.Limit + Currency::FromZloty(1), pozycja + QStringLiteral("większa niż ")});
            for (const Try& t : tries) {
                const std::string typed = name + " " + t.Typed.ToString();
                const Currency held = record::Ref<Currency>(screen.Record(), *f);
                ShownMessages().Clear();
                cells::Type(edit, CellKind::Amount, t.Typed);
                const auto& shown = ShownMessages().Messages();
                if (t.Told.isEmpty()) {
                    if (!shown.empty())
                        faults.push_back(typed + ": told \"" + shown.front().text.toStdString() + '"');
                    continue;
                }
                if (shown.size() != 1 || !shown.front().text.startsWith(t.Told))
                    faults.push_back(
                        typed + ": not told \"" + t.Told.toStdString() + "...\"" +
                        (shown.empty() ? "" : ", told \"" + shown.front().text.toStdString() + '"'));
                if (record::Ref<Currency>(screen.Record(), *f) != held || edit->ValueReal() != held)
                    faults.push_back(typed + ": not kept as held");
            }
        });
    }
    ShownMessages().Clear();
    return faults;
}

} // namespace form_sides::refusals
