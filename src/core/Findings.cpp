/*
 * Keeps findings in two forms, rows of BledyTbl and lines of text, and puts late findings among
 * them by one rule. Merged holds that rule: it sees position numbers alone and returns indexes, so
 * both forms can use it. AddBladyInOrder copies the rows out, empties the table and adds
 * everything back in the merged order, while WithFindingsInOrder builds a new list of lines.
 */
#include "Findings.h"

#include "DataModule.h"

#include <algorithm>
#include <iterator>

namespace {

// The findings held and those added, as positions: the order in which to give them, each
// as the index of a held finding (0 … held-1) or of an added one (held …).
std::vector<std::size_t> Merged(const std::vector<int>& held, const std::vector<int>& added) {
    // `order` and `positions` grow in step: each entry of one belongs to the same place in the
    // other.
    std::vector<std::size_t> order(held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        order[i] = i;
    std::vector<int> positions = held;
    for (std::size_t k = 0; k < added.size(); ++k) {
        const int position = added[k];
        const auto names = [](int p) { return p > 0; };
        // After the last one at its position or before it ...
        auto place = std::find_if(positions.rbegin(), positions.rend(), [&](int p) {
                         // Searched from the back, with base() giving the place just after the
                         // match, or the beginning when there is none. Held 0, 3, 7 and added 3
                         // give 0, 3, 3, 7, so the order is 0, 1, 3, 2. Held 0, 5 and added 2 find
                         // no match, and the 2 goes before the 5.
                         return names(p) && p <= position;
                     }).base();
        // ... or before the first that names a position (the end when none does).
        if (place == positions.begin())
            place = std::find_if(positions.begin(), positions.end(), names);
        // Taken before the insertion, which makes `place` invalid.
        const auto at = place - positions.begin();
        positions.insert(place, position);
        order.insert(order.begin() + at, held.size() + k);
    }
    return order;
}

void SortByPosition(std::vector<TBlad>& added) {
    // A stable sort, so that findings of one position keep the order they were given in.
    std::stable_sort(added.begin(), added.end(),
                     [](const TBlad& a, const TBlad& b) { return a.NrPola < b.NrPola; });
}

std::vector<int> PositionsOf(const std::vector<TBlad>& blady) {
    std::vector<int> positions;
    positions.reserve(blady.size());
    for (const TBlad& b : blady)
        positions.push_back(b.NrPola);
    return positions;
}

} // namespace

void ClearBledy() {
    if (DM->BledyTbl.Active())
        DM->BledyTbl.EmptyTable();
}

void AddBlad(const TBlad& blad) {
    MemTable& t = DM->BledyTbl;
    t.Insert();
    t.FieldByName(u"NrPola").SetAsInteger(blad.NrPola);
    t.FieldByName(u"Opis").SetAsString(blad.Opis);
    t.Post();
    t.First();
}

QString BledySummary() {
    const int count = DM->BledyTbl.RecordCount();
    if (count > 0)
        return QStringLiteral(" Liczba błędów i ostrzeżeń: ") + QString::number(count);
    return QStringLiteral(" W formularzu nie znaleziono błędów");
}

void AddBladyInOrder(std::vector<TBlad> added) {
    if (added.empty())
        return;
    // Sorted before the merge, because the indexes Merged returns are later used on this same
    // vector.
    SortByPosition(added);
    MemTable& t = DM->BledyTbl;
    std::vector<TBlad> held;
    for (int row = 0; row < t.RecordCount(); ++row)
        held.push_back({0, t.ValueAt(row, t.FieldIndex(u"NrPola")).AsInteger(),
                        t.ValueAt(row, t.FieldIndex(u"Opis")).AsString()});
    const std::vector<std::size_t> order = Merged(PositionsOf(held), PositionsOf(added));
    ClearBledy();
    // With 3 rows held, index 2 is the last of them and index 4 is added[1].
    for (const std::size_t i : order)
        AddBlad(i < held.size() ? held[i] : added[i - held.size()]);
}

QString TextOf(const FindingLines& lines) {
    QString text;
    for (const FindingLine& line : lines)
        text += line.Text;
    return text;
}

FindingLines& operator+=(FindingLines& lines, FindingLine line) {
    lines.push_back(std::move(line));
    return lines;
}

FindingLines& operator+=(FindingLines& lines, FindingLines more) {
    // `more` is a copy of its own, so its lines can be moved out, and a list can even be added to
    // itself.
    lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return lines;
}

FindingLines WithFindingsInOrder(FindingLines lines, std::vector<TBlad> added) {
    if (added.empty())
        return lines;
    SortByPosition(added);
    std::vector<int> positions;
    positions.reserve(lines.size());
    for (const FindingLine& line : lines)
        positions.push_back(line.NrPola);
    FindingLines out;
    for (const std::size_t i : Merged(positions, PositionsOf(added))) {
        // The break goes to the line before, once another is about to follow, so the last line of
        // the result keeps its own ending.
        if (!out.empty() && !out.back().Text.endsWith(u'\n') && !out.back().Text.endsWith(u'\r'))
            out.back().Text += QLatin1Char('\n');
        if (i < lines.size()) {
            // Each index comes up once in the merged order, so no line is moved from twice.
            out.push_back(std::move(lines[i]));
        } else {
            const TBlad& b = added[i - lines.size()];
            out.push_back(PozycjaLine(b.NrPola, b.Opis));
        }
    }
    return out;
}
