// What the rest of the platform reads of GDI objects: the pixels behind a
// context (UpdateLayeredWindow) and the boxes of a region (SetWindowRgn).
#pragma once

#include "gdi/surface.h"
#include "win32/types.h"

namespace plat {

class PixelRegion;  // gdi/pixel_region.h

// The surface `dc` draws into (its selected bitmap or its window's); null
// when there is none.
const Surface* SurfaceOfDC(HDC dc);
// The point of the surface where the context's device (0, 0) lies.
bool DeviceOriginOfDC(HDC dc, POINT* origin);
// Null for a handle that is not a region.
const PixelRegion* RegionOfHandle(HRGN region);

}  // namespace plat
