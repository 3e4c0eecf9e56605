// The NIP attachments C and D of both editions: their tables and a save -> load of every
// stored member.

#include "NipRoundTrip.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD.h"
#include "records/nip/TNipD_4.h"

namespace {

using Records = ::testing::Types<TNipC_4, TNipC, TNipD_4, TNipD>;
INSTANTIATE_TYPED_TEST_SUITE_P(Sheets, NipRoundTripTest, Records);

} // namespace
