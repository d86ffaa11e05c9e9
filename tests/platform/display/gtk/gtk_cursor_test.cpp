// Cursors on a real X display: what a window's WM_SETCURSOR chooses (the
// class cursor, SetCursor with a standard cursor, the sizing cursors of
// DefWindowProcW on sizing borders) is the desktop theme's cursor of that
// name under the pointer.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/x11/GtkWindowSystemSession.h"

namespace plat::test {
namespace {

using namespace test_support;

constexpr RECT kWindow{300, 200, 700, 500};
constexpr int kBorder = 6;

// A borderless window that answers hit tests as a skinned window does:
// sizing zones kBorder wide at its edges. In its client area, the right
// half is a button (the hand) and the bottom-left corner hides the cursor.
int HitTest(POINT screen) {
  const bool left = screen.x < kWindow.left + kBorder;
  const bool right = screen.x >= kWindow.right - kBorder;
  const bool top = screen.y < kWindow.top + kBorder;
  const bool bottom = screen.y >= kWindow.bottom - kBorder;
  if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
  if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  return HTCLIENT;
}

LPCWSTR ClientCursor(POINT screen) {
  if (screen.x >= (kWindow.left + kWindow.right) / 2) return IDC_HAND;
  if (screen.x < kWindow.left + 50 && screen.y >= kWindow.bottom - 50) return nullptr;
  return IDC_ARROW;
}

class GtkCursorTest : public GtkWindowSystemTest {
 protected:
  void SetUp() override {
    if (IsSkipped() || HasFatalFailure()) return;
    SetHandler([](HWND hwnd, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
      if (message == WM_NCHITTEST) return HitTest(POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      if (message == WM_SETCURSOR && LOWORD(lparam) == HTCLIENT) {
        POINT at{};
        GetCursorPos(&at);
        const LPCWSTR cursor = ClientCursor(at);
        SetCursor(cursor ? LoadCursorW(nullptr, cursor) : nullptr);
        return TRUE;
      }
      return std::nullopt;  // DefWindowProcW: sizing cursors on the borders
    });
    ASSERT_NE(CreateShownWindow(kWindow, "cursors", 0x808080u), nullptr);
  }

  // Moves the pointer and waits for the cursor; answers the cursor's name.
  std::string CursorAt(POINT point, const std::string& wanted) {
    Xdotool("mousemove " + std::to_string(point.x) + " " + std::to_string(point.y));
    PumpUntil([&] { return probe().CursorName() == wanted; });
    return probe().CursorName();
  }
};

TEST_F(GtkCursorTest, EachPlaceShowsTheDesktopCursorOfItsKind) {
  struct Case {
    POINT point;
    const char* name;
  };
  const int middle_x = (kWindow.left + kWindow.right) / 2;
  const int middle_y = (kWindow.top + kWindow.bottom) / 2;
  const Case cases[] = {
      {{kWindow.left + 100, middle_y}, "default"},  // IDC_ARROW
      {{middle_x + 50, middle_y}, "pointer"},       // IDC_HAND
      {{kWindow.left + 2, middle_y}, "ew-resize"},
      {{kWindow.right - 2, middle_y}, "ew-resize"},
      {{kWindow.left + 100, kWindow.top + 2}, "ns-resize"},
      {{kWindow.left + 100, kWindow.bottom - 2}, "ns-resize"},
      {{kWindow.left + 2, kWindow.top + 2}, "nwse-resize"},
      {{kWindow.right - 2, kWindow.bottom - 2}, "nwse-resize"},
      {{kWindow.right - 2, kWindow.top + 2}, "nesw-resize"},
      {{kWindow.left + 2, kWindow.bottom - 2}, "nesw-resize"},
      {{kWindow.left + 100, middle_y + 10}, "default"},  // and back
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorAt(c.point, c.name), c.name) << c.point.x << "," << c.point.y;
  }
}

TEST_F(GtkCursorTest, SetCursorWithNoCursorHidesIt) {
  ASSERT_EQ(CursorAt({kWindow.left + 100, (kWindow.top + kWindow.bottom) / 2}, "default"), "default");
  Xdotool("mousemove " + std::to_string(kWindow.left + 20) + " " + std::to_string(kWindow.bottom - 20));
  EXPECT_TRUE(PumpUntil([&] { return probe().CursorIsBlank(); }));
  EXPECT_EQ(CursorAt({kWindow.left + 100, (kWindow.top + kWindow.bottom) / 2}, "default"), "default")
      << "the cursor comes back";
}

}  // namespace
}  // namespace plat::test
