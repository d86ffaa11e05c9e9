/*
 * Cuts shapes to the context's clip, writes them box by box and reports the damage.
 */
#include "gdi/paint.h"

#include <pixman.h>

#include <algorithm>
#include <utility>

namespace plat {

void FillSurfaceBox(const Surface& surface, const Box& box, std::uint32_t pixel) {
  if (box.IsEmpty()) return;
  // pixman counts rows in memory order.
  const int memory_top = surface.bottom_up ? surface.height - box.bottom : box.top;
  // In a bottom-up surface of 100 rows, box rows 10 to 30 start at memory row 70. When pixman
  // declines the fill, the loop writes the rows instead.
  if (!pixman_fill(surface.bits, surface.stride, 32, box.left, memory_top, box.Width(), box.Height(), pixel)) {
    for (int y = box.top; y < box.bottom; ++y) std::fill_n(surface.Row(y) + box.left, box.Width(), pixel);
  }
}

void PaintShape(DeviceContext& dc, PixelRegion shape, std::uint32_t pixel) {
  Surface* surface = dc.Target();
  if (surface == nullptr) return;
  // The fill checks no bounds itself, so this must come first.
  shape.Intersect(dc.SurfaceClip());
  if (shape.IsEmpty()) return;
  for (const pixman_box32_t& box : shape.Boxes()) FillSurfaceBox(*surface, {box.x1, box.y1, box.x2, box.y2}, pixel);
  // One bounding box, which can cover unpainted pixels.
  dc.AddDamage(shape.Extents());
}

void PaintBox(DeviceContext& dc, const Box& surface_box, std::uint32_t pixel) {
  if (surface_box.IsEmpty()) return;
  PaintShape(dc, PixelRegion(surface_box), pixel);
}

}  // namespace plat
