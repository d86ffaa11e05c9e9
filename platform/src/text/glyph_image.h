// One rasterised glyph: grey-scale coverage and where it sits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

struct GlyphImage {
  // The advance rasterising found; layout takes the measured one
  // (GlyphMetrics), which must be the same.
  int advance = 0;
  int left = 0;  // from the pen to the ink's left edge
  int top = 0;   // from the baseline up to the ink's top edge
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, top row first, 0-255

  bool HasInk() const { return width > 0 && height > 0; }
};

// A glyph handed out by a font's cache: it stays valid for as long as the
// holder keeps it, even after the cache has let go of it.
using GlyphBitmap = std::shared_ptr<const GlyphImage>;

}  // namespace plat
