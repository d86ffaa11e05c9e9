// GDI drawing through the window system's own contexts: BeginPaint and
// GetDC on headless windows, and the pixels the windows present.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/LoggedWindows.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/PresentedPixels.h"
#include "win32/win32.h"

namespace {

using namespace test_support;

// Draws with GDI through BeginPaint and GetDC and checks single presented pixels on both sides of
// an edge. UpdateWindow runs the paint procedure at once, so no message loop is needed. The
// windows are frameless popups, so client and window coordinates agree.
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

LRESULT CALLBACK PaintRed(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    HBRUSH red = CreateSolidBrush(kRed);
    // Reaches past the small windows on all sides, so the context's own clipping has to limit the
    // fill.
    RECT everything{-100, -100, 100, 100};
    FillRect(dc, &everything, red);
    DeleteObject(red);
    // BeginPaint has validated the update region, and this call must pair with it to give the
    // context back.
    EndPaint(hwnd, &paint);
    return 0;
  }
  // Claims the background is already erased, so red comes from the paint code alone.
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

class WindowPaintTest : public LoggedWindowTest {
 protected:
  // A fatal failure in SetUp makes the test framework skip the test body, so no window is created
  // from a missing class.
  void SetUp() override {
    ASSERT_TRUE(RegisterWindowClass(u"GdiPaintRed", PaintRed));
    ASSERT_TRUE(RegisterWindowClass(u"GdiPaintNothing", DefWindowProcW));
  }
};

TEST_F(WindowPaintTest, PaintingReachesThePresentedPixelsOutsideTheChild) {
  HWND parent = CreateWindowExW(0, u"GdiPaintRed", u"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 20, 10,
                                nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  HWND child = CreateWindowExW(0, u"GdiPaintNothing", u"", WS_CHILD | WS_VISIBLE, 10, 0, 10, 10, parent, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  UpdateWindow(parent);
  EXPECT_EQ(PresentedWindowPixel(parent, 0, 0), PixelOf(kRed));
  // Column 9 is the last one left to the parent; the child begins at column 10.
  EXPECT_EQ(PresentedWindowPixel(parent, 9, 9), PixelOf(kRed));
  EXPECT_EQ(PresentedWindowPixel(parent, 10, 0), 0u) << "the child's area stays as the surface began";
}

TEST_F(WindowPaintTest, GetDcDrawsAtTheClientOrigin) {
  HWND window = CreateWindowExW(0, u"GdiPaintRed", u"", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  UpdateWindow(window);
  HDC dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
  HBRUSH blue = CreateSolidBrush(kBlue);
  // Right and bottom are exclusive, so this covers the single pixel (2, 3), and its neighbour (3,
  // 3) must stay red.
  RECT spot{2, 3, 3, 4};
  FillRect(dc, &spot, blue);
  DeleteObject(blue);
  // The pixels are read after the release, so the test does not depend on when an open context's
  // drawing is presented.
  ReleaseDC(window, dc);
  EXPECT_EQ(PresentedWindowPixel(window, 2, 3), PixelOf(kBlue));
  EXPECT_EQ(PresentedWindowPixel(window, 3, 3), PixelOf(kRed));
}

}  // namespace
