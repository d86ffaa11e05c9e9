// Small surfaces to draw on and read back, and a fixture that finds leaked
// GDI objects.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "gdi/gdi_access.h"
#include "win32/gdi.h"

namespace gdi_test {

// A colour no drawing call below produces, with alpha 0xFF so that a call
// which writes alpha 0 shows.
constexpr std::uint32_t kPaper = 0xFF123456;

// The pixel a drawing call without alpha makes of a colour.
constexpr std::uint32_t NoAlpha(COLORREF color) {
  return (std::uint32_t{GetRValue(color)} << 16) | (std::uint32_t{GetGValue(color)} << 8) | GetBValue(color);
}

// A memory context with a 32-bit DIB section selected, filled with kPaper.
class Canvas {
 public:
  Canvas(int width, int height, bool bottom_up = false);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Memory order, as CreateDIBSection handed it out.
  std::uint32_t* bits() const { return bits_; }
  // Image coordinates, 0,0 at the top-left corner.
  std::uint32_t& At(int x, int y) const;
  void Fill(std::uint32_t pixel) const;
  // One line per row (each starting with a line break): each pixel as its
  // character in `legend`, '?' when it has none.
  std::string Picture(const std::map<std::uint32_t, char>& legend) const;

 private:
  int width_;
  int height_;
  bool bottom_up_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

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
