/*
 * Looks up GDI handles for callers that need the pixels, origin or region behind them; a failed
 * lookup gives null or false.
 */
#include "gdi/gdi_access.h"

#include "gdi/device_context.h"
#include "gdi/drawing_objects.h"
#include "gdi/handle_table.h"
#include "gdi/pixel_region.h"

namespace plat {

const Surface* SurfaceOfDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc != nullptr ? dc->Target() : nullptr;
}

bool DeviceOriginOfDC(HDC hdc, POINT* origin) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || origin == nullptr) return false;
  *origin = dc->DeviceToSurface(POINT{0, 0});
  return true;
}

// The result points into the region object, so it must not outlive it.
const PixelRegion* RegionOfHandle(HRGN region) {
  const RegionObject* found = FindGdi<RegionObject>(region);
  return found != nullptr ? &found->region() : nullptr;
}

}  // namespace plat
