// The standard cursors and SetCursor: which display window shows which
// cursor as the pointer moves, is captured, or a program hides the cursor.
#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using CursorTest = LoggedWindowTest;

// Moves a simulated pointer and checks which cursor the display holds for a window, read through
// DisplayedCursor. The tests pump after a pointer move, so that the window can answer WM_SETCURSOR
// before the result is read; a direct SetCursor call is checked without pumping. Cursors are told
// apart by handle, which works because loading the same standard cursor again gives the same
// handle, as the first test establishes.
HCURSOR DisplayedCursor(HWND hwnd) {
  plat::DisplayWindowStateForTest state;
  EXPECT_TRUE(plat::GetDisplayWindowStateForTest(hwnd, &state));
  return state.cursor;
}

TEST_F(CursorTest, StandardCursorsLoadByNumberAndAreShared) {
  const LPCWSTR used[] = {IDC_ARROW, IDC_HAND, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_NO, IDC_SIZEALL,
                          IDC_SIZEWE, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZENESW};
  std::vector<HCURSOR> loaded;
  for (LPCWSTR id : used) {
    const HCURSOR cursor = LoadCursorW(nullptr, id);
    // The ids are small numbers carried in a pointer, so they are printed as numbers; reading them
    // as text would follow an invalid address.
    ASSERT_NE(cursor, nullptr) << reinterpret_cast<ULONG_PTR>(id);
    EXPECT_EQ(LoadCursorW(nullptr, id), cursor) << "loading again gives the same cursor";
    // Each new cursor is compared with those loaded before it, so two ids sharing one cursor would
    // be caught.
    for (HCURSOR other : loaded) EXPECT_NE(cursor, other) << reinterpret_cast<ULONG_PTR>(id);
    loaded.push_back(cursor);
  }
  struct Refused {
    const char* what;
    HINSTANCE instance;
    LPCWSTR name;
  };
  // The last row has a valid id and differs from the loads above just in its instance: the
  // standard cursors are found with a null instance, not in a module.
  const Refused refused[] = {
      {"an unknown number", nullptr, MAKEINTRESOURCEW(1)},
      {"a name", nullptr, u"arrow"},
      {"the program's own resources", GetModuleHandleW(nullptr), IDC_ARROW},
  };
  for (const Refused& r : refused) {
    SetLastError(0);
    EXPECT_EQ(LoadCursorW(r.instance, r.name), nullptr) << r.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND)) << r.what;
  }
}

TEST_F(CursorTest, TheWindowUnderThePointerShowsWhatItsSetCursorChose) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  const HWND b = CreateLoggedWindow(RECT{300, 0, 500, 200}, WS_POPUP | WS_VISIBLE);
  // Over the left half of `a`, the hand; elsewhere the class cursor.
  SetHandler([a](HWND hwnd, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (hwnd != a || message != WM_SETCURSOR || LOWORD(lparam) != HTCLIENT) return std::nullopt;
    POINT at{};
    GetCursorPos(&at);
    // The position is in screen coordinates, which match the window's own because it is a
    // frameless popup at (0, 0). From x = 100 on, the default handling sets the class cursor.
    if (at.x >= 100) return std::nullopt;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    // A nonzero answer ends the processing, so the default handling does not replace the hand with
    // the class cursor.
    return TRUE;
  });
  struct Step {
    POINT pointer;
    HWND window;
    LPCWSTR cursor;
  };
  // The pointer keeps returning to the left half, so the hand has to be chosen again after the
  // arrow, both within a and after a visit to b.
  const Step steps[] = {
      {{50, 50}, a, IDC_HAND},  {{150, 50}, a, IDC_ARROW}, {{50, 60}, a, IDC_HAND},
      {{400, 50}, b, IDC_ARROW}, {{60, 60}, a, IDC_HAND},
  };
  for (const Step& step : steps) {
    MoveMouse(step.pointer.x, step.pointer.y);
    Pump();
    EXPECT_EQ(DisplayedCursor(step.window), LoadCursorW(nullptr, step.cursor)) << step.pointer.x;
  }
}

TEST_F(CursorTest, SetCursorAnswersThePreviousAndNullHidesIt) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  MoveMouse(50, 50);
  Pump();
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  EXPECT_EQ(SetCursor(hand), arrow) << "the class cursor was set on entering";
  EXPECT_EQ(DisplayedCursor(a), hand);
  EXPECT_EQ(SetCursor(nullptr), hand);
  const HCURSOR hidden = DisplayedCursor(a);
  for (LPCWSTR id : {IDC_ARROW, IDC_HAND, IDC_IBEAM, IDC_SIZEWE, IDC_SIZENS}) {
    EXPECT_NE(hidden, LoadCursorW(nullptr, id)) << "no cursor is not any cursor";
  }
  // The previous cursor was the hidden state, so the answer is null and not the hand that was
  // shown before it.
  EXPECT_EQ(SetCursor(arrow), nullptr);
  EXPECT_EQ(DisplayedCursor(a), arrow);
}

TEST_F(CursorTest, WhileCapturedTheCaptureWindowShowsTheCursor) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  const HWND b = CreateLoggedWindow(RECT{300, 0, 500, 200}, WS_POPUP | WS_VISIBLE);
  MoveMouse(50, 50);
  Pump();
  SetCapture(a);
  MoveMouse(400, 50);  // over b, but the pointer belongs to a
  Pump();
  // Set while the pointer is at x = 400, inside b's area; the capture decides that a shows it.
  SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
  EXPECT_EQ(DisplayedCursor(a), LoadCursorW(nullptr, IDC_SIZEWE));
  EXPECT_NE(DisplayedCursor(b), LoadCursorW(nullptr, IDC_SIZEWE));
  ReleaseCapture();
}

}  // namespace
}  // namespace core_test
