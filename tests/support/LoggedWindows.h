// Windows that tell a test what reached them: their class's procedure logs
// every message in order, offers it to the test's handler first and, when
// the handler leaves it, paints a window the test gave a colour or a
// painter; the rest goes to DefWindowProcW. Needs a session around it
// (HeadlessSession.h, or x11/GtkWindowSystemSession.h on an X server).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/HeadlessSession.h"
#include "win32/win32.h"

namespace test_support {

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// Answers a message instead of what follows when it returns a value.
using MessageHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
// Paints a window's client area between BeginPaint and EndPaint.
using Painter = std::function<void(HDC dc, const RECT& client)>;

// One at a time: the log, the handler and the painters are the process's.
class LoggedWindows {
 public:
  static constexpr const WCHAR* kClass = u"TestSupportLoggedWindow";
  // The same with CS_DBLCLKS.
  static constexpr const WCHAR* kDoubleClickClass = u"TestSupportLoggedDoubleClicks";

  // Registers both classes (they go with the session); the log starts
  // empty, with no handler and no painter.
  LoggedWindows();
  // Forgets the log, the handler and the painters.
  ~LoggedWindows();
  LoggedWindows(const LoggedWindows&) = delete;
  LoggedWindows& operator=(const LoggedWindows&) = delete;

  // A class of the test's own whose windows log here too.
  static bool RegisterLoggedClass(const WCHAR* name, UINT style = 0, HBRUSH background = nullptr);

  // A top-level window (owned when `owner` is given), in screen coordinates.
  static HWND CreateLoggedWindow(const RECT& rect = RECT{100, 100, 500, 400},
                                 DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND owner = nullptr,
                                 DWORD ex_style = 0, const WCHAR* class_name = kClass, const WCHAR* title = u"top");
  // A child window, in the parent's client coordinates.
  static HWND CreateLoggedChild(HWND parent, const RECT& rect, DWORD style = WS_CHILD | WS_VISIBLE);
  // Windows that fill what they are asked to paint with `colour`: made
  // hidden so that the colour is known before their first paint, then
  // shown without activation when `style` says WS_VISIBLE.
  static HWND CreatePaintedWindow(const RECT& rect, COLORREF colour, DWORD style = WS_POPUP | WS_VISIBLE,
                                  DWORD ex_style = 0, const WCHAR* title = u"top");
  static HWND CreatePaintedChild(HWND parent, const RECT& rect, COLORREF colour, DWORD style = WS_CHILD | WS_VISIBLE);

  // Every message the logged windows got, in order.
  static std::vector<LoggedMessage>& Log();
  static void ClearLog() { Log().clear(); }
  // The messages of one window (of all when `hwnd` is null), only those in
  // `interesting` when it is not empty.
  static std::vector<UINT> MessagesOf(HWND hwnd, const std::vector<UINT>& interesting = {});
  // The first or the last `message` of one window (of any when `hwnd` is
  // null) in the log; null when there is none.
  static const LoggedMessage* FirstOf(HWND hwnd, UINT message);
  static const LoggedMessage* LastOf(HWND hwnd, UINT message);
  // Clears the log, clicks the left button at a screen point and pumps:
  // the one logged window that got the press, null for none or several.
  static HWND ClickedWindow(int x, int y);

  // Asked first about every message; null for none.
  static void SetHandler(MessageHandler handler);
  // WM_PAINT of `hwnd` fills the part to paint with `colour`, or runs
  // `painter`; either replaces the other.
  static void SetPaintColour(HWND hwnd, COLORREF colour);
  static void SetPainter(HWND hwnd, Painter painter);
};

// Each test in a headless session of its own with logged windows; a test
// that leaves GDI objects behind once its session has ended fails.
class LoggedWindowTest : public ::testing::Test,
                         private GdiLeakCheck,
                         public HeadlessSession,
                         public LoggedWindows {};

}  // namespace test_support
