// Realised fonts shared by every logical font of the same key, so that
// creating a font again (a window's fonts are made per window) finds its
// faces open and its glyphs rasterised.
#pragma once

#include <cstddef>
#include <memory>

#include "text/font_key.h"
#include "text/realized_font.h"

namespace plat {

// Realised fonts that no logical font holds any more are kept, up to this
// many, for the next window that asks for them: those used most recently.
inline constexpr std::size_t kKeptUnusedFonts = 16;

// Never null.
std::shared_ptr<RealizedFont> SharedRealizedFont(const FontKey& key);

// Lets go of the realised fonts no logical font holds any more.
void DropUnusedRealizedFonts();

}  // namespace plat
