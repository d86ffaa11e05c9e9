// The main of every test program: the main thread is the UI thread, as the
// program's own entry makes it, so that no thread a test starts can become it.
#include <gtest/gtest.h>

#include "tests/support/TestHooks.h"

int main(int argc, char** argv) {
  plat::BindUiThreadForTest();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
