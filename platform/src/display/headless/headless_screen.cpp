/*
 * Blends a single screen point in software, from the bottom window up, over a running colour that
 * starts as black. Each layer's premultiplied pixel is scaled by the window's opacity and then
 * covers what lies below according to its alpha.
 */
#include "display/headless/headless_screen.h"

#include <algorithm>

#include "display/headless/headless_window.h"

namespace plat {

namespace {

unsigned Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

unsigned Times(unsigned value, unsigned alpha) { return (value * alpha + 127) / 255; }

// The window's pixel at window point (x, y) as premultiplied 0xAARRGGBB.
std::uint32_t LayerPixel(const HeadlessWindow& window, int x, int y) {
  // Negative points are not tested here, because ShapeContains has already rejected them in the
  // caller.
  const bool inside = x < window.frame_width() && y < window.frame_height();
  const std::uint32_t pixel =
      inside ? window.frame()[static_cast<std::size_t>(y) * window.frame_width() + x] : 0u;
  if (window.per_pixel_alpha()) return pixel;
  return inside ? (pixel | 0xFF000000u) : 0xFF000000u;
}

}  // namespace

std::uint32_t ComposeScreenPixel(const std::vector<const HeadlessWindow*>& bottom_to_top, int x, int y) {
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  for (const HeadlessWindow* window : bottom_to_top) {
    const ScreenRect& bounds = window->bounds();
    const int wx = x - bounds.left;
    const int wy = y - bounds.top;
    if (!window->visible() || !window->ShapeContains(wx, wy)) continue;
    const std::uint32_t pixel = LayerPixel(*window, wx, wy);
    const unsigned opacity = static_cast<unsigned>(std::clamp(window->opacity(), 0, 255));
    const unsigned alpha = Times(Channel(pixel, 24), opacity);
    // The colour is already multiplied by its alpha, so only the opacity scales it. Opaque red at
    // opacity 128 over white has alpha 128: red becomes 128 + 127 = 255, and green 0 + 127 = 127.
    red = Times(Channel(pixel, 16), opacity) + Times(red, 255 - alpha);
    green = Times(Channel(pixel, 8), opacity) + Times(green, 255 - alpha);
    blue = Times(Channel(pixel, 0), opacity) + Times(blue, 255 - alpha);
  }
  // Premultiplied pixels whose colour passes their alpha could overflow.
  return (std::min(red, 255u) << 16) | (std::min(green, 255u) << 8) | std::min(blue, 255u);
}

}  // namespace plat
