// The NIP attachments C and D of both editions: their tables and a save -> load of every
// stored member.

#include "NipEditions.h"
#include "NipRoundTrip.h"

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Sheets, NipRoundTripTest, NipSheetRecords);

} // namespace
