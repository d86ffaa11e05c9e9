// The GDI tests' canvas and a fixture that finds leaked GDI objects.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/testing/test_hooks.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace gdi_test {

using test_support::Canvas;
using test_support::kPaper;

// The pixel a drawing call without alpha makes of a colour.
constexpr std::uint32_t NoAlpha(COLORREF color) {
  return (std::uint32_t{GetRValue(color)} << 16) | (std::uint32_t{GetGValue(color)} << 8) | GetBValue(color);
}

// Fails a test that leaves GDI objects behind.
class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override { live_before_ = plat::LiveGdiObjectCountForTest(); }
  void TearDown() override {
    EXPECT_EQ(plat::LiveGdiObjectCountForTest(), live_before_) << "the test leaked GDI objects";
  }

 private:
  std::size_t live_before_ = 0;
};

}  // namespace gdi_test
