#pragma once

// A tax that a form fixes at one rate: the position of its base, the rate in percent and the
// position of the tax. The record computes the tax at this rate and the report pages show it.

#include "platform/Currency.h"

struct FixedRate {
    int Base;
    int Percent;
    int Tax;

    constexpr Currency Rate() const { return Currency::FromZloty(Percent); }
};
