// Test-only: what tests read of fonts beyond the API, which faces draw them
// and what their glyphs are like. Light on purpose: no FreeType, fontconfig or
// pixman headers.
#pragma once

#include <cstddef>
#include <string>

#include "win32/types.h"

namespace plat {

// The family of the font's main face, and of the face that draws the
// character; empty for a handle that is no font, or without such a face.
std::string MainFamilyForTest(HFONT font);
std::string FamilyForTest(HFONT font, char32_t code_point);

struct GlyphSummary {
  int advance = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  long ink = 0;  // the sum of the coverage
};
// The character's rasterised glyph, with the advance rasterising found.
GlyphSummary GlyphSummaryForTest(HFONT font, char32_t code_point);
// What measuring knows of the character without rasterising it: its
// advance and the box its ink will cover (`ink` stays 0).
GlyphSummary MeasuredGlyphForTest(HFONT font, char32_t code_point);

// Glyphs rasterised since the process started.
std::size_t GlyphRasterisationsForTest();
// Realised fonts no logical font holds are let go, so that the next font
// of their description starts with nothing measured or rasterised.
void DropUnusedFontsForTest();
// How many realised fonts that no logical font holds are kept.
std::size_t KeptUnusedFontsForTest();
bool ProgramFontRulesLoadedForTest();

}  // namespace plat
