// Keystrokes from SendInput: where they go, their system forms with Alt,
// characters from TranslateMessage, Alt+F4, and the thread keyboard hook.
#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"

namespace core_test {
namespace {

using namespace test_support;

using KeyboardTest = LoggedWindowTest;

// Injects keystrokes and checks what the windows and the thread's keyboard hooks receive. Input
// waits in a queue until Pump retrieves it; at that point the key state changes, the hooks run and
// the messages reach the window, with characters added by TranslateMessage. KeyMessagesOf reduces
// the shared log to Stroke values for one window. Hook procedures are plain functions, so they
// record into file-level variables, which KeyboardHookFixture resets before each test, and it
// removes the hooks afterwards.
struct Stroke {
  UINT message;
  WPARAM wparam;
};

// The range from WM_KEYFIRST to WM_KEYLAST covers key, character and system forms alike, so the
// result keeps their relative order and an unexpected keystroke message fails a comparison.
std::vector<Stroke> KeyMessagesOf(HWND hwnd) {
  std::vector<Stroke> strokes;
  for (const LoggedMessage& m : LoggedWindows::Log()) {
    if (m.hwnd == hwnd && m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) strokes.push_back({m.message, m.wparam});
  }
  return strokes;
}

bool operator==(const Stroke& a, const Stroke& b) { return a.message == b.message && a.wparam == b.wparam; }
// The test framework finds this by argument-dependent lookup and uses it to show strokes in
// failure messages.
void PrintTo(const Stroke& s, std::ostream* os) { *os << "{0x" << std::hex << s.message << ", 0x" << s.wparam << "}"; }

TEST_F(KeyboardTest, KeysTypeCharactersThroughTranslateMessage) {
  struct Case {
    const char* name;
    std::vector<std::pair<WORD, bool>> keys;
    std::vector<Stroke> expected;
  };
  // Key messages carry the virtual key, 'A' with or without shift, while WM_CHAR carries the typed
  // character, u'a' or u'A'. The character comes between press and release because it is made from
  // the press; a release makes none.
  const Case cases[] = {
      {"letter", {{'A', true}, {'A', false}}, {{WM_KEYDOWN, 'A'}, {WM_CHAR, u'a'}, {WM_KEYUP, 'A'}}},
      {"shifted letter",
       {{VK_SHIFT, true}, {'A', true}, {'A', false}, {VK_SHIFT, false}},
       {{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, 'A'}, {WM_CHAR, u'A'}, {WM_KEYUP, 'A'}, {WM_KEYUP, VK_SHIFT}}},
      {"return", {{VK_RETURN, true}, {VK_RETURN, false}}, {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, u'\r'}, {WM_KEYUP, VK_RETURN}}},
      {"function key types nothing", {{VK_F5, true}, {VK_F5, false}}, {{WM_KEYDOWN, VK_F5}, {WM_KEYUP, VK_F5}}},
      {"alt letter is a system key",
       {{VK_MENU, true}, {'X', true}, {'X', false}, {VK_MENU, false}},
       {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'X'}, {WM_SYSCHAR, u'x'}, {WM_SYSKEYUP, 'X'}, {WM_SYSKEYUP, VK_MENU}}},
      {"side-specific shift reads as shift", {{VK_LSHIFT, true}, {VK_LSHIFT, false}}, {{WM_KEYDOWN, VK_SHIFT}, {WM_KEYUP, VK_SHIFT}}},
  };
  for (const Case& c : cases) {
    // A new window for each case becomes the active one with the focus and starts with an empty
    // record.
    const HWND hwnd = CreateLoggedWindow();
    Pump();
    ClearLog();
    for (const auto& [vk, down] : c.keys) Key(vk, down);
    Pump();
    EXPECT_EQ(KeyMessagesOf(hwnd), c.expected) << c.name;
    DestroyWindow(hwnd);
  }
}

TEST_F(KeyboardTest, UnicodeInputArrivesAsPacketAndCharacter) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  ClearLog();
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  // The character travels in the scan code field and the virtual key stays 0; the key message then
  // reports VK_PACKET. No release is injected, so none is expected.
  input.ki.wScan = u'界';
  input.ki.dwFlags = KEYEVENTF_UNICODE;
  SendInput(1, &input, sizeof(INPUT));
  Pump();
  EXPECT_EQ(KeyMessagesOf(hwnd), (std::vector<Stroke>{{WM_KEYDOWN, VK_PACKET}, {WM_CHAR, u'界'}}));
}

TEST_F(KeyboardTest, KeyParameterCarriesRepeatAndTransition) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  ClearLog();
  Key('Q', true);
  Key('Q', true);  // auto-repeat
  Key('Q', false);
  Pump();
  std::vector<LPARAM> flags;
  for (const LoggedMessage& m : Log()) {
    if (m.hwnd == hwnd && (m.message == WM_KEYDOWN || m.message == WM_KEYUP)) flags.push_back(m.lparam);
  }
  ASSERT_EQ(flags.size(), 3u);
  // Bit 30 tells whether the key was already down and bit 31 whether it is being released. The
  // cast keeps the low 32 bits as an unsigned value before shifting.
  const auto previous = [](LPARAM l) { return (static_cast<DWORD>(l) >> 30) & 1; };
  const auto released = [](LPARAM l) { return (static_cast<DWORD>(l) >> 31) & 1; };
  EXPECT_EQ(flags[0] & 0xFFFF, 1) << "repeat count";
  EXPECT_EQ(previous(flags[0]), 0u);
  EXPECT_EQ(previous(flags[1]), 1u) << "a repeat was already down";
  EXPECT_EQ(released(flags[1]), 0u);
  EXPECT_EQ(released(flags[2]), 1u);
}

TEST_F(KeyboardTest, KeyStateFollowsRetrieval) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  Key(VK_CONTROL, true);
  // GetKeyState follows the messages the thread has retrieved, so a press still in the queue does
  // not show.
  EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000) << "not yet read from the queue";
  bool down_while_handled = false;
  SetHandler([&](HWND w, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    // The down state is the top bit of a signed 16-bit result, so a negative value means the same
    // as the 0x8000 test used elsewhere in this test.
    if (w == hwnd && message == WM_KEYDOWN && wparam == VK_CONTROL) down_while_handled = GetKeyState(VK_CONTROL) < 0;
    return std::nullopt;
  });
  Pump();
  EXPECT_TRUE(down_while_handled);
  Key(VK_CONTROL, false);
  Pump();
  EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);
}

TEST_F(KeyboardTest, KeysGoToTheFocusElseToTheActiveWindowAsSystemKeys) {
  const HWND top = CreateLoggedWindow();
  const HWND child = CreateLoggedChild(top, RECT{10, 10, 50, 50});
  Pump();
  SetFocus(child);
  ClearLog();
  Tap('B');
  Pump();
  EXPECT_EQ(KeyMessagesOf(child), (std::vector<Stroke>{{WM_KEYDOWN, 'B'}, {WM_CHAR, u'b'}, {WM_KEYUP, 'B'}}));
  // Takes the focus away while top stays active, so the keys fall back to it and arrive in their
  // system forms, though Alt is not down.
  SetFocus(nullptr);
  ClearLog();
  Tap('B');
  Pump();
  EXPECT_EQ(KeyMessagesOf(top), (std::vector<Stroke>{{WM_SYSKEYDOWN, 'B'}, {WM_SYSCHAR, u'b'}, {WM_SYSKEYUP, 'B'}}));
}

TEST_F(KeyboardTest, AltF4ClosesTheWindowThroughScCloseAndWmClose) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  ClearLog();
  Key(VK_MENU, true);
  Key(VK_F4, true);
  Key(VK_F4, false);
  Key(VK_MENU, false);
  Pump();
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const LoggedMessage& m : Log()) {
    if (m.hwnd != hwnd) continue;
    if (m.message == WM_SYSKEYDOWN || m.message == WM_SYSCOMMAND || m.message == WM_CLOSE || m.message == WM_DESTROY) {
      // The low four bits of a WM_SYSCOMMAND parameter are used by the system, so they are masked
      // off before comparing with SC_CLOSE.
      seen.emplace_back(m.message, m.message == WM_SYSCOMMAND ? (m.wparam & 0xFFF0) : m.wparam);
    }
  }
  const std::vector<std::pair<UINT, WPARAM>> expected = {
      {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, VK_F4}, {WM_SYSCOMMAND, SC_CLOSE}, {WM_CLOSE, 0}, {WM_DESTROY, 0}};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(KeyboardTest, AltF4LeavesAWindowThatHandlesScCloseItself) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  SetHandler([](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    // Answering here keeps the command from the default handling, which would send WM_CLOSE.
    if (message == WM_SYSCOMMAND && (wparam & 0xFFF0) == SC_CLOSE) return 0;
    return std::nullopt;
  });
  Key(VK_MENU, true);
  Tap(VK_F4);
  Key(VK_MENU, false);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(MessagesOf(hwnd, {WM_CLOSE}), std::vector<UINT>{});
}

using KeyboardHookTest = LoggedWindowTest;

struct HookCall {
  int code;
  WPARAM vk;
  bool released;
};
std::vector<HookCall> g_hook_calls;
HHOOK g_first_hook = nullptr;
HHOOK g_second_hook = nullptr;
bool g_swallow_f5 = false;

LRESULT CALLBACK RecordingHook(int code, WPARAM wparam, LPARAM lparam) {
  // In a keyboard hook wparam is the virtual key, and bit 31 of lparam is set for a release.
  g_hook_calls.push_back({code, wparam, ((static_cast<DWORD>(lparam) >> 31) & 1) != 0});
  LoggedWindows::Log().push_back(LoggedMessage{nullptr, WM_APP + 999, wparam, lparam});  // marks when it ran
  // Returns without calling the next hook. The test looks at the key and not the direction, so
  // both press and release of F5 are discarded.
  if (g_swallow_f5 && code == HC_ACTION && wparam == VK_F5) return 1;
  return CallNextHookEx(g_first_hook, code, wparam, lparam);
}

int g_second_calls = 0;
LRESULT CALLBACK SecondHook(int code, WPARAM wparam, LPARAM lparam) {
  ++g_second_calls;
  return CallNextHookEx(g_second_hook, code, wparam, lparam);
}

class KeyboardHookFixture : public LoggedWindowTest {
 protected:
  void SetUp() override {
    LoggedWindowTest::SetUp();
    g_hook_calls.clear();
    g_swallow_f5 = false;
    g_second_calls = 0;
    window_ = CreateLoggedWindow();
    Pump();
    // The hook is bound to the current thread, the one that owns the window and retrieves its
    // messages.
    g_first_hook = SetWindowsHookExW(WH_KEYBOARD, RecordingHook, nullptr, GetCurrentThreadId());
    ASSERT_EQ(GetWindowThreadProcessId(window_, nullptr), GetCurrentThreadId());
    ASSERT_TRUE(g_first_hook);
  }
  void TearDown() override {
    UnhookWindowsHookEx(g_first_hook);
    // A test that removes the second hook itself sets the variable to null, so that it is not
    // removed twice here.
    if (g_second_hook) UnhookWindowsHookEx(g_second_hook);
    g_second_hook = nullptr;
    LoggedWindowTest::TearDown();
  }
  HWND window_ = nullptr;
};

TEST_F(KeyboardHookFixture, SeesEveryKeystrokeAsItIsRetrieved) {
  Tap('A');
  Tap(VK_F5);
  EXPECT_TRUE(g_hook_calls.empty()) << "input waiting in the queue has not been retrieved";
  Pump();
  ASSERT_EQ(g_hook_calls.size(), 4u);
  const WPARAM vks[] = {'A', 'A', VK_F5, VK_F5};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(g_hook_calls[i].code, HC_ACTION);
    EXPECT_EQ(g_hook_calls[i].vk, vks[i]);
    // Each tap is a press followed by a release, so the odd entries are the releases.
    EXPECT_EQ(g_hook_calls[i].released, i % 2 == 1);
  }
}

TEST_F(KeyboardHookFixture, NonZeroAnswerDiscardsTheKeystroke) {
  g_swallow_f5 = true;
  Tap(VK_F5);
  Tap('C');
  Pump();
  EXPECT_EQ(KeyMessagesOf(window_), (std::vector<Stroke>{{WM_KEYDOWN, 'C'}, {WM_CHAR, u'c'}, {WM_KEYUP, 'C'}}));
}

TEST_F(KeyboardHookFixture, NewestHookRunsFirstAndPassesOn) {
  g_second_hook = SetWindowsHookExW(WH_KEYBOARD, SecondHook, nullptr, 0);
  ASSERT_TRUE(g_second_hook);
  Tap('D');
  Pump();
  // One tap is two keystroke events, so each hook is called twice.
  EXPECT_EQ(g_second_calls, 2);
  EXPECT_EQ(g_hook_calls.size(), 2u) << "the older hook got each keystroke through CallNextHookEx";
  ASSERT_TRUE(UnhookWindowsHookEx(g_second_hook));
  EXPECT_FALSE(UnhookWindowsHookEx(g_second_hook));
  g_second_hook = nullptr;
  Tap('D');
  Pump();
  EXPECT_EQ(g_second_calls, 2);
  // The older hook goes on alone after the removal: 2 calls from the first tap and 2 from the
  // second.
  EXPECT_EQ(g_hook_calls.size(), 4u);
}

TEST_F(KeyboardHookFixture, RunsInsideTheModalMoveLoop) {
  RECT rect{};
  GetWindowRect(window_, &rect);
  // Ten pixels below the top edge falls in the caption, where a left press starts moving the
  // window.
  const int caption_y = rect.top + 10;
  MoveMouse(rect.left + 100, caption_y);
  Button(MOUSEEVENTF_LEFTDOWN);
  MoveMouse(rect.left + 120, caption_y + 5);
  // The whole drag is queued before Pump runs, so F5 is retrieved between the two moves, while the
  // loop started by the button press is reading the input.
  Tap(VK_F5);
  MoveMouse(rect.left + 140, caption_y + 10);
  Button(MOUSEEVENTF_LEFTUP);
  ClearLog();
  Pump();
  // A null window makes MessagesOf take entries regardless of window, which puts the size-move
  // messages and the hook's markers, logged with a null handle, into one sequence.
  const std::vector<UINT> order = MessagesOf(nullptr, {WM_ENTERSIZEMOVE, WM_APP + 999, WM_EXITSIZEMOVE});
  EXPECT_EQ(order, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_APP + 999, WM_APP + 999, WM_EXITSIZEMOVE}));
  RECT moved{};
  GetWindowRect(window_, &moved);
  // The caption was grabbed at left + 100 and let go at left + 140, so the window moves 40 to the
  // right.
  EXPECT_EQ(moved.left, rect.left + 40);
}

TEST_F(KeyboardHookFixture, RefusesHooksItCannotServe) {
  SetLastError(0);
  EXPECT_EQ(SetWindowsHookExW(WH_MOUSE, RecordingHook, nullptr, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_FILTER));
  // The hook type is accepted here, so the refusal comes from the thread id, as the different
  // error code confirms.
  EXPECT_EQ(SetWindowsHookExW(WH_KEYBOARD, RecordingHook, nullptr, 12345678), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

}  // namespace
}  // namespace core_test
