/*
 * Records the messages that reach windows of the logged classes and lets a test answer or paint
 * them. The window procedure logs first, then asks the test's handler, then serves WM_PAINT from
 * the window's registered paint, and leaves the rest to DefWindowProcW. Log, handler and paints
 * sit in one shared state, which a LoggedWindows object empties when it starts and when it ends,
 * so two of them alive at once would disturb each other.
 */
#include "tests/support/LoggedWindows.h"

#include <algorithm>
#include <map>
#include <utility>
#include <variant>

#include "tests/support/Input.h"
#include "tests/support/MessagePump.h"

namespace test_support {

namespace {

using Paint = std::variant<COLORREF, Painter>;

struct State {
  std::vector<LoggedMessage> log;
  MessageHandler handler;
  std::map<HWND, Paint> paints;
};

// The window procedure is a plain function with no object to reach, so the state is a
// function-local static, made on first use.
State& Current() {
  static State state;
  return state;
}

// BeginPaint and EndPaint enclose both ways of painting; they validate the update region, without
// which WM_PAINT would keep coming. A colour fills only the update rectangle, while a painter gets
// the whole client rectangle.
void PaintWindow(HWND hwnd, const Paint& paint) {
  PAINTSTRUCT update;
  const HDC dc = BeginPaint(hwnd, &update);
  if (const COLORREF* colour = std::get_if<COLORREF>(&paint)) {
    const HBRUSH brush = CreateSolidBrush(*colour);
    FillRect(dc, &update.rcPaint, brush);
    DeleteObject(brush);
  } else {
    RECT client{};
    GetClientRect(hwnd, &client);
    std::get<Painter>(paint)(dc, client);
  }
  EndPaint(hwnd, &update);
}

LRESULT CALLBACK LoggingProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  State& state = Current();
  // Logged before the handler runs, so messages it answers are in the log too and it can find the
  // current one there.
  state.log.push_back(LoggedMessage{hwnd, message, wparam, lparam});
  if (state.handler) {
    // An empty answer means not handled: the message goes on to painting or the default procedure.
    if (std::optional<LRESULT> answer = state.handler(hwnd, message, wparam, lparam)) return *answer;
  }
  if (message == WM_PAINT) {
    const auto found = state.paints.find(hwnd);
    if (found != state.paints.end()) {
      // A copy: the painter may set another.
      const Paint paint = found->second;
      PaintWindow(hwnd, paint);
      return 0;
    }
  }
  // Also reached by WM_PAINT for a window with no paint registered.
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void Forget() {
  State& state = Current();
  state.handler = nullptr;
  state.paints.clear();
  state.log.clear();
}

// A fatal failure while a fixture is made keeps its test from running.
void RegisterClasses() {
  ASSERT_TRUE(LoggedWindows::RegisterLoggedClass(LoggedWindows::kClass)) << "no logged window class";
  ASSERT_TRUE(LoggedWindows::RegisterLoggedClass(LoggedWindows::kDoubleClickClass, CS_DBLCLKS))
      << "no logged window class with double clicks";
}

// Shows without activating, and passes a null window through so that callers can return the result
// directly.
HWND ShownIfAsked(HWND hwnd, DWORD style) {
  if (hwnd != nullptr && (style & WS_VISIBLE) != 0) ShowWindow(hwnd, SW_SHOWNA);
  return hwnd;
}

}  // namespace

// State left from before is dropped first, so a stale handler cannot answer for the new windows.
LoggedWindows::LoggedWindows() {
  Forget();
  RegisterClasses();
}

LoggedWindows::~LoggedWindows() { Forget(); }

bool LoggedWindows::RegisterLoggedClass(const WCHAR* name, UINT style, HBRUSH background) {
  return HeadlessSession::RegisterWindowClass(name, LoggingProcedure, style, background);
}

HWND LoggedWindows::CreateLoggedWindow(const RECT& rect, DWORD style, HWND owner, DWORD ex_style,
                                       const WCHAR* class_name, const WCHAR* title) {
  return CreateWindowExW(ex_style, class_name, title, style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
}

HWND LoggedWindows::CreateLoggedChild(HWND parent, const RECT& rect, DWORD style) {
  return CreateWindowExW(0, kClass, u"child", style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
}

HWND LoggedWindows::CreatePaintedWindow(const RECT& rect, COLORREF colour, DWORD style, DWORD ex_style,
                                        const WCHAR* title) {
  // Created hidden even when WS_VISIBLE is asked for: the paint can be registered only once the
  // handle exists, and must be there before the window is first shown and painted.
  const HWND hwnd = CreateLoggedWindow(rect, style & ~WS_VISIBLE, nullptr, ex_style, kClass, title);
  if (hwnd != nullptr) SetPaintColour(hwnd, colour);
  return ShownIfAsked(hwnd, style);
}

HWND LoggedWindows::CreatePaintedChild(HWND parent, const RECT& rect, COLORREF colour, DWORD style) {
  const HWND hwnd = CreateLoggedChild(parent, rect, style & ~WS_VISIBLE);
  if (hwnd != nullptr) SetPaintColour(hwnd, colour);
  return ShownIfAsked(hwnd, style);
}

std::vector<LoggedMessage>& LoggedWindows::Log() { return Current().log; }

// A null window matches every window and an empty list every message; the order is that of
// arrival.
std::vector<UINT> LoggedWindows::MessagesOf(HWND hwnd, const std::vector<UINT>& interesting) {
  std::vector<UINT> messages;
  for (const LoggedMessage& entry : Log()) {
    if (hwnd != nullptr && entry.hwnd != hwnd) continue;
    if (!interesting.empty() && std::find(interesting.begin(), interesting.end(), entry.message) == interesting.end()) {
      continue;
    }
    messages.push_back(entry.message);
  }
  return messages;
}

// The result points into the log, so it holds only until the log is cleared or grows with the next
// message.
const LoggedMessage* LoggedWindows::FirstOf(HWND hwnd, UINT message) {
  for (const LoggedMessage& entry : Log()) {
    if ((hwnd == nullptr || entry.hwnd == hwnd) && entry.message == message) return &entry;
  }
  return nullptr;
}

// Searches from the newest entry back; the pointer is as short-lived as that of FirstOf.
const LoggedMessage* LoggedWindows::LastOf(HWND hwnd, UINT message) {
  const std::vector<LoggedMessage>& log = Log();
  for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
    if ((hwnd == nullptr || entry->hwnd == hwnd) && entry->message == message) return &*entry;
  }
  return nullptr;
}

// Clears the log, so earlier entries are lost, then makes a real click and pumps it through.
// Returns the window that logged the left press, or null when none did or when more than one press
// was logged.
HWND LoggedWindows::ClickedWindow(int x, int y) {
  ClearLog();
  Click(x, y);
  Pump();
  HWND pressed = nullptr;
  for (const LoggedMessage& entry : Log()) {
    if (entry.message != WM_LBUTTONDOWN) continue;
    if (pressed != nullptr) return nullptr;
    pressed = entry.hwnd;
  }
  return pressed;
}

void LoggedWindows::SetHandler(MessageHandler handler) { Current().handler = std::move(handler); }

// Replaces the window's earlier colour or painter; it does not invalidate the window, so the
// change shows at the next WM_PAINT.
void LoggedWindows::SetPaintColour(HWND hwnd, COLORREF colour) { Current().paints[hwnd] = colour; }

void LoggedWindows::SetPainter(HWND hwnd, Painter painter) { Current().paints[hwnd] = std::move(painter); }

}  // namespace test_support
