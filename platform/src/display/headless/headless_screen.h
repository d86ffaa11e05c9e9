// What a compositing screen would show of headless windows, for tests that
// look at the result of several windows together.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

class HeadlessWindow;

// The colour at a screen point, 0xRRGGBB: the shown windows from the bottom
// up over a black desktop, each cut to its shape, with its per-pixel alpha
// (premultiplied) and its opacity blended over what lies below. Pixels a
// window never presented count as opaque black (transparent with per-pixel
// alpha).
std::uint32_t ComposeScreenPixel(const std::vector<const HeadlessWindow*>& bottom_to_top, int x, int y);

}  // namespace plat
