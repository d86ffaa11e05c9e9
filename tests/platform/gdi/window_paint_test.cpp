// GDI drawing through the window system's own contexts: BeginPaint and
// GetDC on headless windows, and the pixels the windows present.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/window_dc_provider.h"
#include "gdi_test_support.h"
#include "platform/testing/test_hooks.h"
#include "win32/win32.h"

namespace {

// The channels of 200 differ from both 0, the untouched surface, and 1, the failure value of
// Presented, so the pixel checks can tell these cases apart.
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// Paints red on WM_PAINT only. Answering WM_ERASEBKGND with 1 reports the background as erased, so
// no default erase can put other pixels under the red.
LRESULT CALLBACK PaintRed(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    HBRUSH red = CreateSolidBrush(kRed);
    // Reaches past the test windows on every side, so the context's clip, not this rectangle,
    // decides where the red ends.
    RECT everything{-100, -100, 100, 100};
    FillRect(dc, &everything, red);
    DeleteObject(red);
    EndPaint(hwnd, &paint);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

class WindowPaintTest : public gdi_test::GdiTest {
 protected:
  // The display and the context provider go in before the classes are registered, and so before a
  // test creates a window.
  void SetUp() override {
    GdiTest::SetUp();
    plat::InstallHeadlessDisplayForTest();
    plat::InstallGdiWindowDcProvider();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PaintRed;
    wc.lpszClassName = u"GdiPaintRed";
    ASSERT_NE(RegisterClassExW(&wc), 0);
    // The same record registers a second class. Its background brush is still null, so
    // DefWindowProcW erases nothing and a window of this class leaves its area untouched.
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"GdiPaintNothing";
    ASSERT_NE(RegisterClassExW(&wc), 0);
  }
  void TearDown() override {
    plat::ResetWindowSystemForTest();
    GdiTest::TearDown();
  }
  // Looks up one pixel in row-major order. A failed read or a point past the right or bottom edge
  // gives 1, which matches no colour the tests expect.
  static std::uint32_t Presented(HWND hwnd, int x, int y) {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    if (!plat::ReadPresentedPixelsForTest(hwnd, &pixels, &width, &height) || x >= width || y >= height) return 1;
    return pixels[y * width + x];
  }
};

TEST_F(WindowPaintTest, PaintingReachesThePresentedPixelsOutsideTheChild) {
  HWND parent = CreateWindowExW(0, u"GdiPaintRed", u"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 20, 10,
                                nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  HWND child = CreateWindowExW(0, u"GdiPaintNothing", u"", WS_CHILD | WS_VISIBLE, 10, 0, 10, 10, parent, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  // UpdateWindow sends WM_PAINT straight to the window procedure, so the pixels can be read
  // without a message loop.
  UpdateWindow(parent);
  EXPECT_EQ(Presented(parent, 0, 0), gdi_test::NoAlpha(kRed));
  // The child covers columns 10 to 19, so (9, 9) is in the last column the parent may paint.
  EXPECT_EQ(Presented(parent, 9, 9), gdi_test::NoAlpha(kRed));
  EXPECT_EQ(Presented(parent, 10, 0), 0u) << "the child's area stays as the surface began";
}

TEST_F(WindowPaintTest, GetDcDrawsAtTheClientOrigin) {
  HWND window = CreateWindowExW(0, u"GdiPaintRed", u"", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  UpdateWindow(window);
  HDC dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
  HBRUSH blue = CreateSolidBrush(kBlue);
  // The right and bottom edges are exclusive, so this covers the single pixel (2, 3), and (3, 3)
  // must keep the red from WM_PAINT.
  RECT spot{2, 3, 3, 4};
  FillRect(dc, &spot, blue);
  DeleteObject(blue);
  ReleaseDC(window, dc);
  EXPECT_EQ(Presented(window, 2, 3), gdi_test::NoAlpha(kBlue));
  EXPECT_EQ(Presented(window, 3, 3), gdi_test::NoAlpha(kRed));
}

}  // namespace
