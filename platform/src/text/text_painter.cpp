/*
 * Paints a line of text from back to front: the opaque background, the glyphs, then the underline
 * and strike-out bars. The cell is worked out in logical units from the summed advances, then
 * converted to surface pixels, from which glyphs and bars are placed. What these two change is
 * gathered in one box and reported as damage at the end.
 */
#include "text/text_painter.h"

#include <cstdint>

#include "gdi/paint.h"
#include "gdi/pixel_region.h"
#include "text/glyph_painter.h"
#include "text/pixel_math.h"

namespace plat {

namespace {

// The pixel's colour moves towards the text colour by the coverage; alpha
// becomes 0, as for every call that knows nothing of alpha.
struct TextColourBlend {
  std::uint32_t colour;  // 0x00RRGGBB
  void operator()(std::uint32_t* pixel, std::uint32_t coverage, int, int) const {
    if (coverage >= 255) {
      *pixel = colour;
      return;
    }
    // Black at coverage 128 over white gives (0 * 128 + 255 * 127) / 255 = 127 in each channel.
    // The masks keep the old alpha out.
    const std::uint32_t inverse = 255 - coverage;
    const std::uint32_t old = *pixel;
    // Red and blue together, then green.
    const std::uint32_t rb = Divide255Pair((colour & 0x00FF00FF) * coverage + (old & 0x00FF00FF) * inverse);
    const std::uint32_t g = Divide255(((colour >> 8) & 0xFF) * coverage + ((old >> 8) & 0xFF) * inverse);
    *pixel = rb | (g << 8);
  }
};

}  // namespace

int SumAdvances(std::span<const int> advances) {
  std::int64_t sum = 0;
  // Clamped at each step, so order matters once a limit is reached: the limit, then +10, then -3
  // ends at the limit - 3.
  for (int advance : advances) sum = std::clamp<std::int64_t>(sum + advance, -kCoordLimit, kCoordLimit);
  return static_cast<int>(sum);
}

void MeasureAdvances(RealizedFont& font, std::span<const char32_t> chars, std::vector<int>* advances) {
  advances->resize(chars.size());
  // Advance rasterises a glyph that is not cached yet, work that painting can then reuse.
  for (std::size_t i = 0; i < chars.size(); ++i) (*advances)[i] = font.Advance(chars[i]);
}

// line.advances needs an entry for each character; underlined may be shorter, and characters past
// its end count as unmarked.
void PaintTextLine(DeviceContext& dc, Font& font, const TextLinePaint& line) {
  Surface* surface = dc.Target();
  if (surface == nullptr || line.chars.empty()) return;
  RealizedFont& realized = font.realized();
  const TEXTMETRICW& metrics = realized.metrics();
  const int width = SumAdvances(line.advances);
  const Box cell = MakeBox(line.x, line.y, std::int64_t{line.x} + width, std::int64_t{line.y} + metrics.tmHeight);

  PixelRegion clip = dc.SurfaceClip();
  if (line.clip) clip.Intersect(dc.LogicalToSurface(*line.clip));
  if (dc.state().background_mode == OPAQUE) {
    Box background = line.clip ? cell.Intersect(*line.clip) : cell;
    PaintBox(dc, dc.LogicalToSurface(background), OpaqueCallPixel(dc.state().background_color));
  }
  if (clip.IsEmpty()) return;

  const TextColourBlend blend{OpaqueCallPixel(dc.state().text_color)};
  const Box surface_cell = dc.LogicalToSurface(cell);
  GlyphRun run;
  run.chars = line.chars;
  run.advances = line.advances;
  run.pen_x = surface_cell.left;
  // A cell top of 20 and a tmAscent of 13 put the baseline at 33. The bars below count from the
  // cell top instead.
  run.baseline_y = ClampCoord(std::int64_t{surface_cell.top} + metrics.tmAscent);
  Box changed = PaintGlyphRun(*surface, clip, realized, run, blend);

  auto bar_across = [&](int left, int right, TextLineBar bar) {
    const Box box = MakeBox(left, std::int64_t{surface_cell.top} + bar.top, right,
                            std::int64_t{surface_cell.top} + bar.top + bar.thickness);
    changed = changed.Union(PaintBar(*surface, clip, box, blend));
  };
  if (font.underline()) bar_across(surface_cell.left, surface_cell.right, realized.underline());
  if (font.strikeout()) bar_across(surface_cell.left, surface_cell.right, realized.strikeout());
  // Skipped when the font itself underlines, as that bar already runs under the whole cell.
  if (!line.underlined.empty() && !font.underline()) {
    std::int64_t pen = surface_cell.left;
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
      // From a left edge of 10 with advances 7, 8 and 6, a mark on the second character draws its
      // bar from 17 to 25.
      const std::int64_t next = pen + line.advances[i];
      if (i < line.underlined.size() && line.underlined[i] != 0) {
        bar_across(ClampCoord(pen), ClampCoord(next), realized.underline());
      }
      pen = next;
    }
  }
  if (!changed.IsEmpty()) dc.AddDamage(changed);
}

}  // namespace plat
