#pragma once

// The record classes of every NIP form of both editions, in three lists whose round trips
// compile in units of their own: the main declarations, the attachments A and B, the sheets C
// and D. These tests cannot see the table of editions; tests/shell/EditionListsTest holds the
// three lists together to the NIP rows there, so that an edition given a row and left out here
// fails.

#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD.h"
#include "records/nip/TNipD_4.h"

#include <gtest/gtest.h>

using NipMainRecords = ::testing::Types<TNip1_4, TNip1, TNip2_4, TNip2, TNip3_4, TNip3>;
using NipAttachmentRecords = ::testing::Types<TNip1A, TNip2A_4, TNip2A, TNipB_4, TNipB>;
using NipSheetRecords = ::testing::Types<TNipC_4, TNipC, TNipD_4, TNipD>;
