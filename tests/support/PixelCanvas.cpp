#include "tests/support/PixelCanvas.h"

#include <cstdio>
#include <cstdlib>

namespace test_support {

Canvas::Canvas(int width, int height, std::uint32_t fill, bool bottom_up)
    : width_(width), height_(height), bottom_up_(bottom_up) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = bottom_up ? height : -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<std::uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
  Fill(fill);
}

Canvas::~Canvas() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

std::uint32_t& Canvas::At(int x, int y) const {
  const int row = bottom_up_ ? height_ - 1 - y : y;
  return bits_[static_cast<std::size_t>(row) * width_ + x];
}

void Canvas::Fill(std::uint32_t pixel) const {
  for (int i = 0; i < width_ * height_; ++i) bits_[i] = pixel;
}

std::string Canvas::Mismatches(const RECT& rect, std::uint32_t pixel, int limit) const {
  std::string text;
  int found = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (At(x, y) == pixel) continue;
      if (++found > limit) return text.append("...\n");
      char line[48];
      std::snprintf(line, sizeof line, "(%d,%d)=%08X\n", x, y, static_cast<unsigned>(At(x, y)));
      text += line;
    }
  }
  return text;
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

::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "%08X is not near %08X", static_cast<unsigned>(actual),
                    static_cast<unsigned>(expected));
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
