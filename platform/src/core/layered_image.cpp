/*
 * Keeps a window's alpha picture as rows of 32-bit pixels and reports which part of it an update
 * really changed. Replace cuts the area to the image, turns source pixels into window pixels by
 * the given rule and writes only where they differ. Resize has to bring the image to the window's
 * size first, since Replace never grows it.
 */
#include "core/layered_image.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Every channel times alpha / 255, rounded; two channels per multiply.
std::uint32_t Scale(std::uint32_t pixel, std::uint32_t alpha) {
  // Red and blue sit in separate 16-bit lanes, so one multiply serves both without overlap. Adding
  // 128 and then the high byte divides by 255 with rounding: 200 at alpha 128 gives 25728, then
  // 25828, then 100.
  std::uint32_t red_blue = (pixel & 0x00FF00FFu) * alpha + 0x00800080u;
  red_blue = ((red_blue + ((red_blue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t alpha_green = ((pixel >> 8) & 0x00FF00FFu) * alpha + 0x00800080u;
  // Alpha and green were shifted down for the multiply; their results already lie in the right
  // bytes, so a mask replaces the final shift.
  alpha_green = (alpha_green + ((alpha_green >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return red_blue | alpha_green;
}

std::uint32_t Convert(std::uint32_t source, const LayeredPixelRule& rule) {
  // The key is compared with the untouched source colour, ignoring its alpha byte, before any
  // scaling can alter it.
  if (rule.colour_key && (source & 0x00FFFFFFu) == rule.key) return 0;
  const std::uint32_t pixel = rule.source_alpha ? source : (source | 0xFF000000u);
  return rule.constant_alpha == 255 ? pixel : Scale(pixel, rule.constant_alpha);
}

bool CopiesUnchanged(const LayeredPixelRule& rule) {
  return rule.source_alpha && rule.constant_alpha == 255 && !rule.colour_key;
}

}  // namespace

void LayeredImage::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * height, 0u);
  const int keep_width = std::min(width, width_);
  const int keep_height = std::min(height, height_);
  for (int y = 0; y < keep_height; ++y) {
    // Old and new rows differ in length, so each is copied separately.
    std::copy_n(pixels_.data() + static_cast<std::size_t>(y) * width_, keep_width,
                resized.data() + static_cast<std::size_t>(y) * width);
  }
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
}

BYTE LayeredImage::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return static_cast<BYTE>(pixels_[static_cast<std::size_t>(y) * width_ + x] >> 24);
}

RECT LayeredImage::Replace(const Surface& source, POINT origin, const LayeredPixelRule& rule, const RECT& area) {
  const int left = std::max<int>(area.left, 0);
  const int top = std::max<int>(area.top, 0);
  const int right = std::min<int>(area.right, width_);
  const int bottom = std::min<int>(area.bottom, height_);
  if (left >= right || top >= bottom) return RECT{0, 0, 0, 0};
  const int width = right - left;
  // Starts inside out, so the first changed row sets every edge through min and max.
  RECT changed{right, bottom, left, top};
  const bool plain_copy = CopiesUnchanged(rule);
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* from = source.Row(origin.y + y) + origin.x + left;
    std::uint32_t* to = pixels_.data() + static_cast<std::size_t>(y) * width_ + left;
    int first = -1;
    int last = -1;
    if (plain_copy) {
      // The common case (premultiplied, no fading): compare and copy rows.
      if (std::memcmp(from, to, static_cast<std::size_t>(width) * 4) == 0) continue;
      // The memcmp above found a difference, so both scans stop within the row without a bounds
      // check.
      first = 0;
      while (from[first] == to[first]) ++first;
      last = width - 1;
      while (from[last] == to[last]) --last;
      std::memcpy(to + first, from + first, static_cast<std::size_t>(last - first + 1) * 4);
    } else {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = Convert(from[x], rule);
        if (pixel == to[x]) continue;
        to[x] = pixel;
        if (first < 0) first = x;
        last = x;
      }
      if (first < 0) continue;
    }
    changed.left = std::min<LONG>(changed.left, left + first);
    changed.right = std::max<LONG>(changed.right, left + last + 1);
    changed.top = std::min<LONG>(changed.top, y);
    // Rows are visited downwards, so the latest changed one is the lowest.
    changed.bottom = y + 1;
  }
  // Still inside out means that no pixel changed.
  if (changed.right <= changed.left) return RECT{0, 0, 0, 0};
  return changed;
}

}  // namespace plat
