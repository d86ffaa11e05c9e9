// What the headless display was given: a window's presented pixels, the
// composed screen, and the display's record of a top-level window.
#pragma once

#include <cstdint>
#include <optional>

#include "tests/support/PixelImage.h"
#include "tests/support/TestHooks.h"
#include "win32/win32.h"

namespace test_support {

// What the window presented last, in window coordinates: its surface, or
// for a window that presents per-pixel alpha its layered image
// (premultiplied). Empty for a window that has no display window (a child,
// a destroyed window) or presented nothing.
PixelImage PresentedImage(HWND window);
// One pixel of that at a window point; kNoPixel where there is none.
std::uint32_t PresentedWindowPixel(HWND window, int x, int y);
// The same at a client point of the window.
std::uint32_t PresentedPixel(HWND window, int x, int y);

// What a compositing screen shows at a screen point, 0xRRGGBB.
std::uint32_t ScreenPixel(int x, int y);

// What the display was told about a top-level window (bounds, showing,
// opacity, shape, cursor, presents); nothing for a window it does not know.
std::optional<plat::DisplayWindowStateForTest> DisplayState(HWND window);
// The same for a window the display must know: for one it does not, the
// test fails and gets an empty state.
plat::DisplayWindowStateForTest KnownDisplayState(HWND window);

}  // namespace test_support
