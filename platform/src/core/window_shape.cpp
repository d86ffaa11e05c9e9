// What of a window's rectangle belongs to it: its window region
// (SetWindowRgn) and, for a layered top-level window, the pixels it shows.
// Drawing, the display's shape and hit testing all follow the same rule.
#include "core/core_state.h"
#include "core/window_ops.h"
#include "gdi/gdi_access.h"
#include "gdi/pixel_region.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace plat {

Region ShapeInTopLevel(const Window* window) {
  const POINT offset = window->OffsetInTopLevel();
  Region shape(RECT{offset.x, offset.y, offset.x + (window->window_rect.right - window->window_rect.left),
                    offset.y + (window->window_rect.bottom - window->window_rect.top)});
  if (window->window_region) {
    Region region = *window->window_region;
    region.Translate(offset.x, offset.y);
    shape.Intersect(region);
  }
  return shape;
}

bool ShapeContains(const Window* window, POINT screen) {
  const RECT rect = window->ScreenWindowRect();
  if (!PtInRect(&rect, screen)) return false;
  const int x = screen.x - rect.left;
  const int y = screen.y - rect.top;
  if (window->window_region && !window->window_region->Contains(x, y)) return false;
  if (!window->IsTopLevel()) return true;
  switch (window->layering) {
    case Layering::kPending: return false;  // shows nothing yet
    case Layering::kPerPixel: return window->layered_image && window->layered_image->AlphaAt(x, y) != 0;
    default: return true;
  }
}

}  // namespace plat

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return 0;
  if (window->IsDesktop()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  std::optional<plat::Region> shape;
  if (region) {
    const plat::PixelRegion* found = plat::RegionOfHandle(region);
    if (!found) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    shape.emplace();
    pixman_region32_copy(shape->raw(), const_cast<pixman_region32_t*>(found->Raw()));
    // The window owns the region from here on; it keeps its own copy.
    DeleteObject(region);
  }
  window->window_region = std::move(shape);
  if (window->IsTopLevel()) plat::ApplyAppearance(window);
  if (redraw) {
    window->frame_pending = true;
    plat::InvalidateWindow(window, nullptr, true, true);
    // What the region now leaves out of a child window shows its parent.
    if (window->IsChildWindow()) plat::InvalidateParentArea(window, window->window_rect);
  }
  return 1;
}
