// Walks the pixels that glyphs cover inside a clip: the common part of GDI
// text and of the brush-filled text of the GDI+-shaped API, which differ
// only in how a covered pixel takes its colour.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <span>

#include "gdi/geometry.h"
#include "gdi/pixel_region.h"
#include "gdi/surface.h"
#include "text/realized_font.h"

namespace plat {

// Characters with the pen's advance after each; all in surface pixels.
struct GlyphRun {
  std::span<const char32_t> chars;
  std::span<const int> advances;  // one for each character
  int pen_x = 0;                  // where the first character's pen starts
  int baseline_y = 0;
};

// Calls `blend(pixel, coverage, x, y)` for each pixel of `box` inside
// `clip` (all surface coordinates), with the coverage 0-255 that
// `coverage_at(x, y)` gives it; pixels of coverage 0 are left alone.
template <class CoverageAt, class Blend>
void BlendClipped(const Surface& surface, const PixelRegion& clip, const Box& box, CoverageAt&& coverage_at,
                  Blend&& blend) {
  for (const pixman_box32_t& part : clip.Boxes()) {
    const Box inside = box.Intersect(Box{part.x1, part.y1, part.x2, part.y2});
    if (inside.IsEmpty()) continue;
    for (int y = inside.top; y < inside.bottom; ++y) {
      std::uint32_t* row = surface.Row(y);
      for (int x = inside.left; x < inside.right; ++x) {
        const std::uint32_t coverage = coverage_at(x, y);
        if (coverage != 0) blend(row + x, coverage, x, y);
      }
    }
  }
}

// Paints the ink of a run of glyphs; returns the surface box it may have
// changed. A glyph kept rasterised draws at once; any other is rasterised
// only when its measured ink reaches into the clip.
template <class Blend>
Box PaintGlyphRun(const Surface& surface, const PixelRegion& clip, RealizedFont& font, const GlyphRun& run,
                  Blend&& blend) {
  const Box limits = clip.Extents();
  Box changed;
  if (limits.IsEmpty()) return changed;
  std::int64_t pen = run.pen_x;
  auto place = [&pen, baseline = std::int64_t{run.baseline_y}](int left, int top, int width, int height) {
    return MakeBox(pen + left, baseline - top, pen + left + width, baseline - top + height);
  };
  for (std::size_t i = 0; i < run.chars.size(); ++i) {
    GlyphBitmap glyph = font.KeptGlyph(run.chars[i]);
    if (!glyph) {
      const GlyphMetrics ink = font.Metrics(run.chars[i]);
      if (ink.HasInk() && !place(ink.left, ink.top, ink.width, ink.height).Intersect(limits).IsEmpty()) {
        glyph = font.Glyph(run.chars[i]);
      }
    }
    if (glyph) {
      const Box box = place(glyph->left, glyph->top, glyph->width, glyph->height);
      if (glyph->HasInk() && !box.Intersect(limits).IsEmpty()) {
        const int left = box.left;
        const int top = box.top;
        const int width = glyph->width;
        const std::uint8_t* coverage = glyph->coverage.data();
        BlendClipped(
            surface, clip, box,
            [coverage, left, top, width](int x, int y) {
              return std::uint32_t{coverage[static_cast<std::size_t>(y - top) * width + (x - left)]};
            },
            blend);
        changed = changed.Union(box.Intersect(limits));
      }
    }
    pen += run.advances[i];
  }
  return changed;
}

// Paints a solid bar (underline, strike-out, a prefix's underline).
template <class Blend>
Box PaintBar(const Surface& surface, const PixelRegion& clip, const Box& bar, Blend&& blend) {
  const Box changed = bar.Intersect(clip.Extents());
  if (changed.IsEmpty()) return changed;
  BlendClipped(
      surface, clip, bar, [](int, int) { return std::uint32_t{255}; }, blend);
  return changed;
}

}  // namespace plat
