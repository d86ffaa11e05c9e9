// Activation, keyboard focus and click activation.
#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using ActivationTest = LoggedWindowTest;

// Only these four are compared as a sequence, so other logged messages can come between them
// without breaking an expected list.
const std::vector<UINT> kActivationMessages = {WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};

struct Event {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  // Compares all four fields, so an expected list checks the window and both parameters of each
  // message as well as the order.
  bool operator==(const Event&) const = default;
};

// Keeps the log's order. The log holds everything since it was last cleared, so tests call
// ClearLog just before the step they examine.
std::vector<Event> ActivationEvents() {
  std::vector<Event> events;
  for (const LoggedMessage& m : LoggedWindows::Log()) {
    if (std::find(kActivationMessages.begin(), kActivationMessages.end(), m.message) != kActivationMessages.end()) {
      events.push_back({m.hwnd, m.message, m.wparam, m.lparam});
    }
  }
  return events;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print readable events when two
// lists differ.
void PrintTo(const Event& e, std::ostream* os) {
  *os << "{" << e.hwnd << ", 0x" << std::hex << e.message << ", 0x" << e.wparam << ", 0x" << e.lparam << "}";
}

TEST_F(ActivationTest, ActivatingAnotherWindowDeactivatesTheFirstThenMovesTheFocus) {
  const HWND a = CreateLoggedWindow();
  // Without WS_VISIBLE the new window doesn't take activation, so a is still the active one when
  // the call under test runs.
  const HWND b = CreateLoggedWindow(RECT{600, 100, 900, 400}, WS_OVERLAPPEDWINDOW);
  ClearLog();
  ASSERT_TRUE(SetForegroundWindow(b));
  const LPARAM la = reinterpret_cast<LPARAM>(a);
  const LPARAM lb = reinterpret_cast<LPARAM>(b);
  // The old window hears of its deactivation before the new one is activated, and focus moves only
  // after both. Each message names the other window: in lparam for the activation pairs, in wparam
  // for the focus pair.
  const std::vector<Event> expected = {
      {a, WM_NCACTIVATE, FALSE, lb},
      {a, WM_ACTIVATE, WA_INACTIVE, lb},
      {b, WM_NCACTIVATE, TRUE, la},
      {b, WM_ACTIVATE, WA_ACTIVE, la},
      {a, WM_KILLFOCUS, reinterpret_cast<WPARAM>(b), 0},
      {b, WM_SETFOCUS, reinterpret_cast<WPARAM>(a), 0},
  };
  EXPECT_EQ(ActivationEvents(), expected);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetForegroundWindow(), b);
  EXPECT_EQ(GetFocus(), b);
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(b, &state);
  EXPECT_TRUE(state.active) << "the display raised and focused it";
}

TEST_F(ActivationTest, FocusMovesBetweenChildrenWithKillBeforeSet) {
  const HWND top = CreateLoggedWindow();
  const HWND one = CreateLoggedChild(top, RECT{0, 0, 10, 10});
  const HWND two = CreateLoggedChild(top, RECT{20, 0, 30, 10});
  // SetFocus returns the window that had the focus before, so this also confirms that the
  // top-level window held it.
  EXPECT_EQ(SetFocus(one), top);
  ClearLog();
  EXPECT_EQ(SetFocus(two), one);
  const std::vector<Event> expected = {{one, WM_KILLFOCUS, reinterpret_cast<WPARAM>(two), 0},
                                       {two, WM_SETFOCUS, reinterpret_cast<WPARAM>(one), 0}};
  EXPECT_EQ(ActivationEvents(), expected);
  ClearLog();
  EXPECT_EQ(SetFocus(two), two);
  EXPECT_TRUE(ActivationEvents().empty()) << "no change, no messages";
}

TEST_F(ActivationTest, FocusingAChildOfAnInactiveWindowActivatesIt) {
  const HWND a = CreateLoggedWindow();
  // WS_VISIBLE makes b active on creation, which leaves a inactive while its child is added.
  const HWND b = CreateLoggedWindow(RECT{600, 100, 900, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND a_child = CreateLoggedChild(a, RECT{0, 0, 10, 10});
  ASSERT_EQ(GetActiveWindow(), b);
  SetFocus(a_child);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a_child);
}

TEST_F(ActivationTest, ClickActivationFollowsTheMouseActivateAnswer) {
  struct Case {
    const char* name;
    LRESULT answer;
    bool activates;
    bool click_arrives;
  };
  // The answer settles two separate things, whether the window is activated and whether the click
  // is delivered, and the four rows cover each combination.
  const Case cases[] = {
      {"MA_ACTIVATE", MA_ACTIVATE, true, true},
      {"MA_ACTIVATEANDEAT", MA_ACTIVATEANDEAT, true, false},
      {"MA_NOACTIVATE", MA_NOACTIVATE, false, true},
      {"MA_NOACTIVATEANDEAT", MA_NOACTIVATEANDEAT, false, false},
  };
  for (const Case& c : cases) {
    const HWND back = CreateLoggedWindow(RECT{0, 0, 300, 300}, WS_POPUP | WS_VISIBLE);
    // Created second, so it takes activation from back. It starts at x = 400, clear of the click
    // at (100, 100), which lands on back.
    const HWND front = CreateLoggedWindow(RECT{400, 0, 700, 300}, WS_POPUP | WS_VISIBLE);
    Pump();
    ASSERT_EQ(GetActiveWindow(), front);
    SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (hwnd == back && message == WM_MOUSEACTIVATE) return c.answer;
      return std::nullopt;
    });
    MoveMouse(100, 100);
    Pump();
    // Moving the pointer can log a WM_SETCURSOR of its own; clearing afterwards leaves only what
    // the click caused, so WM_MOUSEACTIVATE can be required to come first.
    ClearLog();
    Button(MOUSEEVENTF_LEFTDOWN);
    Button(MOUSEEVENTF_LEFTUP);
    Pump();
    const std::vector<UINT> seen = MessagesOf(back, {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN});
    ASSERT_FALSE(seen.empty()) << c.name;
    EXPECT_EQ(seen.front(), static_cast<UINT>(WM_MOUSEACTIVATE)) << c.name;
    // Comparing two booleans checks both directions: a row with false fails if back does become
    // active.
    EXPECT_EQ(GetActiveWindow() == back, c.activates) << c.name;
    EXPECT_EQ(!MessagesOf(back, {WM_LBUTTONDOWN}).empty(), c.click_arrives) << c.name;
    if (c.activates) {
      const LoggedMessage* activate = FirstOf(back, WM_ACTIVATE);
      ASSERT_TRUE(activate) << c.name;
      // The low word holds the kind of activation; the high word only tells whether the window is
      // minimised.
      EXPECT_EQ(LOWORD(activate->wparam), WA_CLICKACTIVE) << c.name;
    }
    // The handler refers to this pass's back and c by reference, so it has to go before they do.
    SetHandler(nullptr);
    DestroyWindow(back);
    DestroyWindow(front);
  }
}

TEST_F(ActivationTest, ChildAsksItsParentAboutMouseActivation) {
  const HWND top = CreateLoggedWindow(RECT{0, 0, 300, 300}, WS_POPUP | WS_VISIBLE);
  const HWND child = CreateLoggedChild(top, RECT{10, 10, 100, 100});
  Pump();
  ClearLog();
  // (50, 50) is inside the child, which spans 10 to 100 both ways, so the question starts there
  // and reaches the parent by default handling.
  Click(50, 50);
  Pump();
  const LoggedMessage* asked = FirstOf(top, WM_MOUSEACTIVATE);
  ASSERT_TRUE(asked) << "the child's default passes WM_MOUSEACTIVATE to its parent";
  // wparam names the top-level window that would be activated; lparam packs the hit-test code in
  // its low word and the mouse message in its high word.
  EXPECT_EQ(asked->wparam, reinterpret_cast<WPARAM>(top));
  EXPECT_EQ(LOWORD(asked->lparam), HTCLIENT);
  EXPECT_EQ(HIWORD(asked->lparam), WM_LBUTTONDOWN);
  EXPECT_FALSE(MessagesOf(child, {WM_LBUTTONDOWN}).empty());
}

TEST_F(ActivationTest, HidingOrDestroyingTheActiveWindowActivatesItsOwner) {
  // Each window takes activation as it is made, so this one, the first, is what remains when the
  // other two are gone.
  const HWND other = CreateLoggedWindow(RECT{0, 0, 100, 100});
  const HWND owner = CreateLoggedWindow(RECT{200, 0, 400, 100});
  const HWND owned = CreateLoggedWindow(RECT{250, 20, 350, 80}, WS_POPUP | WS_VISIBLE, owner);
  ASSERT_EQ(GetActiveWindow(), owned);
  // The owner has to be chosen here by ownership, and again below when the owned window is
  // destroyed rather than hidden.
  ShowWindow(owned, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), owner);
  ShowWindow(owned, SW_SHOW);
  ASSERT_EQ(GetActiveWindow(), owned);
  DestroyWindow(owned);
  EXPECT_EQ(GetActiveWindow(), owner);
  // This window has no owner to fall back on, so activation passes to the remaining visible one.
  DestroyWindow(owner);
  EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(ActivationTest, ShowWithoutActivation) {
  const HWND a = CreateLoggedWindow();
  for (const int command : {SW_SHOWNOACTIVATE, SW_SHOWNA}) {
    const HWND b = CreateLoggedWindow(RECT{600, 100, 900, 400}, WS_OVERLAPPEDWINDOW);
    ASSERT_EQ(GetActiveWindow(), a);
    // ShowWindow returns whether the window was visible before, not whether the call worked, so
    // showing a hidden window gives FALSE and hiding a shown one gives TRUE.
    EXPECT_FALSE(ShowWindow(b, command)) << "it was hidden";
    EXPECT_TRUE(IsWindowVisible(b));
    EXPECT_EQ(GetActiveWindow(), a) << command;
    EXPECT_TRUE(ShowWindow(b, SW_HIDE)) << "it was visible";
    // Removes the window so that the second command starts from the same state, with a alone and
    // active.
    DestroyWindow(b);
  }
}

TEST_F(ActivationTest, OwnedWindowsStayAboveTheirOwner) {
  const HWND owner = CreateLoggedWindow(RECT{0, 0, 300, 300});
  const HWND owned = CreateLoggedWindow(RECT{50, 50, 150, 150}, WS_POPUP | WS_VISIBLE, owner);
  // Created last, so it starts on top of the other two; raising the owner then has to lift both it
  // and its owned window past this one.
  const HWND other = CreateLoggedWindow(RECT{100, 100, 400, 400});
  ASSERT_EQ(GetWindow(other, GW_HWNDFIRST), other);
  SetForegroundWindow(owner);
  EXPECT_EQ(GetWindow(owner, GW_HWNDFIRST), owned) << "the owner came up with its owned window above it";
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(owned, &state);
  EXPECT_EQ(state.owner, owner);
  // The point lies in all three windows (owner 0 to 300, owned 50 to 150, other from 100), so only
  // the stacking order decides the answer.
  EXPECT_EQ(WindowFromPoint(POINT{100, 100}), owned);
}

}  // namespace
}  // namespace core_test
