// A FreeType face at one size, with the bold and italic it must make up.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "text/face_candidates.h"
#include "text/glyph_image.h"
#include "text/glyph_metrics.h"

namespace plat {

// What the font must make up because the face lacks it.
struct Synthesis {
  int bold_advance = 0;  // pixels every advance grows by
  int bold_ink = 0;      // 1/64 pixels the outlines grow wider by
  bool italic = false;   // the ink leans right
};

// Vertical metrics and widths in pixels at the face's size, unrounded. The
// ascent and descent are the face's Windows cell (OS/2 win values) where it
// has one.
struct FaceMetrics {
  double ascent = 0;
  double descent = 0;
  double line_gap = 0;  // what the face asks beyond its cell, 0 or more
  double average_width = 0;
  double max_advance = 0;
  double underline_offset = 0;  // below the baseline to the line's top edge
  double underline_thickness = 0;
  double strikeout_offset = 0;  // above the baseline to the line's top edge
  double strikeout_thickness = 0;
};

class ScaledFace {
 public:
  // Null when FreeType cannot open the face or it is not an outline face.
  // The face has no size until SetEmPixels.
  static std::unique_ptr<ScaledFace> Open(const FaceFile& file);
  ~ScaledFace();
  ScaledFace(const ScaledFace&) = delete;
  ScaledFace& operator=(const ScaledFace&) = delete;

  // The face's cell height (ascent + descent) for an em of 1.
  double CellHeightPerEm() const;
  bool SetEmPixels(double em_pixels);
  double em_pixels() const { return em_pixels_; }
  void SetSynthesis(Synthesis synthesis);

  // 0 when the face has no glyph for the character.
  unsigned GlyphIndex(char32_t code_point) const;
  // The hinted advance and the ink's box that Render gives the glyph,
  // without rasterising it. False when the glyph cannot be loaded.
  bool Measure(unsigned glyph, GlyphMetrics* metrics) const;
  // False when the glyph cannot be loaded or rasterised.
  bool Render(unsigned glyph, GlyphImage* image) const;
  const FaceMetrics& metrics() const { return metrics_; }

 private:
  explicit ScaledFace(FT_Face face) : face_(face) {}
  void ComputeMetrics();
  // Loads the glyph hinted, as it is drawn, into the face's slot, its
  // outline made bold and leaning as the synthesis asks; null when it
  // cannot be loaded.
  FT_GlyphSlot Load(unsigned glyph) const;

  FT_Face face_;  // owned
  Synthesis synthesis_;
  double em_pixels_ = 0;
  FaceMetrics metrics_;
};

}  // namespace plat
