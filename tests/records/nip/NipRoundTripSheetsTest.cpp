// The second half of the NIP attachments and sheets of every edition (NIP-B, NIP-C, NIP-D in
// the list's order): their tables and a save -> load of every stored member.

#include "NipEditions.h"
#include "NipRoundTrip.h"

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Sheets, NipRoundTripTest, NipSheetRecords);

} // namespace
