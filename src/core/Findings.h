#pragma once

// The findings of the latest verification, as rows of the data module's in-memory
// table BledyTbl (position number and message), shown on the entry screens, or as a text
// of lines ("Pozycja <n> - <message>"). Findings added after the record's own (a text the
// screen cut to its field) take their place among them in the form's order.

#include "Messages.h"

#include <QString>
#include <functional>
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

// Where a finding added to others goes: after the last one at its position or an earlier
// one, or, when every one is at a later position, before the first that names a position
// (findings naming none, position 0, stay where they are). Added findings of one position
// keep the order they were given in.

// Adds the findings to the table's rows, each at its place as above, and moves to the
// first row.
void AddBladyInOrder(std::vector<TBlad> added);
// The findings text with a line "Pozycja <n> - <message>" for each added finding, each at
// its place as above; positionOf tells the position of a line of the text (without its
// line break). The text's own lines and line breaks stay as they are; `none`, the text
// saying that nothing was found, gives way to the added lines.
QString WithFindingsInOrder(const QString& text, const QString& none, std::vector<TBlad> added,
                            const std::function<int(const QString&)>& positionOf = FindingPosition);
