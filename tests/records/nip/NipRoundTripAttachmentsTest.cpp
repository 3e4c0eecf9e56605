// The first half of the NIP attachments and sheets of every edition (NIP-1/A, NIP-2/A, NIP-B
// in the list's order): their tables and a save -> load of every stored member.

#include "NipEditions.h"
#include "NipRoundTrip.h"

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Attachments, NipRoundTripTest, NipAttachmentRecords);

} // namespace
