// Full-screen sizes and premultiplied skin-like images for the drawing
// benchmarks, drawn on the test support's canvases and DIB sections.
#pragma once

#include <cstdint>

namespace render_bench {

inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;

// A premultiplied pixel of a skin-like image: mostly opaque, with
// transparent and translucent stretches.
std::uint32_t SkinPixel(int x, int y);

// Fills a test_support::Canvas or test_support::DibSection with SkinPixel;
// false (and nothing done) when the image could not be made.
template <class Image>
bool FillWithSkinPixels(const Image& image) {
  if (image.bits() == nullptr) return false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.At(x, y) = SkinPixel(x, y);
  }
  return true;
}

}  // namespace render_bench
