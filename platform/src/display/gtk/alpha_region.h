// The part of a frame that a per-pixel-alpha window shows: every pixel whose
// alpha is not 0. Used to shape the native window where no compositor can
// blend it, and to let clicks through fully transparent pixels.
#pragma once

#include <vector>

#include "display/display.h"

namespace plat {

// Rectangles (window coordinates, right/bottom exclusive) that together
// cover exactly the pixels of `frame` with a non-zero alpha. Rows with the
// same runs are merged into one band, so a plain shape gives few rectangles.
// The rectangles do not overlap; an invalid or fully transparent frame
// gives none.
std::vector<ScreenRect> VisibleRectsFromAlpha(const PixelView& frame);

}  // namespace plat
