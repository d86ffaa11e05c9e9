// A small surface to draw on and read back, shared by the drawing tests of
// every layer: a memory context with a 32-bit DIB section selected.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "tests/support/DibSection.h"
#include "tests/support/PixelImage.h"
#include "win32/gdi.h"

namespace test_support {

// A colour no drawing call under test produces, with alpha 0xFF so that a
// call which writes alpha 0 shows.
constexpr std::uint32_t kPaper = 0xFF123456;

class Canvas {
 public:
  // Top-down, filled with `fill`.
  Canvas(int width, int height, std::uint32_t fill = kPaper) : Canvas(width, height, fill, Rows::kTopDown) {}
  // Filled with kPaper, laid out bottom-up when asked.
  Canvas(int width, int height, bool bottom_up)
      : Canvas(width, height, kPaper, bottom_up ? Rows::kBottomUp : Rows::kTopDown) {}
  // Bottom-up with a fill of 0 is the picture the layered paint path makes.
  Canvas(int width, int height, std::uint32_t fill, Rows rows);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return section_.bitmap(); }
  int width() const { return section_.width(); }
  int height() const { return section_.height(); }
  // Memory order, as CreateDIBSection handed it out.
  std::uint32_t* bits() const { return section_.bits(); }
  // Image coordinates, 0,0 at the top-left corner.
  std::uint32_t& At(int x, int y) const { return section_.At(x, y); }
  void Fill(std::uint32_t pixel) const { FillRect(RECT{0, 0, width(), height()}, pixel); }
  void FillRect(const RECT& rect, std::uint32_t pixel) const { section_.FillRect(rect, pixel); }
  // The pixels as they are now, top row first (to compare with a PNG).
  PixelImage Image() const;
  // Pixels inside `rect` that are not `pixel`, as "(x,y)=AARRGGBB" lines,
  // at most `limit` of them; empty when all match.
  std::string Mismatches(const RECT& rect, std::uint32_t pixel, int limit = 8) const;
  // One line per row (each starting with a line break): each pixel as its
  // character in `legend`, '?' when it has none.
  std::string Picture(const std::map<std::uint32_t, char>& legend) const;

 private:
  DibSection section_;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// The smallest rectangle holding every pixel of the canvas that is not
// `paper`; empty (all zero) when there is none.
RECT InkBounds(const Canvas& canvas, std::uint32_t paper = kPaper);
bool IsEmpty(const RECT& rect);
// "{left, top, right, bottom}", for failure messages.
std::string ToString(const RECT& rect);

// 0x00RRGGBB: the pixel that drawing `colour` without alpha makes, and what
// the screen shows of it.
constexpr std::uint32_t PixelOf(COLORREF colour) {
  return std::uint32_t{GetRValue(colour)} << 16 | std::uint32_t{GetGValue(colour)} << 8 | GetBValue(colour);
}

// Every channel of `actual` is within `tolerance` of `expected`'s.
::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance);

}  // namespace test_support
