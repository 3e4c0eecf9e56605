#pragma once

// The NIP-1/A attachment (a NIP-1 taxpayer's registrations in registers) overprinted onto
// the two pages of its paper form, from the current record CurrentNip1A; the form has one
// edition. Every text is printed in capitals.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip1A.h"

#include <span>

void PrintNip1APage1();
void PrintNip1APage2();

// What each page prints, in print order.
std::span<const PrintItem<TNip1A>> Nip1APage1Items();
std::span<const PrintItem<TNip1A>> Nip1APage2Items();
