// GdipDrawString: a string laid out in a rectangle, filled with a brush.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/geometry.h"
#include "gdi/pixel_region.h"
#include "gdiplus/gdiplus_objects.h"
#include "text/glyph_painter.h"
#include "text/line_breaking.h"
#include "text/pixel_math.h"
#include "text/text_chars.h"
#include "text/text_painter.h"
#include "win32/gdiplus.h"

namespace Gdiplus {

namespace {

using plat::Divide255;
using plat::Divide255Pair;

// Source over with the brush's colour at the pixel's centre. Keeps the
// last colour, since neighbouring pixels mostly share it.
class BrushBlend {
 public:
  // The brush is not owned, and it is asked about its colours right here, so it must not be null
  // and must outlive the blend.
  BrushBlend(const plat::BrushColour* brush, double world_dx, double world_dy, bool single_bit)
      : brush_(brush),
        world_dx_(world_dx),
        world_dy_(world_dy),
        single_bit_(single_bit),
        by_row_(!brush->VariesAlongX()) {}

  // Scales the brush's alpha by the coverage, then lays the premultiplied result over the old
  // pixel. Channels are handled in pairs, red with blue and alpha with green.
  void operator()(std::uint32_t* pixel, std::uint32_t coverage, int x, int y) {
    if (single_bit_) {
      // Without smoothing a pixel is all or nothing: a coverage of 127 leaves it alone and 128
      // paints it in full.
      if (coverage < 128) return;
      coverage = 255;
    }
    // A brush that does not vary along x is asked once per row; other brushes are asked at each
    // pixel.
    if (!by_row_ || y != row_) {
      colour_ = brush_->ColourAt(x + world_dx_ + 0.5, y + world_dy_ + 0.5);
      row_ = y;
    }
    const std::uint32_t alpha = Divide255(coverage * (colour_ >> 24));
    if (alpha == 0) return;
    const std::uint32_t old = *pixel;
    const std::uint32_t old_alpha = old >> 24;
    // A GDI call painted it: opaque, and it stays a GDI pixel.
    const bool gdi_pixel = old_alpha == 0 && (old & 0x00FFFFFF) != 0;
    const std::uint32_t inverse = 255 - alpha;
    // Premultiplied source: red and blue, then alpha (as 255) and green.
    const std::uint32_t source_rb = Divide255Pair((colour_ & 0x00FF00FF) * alpha);
    // The 255 in the alpha place comes out as `alpha` itself once multiplied and divided by 255,
    // so one step makes both channels.
    const std::uint32_t source_ag = Divide255Pair((0x00FF0000 | ((colour_ >> 8) & 0xFF)) * alpha);
    // The two shares cannot pass 255 while the old colour is premultiplied: with alpha 128, a full
    // channel over a full channel gives 128 + 127.
    const std::uint32_t rb = source_rb + Divide255Pair((old & 0x00FF00FF) * inverse);
    std::uint32_t ag = source_ag + Divide255Pair(((old >> 8) & 0x00FF00FF) * inverse);
    // Clears the alpha half and keeps green, so the pixel's alpha byte stays 0.
    if (gdi_pixel) ag &= 0x0000FFFF;
    *pixel = (rb & 0x00FF00FF) | ((ag & 0x00FF00FF) << 8);
  }

 private:
  const plat::BrushColour* brush_;
  double world_dx_;  // graphics coordinates = surface coordinates + these
  double world_dy_;
  bool single_bit_;
  bool by_row_;
  // A row that no pixel is expected to have, so the first pixel fetches its colour.
  int row_ = INT_MIN;
  ARGB colour_ = 0;
};

int Floor(double value) { return plat::ClampCoord(static_cast<std::int64_t>(std::floor(value))); }
int Ceil(double value) { return plat::ClampCoord(static_cast<std::int64_t>(std::ceil(value))); }

// Where a run of `size` goes in a span of `extent` from `start` with
// `margin` kept free at both ends.
double Aligned(StringAlignment align, double start, double extent, double size, double margin) {
  switch (align) {
    // Equal margins at both ends cancel out, so the centre ignores them. For start 10, extent 100,
    // size 40 and margin 2, the centre gives 40, the far end 68 and the near end 12. A run longer
    // than the extent sticks out equally on both sides.
    case StringAlignmentCenter: return start + (extent - size) / 2;
    case StringAlignmentFar: return start + extent - margin - size;
    default: return start + margin;
  }
}

// Must come before Limited, because a NaN passes through std::clamp unchanged and has no defined
// conversion to an integer.
bool Finite(const GpRectF& rect) {
  return std::isfinite(rect.X) && std::isfinite(rect.Y) && std::isfinite(rect.Width) && std::isfinite(rect.Height);
}

// The rectangle within the coordinate limits, so that every conversion to
// an integer below is defined.
GpRectF Limited(const GpRectF& rect) {
  constexpr REAL kLimit = plat::kCoordLimit;
  return {std::clamp(rect.X, -kLimit, kLimit), std::clamp(rect.Y, -kLimit, kLimit),
          std::clamp(rect.Width, -kLimit, kLimit), std::clamp(rect.Height, -kLimit, kLimit)};
}

}  // namespace

// Lays the text out in the graphics' own coordinates and moves to surface coordinates just before
// painting. The arguments are checked first, so an empty string with a bad font still fails, while
// an empty string or a context without a surface counts as success.
Status GdipDrawString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font, const GpRectF* layout,
                      const GpStringFormat* format, const GpBrush* brush) {
  const plat::BrushColour* colour = plat::ColourOf(brush);
  // A null brush is caught through `colour`, which is also null for a brush that cannot give
  // colours. A length of -1 means the string ends at its terminator.
  if (graphics == nullptr || string == nullptr || font == nullptr || layout == nullptr || colour == nullptr ||
      length < -1 || !Finite(*layout)) {
    return InvalidParameter;
  }
  plat::DeviceContext* dc = plat::FindDC(graphics->dc);
  if (dc == nullptr) return InvalidParameter;
  const GpRectF limited = Limited(*layout);
  // From here on `layout` means the limited copy, so the code below cannot pick up the caller's
  // unlimited values.
  layout = &limited;
  const GpStringFormat defaults;
  const GpStringFormat& style = format != nullptr ? *format : defaults;
  const std::size_t units = length == -1 ? plat::TerminatedLength(string) : static_cast<std::size_t>(length);
  plat::Surface* surface = dc->Target();
  if (units == 0 || surface == nullptr) return Ok;

  plat::RealizedFont& realized = *font->realized;
  const TEXTMETRICW& metrics = realized.metrics();
  std::vector<char32_t> chars;
  plat::DecodeText(std::u16string_view(string, units), &chars, nullptr);
  std::vector<int> advances;
  plat::MeasureAdvances(realized, chars, &advances);

  const double margin = realized.em_pixels() / 6;
  plat::LineRules rules;
  rules.multi_line = true;
  // A width of 0 or less sets no limit, so lines then break only where the text itself does.
  rules.wrap = (style.flags & StringFormatFlagsNoWrap) == 0 && layout->Width > 0;
  // The margin is taken off at both ends, as Aligned does when placing a line. Rounding down keeps
  // a line from being given more room than there is.
  rules.max_width = plat::ClampCoord(static_cast<std::int64_t>(std::floor(layout->Width - 2 * margin)));
  const std::vector<plat::LaidLine> lines = plat::LayOutLines(chars, advances, rules);
  const int line_height = metrics.tmHeight + metrics.tmExternalLeading;
  const double text_height = static_cast<double>(line_height) * static_cast<double>(lines.size());
  // The lines are placed as one block, and no margin is kept above or below.
  const double top = Aligned(style.line_align, layout->Y, layout->Height, text_height, 0);

  plat::PixelRegion clip = dc->SurfaceClip();
  // The text is cut to the rectangle only when both sides are positive; otherwise just the
  // context's own clip applies.
  if ((style.flags & StringFormatFlagsNoClip) == 0 && layout->Width > 0 && layout->Height > 0) {
    // Rounds outward so that partly covered edge pixels stay in: X 10.5 with width 20.25 gives
    // columns 10 to 31, right exclusive. The sums are made in double to avoid float rounding.
    const plat::Box bounds = plat::MakeBox(Floor(layout->X), Floor(layout->Y), Ceil(double{layout->X} + layout->Width),
                                           Ceil(double{layout->Y} + layout->Height));
    clip.Intersect(dc->LogicalToSurface(bounds));
  }
  if (clip.IsEmpty()) return Ok;

  // Surface coordinates of the graphics' origin.
  const plat::Box origin = dc->LogicalToSurface(plat::Box{});
  // The origin is negated because BrushBlend goes from surface to graphics coordinates. With the
  // origin at 30, surface column 35 asks the brush for x = 5.5. One blend serves all lines and
  // bars.
  BrushBlend blend(colour, -static_cast<double>(origin.left), -static_cast<double>(origin.top),
                   graphics->hint == TextRenderingHintSingleBitPerPixelGridFit ||
                       graphics->hint == TextRenderingHintSingleBitPerPixel);
  const bool underline = font->logical.lfUnderline != 0;
  const bool strikeout = font->logical.lfStrikeOut != 0;
  plat::Box changed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const plat::LaidLine& line = lines[i];
    const double x = Aligned(style.align, layout->X, layout->Width, line.width, margin);
    const int cell_left = plat::ClampCoord(std::llround(x)) + origin.left;
    // Each top is worked out from the block's top and not from the line before, so rounding errors
    // do not add up.
    const int cell_top = plat::ClampCoord(std::llround(top + static_cast<double>(line_height) * i)) + origin.top;
    plat::GlyphRun run;
    // Characters and advances are cut with the same bounds, so each character keeps its own
    // advance.
    run.chars = std::span<const char32_t>(chars).subspan(line.begin, line.end - line.begin);
    run.advances = std::span<const int>(advances).subspan(line.begin, line.end - line.begin);
    run.pen_x = cell_left;
    run.baseline_y = plat::ClampCoord(std::int64_t{cell_top} + metrics.tmAscent);
    changed = changed.Union(plat::PaintGlyphRun(*surface, clip, realized, run, blend));
    // Underline and strikeout go through the same clip and blend as the glyphs, so a gradient runs
    // on through them.
    for (const auto& [wanted, bar] :
         {std::pair{underline, realized.underline()}, std::pair{strikeout, realized.strikeout()}}) {
      if (!wanted) continue;
      const plat::Box box =
          plat::MakeBox(cell_left, std::int64_t{cell_top} + bar.top, std::int64_t{cell_left} + line.width,
                        std::int64_t{cell_top} + bar.top + bar.thickness);
      changed = changed.Union(plat::PaintBar(*surface, clip, box, blend));
    }
  }
  // Reported once, as the box around what the glyphs and bars changed; text that is clipped away
  // adds no damage.
  if (!changed.IsEmpty()) dc->AddDamage(changed);
  return Ok;
}

}  // namespace Gdiplus
