/*
 * Installs the headless display, then registers the plain class on it; the destructor resets the
 * whole window system. The static helpers work on that global state, so they need a live session.
 */
#include "tests/support/HeadlessSession.h"

#include "tests/support/TestHooks.h"

namespace test_support {

namespace {

// A fatal failure while a fixture is made keeps its test from running.
void RegisterPlainWindowClass() {
  // ASSERT_TRUE returns from the function it stands in with a form that a constructor does not
  // allow, hence this helper.
  ASSERT_TRUE(HeadlessSession::RegisterWindowClass(HeadlessSession::kPlainWindowClass, DefWindowProcW))
      << "no plain window class";
}

}  // namespace

HeadlessSession::HeadlessSession() {
  plat::InstallHeadlessDisplayForTest();
  RegisterPlainWindowClass();
}

HeadlessSession::~HeadlessSession() { plat::ResetWindowSystemForTest(); }

HWND HeadlessSession::CreatePlainWindow(const RECT& rect, DWORD style, HWND parent, DWORD ex_style) {
  // CreateWindowExW wants a width and height, not edges: the default rectangle gives 300 by 200.
  return CreateWindowExW(ex_style, kPlainWindowClass, u"plain", style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

bool HeadlessSession::RegisterWindowClass(const WCHAR* name, WNDPROC procedure, UINT style, HBRUSH background) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = style;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class) != 0;
}

}  // namespace test_support
