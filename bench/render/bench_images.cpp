/*
 * Computes each pixel from its coordinates alone, so the same position gets the same colour in
 * every image and run.
 */
#include "bench/render/bench_images.h"

namespace render_bench {

std::uint32_t SkinPixel(int x, int y) {
  const int band = (x / 64 + y / 48) % 8;
  std::uint32_t alpha = 0xFF;
  if (band == 0) alpha = 0;
  if (band == 1) alpha = static_cast<std::uint32_t>((x * 3 + y) & 0xFF);
  // Scaling by alpha keeps each channel at or below alpha, as premultiplied blending expects.
  const std::uint32_t red = (static_cast<std::uint32_t>(x) & 0xFF) * alpha / 255;
  const std::uint32_t green = (static_cast<std::uint32_t>(y) & 0xFF) * alpha / 255;
  const std::uint32_t blue = 0x80 * alpha / 255;
  return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

}  // namespace render_bench
