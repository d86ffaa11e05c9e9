// The pixels of pen lines, as boxes in surface coordinates, limited to the
// area that can be seen so that a line of any length costs only what it
// shows.
#pragma once

#include <vector>

#include "gdi/geometry.h"
#include "gdi/pixel_region.h"
#include "win32/types.h"

namespace plat {

// The on and off pixels of a dash pattern along a 1-pixel line.
struct CosmeticLine {
  std::vector<Box> on;
  std::vector<Box> off;  // the gaps of a dashed or dotted line
  int length = 0;        // pixels along the line, seen or not
};

// From `from` up to but not including `to`. The minor coordinate is the
// nearest to the exact line, halves going back towards the start. `phase`
// is how many pixels of the pattern the pen has used before this line.
CosmeticLine RasterCosmeticLine(POINT from, POINT to, int style, int phase, const Box& visible);

// A pen of `width` pixels (2 or more) along the whole segment with round
// ends: the pixels whose centres lie within width / 2 of it. Centres sit on
// whole coordinates for odd widths and half a pixel off for even ones, so
// that the line is exactly `width` pixels across.
PixelRegion RasterWideLine(POINT from, POINT to, int width, const Box& visible);

}  // namespace plat
