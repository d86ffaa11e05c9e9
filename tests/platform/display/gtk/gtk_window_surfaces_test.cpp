// Windows of the window system on the GTK display, read back from the X
// screen: an ordinary window with a child and a class brush, a layered
// window shaped by its alpha and its region over another window, constant
// alpha, and clicks landing where the shapes say.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LayeredPicture.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/x11/GtkWindowSystemSession.h"
#include "win32/win32.h"

namespace plat::test {
namespace {

using namespace test_support;

constexpr std::uint32_t kScreenRed = 0xFF0000;
constexpr std::uint32_t kScreenGreen = 0x00FF00;
constexpr std::uint32_t kScreenBlue = 0x0000FF;
constexpr std::uint32_t kScreenBlack = 0x000000;  // the bare Xvfb root

constexpr const WCHAR* kBrushedClass = u"SurfacesBrushed";

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

class GtkWindowSurfaces : public GtkWindowSystemTest {
 protected:
  void SetUp() override {
    if (IsSkipped() || HasFatalFailure()) return;
    blue_brush_ = CreateSolidBrush(RGB(0, 0, 255));
    ASSERT_TRUE(RegisterLoggedClass(kBrushedClass, 0, blue_brush_));
    // Clicks must not restack the windows the test looks at.
    SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
      return std::nullopt;
    });
  }

  void TearDown() override {
    if (blue_brush_ != nullptr) DeleteObject(blue_brush_);
  }

  static HWND CreatePopup(const RECT& rect, const WCHAR* title, DWORD style = WS_POPUP, DWORD ex_style = 0,
                          HWND parent = nullptr, const WCHAR* class_name = kClass) {
    return CreateLoggedWindow(rect, style, parent, ex_style, class_name, title);
  }

  static int ButtonDowns(HWND hwnd) { return static_cast<int>(MessagesOf(hwnd, {WM_LBUTTONDOWN}).size()); }

  // Moves the pointer there through XTEST and waits until `expected` sees it
  // there last.
  bool PointerReaches(int x, int y, HWND expected) {
    POINT client{x, y};
    ScreenToClient(expected, &client);
    Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y));
    return PumpUntil([&] {
      const LoggedMessage* last = LastOf(expected, WM_MOUSEMOVE);
      return last != nullptr && GET_X_LPARAM(last->lparam) == client.x && GET_Y_LPARAM(last->lparam) == client.y;
    });
  }

  HBRUSH blue_brush_ = nullptr;
};

TEST_F(GtkWindowSurfaces, AnOrdinaryWindowShowsWhatItAndItsChildPainted) {
  // Left half red, right half green; a plain child with a blue class brush.
  const HWND parent = CreatePopup(RECT{100, 100, 300, 250}, u"surfaces-ordinary", WS_POPUP | WS_CLIPCHILDREN);
  SetPainter(parent, [](HDC dc, const RECT& client) {
    Fill(dc, RECT{0, 0, client.right / 2, client.bottom}, RGB(255, 0, 0));
    Fill(dc, RECT{client.right / 2, 0, client.right, client.bottom}, RGB(0, 255, 0));
  });
  CreatePopup(RECT{60, 50, 140, 100}, u"", WS_CHILD | WS_VISIBLE, 0, parent, kBrushedClass);
  ShowWindow(parent, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-ordinary"));
  ASSERT_TRUE(WaitForPixel(110, 110, kScreenRed));
  // The child presents on its own; a loaded X server may show it a little later.
  EXPECT_TRUE(ScreenShows({{100, 100, kScreenRed},
                           {299, 249, kScreenGreen},
                           {170, 160, kScreenBlue, "the child, on the red half"},
                           {230, 190, kScreenBlue, "the child, on the green half"},
                           {99, 99, kScreenBlack},
                           {300, 250, kScreenBlack}}));

  // A region takes the bottom-right corner away, from the screen too.
  ASSERT_NE(SetWindowRgn(parent, CreateRectRgn(0, 0, 200, 100), TRUE), 0);
  ASSERT_TRUE(WaitForPixel(290, 240, kScreenBlack));
  EXPECT_TRUE(ScreenShows({{290, 190, kScreenGreen}, {110, 240, kScreenBlack}}));
}

TEST_F(GtkWindowSurfaces, AShapedLayeredWindowShowsItsPictureOverTheWindowsBelow) {
  // Below the layered window: a window of ours on the left, another
  // program's on the right.
  const unsigned long other = probe().CreateClickCatcher({650, 100, 800, 400}, kScreenGreen);
  const HWND below = CreatePopup(RECT{500, 100, 650, 400}, u"surfaces-below");
  SetPainter(below, [](HDC dc, const RECT& client) { Fill(dc, client, RGB(0, 0, 255)); });
  ShowWindow(below, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-below"));
  ASSERT_TRUE(WaitForPixel(510, 110, kScreenBlue));

  // 200 x 200 at (550, 150), opaque red but for two transparent bands (one
  // over each window below); the region cuts the bottom 50 rows away. Owned
  // by the window below, so that it stays above it whichever is active (the
  // focus follows the pointer on a bare X server).
  const HWND layered =
      CreatePopup(RECT{550, 150, 750, 350}, u"surfaces-layered", WS_POPUP, WS_EX_LAYERED, below);
  Canvas picture(200, 200, 0, Rows::kBottomUp);
  ASSERT_NE(picture.bitmap(), nullptr);
  picture.FillRect(RECT{50, 0, 150, 200}, 0xFFFF0000u);
  picture.FillRect(RECT{170, 0, 200, 200}, 0xFFFF0000u);
  ASSERT_TRUE(ShowLayeredPicture(layered, picture));
  ASSERT_NE(SetWindowRgn(layered, CreateRectRgn(0, 0, 200, 150), FALSE), 0);
  ShowWindow(layered, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-layered"));

  ASSERT_TRUE(WaitForPixel(620, 200, kScreenRed));
  // The shape follows the picture: a loaded X server may cut it a little later.
  EXPECT_TRUE(ScreenShows({{600, 150, kScreenRed, "the first opaque column"},
                           {749, 299, kScreenRed, "the last row the region keeps"},
                           {680, 200, kScreenRed},
                           {560, 200, kScreenBlue, "transparent pixels show the window below"},
                           {599, 200, kScreenBlue},
                           {710, 200, kScreenGreen},
                           {600, 320, kScreenBlue, "the region cut this away"},
                           {700, 320, kScreenGreen}}));

  // Over our own windows the window system decides where the pointer is:
  // as the screen shows it.
  EXPECT_TRUE(PointerReaches(620, 200, layered));
  EXPECT_TRUE(PointerReaches(560, 200, below)) << "through a transparent pixel";
  EXPECT_TRUE(PointerReaches(600, 320, below)) << "outside the region";
  EXPECT_TRUE(PointerReaches(680, 250, layered));
  // Over another program's window X decides, and agrees.
  Xdotool("mousemove 710 200 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe().ClicksReceived(other) == 1; })) << "through a transparent pixel";
  Xdotool("mousemove 700 320 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe().ClicksReceived(other) == 2; })) << "outside the region";
  Xdotool("mousemove 680 200 click 1");
  EXPECT_TRUE(PumpUntil([&] { return ButtonDowns(layered) == 1; }));
  EXPECT_EQ(probe().ClicksReceived(other), 2);
  EXPECT_EQ(ButtonDowns(below), 0);
}

TEST_F(GtkWindowSurfaces, AConstantAlphaWindowShowsOnceItHasItsAttributes) {
  const HWND hwnd = CreatePopup(RECT{100, 400, 260, 430}, u"surfaces-tip", WS_POPUP, WS_EX_LAYERED);
  SetPainter(hwnd, [](HDC dc, const RECT& client) { Fill(dc, client, RGB(0, 255, 0)); });
  ShowWindow(hwnd, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-tip"));
  PumpFor(300);
  EXPECT_EQ(probe().PixelAt(180, 415), kScreenBlack) << "layered without attributes: nothing shows";

  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
  // Without a compositor the opacity does not show, but it is set.
  ASSERT_TRUE(WaitForPixel(180, 415, kScreenGreen));
  const unsigned long native = probe().FindWindow("surfaces-tip");
  ASSERT_TRUE(PumpUntil([&] { return probe().CardinalProperty(native, "_NET_WM_WINDOW_OPACITY").has_value(); }));
  const double opacity = *probe().CardinalProperty(native, "_NET_WM_WINDOW_OPACITY") / 4294967295.0;
  EXPECT_NEAR(opacity, 128 / 255.0, 0.01);
}

}  // namespace
}  // namespace plat::test
