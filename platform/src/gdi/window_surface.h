// How the window system hands a window's pixels to the GDI.
//
// The window system keeps a surface per top-level window. GetDC and
// BeginPaint make a window context over it with CreateWindowDC: drawing
// lands at `origin` (the client area's corner in the surface) and never
// leaves `visible`. ReleaseDC and EndPaint end it with ReleaseWindowDC,
// which first tells the owner which part of the surface the drawing
// changed, so that exactly that part is presented.
#pragma once

#include <vector>

#include "gdi/geometry.h"
#include "gdi/surface.h"
#include "win32/types.h"

namespace plat {

// Implemented by the window system.
class WindowDCOwner {
 public:
  virtual ~WindowDCOwner() = default;
  // `damage` is in surface coordinates and empty when nothing was drawn.
  virtual void OnWindowDCReleased(HDC dc, HWND window, const Box& damage) = 0;
};

struct WindowDCParams {
  Surface* surface = nullptr;  // not owned; must outlive the context
  POINT origin{0, 0};          // device (0, 0) in surface coordinates
  std::vector<Box> visible;    // their union, device coordinates
  WindowDCOwner* owner = nullptr;  // not owned; may be null
  HWND window = nullptr;
};

// Null when the surface is missing or the handle table is full.
HDC CreateWindowDC(const WindowDCParams& params);
// Reports the damage to the owner and frees the context, with everything it
// holds selected. False when `dc` is not a window context.
bool ReleaseWindowDC(HDC dc);
// The window a window context draws for; null for other contexts.
HWND WindowOfDC(HDC dc);

}  // namespace plat
