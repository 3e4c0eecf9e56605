#pragma once

// A taxpayer of a benchmark's own, added to the register through the data module.

#include "platform/FieldValue.h"

#include <QString>
#include <utility>
#include <vector>

// Adds a taxpayer with a new id and the given register columns; returns the id.
int AddBenchTaxpayer(const std::vector<std::pair<QString, FieldValue>>& columns);
