// Window regions: what lies outside is neither shown, nor drawn, nor part
// of the window when the pointer or WindowFromPoint looks for one.
#include "tests/support/TestHooks.h"
#include "tests/support/LayeredPicture.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/PixelImage.h"
#include "tests/support/PresentedPixels.h"

namespace core_test {
namespace {

using namespace test_support;

// Gives windows a region and checks that the display's shape, the pixels and the hit testing agree
// about it. Regions use the window's own coordinates while ScreenPixel and WindowFromPoint use the
// screen's, so (2, 2) in a window at (50, 50) is (52, 52) on the screen. A successful SetWindowRgn
// takes the region over, which is why the tests do not delete what they pass in. Where a change
// uncovers something, the messages are pumped before the pixels are read, so that the repaint has
// happened.
constexpr COLORREF kRed = RGB(220, 20, 20);
constexpr COLORREF kGreen = RGB(20, 200, 20);
constexpr COLORREF kBlue = RGB(20, 20, 220);
constexpr COLORREF kGrey = RGB(90, 90, 90);

using WindowRegionTest = LoggedWindowTest;

// A whole shape answers yes without looking at the list or at the window's size. Otherwise the
// shape is the union of its rectangles, right and bottom edges excluded, and an empty list holds
// no point.
bool ShapeHolds(const plat::DisplayWindowStateForTest& state, int x, int y) {
  if (state.whole_shape) return true;
  const POINT point{x, y};
  for (const RECT& rect : state.shape) {
    if (PtInRect(&rect, point)) return true;
  }
  return false;
}

TEST_F(WindowRegionTest, OnlyTheRegionShowsAndIsPartOfTheWindow) {
  const HWND below = CreatePaintedWindow(RECT{0, 0, 300, 300}, kBlue);
  const HWND top = CreatePaintedWindow(RECT{50, 50, 250, 250}, kRed);
  Pump();
  // Rounded corners wide enough that the corner pixels fall outside.
  ASSERT_NE(SetWindowRgn(top, CreateRoundRectRgn(0, 0, 201, 201, 80, 80), TRUE), 0);
  Pump();

  const plat::DisplayWindowStateForTest state = KnownDisplayState(top);
  EXPECT_FALSE(state.whole_shape);
  EXPECT_FALSE(ShapeHolds(state, 0, 0));
  // The 80 x 80 corner ellipse rounds off 40 pixels along each side, so points halfway along an
  // edge are still inside.
  EXPECT_TRUE(ShapeHolds(state, 100, 0));
  EXPECT_TRUE(ShapeHolds(state, 199, 100));
  EXPECT_EQ(ScreenPixel(52, 52), PixelOf(kBlue)) << "the corner shows the window below";
  EXPECT_EQ(ScreenPixel(150, 150), PixelOf(kRed));
  EXPECT_EQ(WindowFromPoint(POINT{52, 52}), below);
  EXPECT_EQ(WindowFromPoint(POINT{150, 150}), top);

  EXPECT_EQ(ClickedWindow(150, 150), top);
  EXPECT_EQ(ClickedWindow(52, 52), below);

  // No region: the whole rectangle again.
  ASSERT_NE(SetWindowRgn(top, nullptr, TRUE), 0);
  // The last click went to the window below and can have brought it to the front, so the top
  // window is raised again before the overlap is checked.
  SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump();
  EXPECT_TRUE(KnownDisplayState(top).whole_shape);
  EXPECT_EQ(WindowFromPoint(POINT{52, 52}), top);
  EXPECT_EQ(ScreenPixel(52, 52), PixelOf(kRed));
}

TEST_F(WindowRegionTest, DrawingStaysInsideTheRegion) {
  const HWND hwnd = CreatePaintedWindow(RECT{0, 0, 100, 100}, kGrey);
  Pump();
  // Without redraw the grey from the first paint stays, and it marks the part the fill must not
  // touch.
  ASSERT_NE(SetWindowRgn(hwnd, CreateRectRgn(0, 0, 50, 100), FALSE), 0);
  HDC dc = GetDC(hwnd);
  HBRUSH blue = CreateSolidBrush(kBlue);
  // Covers both halves, so only the region can keep the right one grey.
  const RECT all{0, 0, 100, 100};
  FillRect(dc, &all, blue);
  DeleteObject(blue);
  ReleaseDC(hwnd, dc);
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 10, 10)), PixelOf(kBlue));
  EXPECT_EQ(Rgb(PresentedWindowPixel(hwnd, 60, 10)), PixelOf(kGrey)) << "outside the region nothing is drawn";
}

TEST_F(WindowRegionTest, AChildsRegionLeavesTheRestOfItsRectangleToItsParent) {
  const HWND parent = CreatePaintedWindow(RECT{0, 0, 100, 100}, kGrey, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND child = CreatePaintedChild(parent, RECT{20, 20, 80, 80}, kGreen);
  Pump();
  ASSERT_EQ(Rgb(PresentedWindowPixel(parent, 70, 30)), PixelOf(kGreen));
  // The child keeps its left half; the parent repaints what it gave up.
  ASSERT_NE(SetWindowRgn(child, CreateRectRgn(0, 0, 30, 60), TRUE), 0);
  // Lets the parent paint the strip the child gave up. The child starts at x = 20 and keeps 30
  // columns, so (30, 30) is still its own and (70, 30) is not.
  Pump();
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 30, 30)), PixelOf(kGreen));
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 70, 30)), PixelOf(kGrey));
  EXPECT_EQ(WindowFromPoint(POINT{30, 30}), child);
  EXPECT_EQ(WindowFromPoint(POINT{70, 30}), parent);

  // The parent's own later paints still keep off the child's region only.
  SetPaintColour(parent, kRed);
  // The child is not repainted here, so green at (30, 30) survives only if the parent kept off it.
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 30, 30)), PixelOf(kGreen));
  EXPECT_EQ(Rgb(PresentedWindowPixel(parent, 70, 30)), PixelOf(kRed));
}

TEST_F(WindowRegionTest, ThePerPixelPictureIsCutToTheRegionToo) {
  const HWND below = CreatePaintedWindow(RECT{0, 0, 100, 100}, kBlue);
  const HWND layered = CreateWindowExW(WS_EX_LAYERED, LoggedWindows::kClass, u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                       nullptr, nullptr, nullptr);
  Canvas picture(100, 100, 0, Rows::kBottomUp);
  // The top byte makes each pixel fully opaque, so the blue seen through the right half comes from
  // the region and not from transparency.
  picture.FillRect(RECT{0, 0, 100, 100}, 0xFF000000u | PixelOf(kRed));
  ASSERT_TRUE(ShowLayeredPicture(layered, picture));
  ASSERT_NE(SetWindowRgn(layered, CreateRectRgn(0, 0, 50, 100), TRUE), 0);
  Pump();
  EXPECT_EQ(ScreenPixel(10, 10), PixelOf(kRed));
  EXPECT_EQ(ScreenPixel(60, 10), PixelOf(kBlue));
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), layered);
  EXPECT_EQ(WindowFromPoint(POINT{60, 10}), below) << "opaque, but outside the region";
}

TEST_F(WindowRegionTest, TheWindowOwnsTheRegionAndRedrawsWhenAsked) {
  const HWND hwnd = CreatePaintedWindow(RECT{0, 0, 100, 100}, kGrey);
  Pump();
  // Counted before the region exists, so an equal count after the hand-over means the region no
  // longer counts as the program's object.
  const std::size_t objects = plat::LiveGdiObjectCountForTest();
  HRGN region = CreateRectRgn(0, 0, 10, 10);
  ASSERT_NE(SetWindowRgn(hwnd, region, FALSE), 0);
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), objects) << "the window took the region over";
  RECT box{};
  EXPECT_EQ(GetRgnBox(region, &box), 0) << "the handle is gone";
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE)) << "without redraw nothing is invalidated";

  // Cleared first, so the error read below must come from the failed call.
  SetLastError(0);
  EXPECT_EQ(SetWindowRgn(hwnd, region, TRUE), 0) << "a stale handle";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // The old 10 x 10 region still applies, so (50, 50) is outside it, and there is no other window
  // underneath.
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), nullptr) << "the region stayed as it was";

  ClearLog();
  ASSERT_NE(SetWindowRgn(hwnd, CreateRectRgn(0, 0, 100, 50), TRUE), 0);
  EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  const RECT all{0, 0, 100, 100};
  // The new region covers the top half, yet the update rectangle is the whole client area.
  EXPECT_TRUE(EqualRect(&update, &all));
  Pump();
  // The order is part of the check: WM_NCPAINT is logged after WM_PAINT, not before it.
  EXPECT_EQ(MessagesOf(hwnd, {WM_NCPAINT, WM_PAINT}), (std::vector<UINT>{WM_PAINT, WM_NCPAINT}));
  // Replacing one region with another must not leave the earlier one alive either.
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), objects);
}

}  // namespace
}  // namespace core_test
