// How window device contexts are made: the seam between the window system
// core, which owns the pixels of windows, and the GDI, which owns device
// contexts.
//
// BeginPaint, GetDC and GetWindowDC ask the installed provider for a DC that
// draws into the window's top-level surface; EndPaint and ReleaseDC give it
// back, and the core then presents what may have been drawn. The provider
// is the GDI's unless a test installs another; with none (null) the core
// hands out placeholder handles that draw nothing (WindowOfDc still answers
// their window).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "win32/types.h"

namespace plat {

struct WindowDcTarget {
  HWND window = nullptr;
  // The top-level window's pixels: B G R A in memory, top row first, stride
  // equal to the width. Kept alive by the DC; a resize replaces the buffer.
  std::shared_ptr<std::vector<std::uint32_t>> pixels;
  int surface_width = 0;
  int surface_height = 0;
  // Where the DC's (0, 0) lies on the surface.
  POINT origin{0, 0};
  // Surface coordinates: drawing shows only inside these rectangles.
  std::vector<RECT> clip;
};

class WindowDcProvider {
 public:
  virtual ~WindowDcProvider() = default;
  virtual HDC CreateWindowDc(const WindowDcTarget& target) = 0;
  virtual void ReleaseWindowDc(HDC dc) = 0;
  // The default of WM_ERASEBKGND: fill `rect` (DC coordinates) with the brush.
  virtual bool FillRectWithBrush(HDC dc, const RECT& rect, HBRUSH brush) = 0;
  // The rectangles of a region, for InvalidateRgn and RedrawWindow.
  virtual bool RegionRects(HRGN region, std::vector<RECT>* rects) = 0;
  // Makes a region the union of the rectangles, for GetUpdateRgn.
  virtual bool SetRegionRects(HRGN region, const std::vector<RECT>& rects) = 0;
};

// Not owned; null gives placeholders. Install before windows paint.
void SetWindowDcProvider(WindowDcProvider* provider);
WindowDcProvider* CurrentWindowDcProvider();

// The window a DC from BeginPaint/GetDC draws into; null for other DCs.
HWND WindowOfDc(HDC dc);

}  // namespace plat
