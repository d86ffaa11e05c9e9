/*
 * Takes the count of live GDI objects on construction and compares it on destruction, as a
 * non-fatal check.
 */
#include "tests/support/GdiLeakCheck.h"

#include <gtest/gtest.h>

#include "tests/support/TestHooks.h"

namespace test_support {

GdiLeakCheck::GdiLeakCheck() : live_at_start_(plat::LiveGdiObjectCountForTest()) {}

GdiLeakCheck::~GdiLeakCheck() {
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), live_at_start_) << "the test leaked GDI objects";
}

}  // namespace test_support
