/*
 * Blends on the CPU in two scratch buffers of the destination's size: one takes the stretched
 * source, the other a copy of the destination. Each result pixel overwrites that copy, which is
 * copied back in one go at the end, so an earlier failure leaves the destination untouched.
 */
#include "ui/render/SoftwareBlend.h"

#include <algorithm>
#include <cstdint>

#include "ui/render/PixelBuffer.h"

namespace SkinUI {

namespace {

// x * y / 255, rounded.
std::uint32_t Scale(std::uint32_t x, std::uint32_t y) {
  // Divides by 255 without a division: 255 and 128 give t = 32768, then (32768 + 128) >> 8 = 128.
  const std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// `source` (premultiplied, its colour scaled by `constant`) over `dest`.
// `source_alpha` is the source's alpha byte, or 255 for an opaque source.
std::uint32_t Over(std::uint32_t source, std::uint32_t source_alpha, std::uint32_t dest, std::uint32_t constant) {
  // For an opaque source at constant 128, coverage is 128 and rest 127: a channel of 200 over 100
  // becomes 100 + 50 = 150.
  const std::uint32_t coverage = Scale(source_alpha, constant);
  const std::uint32_t rest = 255 - coverage;
  std::uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t channel = Scale((source >> shift) & 0xFF, constant) + Scale((dest >> shift) & 0xFF, rest);
    result |= std::min<std::uint32_t>(channel, 255) << shift;
  }
  const std::uint32_t alpha = coverage + Scale(dest >> 24, rest);
  return result | (std::min<std::uint32_t>(alpha, 255) << 24);
}

}  // namespace

BOOL SoftwareAlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                        int source_width, int source_height, BLENDFUNCTION blend) {
  if (blend.BlendOp != AC_SRC_OVER || blend.BlendFlags != 0 ||
      (blend.AlphaFormat != 0 && blend.AlphaFormat != AC_SRC_ALPHA)) {
    return FALSE;
  }
  // Nothing to draw counts as success, unlike the unsupported blend modes above.
  if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0 || blend.SourceConstantAlpha == 0) {
    return TRUE;
  }
  PixelBuffer from;
  PixelBuffer onto;
  if (!from.Create(dest, width, height) || !onto.Create(dest, width, height)) return FALSE;
  // AlphaBlend stretches by the nearest pixel.
  SetStretchBltMode(from.DC(), COLORONCOLOR);
  // Stretching first makes both buffers the same size, so one index addresses matching pixels in
  // the loop.
  if (!StretchBlt(from.DC(), 0, 0, width, height, source, source_x, source_y, source_width, source_height,
                  SRCCOPY) ||
      !BitBlt(onto.DC(), 0, 0, width, height, dest, x, y, SRCCOPY)) {
    return FALSE;
  }
  const bool per_pixel = blend.AlphaFormat == AC_SRC_ALPHA;
  const std::uint32_t constant = blend.SourceConstantAlpha;
  const std::uint32_t* in = from.Pixels();
  std::uint32_t* out = onto.Pixels();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i) {
    // Without per-pixel alpha the source's top byte is ignored.
    out[i] = Over(in[i], per_pixel ? in[i] >> 24 : 255, out[i], constant);
  }
  return BitBlt(dest, x, y, width, height, onto.DC(), 0, 0, SRCCOPY);
}

}  // namespace SkinUI
