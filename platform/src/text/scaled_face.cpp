/*
 * Opens a face through FreeType, scales its font-unit tables to pixels, and measures or rasterises
 * single glyphs with made-up bold and italic. A size has to be set before glyphs are loaded; size
 * and synthesis may be set in either order. Measuring and rendering share one loading step, which
 * keeps the predicted box in line with the drawn ink. That step fills the face's single glyph
 * slot, so its result lasts until the next load.
 */
#include "text/scaled_face.h"

#include <ft2build.h>
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "text/freetype_library.h"

namespace plat {

namespace {

// The slant of made-up italics: about 12 degrees, as a 16.16 shear.
constexpr FT_Fixed kItalicShear = 0x0366A;

// FreeType marks an absent OS/2 table with version 0xFFFF, so a non-null pointer alone does not
// prove that the fields are filled.
const TT_OS2* WindowsMetrics(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  return os2 != nullptr && os2->version != 0xFFFF ? os2 : nullptr;
}

// Ascent and descent in font units: the Windows cell where the face has
// one, else its general ascender and descender.
void CellInUnits(FT_Face face, double* ascent, double* descent) {
  const TT_OS2* os2 = WindowsMetrics(face);
  if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
    *ascent = os2->usWinAscent;
    *descent = os2->usWinDescent;
    return;
  }
  *ascent = face->ascender;
  *descent = -face->descender;
  // A zero cell would make CellHeightPerEm return 0, and RealizedFont divides by that.
  if (*ascent + *descent <= 0) {
    *ascent = face->units_per_EM * 0.8;
    *descent = face->units_per_EM * 0.2;
  }
}

// Copies a rendered or embedded bitmap into 8-bit coverage, emboldening it
// by `bold_pixels` (embedded bitmaps, whose outline could not be).
bool CopyCoverage(const FT_Bitmap& source, int bold_pixels, GlyphImage* image) {
  FT_Library library = FreeTypeLibrary();
  FT_Bitmap gray;
  FT_Bitmap_Init(&gray);
  // Conversion gives one byte per pixel holding a level: a mono pixel becomes 0 or 1, not 255,
  // hence the scaling below.
  bool ok = FT_Bitmap_Convert(library, &source, &gray, 1) == 0;
  // Converted bitmaps count levels from 0 to num_grays - 1.
  const int levels = source.pixel_mode == FT_PIXEL_MODE_MONO ? 2 : std::max<int>(2, source.num_grays);
  if (ok && bold_pixels > 0) {
    ok = FT_Bitmap_Embolden(library, &gray, bold_pixels * 64, 0) == 0;
  }
  if (ok) {
    image->width = static_cast<int>(gray.width);
    image->height = static_cast<int>(gray.rows);
    image->coverage.assign(static_cast<std::size_t>(image->width) * image->height, 0);
    for (int y = 0; y < image->height; ++y) {
      const unsigned char* row = gray.buffer + static_cast<std::ptrdiff_t>(y) * gray.pitch;
      for (int x = 0; x < image->width; ++x) {
        const int level = std::min<int>(row[x], levels - 1);
        // With 2 levels, 1 becomes 255; with 16 levels, 5 becomes 5 * 255 / 15 = 85.
        image->coverage[static_cast<std::size_t>(y) * image->width + x] =
            static_cast<std::uint8_t>(level * 255 / (levels - 1));
      }
    }
  }
  FT_Bitmap_Done(library, &gray);
  return ok;
}

}  // namespace

std::unique_ptr<ScaledFace> ScaledFace::Open(const FaceFile& file) {
  FT_Library library = FreeTypeLibrary();
  if (library == nullptr) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
  // The em size is a divisor later, so 0 is refused. No ScaledFace owns the face yet, so it is
  // closed by hand.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  return std::unique_ptr<ScaledFace>(new ScaledFace(face));
}

ScaledFace::~ScaledFace() { FT_Done_Face(face_); }

double ScaledFace::CellHeightPerEm() const {
  double ascent = 0;
  double descent = 0;
  CellInUnits(face_, &ascent, &descent);
  return (ascent + descent) / face_->units_per_EM;
}

bool ScaledFace::SetEmPixels(double em_pixels) {
  // FreeType takes 1/64 pixels here, since at 72 dpi a point is a pixel. The rounded size is the
  // one kept: 12.3 gives 787, so em_pixels_ becomes 12.296875.
  const auto size = static_cast<FT_F26Dot6>(std::lround(std::max(em_pixels, 1.0) * 64));
  if (FT_Set_Char_Size(face_, 0, size, 72, 72) != 0) return false;
  em_pixels_ = static_cast<double>(size) / 64;
  ComputeMetrics();
  return true;
}

void ScaledFace::SetSynthesis(Synthesis synthesis) {
  synthesis_ = synthesis;
  // Before a size is set the synthesis is just stored; SetEmPixels computes the metrics with it
  // later.
  if (em_pixels_ > 0) ComputeMetrics();
}

void ScaledFace::ComputeMetrics() {
  const double scale = em_pixels_ / face_->units_per_EM;
  double ascent = 0;
  double descent = 0;
  CellInUnits(face_, &ascent, &descent);
  FaceMetrics m;
  m.ascent = ascent * scale;
  m.descent = descent * scale;
  // What the face's typographic line spacing asks beyond the Windows cell.
  m.line_gap = std::max(0.0, (face_->height - (ascent + descent)) * scale);
  const TT_OS2* os2 = WindowsMetrics(face_);
  // An average of 0 makes RealizedFont use the advance of 'x' instead.
  m.average_width = os2 != nullptr ? os2->xAvgCharWidth * scale : 0;
  m.max_advance = face_->max_advance_width * scale + synthesis_.bold_advance;
  // The clamped thickness also enters the offset: position -100 and thickness 50 in a 1000-unit em
  // at 20 pixels give thickness 1 and offset 2 - 0.5 = 1.5.
  m.underline_thickness = std::max(1.0, face_->underline_thickness * scale);
  // The post table gives the line's centre; below the baseline is negative.
  m.underline_offset = -face_->underline_position * scale - m.underline_thickness / 2;
  if (os2 != nullptr && os2->yStrikeoutSize > 0) {
    m.strikeout_thickness = std::max(1.0, os2->yStrikeoutSize * scale);
    m.strikeout_offset = os2->yStrikeoutPosition * scale + m.strikeout_thickness;
  } else {
    m.strikeout_thickness = m.underline_thickness;
    m.strikeout_offset = ascent * scale / 3 + m.strikeout_thickness;
  }
  metrics_ = m;
}

unsigned ScaledFace::GlyphIndex(char32_t code_point) const { return FT_Get_Char_Index(face_, code_point); }

FT_GlyphSlot ScaledFace::Load(unsigned glyph) const {
  FT_Int32 flags = FT_LOAD_TARGET_LIGHT;
  // Embedded bitmaps cannot lean.
  if (synthesis_.italic) flags |= FT_LOAD_NO_BITMAP;
  // A glyph whose hinted load fails gets a second try without hinting before it is given up.
  if (FT_Load_Glyph(face_, glyph, flags) != 0 && FT_Load_Glyph(face_, glyph, flags | FT_LOAD_NO_HINTING) != 0) {
    return nullptr;
  }
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
    if (synthesis_.bold_ink > 0) {
      // Grows both sides; the ink moves right to start where it did.
      FT_Outline_EmboldenXY(&slot->outline, synthesis_.bold_ink, 0);
      FT_Outline_Translate(&slot->outline, synthesis_.bold_ink / 2, 0);
    }
    if (synthesis_.italic) {
      // In 16.16 fixed point 0x10000 is 1, so x gains about 0.2126 of y and the baseline stays
      // put: a point 10 pixels up moves right by about 2.1.
      FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  return slot;
}

bool ScaledFace::Measure(unsigned glyph, GlyphMetrics* metrics) const {
  FT_GlyphSlot slot = Load(glyph);
  if (slot == nullptr) return false;
  *metrics = GlyphMetrics{};
  // Rounds 1/64 pixels to the nearest pixel: 600 gives 9 and 608 gives 10. Set before the early
  // returns below, so blanks still advance.
  metrics->advance = static_cast<int>((slot->advance.x + 32) >> 6) + synthesis_.bold_advance;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (slot->outline.n_points == 0) return true;  // a blank
    // The pixels the outline touches, as the rasteriser sizes its bitmap.
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    // Low edges round down and high edges up, negative ones too: xMin -10 and xMax 650 give left
    // -1 and right 11, a width of 12.
    const FT_Pos left = box.xMin >> 6;
    const FT_Pos bottom = box.yMin >> 6;
    const FT_Pos right = (box.xMax + 63) >> 6;
    const FT_Pos top = (box.yMax + 63) >> 6;
    if (right <= left || top <= bottom) return true;
    metrics->left = static_cast<int>(left);
    metrics->top = static_cast<int>(top);
    metrics->width = static_cast<int>(right - left);
    metrics->height = static_cast<int>(top - bottom);
  } else if (slot->format == FT_GLYPH_FORMAT_BITMAP) {
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return true;
    metrics->left = slot->bitmap_left;
    metrics->top = slot->bitmap_top;
    // Emboldening widens the bitmap by whole pixels.
    metrics->width = static_cast<int>(slot->bitmap.width) + synthesis_.bold_advance;
    metrics->height = static_cast<int>(slot->bitmap.rows);
  }
  return true;
}

bool ScaledFace::Render(unsigned glyph, GlyphImage* image) const {
  FT_GlyphSlot slot = Load(glyph);
  if (slot == nullptr) return false;
  *image = GlyphImage{};
  image->advance = static_cast<int>((slot->advance.x + 32) >> 6) + synthesis_.bold_advance;
  // Noted before rendering, because FT_Render_Glyph turns the slot's format into a bitmap. Asked
  // afterwards, an outline that Load already made bold would be emboldened twice.
  const bool embedded_bitmap = slot->format == FT_GLYPH_FORMAT_BITMAP;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (slot->outline.n_points == 0) return true;  // a blank
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  } else if (!embedded_bitmap) {
    return false;
  }
  if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return true;
  image->left = slot->bitmap_left;
  image->top = slot->bitmap_top;
  // Rendering turned outlines into bitmaps; the face's own bitmaps are
  // emboldened now, by whole pixels.
  return CopyCoverage(slot->bitmap, embedded_bitmap ? synthesis_.bold_advance : 0, image);
}

}  // namespace plat
