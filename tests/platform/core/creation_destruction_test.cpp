// Creating and destroying windows: message order, the create record,
// refusals for destroyed handles, class registration.
#include <set>

#include "tests/support/LoggedWindows.h"

namespace core_test {
namespace {

using namespace test_support;

using CreationTest = LoggedWindowTest;

// Runs window creation, destruction and class calls against a logging window class and compares
// the recorded messages, return values and last-error codes with fixed expectations. The tests
// share the fixture's log and its optional handler: a test sets up windows, clears the log where
// earlier messages would interfere, performs the step under study and reads the result back,
// mostly through MessagesOf. A handler that returns nullopt leaves a message to the normal
// handling, while a returned value becomes the answer. Handles are kept after destruction as plain
// values, so their log entries can still be looked up.
TEST_F(CreationTest, TopLevelWindowGetsCreationMessagesInPlatformOrder) {
  const HWND hwnd = CreateLoggedWindow();
  ASSERT_TRUE(hwnd);
  const std::vector<UINT> expected = {WM_GETMINMAXINFO, WM_NCCREATE,   WM_NCCALCSIZE, WM_CREATE,
                                      WM_SHOWWINDOW,    WM_WINDOWPOSCHANGING, WM_NCACTIVATE, WM_ACTIVATE,
                                      WM_SETFOCUS,      WM_WINDOWPOSCHANGED,  WM_SIZE,       WM_MOVE};
  // The expected list doubles as the filter: messages outside it are ignored, but a listed message
  // that is missing, repeated or out of order fails the comparison.
  EXPECT_EQ(MessagesOf(hwnd, expected), expected);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(CreationTest, HiddenWindowGetsSizeAndMoveOnlyWhenFirstShown) {
  // The style lacks WS_VISIBLE, so creation must log none of the three messages; they are due at
  // the first ShowWindow.
  const HWND hwnd = CreateLoggedWindow(RECT{10, 10, 110, 110}, WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(MessagesOf(hwnd, {WM_SIZE, WM_MOVE, WM_SHOWWINDOW}), std::vector<UINT>{});
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_EQ(MessagesOf(hwnd, {WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
            (std::vector<UINT>{WM_SHOWWINDOW, WM_SIZE, WM_MOVE}));
  // Without this, the WM_SIZE and WM_MOVE of the first showing would still be in the log and fail
  // the last check.
  ClearLog();
  ShowWindow(hwnd, SW_HIDE);
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_EQ(MessagesOf(hwnd, {WM_SIZE, WM_MOVE}), std::vector<UINT>{}) << "size and position did not change";
}

TEST_F(CreationTest, ChildWindowGetsSizeAndMoveRightAfterCreate) {
  const HWND parent = CreateLoggedWindow();
  // No WS_VISIBLE here either, yet a child gets its size and move at creation, unlike the hidden
  // top-level window above.
  const HWND child = CreateLoggedChild(parent, RECT{5, 6, 25, 36}, WS_CHILD);
  ASSERT_TRUE(child);
  // WM_GETMINMAXINFO is in the filter but not in the expected list, which makes the comparison
  // also prove that a child is not sent it.
  EXPECT_EQ(MessagesOf(child, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_GETMINMAXINFO}),
            (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
  const LoggedMessage* size = FirstOf(child, WM_SIZE);
  ASSERT_TRUE(size);
  // The client size is packed with the width in the low word: 25 - 5 = 20 wide and 36 - 6 = 30
  // high, with no frame to subtract because the style is plain WS_CHILD.
  EXPECT_EQ(size->lparam, MAKELPARAM(20, 30));
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_TRUE(IsChild(parent, child));
}

TEST_F(CreationTest, CreateRecordCarriesTheCallersValues) {
  int marker = 0;
  CREATESTRUCTW seen{};
  std::u16string name_seen;
  // The record is reached through lparam while WM_NCCREATE is being handled, so its contents are
  // copied out here and checked after creation returns.
  SetHandler([&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_NCCREATE) {
      seen = *reinterpret_cast<CREATESTRUCTW*>(lparam);
      // Copying the structure copies just the pointer to the name, so the characters need a copy
      // of their own.
      name_seen = seen.lpszName;
    }
    return std::nullopt;
  });
  const HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, LoggedWindows::kClass, u"Caption", WS_POPUP, 7, 8, 90, 60, nullptr,
                                    nullptr, nullptr, &marker);
  ASSERT_TRUE(hwnd);
  // Compares addresses: the caller's pointer has to arrive unchanged, whatever it points to.
  EXPECT_EQ(seen.lpCreateParams, &marker);
  EXPECT_EQ(seen.x, 7);
  EXPECT_EQ(seen.y, 8);
  EXPECT_EQ(seen.cx, 90);
  EXPECT_EQ(seen.cy, 60);
  // The record's style field is signed while WS_POPUP sets the top bit, so both sides are cast to
  // DWORD to compare the same unsigned value.
  EXPECT_EQ(static_cast<DWORD>(seen.style), static_cast<DWORD>(WS_POPUP));
  EXPECT_EQ(seen.dwExStyle, static_cast<DWORD>(WS_EX_TOOLWINDOW));
  EXPECT_EQ(name_seen, u"Caption");
  WCHAR text[32] = {};
  // The result counts characters without the terminating null, and "Caption" has 7.
  EXPECT_EQ(GetWindowTextW(hwnd, text, 32), 7);
  EXPECT_EQ(std::u16string(text), u"Caption") << "DefWindowProcW takes the text from WM_NCCREATE";
}

TEST_F(CreationTest, DefaultPlacementLiesInTheWorkArea) {
  const HWND first = CreateWindowExW(0, LoggedWindows::kClass, u"a", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  const HWND second = CreateWindowExW(0, LoggedWindows::kClass, u"b", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  RECT a{}, b{};
  GetWindowRect(first, &a);
  GetWindowRect(second, &b);
  const RECT work{0, 0, 1920, 1040};
  RECT inside{};
  // The intersection equals the window's rectangle only when the window lies wholly inside the
  // work area. A right edge at 2000, for example, would be cut to 1920 and the two would differ.
  EXPECT_TRUE(IntersectRect(&inside, &a, &work) && EqualRect(&inside, &a));
  EXPECT_GT(a.right - a.left, 0);
  EXPECT_GT(a.bottom - a.top, 0);
  // A difference in one coordinate is enough; the windows just may not share the same top-left
  // corner.
  EXPECT_FALSE(a.left == b.left && a.top == b.top) << "default windows cascade";
}

TEST_F(CreationTest, RefusalsAtCreation) {
  const HWND parent = CreateLoggedWindow();
  struct Case {
    const char* name;
    // Creation is wrapped in a function so that it runs inside the loop, after the last error has
    // been cleared, and not while the table is being built.
    std::function<HWND()> create;
    DWORD error;
  };
  const Case cases[] = {
      {"unknown class",
       [] { return CreateWindowExW(0, u"NoSuchClass", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr); },
       ERROR_CANNOT_FIND_WND_CLASS},
      {"child without parent",
       [] { return CreateWindowExW(0, LoggedWindows::kClass, u"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr); },
       ERROR_TLW_WITH_WSCHILD},
      {"dead parent",
       [parent] {
         // Destroying the parent inside the case gives the call a handle that was valid once and
         // is now stale. The other rows do not use this parent.
         DestroyWindow(parent);
         return CreateWindowExW(0, LoggedWindows::kClass, u"", WS_CHILD, 0, 0, 1, 1, parent, nullptr, nullptr, nullptr);
       },
       ERROR_INVALID_WINDOW_HANDLE},
  };
  for (const Case& c : cases) {
    // Clears the code left by the previous row, so that each row has to set its own error.
    SetLastError(0);
    EXPECT_EQ(c.create(), nullptr) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
}

TEST_F(CreationTest, ProcedureCanRefuseCreation) {
  for (const UINT refused : {static_cast<UINT>(WM_NCCREATE), static_cast<UINT>(WM_CREATE)}) {
    ClearLog();
    SetHandler([refused](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      // The two messages refuse in different ways: WM_NCCREATE with FALSE, WM_CREATE with -1. A
      // zero from WM_CREATE would let creation go on.
      if (message == refused) return refused == WM_CREATE ? -1 : FALSE;
      return std::nullopt;
    });
    EXPECT_EQ(CreateLoggedWindow(), nullptr);
    ASSERT_FALSE(Log().empty());
    // The failed call returns null, so the log is the one place to learn the handle. Clearing the
    // log at the top of the loop makes the first entry belong to this attempt.
    const HWND attempted = Log().front().hwnd;
    EXPECT_FALSE(IsWindow(attempted));
    // Refusal at either point still ends with WM_NCDESTROY, the message on which a procedure can
    // release what it attached to the window.
    EXPECT_EQ(MessagesOf(attempted).back(), static_cast<UINT>(WM_NCDESTROY)) << "refused at " << refused;
  }
}

using DestructionTest = LoggedWindowTest;

// An owned window finishes both of its messages before the owner gets WM_DESTROY. Within the
// owner's tree WM_DESTROY then travels from parent to child, and WM_NCDESTROY comes back from the
// grandchild up to the owner.
TEST_F(DestructionTest, OwnedWindowsGoFirstThenDestroyChildrenNcDestroy) {
  const HWND owner = CreateLoggedWindow();
  const HWND owned = CreateLoggedWindow(RECT{0, 0, 50, 50}, WS_POPUP | WS_VISIBLE, owner);
  const HWND child = CreateLoggedChild(owner, RECT{0, 0, 10, 10});
  const HWND grandchild = CreateLoggedChild(child, RECT{0, 0, 5, 5});
  bool owner_valid_in_ncdestroy = false;
  SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Sampled inside the handler, because once DestroyWindow has returned the handle is invalid in
    // either case.
    if (hwnd == owner && message == WM_NCDESTROY) owner_valid_in_ncdestroy = IsWindow(owner);
    return std::nullopt;
  });
  ClearLog();
  ASSERT_TRUE(DestroyWindow(owner));
  // Handle and message are kept together because the order between different windows is what
  // matters here; a list for one window would not show it.
  std::vector<std::pair<HWND, UINT>> order;
  for (const LoggedMessage& m : Log()) {
    if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) order.emplace_back(m.hwnd, m.message);
  }
  const std::vector<std::pair<HWND, UINT>> expected = {
      {owned, WM_DESTROY},      {owned, WM_NCDESTROY},      {owner, WM_DESTROY},
      {child, WM_DESTROY},      {grandchild, WM_DESTROY},   {grandchild, WM_NCDESTROY},
      {child, WM_NCDESTROY},    {owner, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(owner_valid_in_ncdestroy);
  for (HWND gone : {owner, owned, child, grandchild}) EXPECT_FALSE(IsWindow(gone));
}

TEST_F(DestructionTest, DestroyedHandleIsRefusedEverywhere) {
  const HWND hwnd = CreateLoggedWindow();
  ASSERT_TRUE(DestroyWindow(hwnd));
  // Drops the messages of creation and destruction, so that an empty log at the end shows that
  // none of the calls below reached the procedure.
  ClearLog();
  RECT rect{};
  POINT point{};
  struct Case {
    const char* name;
    std::function<bool()> refused;
  };
  // Some return values are ambiguous and need a second check. SetFocus also returns null when no
  // window had the focus, and SetWindowLongPtrW returns the old value, 0 here, even on success, so
  // those rows read the state back as well.
  const Case cases[] = {
      {"IsWindow", [&] { return !IsWindow(hwnd); }},
      {"SendMessageW", [&] { return SendMessageW(hwnd, WM_USER, 1, 2) == 0; }},
      {"PostMessageW", [&] { return !PostMessageW(hwnd, WM_USER, 1, 2) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE; }},
      {"DestroyWindow", [&] { return !DestroyWindow(hwnd); }},
      {"SetWindowPos", [&] { return !SetWindowPos(hwnd, nullptr, 1, 1, 1, 1, 0); }},
      {"ShowWindow", [&] { return !ShowWindow(hwnd, SW_SHOW); }},
      {"GetWindowRect", [&] { return !GetWindowRect(hwnd, &rect); }},
      {"ClientToScreen", [&] { return !ClientToScreen(hwnd, &point); }},
      {"SetTimer", [&] { return SetTimer(hwnd, 1, 10, nullptr) == 0; }},
      {"SetFocus", [&] { return SetFocus(hwnd) == nullptr && GetFocus() != hwnd; }},
      {"SetWindowLongPtrW", [&] { return SetWindowLongPtrW(hwnd, GWLP_USERDATA, 5) == 0 && GetWindowLongPtrW(hwnd, GWLP_USERDATA) == 0; }},
      {"SetPropW", [&] { return !SetPropW(hwnd, u"p", reinterpret_cast<HANDLE>(1)); }},
      {"InvalidateRect", [&] { return !InvalidateRect(hwnd, nullptr, TRUE); }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.refused()) << c.name;
  EXPECT_TRUE(Log().empty()) << "no message reached the dead window";
}

TEST_F(DestructionTest, HandlesAreNotReusedSoon) {
  std::set<HWND> seen;
  for (int i = 0; i < 3000; ++i) {
    const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 10, 10}, WS_POPUP);
    ASSERT_TRUE(hwnd);
    // insert reports false in second when the value is already in the set. One window lives at a
    // time, so a handle reused at once would show up at i = 1.
    EXPECT_TRUE(seen.insert(hwnd).second) << "handle value came back after " << i << " windows";
    // Destroying the window in each round gives its handle the chance to come back; the set holds
    // just the value.
    DestroyWindow(hwnd);
  }
}

TEST_F(DestructionTest, CloseFromInsideTheProcedureDestroysOnce) {
  const HWND hwnd = CreateLoggedWindow();
  SetHandler([&](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (w == hwnd && message == WM_DESTROY) {
      EXPECT_TRUE(DestroyWindow(hwnd)) << "re-entrant destroy is harmless";
    }
    return std::nullopt;
  });
  // The default handling of WM_CLOSE destroys the window, so the handler's own DestroyWindow call
  // runs while that destruction is in progress. It must report success without starting a second
  // round of messages.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(MessagesOf(hwnd, {WM_DESTROY, WM_NCDESTROY}), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(DestructionTest, PostedMessagesOfADestroyedWindowAreDropped) {
  const HWND doomed = CreateLoggedWindow();
  const HWND other = CreateLoggedWindow();
  PostMessageW(doomed, WM_USER + 1, 0, 0);
  PostMessageW(other, WM_USER + 2, 0, 0);
  DestroyWindow(doomed);
  MSG msg;
  // The narrow range keeps unrelated queued messages, such as paint requests, out of the result.
  // The message for doomed was posted first, so getting other's message shows that the earlier one
  // was dropped.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, other);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
}

using ClassTest = LoggedWindowTest;

TEST_F(ClassTest, RegisteringANameTwiceFailsWithAlreadyExists) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"TESTSUPPORTLOGGEDWINDOW";  // names compare without case
  SetLastError(0);
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  wc.cbSize = 48;
  // A fresh name rules out the already-exists failure, leaving the record size as the cause of the
  // refusal.
  wc.lpszClassName = u"Another";
  EXPECT_EQ(RegisterClassExW(&wc), 0) << "a record of the wrong size";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// A window procedure is a plain function and cannot capture, so it finds the base procedure here.
// It must be set before a window of the new class is created, because creation already sends
// messages.
WNDPROC g_base_proc = nullptr;
int g_superclass_calls = 0;

LRESULT CALLBACK SuperclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  ++g_superclass_calls;
  // Forwarding through CallWindowProcW lets the base class log and answer the message as if it had
  // been called directly.
  return CallWindowProcW(g_base_proc, hwnd, message, wparam, lparam);
}

TEST_F(ClassTest, SuperclassThroughGetClassInfoEx) {
  WNDCLASSEXW wc{};
  wc.cbSize = 48;  // the record is filled whatever size the caller wrote
  ASSERT_TRUE(GetClassInfoExW(nullptr, LoggedWindows::kClass, &wc));
  EXPECT_EQ(wc.cbSize, sizeof(WNDCLASSEXW));
  ASSERT_TRUE(wc.lpfnWndProc);
  // Must be saved before the field is overwritten two lines below; otherwise SuperclassProc would
  // forward to itself without end.
  g_base_proc = wc.lpfnWndProc;
  g_superclass_calls = 0;
  wc.lpfnWndProc = SuperclassProc;
  wc.lpszClassName = u"Superclassed";
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 10, 10}, WS_POPUP, nullptr, 0, u"Superclassed");
  ASSERT_TRUE(hwnd);
  // Creation already ran through both procedures and filled the log. Clearing it leaves the one
  // message sent next for the unfiltered comparison.
  ClearLog();
  SendMessageW(hwnd, WM_USER + 5, 0, 0);
  EXPECT_GT(g_superclass_calls, 0);
  EXPECT_EQ(MessagesOf(hwnd), std::vector<UINT>{WM_USER + 5}) << "the base class's procedure still runs";

  SetLastError(0);
  EXPECT_FALSE(GetClassInfoExW(nullptr, u"Unregistered", &wc));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
}

}  // namespace
}  // namespace core_test
