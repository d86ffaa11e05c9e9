#include "app/MainWnd.h"

LPCWSTR CMainWnd::WindowClassName() const { return u"GatrelWnd"; }

LRESULT CMainWnd::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Closing the main window ends the message loop; start-up destroys the
  // window after the loop.
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return CWindowWnd::ProcessMessage(message, wparam, lparam);
}
