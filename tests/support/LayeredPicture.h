// Showing a canvas as a layered window's per-pixel picture. The layered
// paint path draws on a bottom-up canvas that starts fully transparent:
// Canvas(width, height, 0, Rows::kBottomUp).
#pragma once

#include "tests/support/PixelCanvas.h"
#include "win32/win32.h"

namespace test_support {

// The whole picture at the window's place and size through
// UpdateLayeredWindow, per-pixel alpha.
BOOL ShowLayeredPicture(HWND window, const Canvas& picture);

}  // namespace test_support
