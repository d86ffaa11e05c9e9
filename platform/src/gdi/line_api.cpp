// MoveToEx and LineTo.
#include "gdi/device_context.h"
#include "gdi/pen_drawing.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The old position must be read before the next line overwrites it.
  if (previous != nullptr) *previous = dc->state().position;
  dc->state().position = {plat::ClampCoord(x), plat::ClampCoord(y)};
  // A new start restarts the dash pattern; LineTo leaves the phase alone, so joined segments carry
  // one unbroken pattern.
  dc->state().dash_phase = 0;
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  const POINT end{plat::ClampCoord(x), plat::ClampCoord(y)};
  plat::DrawPenLine(*dc, dc->state().position, end);
  // The position moves on even when no pen is selected.
  dc->state().position = end;
  return TRUE;
}
