/*
 * Draws with the context's selected pen and brush. A line is converted to surface coordinates,
 * rasterised and painted through the clip; a figure is built from an outer and an inner region,
 * the inner filled by the brush and the difference painted by the pen. Dashed square outlines go
 * back through DrawPenLine and so stay in logical coordinates. The dash phase in the context's
 * state links one thin line to the next.
 */
#include "gdi/pen_drawing.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "gdi/drawing_objects.h"
#include "gdi/handle_table.h"
#include "gdi/line_raster.h"
#include "gdi/paint.h"
#include "gdi/rounded_rect.h"
#include "win32/gdi.h"

namespace plat {

namespace {
// Every dash pattern's period divides this.
constexpr int kPatternPeriods = 24;
}  // namespace

void DrawPenLine(DeviceContext& dc, POINT from, POINT to) {
  const Pen* pen = FindGdi<Pen>(dc.state().pen);
  if (pen == nullptr || pen->style() == PS_NULL || dc.Target() == nullptr) return;
  const POINT a = dc.DeviceToSurface(dc.LogicalToDevice(from.x, from.y));
  const POINT b = dc.DeviceToSurface(dc.LogicalToDevice(to.x, to.y));
  // The extents only limit the work; PaintShape still applies the exact clip.
  const Box visible = dc.SurfaceClip().Extents();
  // Wide pens are drawn solid whatever their style, and leave the dash phase as it is.
  if (pen->width() > 1) {
    PaintShape(dc, RasterWideLine(a, b, pen->width(), visible), OpaqueCallPixel(pen->color()));
    return;
  }
  const CosmeticLine line = RasterCosmeticLine(a, b, pen->style(), dc.state().dash_phase, visible);
  PaintShape(dc, PixelRegion::FromBoxes(line.on), OpaqueCallPixel(pen->color()));
  // The gaps of a styled line take the background colour when the
  // background mode is opaque.
  if (!line.off.empty() && dc.state().background_mode == OPAQUE) {
    PaintShape(dc, PixelRegion::FromBoxes(line.off), OpaqueCallPixel(dc.state().background_color));
  }
  // Keeps the phase between 0 and 23 without changing the place in the pattern: phase 20 and
  // length 30 give (20 + 6) % 24 = 2. Reducing the length first keeps the sum small.
  dc.state().dash_phase = (dc.state().dash_phase + line.length % kPatternPeriods) % kPatternPeriods;
}

void DrawFigure(DeviceContext& dc, const Box& logical, int ellipse_width, int ellipse_height) {
  if (logical.IsEmpty() || dc.Target() == nullptr) return;
  ellipse_width = std::clamp(ellipse_width, 0, kCoordLimit);
  ellipse_height = std::clamp(ellipse_height, 0, kCoordLimit);
  const Pen* pen = FindGdi<Pen>(dc.state().pen);
  const Brush* brush = FindGdi<Brush>(dc.state().brush);
  // An ellipse of 1 pixel or less in either direction gives a plain box.
  const bool rounded = ellipse_width > 1 && ellipse_height > 1;
  auto shape = [rounded](const Box& box, int ew, int eh) {
    return rounded ? RoundedRectRegion(box, ew, eh) : PixelRegion(box);
  };
  const Box box = dc.LogicalToSurface(logical);
  if (pen == nullptr || pen->style() == PS_NULL) {
    if (brush != nullptr && !brush->hollow()) {
      const Box smaller{box.left, box.top, box.right - 1, box.bottom - 1};
      PaintShape(dc, shape(smaller, ellipse_width, ellipse_height), OpaqueCallPixel(brush->color()));
    }
    return;
  }
  const int width = pen->width();
  // For a box from 10 to 20 and width 3, outside is 1, outer runs from 9 to 21 and inner from 12
  // to 18, which leaves 3 pixels on each side. With PS_INSIDEFRAME outer stays 10 to 20 and inner
  // is 13 to 17.
  const int outside = pen->style() == PS_INSIDEFRAME ? 0 : width / 2;
  const Box outer = MakeBox(std::int64_t{box.left} - outside, std::int64_t{box.top} - outside,
                            std::int64_t{box.right} + outside, std::int64_t{box.bottom} + outside);
  const Box inner = MakeBox(std::int64_t{outer.left} + width, std::int64_t{outer.top} + width,
                            std::int64_t{outer.right} - width, std::int64_t{outer.bottom} - width);
  // The corner ellipses grow and shrink with their boxes: 8 with width 3 becomes 10 outside and 4
  // inside.
  const int ew = ellipse_width + 2 * outside;
  const int eh = ellipse_height + 2 * outside;
  PixelRegion inside = inner.IsEmpty() ? PixelRegion() : shape(inner, ew - 2 * width, eh - 2 * width);
  if (brush != nullptr && !brush->hollow()) PaintShape(dc, inside, OpaqueCallPixel(brush->color()));

  const bool styled = width == 1 && pen->style() >= PS_DASH && pen->style() <= PS_DASHDOTDOT;
  if (styled && !rounded) {
    // The outline as one path round the rectangle, in logical coordinates.
    const POINT corners[] = {{logical.left, logical.top},
                             {logical.right - 1, logical.top},
                             {logical.right - 1, logical.bottom - 1},
                             {logical.left, logical.bottom - 1},
                             {logical.left, logical.top}};
    const POINT position = dc.state().position;
    const int phase = dc.state().dash_phase;
    // The outline starts a fresh pattern that runs on round the corners. Each side leaves out its
    // last pixel, which the next side draws. The saved phase is put back so that a later LineTo
    // continues its own pattern.
    dc.state().dash_phase = 0;
    for (int i = 0; i + 1 < 5; ++i) DrawPenLine(dc, corners[i], corners[i + 1]);
    dc.state().position = position;
    dc.state().dash_phase = phase;
    return;
  }
  PixelRegion frame = shape(outer, ew, eh);
  // When the pen is too thick to leave an inside, nothing is subtracted and the whole outer shape
  // takes the pen's colour.
  frame.Subtract(inside);
  PaintShape(dc, std::move(frame), OpaqueCallPixel(pen->color()));
}

}  // namespace plat
