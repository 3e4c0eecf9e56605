#pragma once

// The record classes of the PIT-4, PIT-5 and PIT-5L editions, for the record tests that run
// once per edition. These tests cannot see the table of editions; tests/shell/EditionListsTest
// holds each list to the rows of its kind there, so that an edition given a row and left out
// here fails.

#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"

#include <gtest/gtest.h>

using Pit4Editions = ::testing::Types<TPit4, TPit4_16, TPit4_17>;
using Pit5Editions = ::testing::Types<TPit5_15, TPit5_14, TPit5>;
using Pit5LEditions = ::testing::Types<TPit5L_3, TPit5L_2, TPit5L>;
