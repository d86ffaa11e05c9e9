// Window shapes set straight on the X window. GDK's own shape calls do not
// reach the server for a top-level window that is already mapped (only after
// its next resize or remap), and skins change shape while shown.
#pragma once

#include <gdk/gdk.h>

#include <vector>

#include "display/display.h"

namespace plat {

enum class ShapeKind { kBounding, kInput };

// `rects` in window coordinates; null removes the shape (the whole window).
// An empty list makes the window invisible (bounding) or click-through
// (input). `window` must be realized.
void SetNativeShape(GdkWindow* window, ShapeKind kind, const std::vector<ScreenRect>* rects);

}  // namespace plat
