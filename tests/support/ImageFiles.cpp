/*
 * Makes image files in memory. The PNG and JPEG writers pass their output to Append, which
 * collects it in the Bytes given as context, and the other PNG helpers prepare pixels for the same
 * encoder. The BMP is laid down field by field.
 */
#include "tests/support/ImageFiles.h"

#include <stb/stb_image_write.h>

namespace test_support {

namespace {

// Adds to the end because stb may deliver one file in several calls.
void Append(void* context, void* data, int size) {
  auto* bytes = static_cast<Bytes*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), begin, begin + size);
}

// Low byte first, as BMP headers need: 54 becomes 54, 0, 0, 0.
void AppendLe32(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// Rgba is four single bytes, so the vector is already packed RGBA with rows of width * 4 bytes. It
// must hold width * height pixels.
Bytes EncodePng(int width, int height, const std::vector<Rgba>& pixels) {
  Bytes out;
  stbi_write_png_to_func(&Append, &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

Bytes EncodePng(const PixelImage& image) {
  std::vector<Rgba> rgba;
  rgba.reserve(image.pixels.size());
  for (std::uint32_t p : image.pixels) {
    // Each cast keeps the low byte after the shift: 0x80FF0000 becomes red 255, green 0, blue 0,
    // alpha 128.
    rgba.push_back({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                    static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
  }
  return EncodePng(image.width, image.height, rgba);
}

Bytes EncodeJpeg(int width, int height, const std::vector<Rgba>& pixels) {
  std::vector<std::uint8_t> rgb;
  for (const Rgba& p : pixels) rgb.insert(rgb.end(), {p.r, p.g, p.b});
  Bytes out;
  stbi_write_jpg_to_func(&Append, &out, width, height, 3, rgb.data(), 90);
  return out;
}

Bytes SolidPng(int width, int height, Rgba colour) {
  return EncodePng(width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height, colour));
}

Bytes PngClaimingSize(std::uint32_t width, std::uint32_t height) {
  Bytes png = SolidPng(1, 1, {1, 2, 3, 255});
  // The IHDR data begins after the 8-byte signature, 4-byte length and type.
  for (int i = 0; i < 4; ++i) {
    // PNG numbers are big-endian, so the top byte goes first; the height follows the width's four
    // bytes.
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return png;  // the chunk's CRC no longer matches; stb does not check it
}

Bytes Bmp24(int width, int height, const Bytes& pixel_bytes) {
  Bytes bmp = {'B', 'M'};
  // The pixels start after a 14-byte file header and a 40-byte info header, 54 in all.
  AppendLe32(bmp, static_cast<std::uint32_t>(54 + pixel_bytes.size()));
  AppendLe32(bmp, 0);
  AppendLe32(bmp, 54);
  AppendLe32(bmp, 40);
  AppendLe32(bmp, static_cast<std::uint32_t>(width));
  AppendLe32(bmp, static_cast<std::uint32_t>(height));
  // Two 16-bit fields: one plane, 24 bits per pixel.
  bmp.insert(bmp.end(), {1, 0, 24, 0});
  AppendLe32(bmp, 0);  // no compression
  AppendLe32(bmp, static_cast<std::uint32_t>(pixel_bytes.size()));
  for (int i = 0; i < 4; ++i) AppendLe32(bmp, 0);
  bmp.insert(bmp.end(), pixel_bytes.begin(), pixel_bytes.end());
  return bmp;
}

}  // namespace test_support
