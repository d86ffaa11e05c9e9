// Windows of the window system on the GTK display, read back from the X
// screen: an ordinary window with a child and a class brush, a layered
// window shaped by its alpha and its region over another window, constant
// alpha, and clicks landing where the shapes say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "core/window_dc_provider.h"
#include "display/display.h"
#include "display/gtk/create_gtk_display.h"
#include "tests/support/x11/X11Probe.h"
#include "platform/testing/test_hooks.h"
#include "win32/win32.h"

namespace plat::test {
namespace {

constexpr std::uint32_t kScreenRed = 0xFF0000;
constexpr std::uint32_t kScreenGreen = 0x00FF00;
constexpr std::uint32_t kScreenBlue = 0x0000FF;
constexpr std::uint32_t kScreenBlack = 0x000000;  // the bare Xvfb root

constexpr const WCHAR* kPaintedClass = u"SurfacesPainted";
constexpr const WCHAR* kBrushedClass = u"SurfacesBrushed";

// Paints a window's client area; one per window.
using Painter = std::function<void(HDC dc, const RECT& client)>;

std::map<HWND, Painter>& Painters() {
  static std::map<HWND, Painter> painters;
  return painters;
}

std::map<HWND, int>& ButtonDowns() {
  static std::map<HWND, int> downs;
  return downs;
}

// Where each window last saw the pointer, in client coordinates.
std::map<HWND, POINT>& LastMoves() {
  static std::map<HWND, POINT> moves;
  return moves;
}

LRESULT CALLBACK PaintedProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      const auto it = Painters().find(hwnd);
      if (it != Painters().end()) {
        RECT client{};
        GetClientRect(hwnd, &client);
        it->second(dc, client);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_MOUSEACTIVATE:
      // Clicks must not restack the windows the test looks at.
      return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
      ++ButtonDowns()[hwnd];
      return 0;
    case WM_MOUSEMOVE:
      LastMoves()[hwnd] = POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

class GtkWindowSurfaces : public testing::Test {
 protected:
  static constexpr std::uint64_t kPatienceMs = 15000;

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (tests/display/with-xvfb.sh gives one)";
    ASSERT_TRUE(probe_.Connected());
    std::unique_ptr<Display> gtk = CreateGtkDisplay();
    ASSERT_NE(gtk, nullptr);
    ResetWindowSystemForTest();
    InstallDisplay(std::move(gtk));
    InstallGdiWindowDcProvider();
    installed_ = true;
    Painters().clear();
    ButtonDowns().clear();
    LastMoves().clear();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PaintedProc;
    wc.lpszClassName = kPaintedClass;
    ASSERT_NE(RegisterClassExW(&wc), 0);
    blue_brush_ = CreateSolidBrush(RGB(0, 0, 255));
    wc.lpfnWndProc = DefWindowProcW;
    wc.hbrBackground = blue_brush_;
    wc.lpszClassName = kBrushedClass;
    ASSERT_NE(RegisterClassExW(&wc), 0);
    Xdotool("mousemove 1 1");
  }

  void TearDown() override {
    if (!installed_) return;
    // The GTK windows go with their window records, before their display.
    ResetWindowSystemForTest();
    InstallDisplay(CreateHeadlessDisplay());
    Painters().clear();
    DeleteObject(blue_brush_);
  }

  static HWND CreatePopup(const RECT& rect, const WCHAR* title, DWORD style = WS_POPUP, DWORD ex_style = 0,
                          HWND parent = nullptr, const WCHAR* class_name = kPaintedClass) {
    return CreateWindowExW(ex_style, class_name, title, style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
  }

  // Runs the window system's loop until `done` holds; false on running out
  // of patience.
  bool PumpUntil(const std::function<bool()>& done, std::uint64_t patience_ms = kPatienceMs) {
    Display& display = CurrentDisplay();
    const std::uint64_t give_up = display.NowMs() + patience_ms;
    for (;;) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      if (done()) return true;
      const std::uint64_t now = display.NowMs();
      if (now >= give_up) return false;
      display.WaitForEvents(now + 20);
    }
  }

  void PumpFor(std::uint64_t ms) {
    const std::uint64_t until = CurrentDisplay().NowMs() + ms;
    PumpUntil([&] { return CurrentDisplay().NowMs() >= until; }, ms + 1000);
  }

  bool WaitForPixel(int x, int y, std::uint32_t rgb) {
    return PumpUntil([&] { return probe_.PixelAt(x, y) == rgb; });
  }

  bool WaitForWindow(const std::string& title) {
    return PumpUntil([&] { return probe_.FindWindow(title) != 0; });
  }

  // Moves the pointer there through XTEST and waits until `expected` sees it.
  bool PointerReaches(int x, int y, HWND expected) {
    POINT client{x, y};
    ScreenToClient(expected, &client);
    Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y));
    return PumpUntil([&] {
      const auto it = LastMoves().find(expected);
      return it != LastMoves().end() && it->second.x == client.x && it->second.y == client.y;
    });
  }

  static void Xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  X11Probe probe_;
  bool installed_ = false;
  HBRUSH blue_brush_ = nullptr;
};

TEST_F(GtkWindowSurfaces, AnOrdinaryWindowShowsWhatItAndItsChildPainted) {
  // Left half red, right half green; a plain child with a blue class brush.
  const HWND parent = CreatePopup(RECT{100, 100, 300, 250}, u"surfaces-ordinary", WS_POPUP | WS_CLIPCHILDREN);
  Painters()[parent] = [](HDC dc, const RECT& client) {
    Fill(dc, RECT{0, 0, client.right / 2, client.bottom}, RGB(255, 0, 0));
    Fill(dc, RECT{client.right / 2, 0, client.right, client.bottom}, RGB(0, 255, 0));
  };
  CreatePopup(RECT{60, 50, 140, 100}, u"", WS_CHILD | WS_VISIBLE, 0, parent, kBrushedClass);
  ShowWindow(parent, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-ordinary"));
  ASSERT_TRUE(WaitForPixel(110, 110, kScreenRed));
  EXPECT_EQ(probe_.PixelAt(100, 100), kScreenRed);
  EXPECT_EQ(probe_.PixelAt(299, 249), kScreenGreen);
  // The child presents on its own; a loaded X server may show it a little later.
  EXPECT_TRUE(WaitForPixel(170, 160, kScreenBlue)) << "the child, on the red half";
  EXPECT_TRUE(WaitForPixel(230, 190, kScreenBlue)) << "the child, on the green half";
  EXPECT_EQ(probe_.PixelAt(99, 99), kScreenBlack);
  EXPECT_EQ(probe_.PixelAt(300, 250), kScreenBlack);

  // A region takes the bottom-right corner away, from the screen too.
  ASSERT_NE(SetWindowRgn(parent, CreateRectRgn(0, 0, 200, 100), TRUE), 0);
  ASSERT_TRUE(WaitForPixel(290, 240, kScreenBlack));
  EXPECT_EQ(probe_.PixelAt(290, 190), kScreenGreen);
  EXPECT_EQ(probe_.PixelAt(110, 240), kScreenBlack);
}

TEST_F(GtkWindowSurfaces, AShapedLayeredWindowShowsItsPictureOverTheWindowsBelow) {
  // Below the layered window: a window of ours on the left, another
  // program's on the right.
  const unsigned long other = probe_.CreateClickCatcher({650, 100, 800, 400}, kScreenGreen);
  const HWND below = CreatePopup(RECT{500, 100, 650, 400}, u"surfaces-below");
  Painters()[below] = [](HDC dc, const RECT& client) { Fill(dc, client, RGB(0, 0, 255)); };
  ShowWindow(below, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-below"));
  ASSERT_TRUE(WaitForPixel(510, 110, kScreenBlue));

  // 200 x 200 at (550, 150), opaque red but for two transparent bands (one
  // over each window below); the region cuts the bottom 50 rows away. Owned
  // by the window below, so that it stays above it whichever is active (the
  // focus follows the pointer on a bare X server).
  const HWND layered =
      CreatePopup(RECT{550, 150, 750, 350}, u"surfaces-layered", WS_POPUP, WS_EX_LAYERED, below);
  HDC memory = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 200;
  info.bmiHeader.biHeight = 200;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(picture, nullptr);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int row = 0; row < 200; ++row) {
    for (int x = 0; x < 200; ++x) {
      const bool transparent = x < 50 || (x >= 150 && x < 170);
      pixels[row * 200 + x] = transparent ? 0u : 0xFFFF0000u;
    }
  }
  HGDIOBJ previous = SelectObject(memory, picture);
  POINT destination{550, 150};
  SIZE size{200, 200};
  POINT source{0, 0};
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(UpdateLayeredWindow(layered, nullptr, &destination, &size, memory, &source, 0, &blend, ULW_ALPHA));
  SelectObject(memory, previous);
  DeleteObject(picture);
  DeleteDC(memory);
  ASSERT_NE(SetWindowRgn(layered, CreateRectRgn(0, 0, 200, 150), FALSE), 0);
  ShowWindow(layered, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-layered"));

  ASSERT_TRUE(WaitForPixel(620, 200, kScreenRed));
  EXPECT_EQ(probe_.PixelAt(600, 150), kScreenRed) << "the first opaque column";
  EXPECT_EQ(probe_.PixelAt(749, 299), kScreenRed) << "the last row the region keeps";
  EXPECT_EQ(probe_.PixelAt(680, 200), kScreenRed);
  EXPECT_EQ(probe_.PixelAt(560, 200), kScreenBlue) << "transparent pixels show the window below";
  EXPECT_EQ(probe_.PixelAt(599, 200), kScreenBlue);
  EXPECT_EQ(probe_.PixelAt(710, 200), kScreenGreen);
  EXPECT_EQ(probe_.PixelAt(600, 320), kScreenBlue) << "the region cut this away";
  EXPECT_EQ(probe_.PixelAt(700, 320), kScreenGreen);

  // Over our own windows the window system decides where the pointer is:
  // as the screen shows it.
  EXPECT_TRUE(PointerReaches(620, 200, layered));
  EXPECT_TRUE(PointerReaches(560, 200, below)) << "through a transparent pixel";
  EXPECT_TRUE(PointerReaches(600, 320, below)) << "outside the region";
  EXPECT_TRUE(PointerReaches(680, 250, layered));
  // Over another program's window X decides, and agrees.
  Xdotool("mousemove 710 200 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe_.ClicksReceived(other) == 1; })) << "through a transparent pixel";
  Xdotool("mousemove 700 320 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe_.ClicksReceived(other) == 2; })) << "outside the region";
  Xdotool("mousemove 680 200 click 1");
  EXPECT_TRUE(PumpUntil([&] { return ButtonDowns()[layered] == 1; }));
  EXPECT_EQ(probe_.ClicksReceived(other), 2);
  EXPECT_EQ(ButtonDowns()[below], 0);
}

TEST_F(GtkWindowSurfaces, AConstantAlphaWindowShowsOnceItHasItsAttributes) {
  const HWND hwnd = CreatePopup(RECT{100, 400, 260, 430}, u"surfaces-tip", WS_POPUP, WS_EX_LAYERED);
  Painters()[hwnd] = [](HDC dc, const RECT& client) { Fill(dc, client, RGB(0, 255, 0)); };
  ShowWindow(hwnd, SW_SHOWNA);
  ASSERT_TRUE(WaitForWindow("surfaces-tip"));
  PumpFor(300);
  EXPECT_EQ(probe_.PixelAt(180, 415), kScreenBlack) << "layered without attributes: nothing shows";

  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
  // Without a compositor the opacity does not show, but it is set.
  ASSERT_TRUE(WaitForPixel(180, 415, kScreenGreen));
  const unsigned long native = probe_.FindWindow("surfaces-tip");
  ASSERT_TRUE(PumpUntil([&] { return probe_.CardinalProperty(native, "_NET_WM_WINDOW_OPACITY").has_value(); }));
  const double opacity = *probe_.CardinalProperty(native, "_NET_WM_WINDOW_OPACITY") / 4294967295.0;
  EXPECT_NEAR(opacity, 128 / 255.0, 0.01);
}

}  // namespace
}  // namespace plat::test
