// The graphics object on a device context, and its text rendering hint.
#include <new>

#include "gdi/device_context.h"
#include "gdiplus/gdiplus_objects.h"
#include "gdiplus/startup.h"
#include "win32/gdiplus.h"

namespace Gdiplus {

// Ties a GpGraphics to a device context and keeps its text rendering hint. Creation needs a device
// context that FindDC knows and a GDI+ start-up in force; the later calls check only their
// arguments. The HDC is borrowed, so deleting the graphics leaves the device context alone.
Status GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
  if (graphics == nullptr || plat::FindDC(hdc) == nullptr) return InvalidParameter;
  if (!plat::GdiplusRunning()) return GdiplusNotInitialized;
  *graphics = new (std::nothrow) GpGraphics(hdc);
  return *graphics != nullptr ? Ok : OutOfMemory;
}

Status GdipDeleteGraphics(GpGraphics* graphics) {
  if (graphics == nullptr) return InvalidParameter;
  delete graphics;
  return Ok;
}

Status GdipSetTextRenderingHint(GpGraphics* graphics, TextRenderingHint hint) {
  // Both ends of the range are accepted, and a refused hint leaves the stored one unchanged.
  if (graphics == nullptr || hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit) {
    return InvalidParameter;
  }
  graphics->hint = hint;
  return Ok;
}

Status GdipGetTextRenderingHint(GpGraphics* graphics, TextRenderingHint* hint) {
  if (graphics == nullptr || hint == nullptr) return InvalidParameter;
  *hint = graphics->hint;
  return Ok;
}

}  // namespace Gdiplus
