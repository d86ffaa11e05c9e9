// Image files made by the tests themselves: PNG and JPEG through
// stb_image_write, BMP written by hand (GIF files: GifBuilder.h).
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/PixelImage.h"

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

// One RGBA pixel as the decoder returns it.
struct Rgba {
  std::uint8_t r, g, b, a;
};

Bytes EncodePng(int width, int height, const std::vector<Rgba>& pixels);
// 0xAARRGGBB pixels, as they are (premultiplied or not).
Bytes EncodePng(const PixelImage& image);
// A baseline JPEG of RGB pixels (alpha ignored).
Bytes EncodeJpeg(int width, int height, const std::vector<Rgba>& pixels);
Bytes SolidPng(int width, int height, Rgba colour);
// A PNG whose header claims width x height; its data holds one pixel.
Bytes PngClaimingSize(std::uint32_t width, std::uint32_t height);
// A bottom-up 24-bit BMP: `pixel_bytes` holds the rows, bottom row first,
// each pixel as blue, green, red and each row padded to 4 bytes.
Bytes Bmp24(int width, int height, const Bytes& pixel_bytes);

}  // namespace test_support
