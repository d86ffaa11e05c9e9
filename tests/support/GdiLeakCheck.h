// Fails the running test when, at its end, more or fewer GDI objects live
// than at its start (stock objects aside). Declare it before the objects it
// watches, so that it ends after them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

namespace test_support {

class GdiLeakCheck {
 public:
  GdiLeakCheck();
  ~GdiLeakCheck();
  GdiLeakCheck(const GdiLeakCheck&) = delete;
  GdiLeakCheck& operator=(const GdiLeakCheck&) = delete;

 private:
  std::size_t live_at_start_;
};

// Each test checked so.
class GdiLeakCheckedTest : public ::testing::Test {
 private:
  GdiLeakCheck gdi_leak_check_;
};

}  // namespace test_support
