/*
 * Answers questions about a font by looking its handle up in the GDI table and asking the realised
 * font behind it. A handle that is no font gives an empty string or a zeroed summary instead of an
 * error. Glyph summaries come by two routes, one through the rasterised bitmap and one through the
 * metrics alone, so tests can compare them.
 */
#include "platform/testing/text_test_hooks.h"

#include "text/realized_font.h"

#include "gdi/handle_table.h"
#include "text/font_cache.h"
#include "text/font_config.h"
#include "text/font_object.h"

namespace plat {

std::string MainFamilyForTest(HFONT font) {
  Font* found = FindGdi<Font>(font);
  return found != nullptr ? found->realized().MainFamily() : std::string();
}

std::string FamilyForTest(HFONT font, char32_t code_point) {
  Font* found = FindGdi<Font>(font);
  return found != nullptr ? found->realized().FamilyFor(code_point) : std::string();
}

GlyphSummary GlyphSummaryForTest(HFONT font, char32_t code_point) {
  GlyphSummary summary;
  Font* found = FindGdi<Font>(font);
  if (found == nullptr) return summary;
  const GlyphBitmap glyph = found->realized().Glyph(code_point);
  summary.advance = glyph->advance;
  summary.left = glyph->left;
  summary.top = glyph->top;
  summary.width = glyph->width;
  summary.height = glyph->height;
  // Adds up the coverage bytes: a glyph of two pixels with 255 and 128 has ink 383.
  for (unsigned char value : glyph->coverage) summary.ink += value;
  return summary;
}

GlyphSummary MeasuredGlyphForTest(HFONT font, char32_t code_point) {
  GlyphSummary summary;
  Font* found = FindGdi<Font>(font);
  if (found == nullptr) return summary;
  const GlyphMetrics metrics = found->realized().Metrics(code_point);
  summary.advance = metrics.advance;
  // A character without ink keeps a zero box and reports just its advance.
  if (metrics.HasInk()) {
    summary.left = metrics.left;
    summary.top = metrics.top;
    summary.width = metrics.width;
    summary.height = metrics.height;
  }
  return summary;
}

void DropUnusedFontsForTest() { DropUnusedRealizedFonts(); }

std::size_t KeptUnusedFontsForTest() { return kKeptUnusedFonts; }

std::size_t GlyphRasterisationsForTest() { return GlyphRasterisations(); }

bool ProgramFontRulesLoadedForTest() { return ProgramFontRulesLoaded(); }

}  // namespace plat
