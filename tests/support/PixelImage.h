// Pixels read back for a test to look at: 0xAARRGGBB, top row first.
#pragma once

#include <cstdint>
#include <vector>

namespace test_support {

// What a test gets where there is no pixel (outside an image, a window that
// presented nothing): a value no drawing under test makes.
inline constexpr std::uint32_t kNoPixel = 0xDEADBEEFu;

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool empty() const { return pixels.empty(); }
  // kNoPixel outside the image.
  std::uint32_t At(int x, int y) const;
};

// The colour alone: alpha bytes mean nothing for ordinary windows.
constexpr std::uint32_t Rgb(std::uint32_t pixel) { return pixel & 0x00FFFFFFu; }

}  // namespace test_support
