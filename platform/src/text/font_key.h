// What the faces, size and glyphs of a font depend on: a logical font less
// what is drawn on top of the glyphs (underline, strike-out) and what this
// platform does not use.
#pragma once

#include <cstddef>
#include <string>

#include "win32/gdi.h"

namespace plat {

// The tallest font made, em or cell: one line of it is taller than a
// full-HD screen, so nothing taller is worth drawing, and it keeps glyph
// images (a megabyte at most) and their sums in range. Logical fonts may
// ask for more; they are made at this height.
constexpr int kMaxFontPixels = 1024;
// The character height of a logical font of height 0.
constexpr int kDefaultCharacterHeight = 12;

struct FontKey {
  std::u16string face;                    // up to the terminator or 32 units
  int height = -kDefaultCharacterHeight;  // lfHeight within +-kMaxFontPixels, never 0
  int weight = FW_NORMAL;                 // 1 to 1000
  bool italic = false;
  BYTE charset = DEFAULT_CHARSET;

  // Face names compare without ASCII case, as the platform's do.
  bool operator==(const FontKey& other) const;
};

FontKey MakeFontKey(const LOGFONTW& font);

struct FontKeyHash {
  std::size_t operator()(const FontKey& key) const;
};

}  // namespace plat
