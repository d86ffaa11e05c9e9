#include "text/freetype_library.h"

namespace plat {

FT_Library FreeTypeLibrary() {
  // Never freed: fonts held in the GDI handle table, which is destroyed at
  // exit in no fixed order with this, still close their faces through it.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

}  // namespace plat
