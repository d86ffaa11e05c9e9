// Realised fonts shared by every logical font of the same key, so that
// creating a font again (a window's fonts are made per window) finds its
// faces open and its glyphs rasterised.
#pragma once

#include <memory>

#include "text/font_key.h"
#include "text/realized_font.h"

namespace plat {

// Never null.
std::shared_ptr<RealizedFont> SharedRealizedFont(const FontKey& key);

// Lets go of the realised fonts no logical font holds any more.
void DropUnusedRealizedFonts();

}  // namespace plat
