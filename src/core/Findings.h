#pragma once

// The findings of the latest verification, as rows of the data module's in-memory
// table BledyTbl (position number and message), shown on the entry screens.

#include "Messages.h"

#include <QString>

// Empties the table; it stays open.
void ClearBledy();
// Appends a finding (its message cut to 100 characters) and moves to the first row.
void AddBlad(const TBlad& blad);
// The headline of the findings: their number, or that none was found.
QString BledySummary();
