// A font made real: its faces at their size, its metrics and its glyphs.
// Fonts of the same key share one (font_cache.h), so their glyphs are
// rasterised once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/face_candidates.h"
#include "text/font_key.h"
#include "text/glyph_image.h"
#include "text/scaled_face.h"
#include "win32/gdi.h"

namespace plat {

// A line drawn across the text, in pixels down from the top of the cell.
struct TextLineBar {
  int top = 0;
  int thickness = 1;
};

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

  // The glyph that draws `code_point`: from the first face that has it, or
  // the main face's missing-glyph box. Control characters have no ink and
  // no advance. The reference is valid until the next call.
  const GlyphImage& Glyph(char32_t code_point);
  int Advance(char32_t code_point) { return Glyph(code_point).advance; }

  // The family of the main face, and of the face that draws `code_point`
  // (empty without one).
  std::string MainFamily() const;
  std::string FamilyFor(char32_t code_point);

 private:
  explicit RealizedFont(const FontKey& key) : key_(key) {}
  void OpenMainFace();
  void ComputeMetrics();
  // The candidate that draws the character, and its glyph index there; -1
  // when no face has it.
  int FaceFor(char32_t code_point, unsigned* glyph);
  ScaledFace* FaceAt(int candidate);
  Synthesis SynthesisFor(const FaceFile& file) const;
  void Rasterise(char32_t code_point, GlyphImage* image);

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

  std::unordered_map<char32_t, GlyphImage> glyphs_;
  std::size_t glyph_bytes_ = 0;
};

}  // namespace plat
