#pragma once

// A client of a benchmark's own, added to its register through the data module.

#include "platform/FieldValue.h"

#include <QString>
#include <utility>
#include <vector>

// Adds a company (firma) or a taxpayer with a new id and the given register columns;
// returns the id.
int AddBenchClient(bool firma, const std::vector<std::pair<QString, FieldValue>>& columns);

inline int AddBenchTaxpayer(const std::vector<std::pair<QString, FieldValue>>& columns) {
    return AddBenchClient(false, columns);
}

// The benchmarks' sample company (a trading company in Kraków with a valid NIP); its id.
int AddBenchCompany();
