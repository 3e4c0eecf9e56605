#pragma once

// The findings of the latest verification, as rows of the data module's in-memory
// table BledyTbl (position number and message), shown on the entry screens, or as the
// lines of a text ("Pozycja <n> - <message>"), each with the position it leads to.
// Findings added after the record's own (a text the screen cut to its field) take their
// place among them in the form's order.

#include "Messages.h"

#include <QString>
#include <vector>

// Empties the table; it stays open.
void ClearBledy();
// Appends a finding (its message cut to 100 characters) and moves to the first row.
void AddBlad(const TBlad& blad);
// The headline of the findings: their number, or that none was found.
QString BledySummary();

// The position a line of a findings text names: n of "Pozycja <n> - ..." (also
// "Pozycja <n>, <m> - ..." and "Pozycja <n>-<m> - ..."); 0 for a line that names none.
int FindingPosition(const QString& line);

// One line of a findings text: as shown, with its line break (none after a text's last
// line), and the position it leads to (0: none).
struct FindingLine {
    int NrPola = 0;
    QString Text;
    bool operator==(const FindingLine&) const = default;
};
using FindingLines = std::vector<FindingLine>;

// The lines of a text (each ended by CR LF, CR or LF), each leading to the position it
// begins with, "Pozycja <n>", as every line of PozycjaLine does.
FindingLines LinesOfText(const QString& text);
// The lines' texts one after another.
QString TextOf(const FindingLines& lines);
// Appends the lines of `more`.
void Append(FindingLines& lines, FindingLines more);

// Where a finding added to others goes: after the last one at its position or an earlier
// one, or, when every one is at a later position, before the first that names a position
// (findings naming none, position 0, stay where they are). Added findings of one position
// keep the order they were given in.

// Adds the findings to the table's rows, each at its place as above, and moves to the
// first row.
void AddBladyInOrder(std::vector<TBlad> added);
// The lines with a line "Pozycja <n> - <message>" leading to n for each added finding, each
// at its place as above. The lines stay as they are, except that a last line without its
// line break gets one when another follows it.
FindingLines WithFindingsInOrder(FindingLines lines, std::vector<TBlad> added);
