// One rasterised glyph: grey-scale coverage and where it sits.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

struct GlyphImage {
  int advance = 0;  // pixels from this pen position to the next
  int left = 0;     // from the pen to the ink's left edge
  int top = 0;      // from the baseline up to the ink's top edge
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, top row first, 0-255

  bool HasInk() const { return width > 0 && height > 0; }
};

}  // namespace plat
