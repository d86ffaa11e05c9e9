// Writing colours into the clipped pixels of a device context: the common
// end of fills, pens and opaque text backgrounds.
#pragma once

#include <cstdint>

#include "gdi/device_context.h"
#include "gdi/geometry.h"
#include "gdi/pixel_region.h"
#include "gdi/surface.h"
#include "win32/types.h"

namespace plat {

// The pixel a colour gives in calls that know nothing about alpha: blue,
// green and red, alpha 0.
inline std::uint32_t OpaqueCallPixel(COLORREF color) {
  return (std::uint32_t{GetRValue(color)} << 16) | (std::uint32_t{GetGValue(color)} << 8) | GetBValue(color);
}

// Writes `pixel` into `box` of the surface, which must lie inside it.
void FillSurfaceBox(const Surface& surface, const Box& box, std::uint32_t pixel);

// Writes `pixel` into the part of `shape` (surface coordinates) inside the
// context's clip, and notes the damage.
void PaintShape(DeviceContext& dc, PixelRegion shape, std::uint32_t pixel);
void PaintBox(DeviceContext& dc, const Box& surface_box, std::uint32_t pixel);

}  // namespace plat
