#pragma once

// The findings of the latest verification, as rows of the data module's in-memory
// table BledyTbl (position number and message), shown on the entry screens, or as the
// lines of a text ("Pozycja <n> - <message>"), each with the position it was made with.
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

// The findings of a text, in their order.
using FindingLines = std::vector<FindingLine>;

// The lines' texts one after another.
QString TextOf(const FindingLines& lines);
// Appends a finding, or the findings of `more`.
FindingLines& operator+=(FindingLines& lines, FindingLine line);
FindingLines& operator+=(FindingLines& lines, FindingLines more);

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
