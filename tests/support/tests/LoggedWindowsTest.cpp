// Logged windows at work: every message is logged in order whoever answers
// it, the handler answers before the painting and the default, a window
// paints in its colour or with its painter; and the leak check the fixture
// starts with fails a test that leaves a GDI object behind.
#include "tests/support/LoggedWindows.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/PresentedPixels.h"

namespace test_support {
namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

using LoggedWindowsTest = LoggedWindowTest;

TEST_F(LoggedWindowsTest, EveryMessageIsLoggedAndTheHandlerAnswersFirst) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 50, 50}, WS_POPUP);
  const HWND b = CreateLoggedWindow(RECT{60, 0, 110, 50}, WS_POPUP);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  SetHandler([a](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == a && message == WM_APP) return 42;
    return std::nullopt;
  });
  ClearLog();
  EXPECT_EQ(SendMessageW(a, WM_APP, 1, 2), 42);
  EXPECT_EQ(SendMessageW(b, WM_APP, 3, 4), 0) << "the default answers the other window";
  SendMessageW(a, WM_APP + 1, 5, 6);
  ASSERT_EQ(Log().size(), 3u);
  EXPECT_EQ(Log()[1].hwnd, b);
  EXPECT_EQ(Log()[1].wparam, 3u);
  EXPECT_EQ(Log()[1].lparam, 4);
  EXPECT_EQ(MessagesOf(a), (std::vector<UINT>{WM_APP, WM_APP + 1}));
  EXPECT_EQ(MessagesOf(nullptr, {WM_APP}), (std::vector<UINT>{WM_APP, WM_APP}));
}

TEST_F(LoggedWindowsTest, AWindowPaintsInItsColourOrWithItsPainterUnlessTheHandlerPaints) {
  const HWND coloured = CreatePaintedWindow(RECT{0, 0, 40, 30}, kRed);
  const HWND drawn = CreateLoggedWindow(RECT{100, 0, 140, 30}, WS_POPUP);
  SetPainter(drawn, [](HDC dc, const RECT& client) {
    const HBRUSH blue = CreateSolidBrush(kBlue);
    const RECT right_half{client.right / 2, 0, client.right, client.bottom};
    FillRect(dc, &right_half, blue);
    DeleteObject(blue);
  });
  ShowWindow(drawn, SW_SHOWNA);
  Pump();
  EXPECT_EQ(Rgb(PresentedWindowPixel(coloured, 0, 0)), PixelOf(kRed));
  EXPECT_EQ(Rgb(PresentedWindowPixel(coloured, 39, 29)), PixelOf(kRed));
  EXPECT_EQ(Rgb(PresentedWindowPixel(drawn, 30, 10)), PixelOf(kBlue));
  EXPECT_EQ(Rgb(PresentedWindowPixel(drawn, 10, 10)), 0u) << "the painter left the left half";

  // A colour replaces the painter; a handler that paints comes before both.
  SetPaintColour(drawn, kRed);
  SetHandler([coloured](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != coloured || message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    return 0;
  });
  SetPaintColour(coloured, kBlue);
  InvalidateRect(coloured, nullptr, FALSE);
  InvalidateRect(drawn, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Rgb(PresentedWindowPixel(drawn, 10, 10)), PixelOf(kRed));
  EXPECT_EQ(Rgb(PresentedWindowPixel(coloured, 20, 15)), PixelOf(kRed)) << "the handler painted nothing new";
}

TEST(GdiLeakCheckTest, AnObjectLeftBehindFailsTheTest) {
  static HBRUSH leaked = nullptr;
  EXPECT_NONFATAL_FAILURE(
      {
        const GdiLeakCheck check;
        leaked = CreateSolidBrush(kRed);
      },
      "leaked GDI objects");
  EXPECT_TRUE(DeleteObject(leaked));
}

}  // namespace
}  // namespace test_support
