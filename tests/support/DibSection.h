// A 32-bit DIB section selected nowhere, as the framework keeps its images,
// with its pixels at hand. Header only and free of GoogleTest, so that the
// benchmarks and the fuzz targets can take it as it is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "win32/gdi.h"

namespace test_support {

enum class Rows { kTopDown, kBottomUp };

// Null when the platform refuses; *bits receives the pixels in memory order.
inline HBITMAP CreateDibSection32(int width, int height, Rows rows, std::uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = rows == Rows::kBottomUp ? height : -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  *bits = static_cast<std::uint32_t*>(memory);
  return bitmap;
}

class DibSection {
 public:
  // Every pixel `fill` (0xAARRGGBB).
  DibSection(int width, int height, std::uint32_t fill = 0, Rows rows = Rows::kTopDown)
      : width_(width), height_(height), rows_(rows), bitmap_(CreateDibSection32(width, height, rows, &bits_)) {
    if (bits_ != nullptr) FillRect(RECT{0, 0, width, height}, fill);
  }
  ~DibSection() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
  }
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;

  // Null when it could not be made.
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Memory order, as CreateDIBSection handed it out.
  std::uint32_t* bits() const { return bits_; }
  // Image coordinates, 0,0 at the top-left corner, whatever the row order.
  std::uint32_t& At(int x, int y) const {
    const int row = rows_ == Rows::kBottomUp ? height_ - 1 - y : y;
    return bits_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  }
  void FillRect(const RECT& rect, std::uint32_t pixel) const {
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) At(x, y) = pixel;
    }
  }

 private:
  int width_;
  int height_;
  Rows rows_;
  std::uint32_t* bits_ = nullptr;
  HBITMAP bitmap_ = nullptr;
};

}  // namespace test_support
