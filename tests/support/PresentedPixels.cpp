/*
 * Wraps the platform's test hooks in values a test can compare, turning a hook's false into an
 * empty image or no state. The single-pixel readers fetch the window's whole image on each call,
 * so a test that looks at many pixels does better with PresentedImage.
 */
#include "tests/support/PresentedPixels.h"

#include <gtest/gtest.h>

namespace test_support {

PixelImage PresentedImage(HWND window) {
  PixelImage image;
  if (!plat::ReadPresentedPixelsForTest(window, &image.pixels, &image.width, &image.height)) return PixelImage{};
  return image;
}

std::uint32_t PresentedWindowPixel(HWND window, int x, int y) { return PresentedImage(window).At(x, y); }

std::uint32_t PresentedPixel(HWND window, int x, int y) {
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  RECT outer{};
  GetWindowRect(window, &outer);
  // Shifts the client point by the frame: with the window at (100,100) and its client corner at
  // (104,130), client (0,0) is image pixel (4,30).
  return PresentedWindowPixel(window, x + corner.x - outer.left, y + corner.y - outer.top);
}

std::uint32_t ScreenPixel(int x, int y) { return plat::ScreenPixelForTest(POINT{x, y}); }

std::optional<plat::DisplayWindowStateForTest> DisplayState(HWND window) {
  plat::DisplayWindowStateForTest state;
  if (!plat::GetDisplayWindowStateForTest(window, &state)) return std::nullopt;
  return state;
}

plat::DisplayWindowStateForTest KnownDisplayState(HWND window) {
  const std::optional<plat::DisplayWindowStateForTest> state = DisplayState(window);
  EXPECT_TRUE(state.has_value()) << "the display knows no window " << window;
  return state.value_or(plat::DisplayWindowStateForTest{});
}

}  // namespace test_support
