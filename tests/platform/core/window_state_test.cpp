// Coordinates, relations, window longs, properties, text, layering, monitors
// and the rectangle helpers.
#include "tests/support/LoggedWindows.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using GeometryTest = LoggedWindowTest;

// The default frame is 4 pixels wide with a 23-pixel caption, so a window at (100, 100) has its
// client origin at (104, 127). A child is placed relative to that origin: 104 + 10 = 114 and 127 +
// 20 = 147, and its 50 by 40 size gives the right and bottom edges 164 and 187. Screen, parent and
// child coordinates are then converted into each other and must agree with those numbers.
TEST_F(GeometryTest, CoordinatesMapThroughFramesAndParents) {
  const HWND top = CreateLoggedWindow(RECT{100, 100, 500, 400});  // client origin (104, 127)
  const HWND child = CreateLoggedChild(top, RECT{10, 20, 60, 60});
  RECT rect{};
  GetWindowRect(child, &rect);
  const RECT child_screen{114, 147, 164, 187};
  EXPECT_TRUE(EqualRect(&rect, &child_screen));
  GetClientRect(child, &rect);
  const RECT child_client{0, 0, 50, 40};
  EXPECT_TRUE(EqualRect(&rect, &child_client));

  POINT point{0, 0};
  ClientToScreen(child, &point);
  EXPECT_EQ(point.x, 114);
  EXPECT_EQ(point.y, 147);
  // The point still holds the child's screen origin from the call before, so converting it back
  // through the parent must return the position the child was created at.
  ScreenToClient(top, &point);
  EXPECT_EQ(point.x, 10);
  EXPECT_EQ(point.y, 20);
  POINT points[2] = {{0, 0}, {5, 5}};
  // Both points move by the child's offset inside its parent, (10, 20), so (5, 5) becomes (15, 25)
  // and (0, 0) becomes (10, 20).
  MapWindowPoints(child, top, points, 2);
  EXPECT_EQ(points[1].x, 15);
  EXPECT_EQ(points[1].y, 25);
  // A null source window means screen coordinates. The first point is reused as the last call left
  // it, so its x is 10, now read as a screen position, and the child's screen origin of 114 is
  // taken off to give -104.
  MapWindowPoints(nullptr, child, points, 1);  // screen to client
  EXPECT_EQ(points[0].x, 10 - 114);
}

// The pop-up has no frame, so client and screen coordinates coincide here. The child covers 10 to
// 110 on the screen and the grandchild, offset by another 10, covers 20 to 60. A hidden or
// disabled child is passed over and the window beneath it answers.
TEST_F(GeometryTest, WindowFromPointFindsTheDeepestShownEnabledWindow) {
  const HWND top = CreateLoggedWindow(RECT{0, 0, 300, 300}, WS_POPUP | WS_VISIBLE);
  const HWND child = CreateLoggedChild(top, RECT{10, 10, 110, 110});
  const HWND grandchild = CreateLoggedChild(child, RECT{10, 10, 50, 50});
  const HWND hidden = CreateLoggedChild(top, RECT{200, 200, 250, 250}, WS_CHILD);
  const HWND disabled = CreateLoggedChild(top, RECT{150, 10, 200, 60}, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  struct Case {
    POINT point;
    HWND expected;
  };
  // (25, 25) lies in all three nested windows and the innermost wins, while (100, 100) is past the
  // grandchild. (220, 220) falls on the hidden child and (160, 20) on the disabled one, so both
  // give the top window. (400, 400) is outside everything.
  const Case cases[] = {{{25, 25}, grandchild}, {{100, 100}, child}, {{220, 220}, top},
                        {{160, 20}, top},        {{400, 400}, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(WindowFromPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
  (void)hidden;
  (void)disabled;
}

// Parent and owner are separate relations, and GetParent mixes them: it gives a child its parent
// and a pop-up its owner, but nothing for an owned overlapped window, whose owner only GW_OWNER
// reveals. The desktop is the parent of top-level windows, has no owner and cannot be destroyed by
// the program.
TEST_F(GeometryTest, RelationsAndTheDesktop) {
  const HWND owner = CreateLoggedWindow();
  const HWND popup = CreateLoggedWindow(RECT{0, 0, 10, 10}, WS_POPUP, owner);
  const HWND overlapped_owned = CreateLoggedWindow(RECT{0, 0, 10, 10}, WS_OVERLAPPED, owner);
  const HWND child = CreateLoggedChild(owner, RECT{0, 0, 5, 5});
  const HWND desktop = GetDesktopWindow();
  ASSERT_TRUE(desktop);
  EXPECT_EQ(GetParent(child), owner);
  EXPECT_EQ(GetParent(popup), owner) << "a pop-up's parent is its owner";
  EXPECT_EQ(GetParent(overlapped_owned), nullptr);
  EXPECT_EQ(GetWindow(overlapped_owned, GW_OWNER), owner);
  EXPECT_EQ(GetAncestor(owner, GA_PARENT), desktop);
  EXPECT_EQ(GetAncestor(child, GA_ROOT), owner);
  EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), owner);
  EXPECT_EQ(GetWindow(desktop, GW_OWNER), nullptr);
  RECT rect{};
  GetWindowRect(desktop, &rect);
  const RECT screen{0, 0, 1920, 1080};
  EXPECT_TRUE(EqualRect(&rect, &screen));
  EXPECT_FALSE(DestroyWindow(desktop));
  EXPECT_TRUE(IsWindow(desktop));
}

TEST_F(GeometryTest, SetParentMovesWindowsBetweenTheDisplayAndParents) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  const HWND b = CreateLoggedWindow(RECT{300, 0, 500, 200}, WS_POPUP | WS_VISIBLE);
  plat::DisplayWindowStateForTest state;
  // This lookup has to succeed first, or the failed one after SetParent would prove nothing.
  ASSERT_TRUE(plat::GetDisplayWindowStateForTest(b, &state));
  // SetParent does not touch the style bits, so the window is turned from a pop-up into a child
  // before it gets its new parent.
  SetWindowLongPtrW(b, GWL_STYLE, WS_CHILD | WS_VISIBLE);
  // The result is the previous parent, which for a top-level window is the desktop.
  EXPECT_EQ(SetParent(b, a), GetDesktopWindow());
  EXPECT_TRUE(IsChild(a, b));
  EXPECT_FALSE(plat::GetDisplayWindowStateForTest(b, &state)) << "a child has no display window";
  EXPECT_FALSE(SetParent(a, b)) << "no cycles";
}

using PositionTest = LoggedWindowTest;

TEST_F(PositionTest, MoveWindowSendsChangingCalcSizeChangedSizeMove) {
  const HWND hwnd = CreateLoggedWindow(RECT{100, 100, 500, 400});
  // Creating the window sends several of the same messages, so the log is emptied to leave only
  // those of the move.
  ClearLog();
  ASSERT_TRUE(MoveWindow(hwnd, 50, 60, 300, 200, TRUE));
  EXPECT_EQ(MessagesOf(hwnd, {WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE,
                              WM_MOVE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE,
                               WM_MOVE}));
  const LoggedMessage* size = FirstOf(hwnd, WM_SIZE);
  ASSERT_TRUE(size);
  // The frame takes 4 pixels on each side and the caption another 23 from the height, so a 300 by
  // 200 window has a client area of 292 by 169.
  EXPECT_EQ(size->lparam, MAKELPARAM(300 - 8, 200 - 8 - 23)) << "client size inside the default frame";
  const LoggedMessage* move = FirstOf(hwnd, WM_MOVE);
  ASSERT_TRUE(move);
  // WM_MOVE carries the client origin and not the window corner: 50 + 4 = 54 and 60 + 4 + 23 = 87.
  EXPECT_EQ(move->lparam, MAKELPARAM(54, 87)) << "the client area's screen origin";
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(hwnd, &state);
  // The display is given the outer rectangle, frame included, so the right edge is 50 + 300 = 350.
  EXPECT_EQ(state.bounds.left, 50);
  EXPECT_EQ(state.bounds.right, 350);
}

TEST_F(PositionTest, FrameChangedRecalculatesTheClientAreaInPlace) {
  // What a frameless skinned window does in WM_CREATE: its client area
  // becomes the whole window.
  const HWND hwnd = CreateLoggedWindow(RECT{100, 100, 500, 400});
  // Returning 0 without touching the proposed rectangle makes the whole window the client area.
  // The handler is installed after creation, so the window still has its framed client area of 392
  // by 273 until the next recalculation.
  SetHandler([hwnd](HWND w, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (w == hwnd && message == WM_NCCALCSIZE && wparam) return 0;
    return std::nullopt;
  });
  ClearLog();
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(MessagesOf(hwnd, {WM_NCCALCSIZE}), std::vector<UINT>{}) << "nothing changed, nothing to calculate";
  // SWP_FRAMECHANGED forces the recalculation although position and size stay the same. WM_SIZE
  // follows because the client area grows from 392 by 273 to 400 by 300.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  EXPECT_EQ(MessagesOf(hwnd, {WM_NCCALCSIZE, WM_SIZE}), (std::vector<UINT>{WM_NCCALCSIZE, WM_SIZE}));
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  RECT rect{};
  // Only the client area changes; the window itself must stay where it was.
  GetWindowRect(hwnd, &rect);
  EXPECT_EQ(rect.left, 100);
}

TEST_F(PositionTest, ChangingMayAdjustThePlacement) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  SetHandler([hwnd](HWND w, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (w == hwnd && message == WM_WINDOWPOSCHANGING) {
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      // The core has to read the structure back after the message, as the edit is the handler's
      // only output. Integer division drops the remainder: 37 / 10 * 10 is 30.
      pos->x = pos->x / 10 * 10;  // snap to a 10-pixel grid
      return 0;
    }
    return std::nullopt;
  });
  // SWP_NOSIZE makes the zero width and height meaningless, so the snapped window keeps its 100
  // pixels and ends at 130.
  SetWindowPos(hwnd, nullptr, 37, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(rect.right, 130);
}

using WindowStateTest = LoggedWindowTest;

TEST_F(WindowStateTest, StyleChangesAnnounceThemselvesAndMayBeAdjusted) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 10, 10}, WS_POPUP);
  SetHandler([](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    // The index arrives in wparam, so changes to the extended style pass through unaltered.
    if (message == WM_STYLECHANGING && wparam == static_cast<WPARAM>(GWL_STYLE)) {
      reinterpret_cast<STYLESTRUCT*>(lparam)->styleNew |= WS_BORDER;
    }
    return std::nullopt;
  });
  ClearLog();
  // The caller never asks for WS_BORDER; finding it in the stored style afterwards shows that the
  // handler's edit was used. The return value is the style from before the call, so it lacks
  // WS_DLGFRAME.
  const LONG old_style = SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_DLGFRAME));
  EXPECT_EQ(static_cast<DWORD>(old_style) & WS_DLGFRAME, 0u);
  EXPECT_EQ(MessagesOf(hwnd, {WM_STYLECHANGING, WM_STYLECHANGED}),
            (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  EXPECT_EQ(style & (WS_POPUP | WS_DLGFRAME | WS_BORDER), static_cast<DWORD>(WS_POPUP | WS_DLGFRAME | WS_BORDER));
}

TEST_F(WindowStateTest, UserDataExtraBytesAndBadIndexes) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  // Twelve bytes hold one pointer-sized value at offset 4, which ends exactly at the limit, or a
  // 4-byte LONG at offset 8. A pointer-sized value at 8 would end at 16 and must be refused.
  wc.cbWndExtra = 12;
  wc.lpszClassName = u"WithExtraBytes";
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd =
      CreateWindowExW(0, u"WithExtraBytes", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  // The address of a local serves as a value that needs the full pointer width; nothing reads
  // through it.
  int object = 0;
  EXPECT_EQ(SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object)), 0);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(SetWindowLongPtrW(hwnd, 4, 77), 0);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, 4), 77);
  EXPECT_EQ(SetWindowLongW(hwnd, 8, 5), 0);
  EXPECT_EQ(GetWindowLongW(hwnd, 8), 5);
  // Zero is also a valid stored value, so the last error is cleared beforehand to tell a refusal
  // from a plain zero.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, 8), 0) << "a pointer-sized value does not fit at 8 of 12";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_EQ(GetWindowLongW(hwnd, GWLP_WNDPROC), 0) << "a procedure does not fit a LONG";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

// Other messages go to the default procedure and not to the one that was replaced, so this does
// not chain as a usual subclass would.
LRESULT CALLBACK AnswersFortyTwo(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) return 42;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

TEST_F(WindowStateTest, SubclassingReplacesTheProcedure) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 10, 10}, WS_POPUP);
  // The previous procedure comes back as the result and must be kept, since it is needed to undo
  // the subclassing.
  const LONG_PTR original = SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswersFortyTwo));
  EXPECT_NE(original, 0);
  EXPECT_EQ(SendMessageW(hwnd, WM_USER, 0, 0), 42);
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, original);
  EXPECT_EQ(SendMessageW(hwnd, WM_USER, 0, 0), 0);
}

// String names and integer atoms are separate keys on the same window. Setting an existing name
// replaces its value, and removing one returns the value and leaves nothing behind, so a second
// removal gives null. The handles are mere tokens that the test never uses as objects.
TEST_F(WindowStateTest, PropertiesByNameAndAtom) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 10, 10}, WS_POPUP);
  const HANDLE one = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(1));
  const HANDLE two = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(2));
  EXPECT_TRUE(SetPropW(hwnd, u"WndX", one));
  EXPECT_TRUE(SetPropW(hwnd, MAKEINTATOM(7), two));
  EXPECT_EQ(GetPropW(hwnd, u"WndX"), one);
  EXPECT_EQ(GetPropW(hwnd, MAKEINTATOM(7)), two);
  EXPECT_EQ(GetPropW(hwnd, u"wndx"), nullptr) << "property names are exact";
  EXPECT_TRUE(SetPropW(hwnd, u"WndX", two));
  EXPECT_EQ(RemovePropW(hwnd, u"WndX"), two);
  EXPECT_EQ(GetPropW(hwnd, u"WndX"), nullptr);
  EXPECT_EQ(RemovePropW(hwnd, u"WndX"), nullptr);
}

TEST_F(WindowStateTest, TextReachesTheDisplayAndIsCopiedSafely) {
  const HWND hwnd = CreateLoggedWindow();
  ASSERT_TRUE(SetWindowTextW(hwnd, u"Velmora"));
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(hwnd, &state);
  EXPECT_EQ(state.title, u"Velmora");
  EXPECT_EQ(GetWindowTextLengthW(hwnd), 7);
  // The buffer starts full of x, so the terminator must come from the call. The size of 4 counts
  // that terminator, which leaves room for three characters, and the result counts only those
  // three.
  WCHAR small[4] = {u'x', u'x', u'x', u'x'};
  EXPECT_EQ(GetWindowTextW(hwnd, small, 4), 3);
  EXPECT_EQ(std::u16string(small), u"Vel") << "cut and terminated";
}

TEST_F(WindowStateTest, ConstantAlphaNeedsTheLayeredStyle) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  EXPECT_FALSE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
  // The new bit is added to the current extended style, because writing WS_EX_LAYERED alone would
  // clear the others.
  SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
  EXPECT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(hwnd, &state);
  EXPECT_EQ(state.opacity, 128);
}

// The result of EnableWindow answers whether the window was disabled before, so FALSE on the first
// call is not a failure. Disabling the focused child leaves no focus window, and each of the two
// real changes sends one WM_ENABLE.
TEST_F(WindowStateTest, EnableWindowReportsThePreviousStateAndTakesTheFocusAway) {
  const HWND top = CreateLoggedWindow();
  const HWND child = CreateLoggedChild(top, RECT{0, 0, 10, 10});
  SetFocus(child);
  EXPECT_FALSE(EnableWindow(child, FALSE)) << "it was enabled";
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(child, TRUE)) << "it was disabled";
  EXPECT_EQ(MessagesOf(child, {WM_ENABLE}).size(), 2u);
}

using MonitorTest = LoggedWindowTest;

// A point off the screen gives null, the nearest monitor or the primary one, depending on the
// flag. The test expects the same monitor from every successful lookup.
TEST_F(MonitorTest, MonitorLookupsAndInfoRecords) {
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
  const HMONITOR nearest = MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONEAREST);
  ASSERT_NE(nearest, nullptr);
  EXPECT_EQ(MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONULL), nearest);
  EXPECT_EQ(MonitorFromPoint(POINT{-500, -500}, MONITOR_DEFAULTTOPRIMARY), nearest);
  MONITORINFOEXW extended{};
  // The size tells the call which record it was given: only the extended one has room for the
  // device name, and a size matching neither record, such as 12, is refused.
  extended.cbSize = sizeof(extended);
  ASSERT_TRUE(GetMonitorInfoW(nearest, &extended));
  EXPECT_EQ(extended.rcWork.bottom, 1040);
  EXPECT_NE(extended.szDevice[0], 0);
  MONITORINFO bad{};
  bad.cbSize = 12;
  EXPECT_FALSE(GetMonitorInfoW(nearest, &bad));
}

// Taking references lets the tests pass temporary rectangles, whose address EqualRect could not be
// given directly.
bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Rectangles include their left and top edges but not their right and bottom ones. The union is
// the bounding box, so for two distant rectangles it also covers the gap between them.
TEST(RectangleTest, Helpers) {
  const RECT a{0, 0, 10, 10};
  const RECT b{5, 5, 15, 15};
  const RECT far_away{20, 20, 30, 30};
  const RECT empty{3, 3, 3, 8};
  RECT out{};
  EXPECT_TRUE(IntersectRect(&out, &a, &b));
  EXPECT_TRUE(Same(out, RECT{5, 5, 10, 10}));
  EXPECT_FALSE(IntersectRect(&out, &a, &far_away));
  EXPECT_TRUE(IsRectEmpty(&out)) << "a failed intersection is emptied";
  EXPECT_TRUE(UnionRect(&out, &a, &far_away));
  EXPECT_TRUE(Same(out, RECT{0, 0, 30, 30}));
  EXPECT_TRUE(UnionRect(&out, &empty, &b));
  EXPECT_TRUE(EqualRect(&out, &b)) << "an empty rectangle adds nothing";
  EXPECT_FALSE(UnionRect(&out, &empty, &empty));

  struct PointCase {
    POINT point;
    bool inside;
  };
  // For a rectangle from 0 to 10, the point (9, 9) is the last one inside, while 10 on either axis
  // is already outside.
  for (const PointCase& c : {PointCase{{0, 0}, true}, PointCase{{9, 9}, true}, PointCase{{10, 5}, false},
                             PointCase{{5, 10}, false}, PointCase{{-1, 5}, false}}) {
    EXPECT_EQ(PtInRect(&a, c.point) != FALSE, c.inside) << c.point.x << "," << c.point.y;
  }
  RECT r{10, 10, 20, 20};
  // A negative amount shrinks: the sides move in by 2 to 12 and 18, while top and bottom move out
  // by 3 to 7 and 23.
  InflateRect(&r, -2, 3);
  EXPECT_TRUE(Same(r, RECT{12, 7, 18, 23}));
  OffsetRect(&r, -12, 1);
  EXPECT_TRUE(Same(r, RECT{0, 8, 6, 24}));
  // SetRect stores the edges as given and does not swap them, so left 4 stays greater than right
  // 2.
  SetRect(&r, 4, 3, 2, 1);
  EXPECT_TRUE(IsRectEmpty(&r)) << "inverted is empty";
  EXPECT_FALSE(IsRectEmpty(&a));
}

}  // namespace
}  // namespace core_test
