/*
 * Drives CWindowWnd through real window calls: creation, message delivery, showing, closing, style
 * changes, centring, superclassing and destruction. Small subclasses supply a class name, and some
 * override ProcessMessage to note what arrives before passing it on. Messages reach an object once
 * WM_NCCREATE has tied it to its handle; the pointer then sits in the window's user data, or in a
 * property when the class is built on another one. Destroying the native window clears the
 * object's handle, and later operations on the object depend on that.
 */
#include "ui/core/WindowWnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/MessagePump.h"

namespace SkinUI {
namespace {

using WindowWndTest = test_support::FrameworkTest;

// Records the messages its object saw.
class RecordingWnd : public CWindowWnd {
 public:
  explicit RecordingWnd(LPCWSTR class_name = u"RecordingWnd") : class_name_(class_name) {}
  // The native window has to go while this part of the object still exists: DestroyWindow sends
  // messages synchronously, and they end up in ProcessMessage below, which writes to the vectors.
  // A window that was never created, or is already destroyed, fails the IsWindow check.
  ~RecordingWnd() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
  }
  LPCWSTR WindowClassName() const override { return class_name_; }
  LRESULT ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    // Recorded before the base class acts, so a message is in the list whatever its handling leads
    // to.
    seen.push_back(message);
    if (message == WM_CLOSE) close_codes.push_back(wparam);
    return CWindowWnd::ProcessMessage(message, wparam, lparam);
  }
  HWND Create(int x, int y, int width, int height, DWORD style = WS_OVERLAPPEDWINDOW, HWND owner = nullptr) {
    return CreateNativeWindow(owner, u"test", style, 0, x, y, width, height);
  }
  bool Saw(UINT message) const { return std::find(seen.begin(), seen.end(), message) != seen.end(); }

  std::vector<UINT> seen;
  std::vector<WPARAM> close_codes;

 private:
  LPCWSTR class_name_;
};

TEST_F(WindowWndTest, SecondWindowOfARegisteredClassIsCreated) {
  RecordingWnd first, second;
  ASSERT_NE(first.Create(0, 0, 100, 100), nullptr);
  // The first creation has registered the shared class name, so this one meets an existing class
  // and must not take that for a failure.
  ASSERT_NE(second.Create(0, 0, 100, 100), nullptr);
  EXPECT_NE(first.NativeHandle(), second.NativeHandle());
}

TEST_F(WindowWndTest, MessagesBeforeCreationRecordGoToTheDefaultProcedure) {
  RecordingWnd window;
  ASSERT_NE(window.Create(0, 0, 100, 100), nullptr);
  ASSERT_FALSE(window.seen.empty());
  // WM_GETMINMAXINFO comes before WM_NCCREATE, when the object is not known yet.
  EXPECT_EQ(window.seen.front(), static_cast<UINT>(WM_NCCREATE));
  EXPECT_TRUE(window.Saw(WM_CREATE));
  // For a class of its own, the window's user data holds the object pointer.
  EXPECT_EQ(GetWindowLongPtrW(window.NativeHandle(), GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&window));
}

// Deletes itself once its native window is gone, checking what it can still
// see of the window at that moment.
class SelfDeletingWnd final : public CWindowWnd {
 public:
  SelfDeletingWnd(bool* deleted, LONG_PTR* user_data_at_end) : deleted_(deleted), user_data_(user_data_at_end) {}
  // The flag belongs to the test, because the object can't be asked once it is gone.
  ~SelfDeletingWnd() { *deleted_ = true; }
  LPCWSTR WindowClassName() const override { return u"SelfDeletingWnd"; }
  // The old handle comes as an argument because NativeHandle() is already null here. After `delete
  // this` neither this method nor its caller may touch the object.
  void OnWindowDestroyed(HWND old_handle) override {
    *user_data_ = GetWindowLongPtrW(old_handle, GWLP_USERDATA);
    EXPECT_EQ(NativeHandle(), nullptr);
    delete this;
  }

 private:
  bool* deleted_;
  LONG_PTR* user_data_;
};

TEST_F(WindowWndTest, ObjectDeletingItselfLeavesNoDanglingUserData) {
  bool deleted = false;
  // Starts at a value other than 0, so that the 0 expected below also proves that the callback
  // ran.
  LONG_PTR user_data_at_end = -1;
  // On the heap because the object deletes itself; the test must not use `window` after
  // DestroyWindow.
  auto* window = new SelfDeletingWnd(&deleted, &user_data_at_end);
  const HWND hwnd = window->CreateNativeWindow(nullptr, u"", WS_OVERLAPPEDWINDOW, 0, 0, 0, 50, 50);
  ASSERT_NE(hwnd, nullptr);
  DestroyWindow(hwnd);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(user_data_at_end, 0);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WindowWndTest, ShowOrHideActivatesOnlyWhenAskedTo) {
  RecordingWnd other, window;
  other.Create(0, 0, 100, 100);
  // Makes another window active first, so that a wrong activation of `window` shows as a change.
  other.ShowOrHide(true, true);
  ASSERT_EQ(GetActiveWindow(), other.NativeHandle());

  window.Create(200, 200, 100, 100);
  window.ShowOrHide(true, false);
  EXPECT_TRUE(IsWindowVisible(window.NativeHandle()));
  EXPECT_EQ(GetActiveWindow(), other.NativeHandle());

  window.ShowOrHide(true, true);
  EXPECT_EQ(GetActiveWindow(), window.NativeHandle());

  window.ShowOrHide(false, false);
  EXPECT_FALSE(IsWindowVisible(window.NativeHandle()));
}

TEST_F(WindowWndTest, OperationsOnAGoneWindowDoNothing) {
  RecordingWnd window;
  const HWND hwnd = window.Create(0, 0, 100, 100);
  // Destroyed behind the object's back: only the messages this sends can tell it to drop its
  // handle.
  DestroyWindow(hwnd);
  ASSERT_EQ(window.NativeHandle(), nullptr);
  window.ShowOrHide(true, true);  // must not reach a stale handle
  EXPECT_FALSE(window.RequestClose(1));
}

TEST_F(WindowWndTest, RequestClosePostsCloseWithTheCode) {
  RecordingWnd window;
  window.Create(0, 0, 100, 100);
  ASSERT_TRUE(window.RequestClose(1));
  EXPECT_TRUE(window.close_codes.empty());  // posted, not sent
  test_support::Pump();
  ASSERT_EQ(window.close_codes.size(), 1u);
  EXPECT_EQ(window.close_codes[0], 1u);
}

TEST_F(WindowWndTest, ChangeStyleReportsWhetherTheStyleChanged) {
  RecordingWnd window;
  window.Create(0, 0, 100, 100, WS_OVERLAPPEDWINDOW);
  // The first argument is the bits to remove, the second the bits to add. WS_OVERLAPPEDWINDOW
  // includes WS_CAPTION, so adding it gives the same style and the answer is false.
  EXPECT_FALSE(window.ChangeStyle(0, WS_CAPTION, SWP_FRAMECHANGED));  // already there
  EXPECT_TRUE(window.ChangeStyle(WS_CAPTION, WS_CLIPCHILDREN, SWP_FRAMECHANGED));
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window.NativeHandle(), GWL_STYLE));
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; comparing with 0 checks that both are gone.
  EXPECT_EQ(style & WS_CAPTION, 0u);
  EXPECT_NE(style & WS_CLIPCHILDREN, 0u);
}

struct CenterCase {
  const char* what;
  RECT window;        // created at this rectangle
  bool owned;         // owned by a window at owner_rect
  RECT owner_rect;
  bool owner_minimised;
  POINT expected;     // top-left after CenterOnOwner
};

// WithParamInterface adds only the parameter, as the fixture base is already a test class.
class CenterOnOwnerTest : public WindowWndTest, public ::testing::WithParamInterface<CenterCase> {};

// The headless screen: a 1920x1080 monitor whose work area is 1920x1040.
TEST_P(CenterOnOwnerTest, PlacesTheWindow) {
  const CenterCase& c = GetParam();
  RecordingWnd owner(u"OwnerWnd"), window;
  HWND owner_handle = nullptr;
  if (c.owned) {
    // RECT holds edges while Create takes a size, hence the subtractions. WS_VISIBLE shows the
    // owner from the start.
    owner_handle = owner.Create(c.owner_rect.left, c.owner_rect.top, c.owner_rect.right - c.owner_rect.left,
                                c.owner_rect.bottom - c.owner_rect.top, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    if (c.owner_minimised) ShowWindow(owner_handle, SW_MINIMIZE);
  }
  // Without an owner the handle is still null, and the window is created unowned.
  window.Create(c.window.left, c.window.top, c.window.right - c.window.left, c.window.bottom - c.window.top,
                WS_OVERLAPPEDWINDOW, owner_handle);
  window.CenterOnOwner();
  RECT placed{};
  GetWindowRect(window.NativeHandle(), &placed);
  EXPECT_EQ(placed.left, c.expected.x) << c.what;
  EXPECT_EQ(placed.top, c.expected.y) << c.what;
  // Centring may move the window but must keep its size.
  EXPECT_EQ(placed.right - placed.left, c.window.right - c.window.left) << c.what;
  EXPECT_EQ(placed.bottom - placed.top, c.window.bottom - c.window.top) << c.what;
}

// Half the window's size is taken from the centre of the area: 960 - 400 / 2 = 760 and 520 - 300 /
// 2 = 370. A width of 401 also gives 760, as 401 / 2 is 200. The owner at the right edge has its
// centre at x 1850, so the left would be 1650 and the right 2050; clamping gives 1920 - 400 =
// 1520. A window too large for the area keeps its left and top inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, CenterOnOwnerTest,
    ::testing::Values(
        CenterCase{"no owner: centred in the work area", {0, 0, 400, 300}, false, {}, false, {760, 370}},
        CenterCase{"odd sizes divide towards zero", {0, 0, 401, 301}, false, {}, false, {760, 370}},
        CenterCase{"larger than the work area: its left and top", {0, 0, 1925, 1060}, false, {}, false, {0, 0}},
        CenterCase{"visible owner: centred on it", {0, 0, 200, 100}, true, {100, 100, 700, 500}, false, {300, 250}},
        CenterCase{"owner at the right edge: clamped inside", {0, 0, 400, 100}, true, {1800, 100, 1900, 300},
                   false, {1520, 150}},
        CenterCase{"owner at the top edge: clamped to the top", {0, 0, 200, 400}, true, {100, 0, 300, 100},
                   false, {100, 0}},
        CenterCase{"minimised owner: the work area instead", {0, 0, 400, 300}, true, {100, 100, 700, 500}, true,
                   {760, 370}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A system-like class whose procedure answers a private message itself.
constexpr UINT kAskBase = WM_USER + 7;
// The 42 tells this procedure from DefWindowProcW, which returns 0 for such a message.
LRESULT CALLBACK BaseClassProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kAskBase) return 42;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

class SuperclassedWnd : public CWindowWnd {
 public:
  ~SuperclassedWnd() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
  }
  LPCWSTR WindowClassName() const override { return u"SuperclassedWnd"; }
  LPCWSTR SuperclassName() const override { return u"TestBaseClass"; }
  LRESULT ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kAskBase) ++asked;
    // Has to reach the procedure of the class named by SuperclassName, or kAskBase would go
    // unanswered.
    return CallDefaultProcedure(message, wparam, lparam);
  }
  int asked = 0;
};

TEST_F(WindowWndTest, SuperclassKeepsTheObjectInAPropertyAndPassesOnToTheBaseProcedure) {
  // The base class must exist before the window is created, since the new class is built from it.
  ASSERT_TRUE(RegisterWindowClass(u"TestBaseClass", BaseClassProcedure));

  SuperclassedWnd window;
  const HWND hwnd = window.CreateNativeWindow(nullptr, u"", WS_OVERLAPPEDWINDOW, 0, 0, 0, 50, 50);
  ASSERT_NE(hwnd, nullptr);
  // The property is an untyped pointer, so it is compared with the object's address as a
  // CWindowWnd.
  EXPECT_EQ(GetPropW(hwnd, u"WndX"), static_cast<CWindowWnd*>(&window));
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 0);
  EXPECT_EQ(window.SendToWindow(kAskBase), 42);
  EXPECT_EQ(window.asked, 1);
}

TEST_F(WindowWndTest, SuperclassOfAnUnknownClassCreatesNothing) {
  struct Orphan : SuperclassedWnd {
    LPCWSTR WindowClassName() const override { return u"OrphanWnd"; }
    LPCWSTR SuperclassName() const override { return u"NoSuchClass"; }
  } window;
  EXPECT_EQ(window.CreateNativeWindow(nullptr, u"", WS_OVERLAPPEDWINDOW, 0, 0, 0, 50, 50), nullptr);
}

}  // namespace
}  // namespace SkinUI
