// A font made real: its faces at their size, its metrics and its glyphs.
// Fonts of the same key share one (font_cache.h), so their glyphs are
// measured and rasterised once. Measuring never rasterises: advances and
// ink boxes come from the loaded glyph and are kept apart from the
// rasterised glyphs, which are kept for drawing only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "text/face_candidates.h"
#include "text/font_key.h"
#include "text/glyph_bitmap_cache.h"
#include "text/glyph_image.h"
#include "text/glyph_metrics.h"
#include "text/glyph_metrics_table.h"
#include "text/scaled_face.h"
#include "win32/gdi.h"

namespace plat {

// A line drawn across the text, in pixels down from the top of the cell.
struct TextLineBar {
  int top = 0;
  int thickness = 1;
};

// Glyphs rasterised since the process started, by every font.
std::size_t GlyphRasterisations();

class RealizedFont {
 public:
  // Never null: without any face the font keeps its metrics and draws
  // nothing.
  static std::unique_ptr<RealizedFont> Realize(const FontKey& key);
  RealizedFont(const RealizedFont&) = delete;
  RealizedFont& operator=(const RealizedFont&) = delete;

  // tmWeight, tmItalic, tmUnderlined, tmStruckOut and tmCharSet are the
  // logical font's business (font_object.h); here they are 0.
  const TEXTMETRICW& metrics() const { return metrics_; }
  double em_pixels() const { return em_pixels_; }
  TextLineBar underline() const { return underline_; }
  TextLineBar strikeout() const { return strikeout_; }

  // Characters draw with the first face that has them, or as the main
  // face's missing-glyph box. Control characters have no ink and no
  // advance.

  // The advance and ink box of `code_point`, measured once.
  GlyphMetrics Metrics(char32_t code_point) {
    const GlyphMetrics* known = measured_.Find(code_point);
    return known != nullptr ? *known : MeasureAndKeep(code_point);
  }
  int Advance(char32_t code_point) {
    const GlyphMetrics* known = measured_.Find(code_point);
    return known != nullptr ? known->advance : MeasureAndKeep(code_point).advance;
  }
  // Its rasterised glyph (never null), where Metrics said it would be.
  GlyphBitmap Glyph(char32_t code_point);
  // Its rasterised glyph if the font keeps it, else null; never rasterises.
  GlyphBitmap KeptGlyph(char32_t code_point);

  // The family of the main face, and of the face that draws `code_point`
  // (empty without one).
  std::string MainFamily() const;
  std::string FamilyFor(char32_t code_point);

 private:
  explicit RealizedFont(const FontKey& key);
  void OpenMainFace();
  void ComputeMetrics();
  // The candidate that draws the character, and its glyph index there; -1
  // when no face has it.
  int FaceFor(char32_t code_point, unsigned* glyph);
  ScaledFace* FaceAt(int candidate);
  Synthesis SynthesisFor(const FaceFile& file) const;
  GlyphMetrics Measure(char32_t code_point);
  GlyphMetrics MeasureAndKeep(char32_t code_point);
  GlyphImage Rasterise(char32_t code_point);
  // Advances are held within 0 and the font's maximum.
  int LimitAdvance(int advance) const;

  FontKey key_;
  std::unique_ptr<FaceCandidates> candidates_;
  // By candidate index, opened on first use; `tried_` marks those that
  // were tried, so a face that cannot be opened is not tried again.
  std::vector<std::unique_ptr<ScaledFace>> faces_;
  std::vector<bool> tried_;
  int main_ = -1;
  double em_pixels_ = kDefaultCharacterHeight;
  Synthesis bold_;  // what a face without a bold style must make up
  TEXTMETRICW metrics_{};
  TextLineBar underline_;
  TextLineBar strikeout_;

  GlyphMetricsTable measured_;
  GlyphBitmapCache rasterised_;
};

}  // namespace plat
