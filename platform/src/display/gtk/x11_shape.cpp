/*
 * Replaces the bounding or input shape of an X window through the Shape extension, and does
 * nothing when GDK runs on another backend.
 */
#include "display/gtk/x11_shape.h"

// After every project header: Xlib's macros (CursorShape, None, ...) clash.
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <climits>

namespace plat {
namespace {

// XRectangle has 16-bit fields: a bare cast would turn 40000 into -25536, while clamping gives
// 32767.
short ClampToShort(int value) { return static_cast<short>(std::clamp(value, SHRT_MIN, SHRT_MAX)); }
unsigned short ClampToExtent(int value) { return static_cast<unsigned short>(std::clamp(value, 0, USHRT_MAX)); }

}  // namespace

void SetNativeShape(GdkWindow* window, ShapeKind kind, const std::vector<ScreenRect>* rects) {
  if (window == nullptr || !GDK_IS_X11_WINDOW(window)) return;
  ::Display* xdisplay = GDK_WINDOW_XDISPLAY(window);
  const Window xid = GDK_WINDOW_XID(window);
  const int shape_kind = kind == ShapeKind::kBounding ? ShapeBounding : ShapeInput;
  if (rects == nullptr) {
    XShapeCombineMask(xdisplay, xid, shape_kind, 0, 0, None, ShapeSet);
    return;
  }
  std::vector<XRectangle> xrects;
  xrects.reserve(rects->size());
  for (const ScreenRect& r : *rects) {
    // Empty and inverted rectangles cover nothing. If all are dropped, the empty list is still
    // sent, which differs from removing the shape.
    if (r.Width() <= 0 || r.Height() <= 0) continue;
    xrects.push_back({ClampToShort(r.left), ClampToShort(r.top), ClampToExtent(r.Width()), ClampToExtent(r.Height())});
  }
  // Unsorted makes no promise to the server about the order of the rectangles.
  XShapeCombineRectangles(xdisplay, xid, shape_kind, 0, 0, xrects.data(), static_cast<int>(xrects.size()), ShapeSet,
                          Unsorted);
}

}  // namespace plat
