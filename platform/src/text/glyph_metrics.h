// What layout needs of a glyph, known without rasterising it: its advance
// and the box its ink will cover when it is drawn.
#pragma once

namespace plat {

struct GlyphMetrics {
  int advance = 0;  // pixels from this pen position to the next, 0 or more
  // The ink's box, as GlyphImage places it: from the pen to its left edge,
  // from the baseline up to its top edge.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool HasInk() const { return width > 0 && height > 0; }
};

}  // namespace plat
