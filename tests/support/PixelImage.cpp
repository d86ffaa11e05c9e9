/*
 * Looks up a pixel by its row and column, checking the bounds first so that tests may probe
 * outside an image.
 */
#include "tests/support/PixelImage.h"

namespace test_support {

std::uint32_t PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kNoPixel;
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

}  // namespace test_support
