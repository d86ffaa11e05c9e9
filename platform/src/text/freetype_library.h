// The process's FreeType library, made on first use and kept until the
// process ends (faces of fonts still in the GDI table are freed with it).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace plat {

// Null when FreeType cannot start.
FT_Library FreeTypeLibrary();

}  // namespace plat
