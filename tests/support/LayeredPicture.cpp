/*
 * Reads the window's position first so that it stays in place, then hands over the canvas, whose
 * size the window takes.
 */
#include "tests/support/LayeredPicture.h"

namespace test_support {

BOOL ShowLayeredPicture(HWND window, const Canvas& picture) {
  RECT rect{};
  GetWindowRect(window, &rect);
  POINT destination{rect.left, rect.top};
  SIZE size{picture.width(), picture.height()};
  POINT source{0, 0};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  return UpdateLayeredWindow(window, nullptr, &destination, &size, picture.dc(), &source, 0, &blend, ULW_ALPHA);
}

}  // namespace test_support
