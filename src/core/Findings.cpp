#include "Findings.h"

#include "DataModule.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The findings held and those added, as positions: the order in which to give them, each
// as the index of a held finding (0 … held-1) or of an added one (held …).
std::vector<std::size_t> Merged(const std::vector<int>& held, const std::vector<int>& added) {
    std::vector<std::size_t> order(held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        order[i] = i;
    std::vector<int> positions = held;
    for (std::size_t k = 0; k < added.size(); ++k) {
        const int position = added[k];
        const auto names = [](int p) { return p > 0; };
        // After the last one at its position or before it ...
        auto place = std::find_if(positions.rbegin(), positions.rend(), [&](int p) {
                         return names(p) && p <= position;
                     }).base();
        // ... or before the first that names a position (the end when none does).
        if (place == positions.begin())
            place = std::find_if(positions.begin(), positions.end(), names);
        const auto at = place - positions.begin();
        positions.insert(place, position);
        order.insert(order.begin() + at, held.size() + k);
    }
    return order;
}

void SortByPosition(std::vector<TBlad>& added) {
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

int FindingPosition(const QString& line) {
    // The first number after "Pozycja".
    static const QRegularExpression pozycja(QStringLiteral("^Pozycja (\\d+)"));
    const QRegularExpressionMatch m = pozycja.match(line);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

void AddBladyInOrder(std::vector<TBlad> added) {
    if (added.empty())
        return;
    SortByPosition(added);
    MemTable& t = DM->BledyTbl;
    std::vector<TBlad> held;
    for (int row = 0; row < t.RecordCount(); ++row)
        held.push_back({0, t.ValueAt(row, t.FieldIndex(u"NrPola")).AsInteger(),
                        t.ValueAt(row, t.FieldIndex(u"Opis")).AsString()});
    const std::vector<std::size_t> order = Merged(PositionsOf(held), PositionsOf(added));
    ClearBledy();
    for (const std::size_t i : order)
        AddBlad(i < held.size() ? held[i] : added[i - held.size()]);
}

QString WithFindingsInOrder(const QString& text, const QString& none, std::vector<TBlad> added,
                            const std::function<int(const QString&)>& positionOf) {
    if (added.empty())
        return text;
    SortByPosition(added);
    // The text's lines, each with the line break after it (CR LF, CR or LF; none after the last).
    std::vector<QString> lines;
    std::vector<int> positions;
    const QString own = text == none ? QString() : text;
    for (qsizetype start = 0; start < own.size();) {
        qsizetype end = start;
        while (end < own.size() && own[end] != u'\n' && own[end] != u'\r')
            ++end;
        qsizetype next = end;
        if (next < own.size())
            next += own[next] == u'\r' && next + 1 < own.size() && own[next + 1] == u'\n' ? 2 : 1;
        positions.push_back(positionOf(own.mid(start, end - start)));
        lines.push_back(own.mid(start, next - start));
        start = next;
    }
    QString out;
    bool broken = true; // the text so far ends with a line break, or is empty
    for (const std::size_t i : Merged(positions, PositionsOf(added))) {
        if (!broken)
            out += QLatin1Char('\n');
        out += i < lines.size() ? lines[i]
                                : PozycjaLine(added[i - lines.size()].NrPola, added[i - lines.size()].Opis);
        broken = out.endsWith(QLatin1Char('\n')) || out.endsWith(QLatin1Char('\r'));
    }
    return out;
}
