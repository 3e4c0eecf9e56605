// The NIP attachments A and B of both editions: their tables and a save -> load of every
// stored member.

#include "NipRoundTrip.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"

namespace {

using Records = ::testing::Types<TNip1A, TNip2A_4, TNip2A, TNipB_4, TNipB>;
INSTANTIATE_TYPED_TEST_SUITE_P(Attachments, NipRoundTripTest, Records);

} // namespace
