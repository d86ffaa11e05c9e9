// The platform part at work: a session leaves nothing behind, input lands
// on the pixel it names, pumping stops at WM_QUIT and at a queue that never
// runs dry, and presented pixels are read in the coordinates asked for.
#include "tests/support/HeadlessSession.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Input.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PresentedPixels.h"

namespace test_support {
namespace {

std::vector<MSG>& Seen() {
  static std::vector<MSG> seen;
  return seen;
}

// Records what it is sent; paints its client area red and posts itself
// WM_APP + 1 again whenever it gets one.
LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Seen().push_back(MSG{window, message, wparam, lparam, 0, {}});
  if (message == WM_APP + 1) PostMessageW(window, WM_APP + 1, 0, 0);
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &paint.rcPaint, red);
    DeleteObject(red);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

class HeadlessSessionTest : public HeadlessTest {
 protected:
  void SetUp() override {
    Seen().clear();
    ASSERT_TRUE(RegisterWindowClass(u"Recording", RecordingProcedure));
  }
  void TearDown() override { Seen().clear(); }

  static HWND MakeRecording(const RECT& rect, DWORD style = WS_POPUP | WS_VISIBLE) {
    return CreateWindowExW(0, u"Recording", u"", style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
  }
  static std::vector<POINT> ButtonDowns() {
    std::vector<POINT> points;
    for (const MSG& m : Seen()) {
      if (m.message == WM_LBUTTONDOWN) points.push_back(POINT{LOWORD(m.lParam), HIWORD(m.lParam)});
    }
    return points;
  }
};

TEST_F(HeadlessSessionTest, AClickLandsOnThePixelItNames) {
  ASSERT_NE(MakeRecording(RECT{0, 0, 1920, 1040}), nullptr);
  Pump();
  const POINT corners[] = {{0, 0}, {1, 1}, {150, 100}, {1919, 1039}, {960, 517}};
  for (const POINT& at : corners) {
    Seen().clear();
    Click(at.x, at.y);
    Pump();
    const std::vector<POINT> downs = ButtonDowns();
    ASSERT_EQ(downs.size(), 1u) << at.x << "," << at.y;
    EXPECT_EQ(downs[0].x, at.x);
    EXPECT_EQ(downs[0].y, at.y);
  }
}

TEST_F(HeadlessSessionTest, TheSessionsWindowsAndClassesGoWithIt) {
  HWND plain = nullptr;
  {
    HeadlessSession inner;
    plain = CreatePlainWindow();
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(RegisterWindowClass(u"Inner", DefWindowProcW));
  }
  EXPECT_FALSE(IsWindow(plain));
  WNDCLASSEXW found{};
  found.cbSize = sizeof found;
  EXPECT_EQ(GetClassInfoExW(GetModuleHandleW(nullptr), u"Inner", &found), 0);
  EXPECT_EQ(GetClassInfoExW(GetModuleHandleW(nullptr), kPlainWindowClass, &found), 0);
}

TEST_F(HeadlessSessionTest, PumpingOffersEachMessageFirstAndLeavesTheQuitRequest) {
  const HWND window = MakeRecording(RECT{0, 0, 10, 10}, WS_POPUP);
  static std::vector<UINT> offered;
  offered.clear();
  PostMessageW(window, WM_APP, 0, 0);
  PostMessageW(window, WM_APP + 2, 0, 0);
  PostQuitMessage(3);
  PostMessageW(window, WM_APP + 3, 0, 0);
  Pump([](const MSG* message) {
    if (message->message >= WM_APP) offered.push_back(message->message);
    return message->message == WM_APP + 2;
  });
  std::vector<UINT> dispatched;
  for (const MSG& m : Seen()) {
    if (m.message >= WM_APP) dispatched.push_back(m.message);
  }
  EXPECT_EQ(offered, (std::vector<UINT>{WM_APP, WM_APP + 2, WM_APP + 3}));
  EXPECT_EQ(dispatched, (std::vector<UINT>{WM_APP, WM_APP + 3}));
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(quit.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(quit.wParam, 3u);
}

TEST_F(HeadlessSessionTest, AQueueThatNeverRunsDryFailsTheTest) {
  const HWND window = MakeRecording(RECT{0, 0, 10, 10}, WS_POPUP);
  PostMessageW(window, WM_APP + 1, 0, 0);
  EXPECT_NONFATAL_FAILURE(Pump(), "never ran dry");
}

TEST_F(HeadlessSessionTest, PresentedPixelsAreReadAtClientOrWindowPoints) {
  const HWND framed = MakeRecording(RECT{100, 100, 300, 250}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Pump();
  POINT client{0, 0};
  ClientToScreen(framed, &client);
  RECT outer{};
  GetWindowRect(framed, &outer);
  ASSERT_GT(client.y, outer.top) << "the frame has a caption";
  EXPECT_EQ(Rgb(PresentedPixel(framed, 0, 0)), 0xFF0000u);
  EXPECT_EQ(PresentedPixel(framed, 0, 0), PresentedWindowPixel(framed, client.x - outer.left, client.y - outer.top));
  EXPECT_NE(Rgb(PresentedWindowPixel(framed, 0, 0)), 0xFF0000u);
  EXPECT_EQ(PresentedWindowPixel(framed, -1, 0), kNoPixel);
  EXPECT_EQ(PresentedWindowPixel(framed, outer.right - outer.left, 0), kNoPixel);
  EXPECT_EQ(ScreenPixel(client.x + 5, client.y + 5), 0xFF0000u);
  const auto state = DisplayState(framed);
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(state->visible);
  EXPECT_FALSE(DisplayState(nullptr).has_value());
}

}  // namespace
}  // namespace test_support
