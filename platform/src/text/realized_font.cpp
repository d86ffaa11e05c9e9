#include "text/realized_font.h"

#include <algorithm>
#include <cmath>

#include "kernel/utf.h"

namespace plat {

namespace {

// The rasterised glyphs one font keeps: a screenful of text at the skins'
// sizes many times over, or three Chinese characters at the largest size.
constexpr std::size_t kMaxRasterisedGlyphs = 4096;
constexpr std::size_t kMaxRasterisedBytes = 4 << 20;

std::size_t g_rasterisations = 0;

// Charsets that name a language steer fontconfig to faces of it.
std::string LanguageOf(BYTE charset) {
  switch (charset) {
    case GB2312_CHARSET: return "zh-cn";
    case CHINESEBIG5_CHARSET: return "zh-tw";
    case SHIFTJIS_CHARSET: return "ja";
    case HANGUL_CHARSET: return "ko";
    default: return {};
  }
}

bool IsControl(char32_t code_point) { return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0); }

// What is not a character draws as the replacement character.
char32_t Drawable(char32_t code_point) {
  return (code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF ? kReplacementChar : code_point;
}

// Metrics of a font that found no face, so that layout still works.
FaceMetrics MetricsWithoutFace(double em) {
  FaceMetrics m;
  m.ascent = em * 0.8;
  m.descent = em * 0.2;
  m.average_width = em / 2;
  m.max_advance = em;
  m.underline_thickness = std::max(1.0, em / 14);
  m.underline_offset = em / 10;
  m.strikeout_thickness = m.underline_thickness;
  m.strikeout_offset = em * 0.3;
  return m;
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

std::size_t GlyphRasterisations() { return g_rasterisations; }

RealizedFont::RealizedFont(const FontKey& key) : key_(key), rasterised_(kMaxRasterisedGlyphs, kMaxRasterisedBytes) {}

std::unique_ptr<RealizedFont> RealizedFont::Realize(const FontKey& key) {
  std::unique_ptr<RealizedFont> font(new RealizedFont(key));
  font->OpenMainFace();
  font->ComputeMetrics();
  return font;
}

void RealizedFont::OpenMainFace() {
  const int pixels = key_.height < 0 ? -key_.height : key_.height;
  em_pixels_ = pixels;
  FaceRequest request;
  request.family = Utf16ToUtf8String(key_.face);
  request.pixel_size = pixels;
  request.weight = key_.weight;
  request.italic = key_.italic;
  request.language = LanguageOf(key_.charset);
  candidates_ = FaceCandidates::Find(request);
  if (!candidates_) return;
  faces_.resize(candidates_->size());
  tried_.assign(candidates_->size(), false);
  for (int i = 0; i < candidates_->size() && main_ < 0; ++i) {
    if (FaceAt(i) != nullptr) main_ = i;
  }
  if (main_ < 0) return;
  // A positive height is the cell's: the em follows from the face's cell.
  if (key_.height > 0) em_pixels_ = std::max(1.0, pixels / faces_[main_]->CellHeightPerEm());
  if (key_.weight >= FW_SEMIBOLD) {
    // Stems a 24th of an em thicker (half a pixel at the skins' sizes),
    // and a whole pixel more room for each character.
    bold_.bold_ink = Round(em_pixels_ * 64 / 24);
    bold_.bold_advance = std::max(1, Round(em_pixels_ / 24));
  }
  FaceFile file;
  candidates_->File(main_, &file);
  faces_[main_]->SetEmPixels(em_pixels_);
  faces_[main_]->SetSynthesis(SynthesisFor(file));
}

Synthesis RealizedFont::SynthesisFor(const FaceFile& file) const {
  Synthesis synthesis = file.bold ? Synthesis{} : bold_;
  synthesis.italic = key_.italic && !file.italic;
  return synthesis;
}

ScaledFace* RealizedFont::FaceAt(int candidate) {
  if (!tried_[candidate]) {
    tried_[candidate] = true;
    FaceFile file;
    if (candidates_->File(candidate, &file)) {
      std::unique_ptr<ScaledFace> face = ScaledFace::Open(file);
      if (face && face->SetEmPixels(em_pixels_)) {
        face->SetSynthesis(SynthesisFor(file));
        faces_[candidate] = std::move(face);
      }
    }
  }
  return faces_[candidate].get();
}

void RealizedFont::ComputeMetrics() {
  const FaceMetrics m = main_ >= 0 ? faces_[main_]->metrics() : MetricsWithoutFace(em_pixels_);
  TEXTMETRICW& t = metrics_;
  // Rounded up: hinting moves outlines to whole pixels, and the ink of
  // accented capitals and descenders must stay inside the cell.
  t.tmAscent = std::max(1, static_cast<int>(std::ceil(m.ascent - 1.0 / 64)));
  t.tmDescent = std::max(0, static_cast<int>(std::ceil(m.descent - 1.0 / 64)));
  t.tmHeight = t.tmAscent + t.tmDescent;
  t.tmInternalLeading = std::max(0, t.tmHeight - Round(em_pixels_));
  t.tmExternalLeading = Round(m.line_gap);
  // A character taken from another face may be as wide as an em (Chinese
  // characters are): the maximum must bound those too.
  t.tmMaxCharWidth =
      std::max(static_cast<int>(std::ceil(m.max_advance - 1e-6)), Round(em_pixels_) + bold_.bold_advance);
  t.tmAveCharWidth = Round(m.average_width);
  if (t.tmAveCharWidth <= 0) t.tmAveCharWidth = std::max(1, Advance(U'x'));
  t.tmMaxCharWidth = std::max(t.tmMaxCharWidth, t.tmAveCharWidth);
  t.tmDigitizedAspectX = 96;
  t.tmDigitizedAspectY = 96;
  t.tmFirstChar = 0x20;
  t.tmLastChar = 0xFFFF;
  t.tmDefaultChar = 0x1F;
  t.tmBreakChar = 0x20;
  t.tmPitchAndFamily = 0x07;  // variable pitch, outline, TrueType-like

  underline_.thickness = std::max(1, Round(m.underline_thickness));
  underline_.top = t.tmAscent + std::max(1, Round(m.underline_offset));
  underline_.top = std::max(t.tmAscent, std::min(underline_.top, t.tmHeight - underline_.thickness));
  strikeout_.thickness = std::max(1, Round(m.strikeout_thickness));
  strikeout_.top = std::clamp(t.tmAscent - Round(m.strikeout_offset), 0, t.tmAscent);
}

int RealizedFont::FaceFor(char32_t code_point, unsigned* glyph) {
  if (main_ < 0) return -1;
  if ((*glyph = faces_[main_]->GlyphIndex(code_point)) != 0) return main_;
  for (int i = 0; i < candidates_->size(); ++i) {
    if (i == main_ || !candidates_->HasChar(i, code_point)) continue;
    ScaledFace* face = FaceAt(i);
    if (face != nullptr && (*glyph = face->GlyphIndex(code_point)) != 0) return i;
  }
  return -1;
}

GlyphMetrics RealizedFont::Measure(char32_t code_point) {
  GlyphMetrics metrics;
  unsigned glyph = 0;
  int face = FaceFor(code_point, &glyph);
  if (face < 0) face = main_;  // glyph 0: the missing-glyph box
  if (face < 0 || !faces_[face]->Measure(glyph, &metrics)) metrics = GlyphMetrics{};
  metrics.advance = LimitAdvance(metrics.advance);
  return metrics;
}

GlyphImage RealizedFont::Rasterise(char32_t code_point) {
  ++g_rasterisations;
  GlyphImage image;
  unsigned glyph = 0;
  int face = FaceFor(code_point, &glyph);
  if (face < 0) face = main_;
  if (face < 0 || !faces_[face]->Render(glyph, &image)) image = GlyphImage{};
  image.advance = LimitAdvance(image.advance);
  return image;
}

int RealizedFont::LimitAdvance(int advance) const {
  if (main_ < 0) return Round(em_pixels_ / 2);  // no face: room for layout
  advance = std::max(0, advance);
  return metrics_.tmMaxCharWidth > 0 ? std::min(advance, static_cast<int>(metrics_.tmMaxCharWidth)) : advance;
}

GlyphMetrics RealizedFont::MeasureAndKeep(char32_t code_point) {
  // Kept under the character asked for, control characters and those
  // drawn as another too, so that finding them again is one look-up.
  const GlyphMetrics metrics = IsControl(code_point) ? GlyphMetrics{} : Measure(Drawable(code_point));
  measured_.Store(code_point, metrics);
  return metrics;
}

GlyphBitmap RealizedFont::KeptGlyph(char32_t code_point) {
  if (IsControl(code_point)) return nullptr;
  return rasterised_.Find(Drawable(code_point));
}

GlyphBitmap RealizedFont::Glyph(char32_t code_point) {
  static const GlyphBitmap kNothing = std::make_shared<const GlyphImage>();
  if (IsControl(code_point)) return kNothing;
  code_point = Drawable(code_point);
  if (GlyphBitmap kept = rasterised_.Find(code_point)) return kept;
  GlyphBitmap made = std::make_shared<const GlyphImage>(Rasterise(code_point));
  rasterised_.Add(code_point, made);
  return made;
}

std::string RealizedFont::MainFamily() const {
  FaceFile file;
  return main_ >= 0 && candidates_->File(main_, &file) ? file.family : std::string();
}

std::string RealizedFont::FamilyFor(char32_t code_point) {
  unsigned glyph = 0;
  const int face = IsControl(code_point) ? -1 : FaceFor(code_point, &glyph);
  FaceFile file;
  return face >= 0 && candidates_->File(face, &file) ? file.family : std::string();
}

}  // namespace plat
