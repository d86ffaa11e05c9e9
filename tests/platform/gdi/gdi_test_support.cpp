/*
 * Builds a 32-bit DIB section inside a memory context, so that tests can draw through GDI and read
 * the pixels directly. At hides the row order, and Picture reads through it.
 */
#include "gdi_test_support.h"

namespace gdi_test {

Canvas::Canvas(int width, int height, bool bottom_up) : width_(width), height_(height), bottom_up_(bottom_up) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height asks for a top-down bitmap, with the top row first in memory.
  info.bmiHeader.biHeight = bottom_up ? height : -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<std::uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
  Fill(kPaper);
}

Canvas::~Canvas() {
  // The bitmap must be deselected first, since DeleteObject refuses one in use.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

std::uint32_t& Canvas::At(int x, int y) const {
  // With height 3 and bottom-up rows, y = 0 is memory row 2.
  const int row = bottom_up_ ? height_ - 1 - y : y;
  return bits_[row * width_ + x];
}

void Canvas::Fill(std::uint32_t pixel) const {
  for (int i = 0; i < width_ * height_; ++i) bits_[i] = pixel;
}

std::string Canvas::Picture(const std::map<std::uint32_t, char>& legend) const {
  std::string picture;
  for (int y = 0; y < height_; ++y) {
    picture += '\n';
    for (int x = 0; x < width_; ++x) {
      const auto found = legend.find(At(x, y));
      picture += found != legend.end() ? found->second : '?';
    }
  }
  return picture;
}

}  // namespace gdi_test
