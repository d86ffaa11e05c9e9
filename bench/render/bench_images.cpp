/*
 * Computes the synthetic images that the drawing benchmarks blend and stretch, each pixel from its
 * coordinates alone, so repeated runs work on identical data.
 */
#include "bench_images.h"

namespace render_bench {

std::uint32_t SkinPixel(int x, int y) {
  // Diagonal bands of 64 x 48 blocks: of eight bands, 0 is transparent, 1 has varying alpha and
  // the rest are opaque. At x = 70, y = 0 the band is 1 and alpha is 210.
  const int band = (x / 64 + y / 48) % 8;
  std::uint32_t alpha = 0xFF;
  if (band == 0) alpha = 0;
  if (band == 1) alpha = static_cast<std::uint32_t>((x * 3 + y) & 0xFF);
  const std::uint32_t red = (static_cast<std::uint32_t>(x) & 0xFF) * alpha / 255;
  const std::uint32_t green = (static_cast<std::uint32_t>(y) & 0xFF) * alpha / 255;
  const std::uint32_t blue = 0x80 * alpha / 255;
  return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

HBITMAP MakeSkinImage(int width, int height, std::uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // The negative height puts row 0 first in memory, which the index y * width + x below relies on.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(memory);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = SkinPixel(x, y);
  }
  *bits = pixels;
  return bitmap;
}

}  // namespace render_bench
