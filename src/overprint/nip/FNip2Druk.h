#pragma once

// The NIP-2 declaration of edition 3 overprinted onto the four pages of its paper form,
// from the current record CurrentNip2. Text is printed as stored, but names, words and
// address fields in capitals: the whole seat address of page 1, and on pages 3 and 4 each
// address but its post code, telephone and fax.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip2.h"

#include <span>

void PrintNip2Page1();
void PrintNip2Page2();
void PrintNip2Page3();
void PrintNip2Page4();

// What each page prints, in print order.
std::span<const PrintItem<TNip2>> Nip2Page1Items();
std::span<const PrintItem<TNip2>> Nip2Page2Items();
std::span<const PrintItem<TNip2>> Nip2Page3Items();
std::span<const PrintItem<TNip2>> Nip2Page4Items();
