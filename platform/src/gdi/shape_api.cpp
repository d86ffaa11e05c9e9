// Rectangle and RoundRect.
#include "gdi/device_context.h"
#include "gdi/pen_drawing.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

// An ellipse of 0 x 0 leaves square corners, so both calls share one lookup and one drawing path.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  return RoundRect(hdc, left, top, right, bottom, 0, 0);
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ellipse_width, int ellipse_height) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Once the context is found, the call reports success whatever the drawing changed.
  plat::DrawFigure(*dc, {left, top, right, bottom}, ellipse_width, ellipse_height);
  return TRUE;
}
