// The part of a device context that SaveDC keeps and RestoreDC brings back.
#pragma once

#include <optional>

#include "gdi/pixel_region.h"
#include "win32/gdi.h"

namespace plat {

struct DcState {
  HBITMAP bitmap = nullptr;  // memory contexts only
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  HFONT font = nullptr;  // null: the stock system font, which the text area makes
  COLORREF background_color = RGB(255, 255, 255);
  COLORREF text_color = RGB(0, 0, 0);
  int background_mode = OPAQUE;
  int stretch_mode = BLACKONWHITE;
  POINT window_origin{0, 0};
  POINT viewport_origin{0, 0};
  POINT position{0, 0};  // the current position, logical
  int dash_phase = 0;    // pixels of the dash pattern used since MoveToEx
  // Device coordinates; none: no clip beyond the surface (and, for a window
  // context, the window's visible region).
  std::optional<PixelRegion> clip;
};

}  // namespace plat
