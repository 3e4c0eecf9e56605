#pragma once

// An edition of the PIT-5L form as its screen, its overprint and its pages take it: the
// sheet (points, captions, headings, texts), the amounts it keeps in whole zloty (and the
// overprint's own formats where they differ), the edition
// its pages' footer names and how far down each of its three pages the footer stands.

#include "sheets/AmountFormats.h"
#include "sheets/FormSheet.h"

#include <array>

struct Pit5LSheet {
    FormSheet Form;
    const TAmountFormats& Formats;
    const TAmountFormats* Overprinted; // the overprint's own formats, where they differ
    const char* Version;
    std::array<double, 3> FooterTops = {269.3, 270.1, 269.9};
};
