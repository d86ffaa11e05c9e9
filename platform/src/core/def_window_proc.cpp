// The default window procedure: what a window does with a message that its
// own procedure passes on.
#include <algorithm>

#include "core/core_state.h"
#include "core/window_dc.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// The 16-bit halves are read as signed numbers, because screen coordinates can be negative. A low
// word of 0xFFF6 means x = -10, not 65526.
POINT PointOf(LPARAM lparam) { return POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

// A text value below 0x10000 is a resource number rather than a pointer, and reading through it
// would crash. Such a value, like null, leaves the window with an empty title. The stored text is
// the master copy, and the display title is set from it when the window has a display.
void SetText(Window* window, LPCWSTR text) {
  window->text = (text && !IS_INTRESOURCE(text)) ? std::u16string(text) : std::u16string();
  if (window->display) window->display->SetTitle(window->text);
}

// max_count includes the terminating zero. With the text "Hello" and max_count 4, the buffer
// receives "Hel" and a zero, and the result is 3.
LRESULT CopyText(const Window* window, WPARAM max_count, LPARAM buffer_param) {
  auto* buffer = reinterpret_cast<WCHAR*>(buffer_param);
  // The zero test must come before the subtraction below: max_count is unsigned, so 0 - 1 would
  // wrap to a huge limit and the copy would overrun the buffer.
  if (!buffer || max_count == 0) return 0;
  const std::size_t count = std::min<std::size_t>(window->text.size(), max_count - 1);
  std::copy_n(window->text.data(), count, buffer);
  buffer[count] = 0;
  return static_cast<LRESULT>(count);
}

// Turns a window rectangle into its client rectangle in place. Both forms of the message lead to
// one RECT: the first of the NCCALCSIZE_PARAMS when calc_valid is set, otherwise lparam itself.
LRESULT DefaultNcCalcSize(Window* window, WPARAM calc_valid, LPARAM lparam) {
  RECT* rect = calc_valid ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0] : reinterpret_cast<RECT*>(lparam);
  if (!rect) return 0;
  // A minimised window gets an empty client area at its top left corner, whatever its frame is.
  if (window->IsMinimized()) {
    rect->right = rect->left;
    rect->bottom = rect->top;
    return 0;
  }
  const RECT frame = FrameInsets(window->style, window->ex_style);
  rect->left += frame.left;
  rect->top += frame.top;
  // A window smaller than its frame ends up with an empty client area, never an inverted one. With
  // a width of 6 and insets of 4 on both sides, left becomes 4 and right becomes max(4, 2) = 4.
  rect->right = std::max(rect->left, rect->right - frame.right);
  rect->bottom = std::max(rect->top, rect->bottom - frame.bottom);
  return 0;
}

// Works from the outside in, in screen coordinates: outside, minimised, client area, sizing edges,
// caption, and whatever is left is border. The order matters, since each test relies on the
// earlier ones having failed.
LRESULT DefaultHitTest(Window* window, LPARAM lparam) {
  const POINT point = PointOf(lparam);
  const RECT outer = window->ScreenWindowRect();
  if (!PtInRect(&outer, point)) return HTNOWHERE;
  if (window->IsMinimized()) return HTCAPTION;
  const RECT client = window->ScreenClientRect();
  if (PtInRect(&client, point)) return HTCLIENT;
  const RECT frame = FrameInsets(window->style, window->ex_style);
  const int border = frame.left;
  // Only a resizable window that is not maximised has sizing edges; for others the same strip
  // falls through to the caption test or to HTBORDER.
  if ((window->style & WS_THICKFRAME) && !window->IsMaximized()) {
    // Corners reach a caption height along each edge, as on the platform.
    const int corner = GetSystemMetrics(SM_CYCAPTION) + border;
    const bool left = point.x < outer.left + border;
    const bool right = point.x >= outer.right - border;
    const bool top = point.y < outer.top + border;
    const bool bottom = point.y >= outer.bottom - border;
    // The near_ flags only pick a corner once the point is known to lie in an edge strip. They
    // reach further than the border, so corners are easier to grab.
    const bool near_left = point.x < outer.left + corner;
    const bool near_right = point.x >= outer.right - corner;
    const bool near_top = point.y < outer.top + corner;
    const bool near_bottom = point.y >= outer.bottom - corner;
    // With a border of 4 and a caption height of 23, corner is 27. For a window at (100, 100), the
    // point (110, 101) is in the top strip as 101 < 104, and near the left as 110 < 127, so the
    // answer is HTTOPLEFT. If a window is so narrow that both sides are near, left wins.
    if (top) return near_left ? HTTOPLEFT : near_right ? HTTOPRIGHT : HTTOP;
    if (bottom) return near_left ? HTBOTTOMLEFT : near_right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left) return near_top ? HTTOPLEFT : near_bottom ? HTBOTTOMLEFT : HTLEFT;
    if (right) return near_top ? HTTOPRIGHT : near_bottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  // WS_CAPTION consists of two style bits, one of which is WS_BORDER, so a plain non-zero test
  // would also accept a window with just a border.
  if ((window->style & WS_CAPTION) == WS_CAPTION && point.y >= outer.top + border && point.y < client.top) {
    return HTCAPTION;
  }
  return HTBORDER;
}

// Opposite edges and opposite corners share a cursor. Every other hit code, the caption included,
// gets the arrow.
CursorShape SizingCursor(int hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return CursorShape::kSizeWE;
    case HTTOP:
    case HTBOTTOM: return CursorShape::kSizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return CursorShape::kSizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return CursorShape::kSizeNESW;
    default: return CursorShape::kArrow;
  }
}

LRESULT DefaultSetCursor(Window* window, WPARAM wparam, LPARAM lparam) {
  // The handle is copied first because the message to the parent may destroy this window, after
  // which the pointer could not be used to look it up.
  const HWND hwnd = window->handle;
  if (window->IsChildWindow()) {
    // The parent decides first.
    if (SendTo(window->parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
    // The window died while the parent handled the message, so the request counts as handled and
    // nothing more is read from it.
    if (!(window = LiveWindow(hwnd))) return TRUE;
  }
  // Hit codes are signed 16-bit values. Without the cast HTERROR, which is -2, would arrive as
  // 65534 and miss the test below.
  const int hit = static_cast<SHORT>(LOWORD(lparam));
  if (hit == HTCLIENT) {
    // A class without a cursor leaves the choice to the window's own code, and FALSE reports that
    // nothing was set.
    if (!window->window_class->cursor) return FALSE;
    SetCursor(window->window_class->cursor);
    return TRUE;
  }
  if (hit == HTERROR) return FALSE;
  SetCursor(CursorForShape(SizingCursor(hit)));
  return TRUE;
}

// Goes up one level only. A message climbs further when the parent's procedure in turn passes it
// to DefWindowProcW, and it ends with 0 at a window that is not a child.
LRESULT ToParent(Window* window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!window->IsChildWindow()) return 0;
  return SendTo(window->parent, message, wparam, lparam);
}

LRESULT DefaultSysCommand(Window* window, WPARAM wparam, LPARAM lparam) {
  const HWND hwnd = window->handle;
  // The low four bits carry the hit or edge code added by DefaultNcButtonDown, so they are masked
  // off to find the command. SC_MOVE + HTCAPTION is 0xF012, which gives 0xF010. The move and size
  // loop receives the unmasked value because it holds that code.
  switch (wparam & 0xFFF0) {
    case SC_CLOSE:
      SendTo(window, WM_CLOSE, 0, 0);
      return 0;
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_MAXIMIZE);
      return 0;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      return 0;
    case SC_MOVE:
    case SC_SIZE:
      RunMoveSizeLoop(window, wparam, PointOf(lparam));
      return 0;
    default:
      return 0;
  }
}

LRESULT DefaultNcButtonDown(Window* window, WPARAM hit, LPARAM lparam) {
  if (window->IsMaximized()) return 0;  // a maximised window stays put
  if (hit == HTCAPTION) return SendTo(window, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lparam);
  // The edge codes run in the same order in both sets, so an offset is enough: HTBOTTOMRIGHT is
  // 17, and 17 - 10 + 1 = 8, which is WMSZ_BOTTOMRIGHT.
  if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) {
    // HTLEFT..HTBOTTOMRIGHT map onto WMSZ_LEFT..WMSZ_BOTTOMRIGHT.
    return SendTo(window, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + WMSZ_LEFT), lparam);
  }
  return 0;
}

// Acts through WM_SYSCOMMAND, so the window's own procedure sees the command first and can refuse
// it. Restoring a minimised window does not need a maximise box; switching between maximised and
// restored does.
LRESULT DefaultNcDoubleClick(Window* window, WPARAM hit, LPARAM lparam) {
  if (hit != HTCAPTION) return 0;
  if (window->IsMinimized()) return SendTo(window, WM_SYSCOMMAND, SC_RESTORE, lparam);
  if (!(window->style & WS_MAXIMIZEBOX)) return 0;
  return SendTo(window, WM_SYSCOMMAND, window->IsMaximized() ? SC_RESTORE : SC_MAXIMIZE, lparam);
}

// WM_SIZE and WM_MOVE are derived here from WM_WINDOWPOSCHANGED. A procedure that handles that
// message without passing it on does not get the two from this function.
void DefaultPositionChanged(Window* window, const WINDOWPOS* pos) {
  const HWND hwnd = window->handle;
  if (!(pos->flags & SWP_NOCLIENTSIZE)) {
    const WPARAM kind = window->IsMinimized() ? SIZE_MINIMIZED : window->IsMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    const RECT client = window->client_rect;
    SendTo(window, WM_SIZE, kind, MAKELPARAM(client.right - client.left, client.bottom - client.top));
    // The WM_SIZE handler may have destroyed the window, so it is looked up again before its
    // rectangle is read for WM_MOVE.
    if (!(window = LiveWindow(hwnd))) return;
  }
  if (!(pos->flags & SWP_NOCLIENTMOVE)) {
    // Client origin in the parent's client coordinates (screen for top-levels).
    const RECT client = window->client_rect;
    SendTo(window, WM_MOVE, 0, MAKELPARAM(static_cast<SHORT>(client.left), static_cast<SHORT>(client.top)));
  }
}

// Keeps a resizable window within its track sizes.
void DefaultPositionChanging(Window* window, WINDOWPOS* pos) {
  // Child windows, windows without a sizing frame and changes that keep the size are left alone.
  // Minimised and maximised windows are also exempt, as their size does not come from the track
  // limits.
  if ((pos->flags & SWP_NOSIZE) || window->IsChildWindow() || !(window->style & WS_THICKFRAME)) return;
  if (window->IsMinimized() || window->IsMaximized()) return;
  const MINMAXINFO limits = QueryMinMaxInfo(window);
  // std::clamp is undefined when the lower bound exceeds the upper one, so the upper bound is
  // raised to the minimum if needed. With a minimum of 136 and a maximum of 100, the width becomes
  // 136.
  pos->cx = std::clamp<int>(pos->cx, limits.ptMinTrackSize.x, std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
  pos->cy = std::clamp<int>(pos->cy, limits.ptMinTrackSize.y, std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
}

// Returns 1 only when the client area was really filled. Without a class brush or a DC provider it
// returns 0, which tells the sender that the background is still to be erased.
LRESULT DefaultEraseBackground(Window* window, HDC dc) {
  HBRUSH brush = window->window_class->background;
  WindowDcProvider* provider = CurrentWindowDcProvider();
  if (!brush || !provider) return 0;
  RECT client{};
  GetClientRect(window->handle, &client);
  return provider->FillRectWithBrush(dc, client, brush) ? 1 : 0;
}

}  // namespace

}  // namespace plat

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return 0;
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      // The creation text is stored here, so a procedure that keeps WM_NCCREATE to itself does not
      // get its title from this step. TRUE lets the creation go on.
      if (create) plat::SetText(window, create->lpszName);
      return TRUE;
    }
    case WM_NCCALCSIZE:
      return plat::DefaultNcCalcSize(window, wparam, lparam);
    case WM_NCHITTEST:
      return plat::DefaultHitTest(window, lparam);
    case WM_NCACTIVATE:
      return TRUE;
    case WM_NCPAINT:
      return 0;
    case WM_ACTIVATE:
      // The high word is non-zero for a minimised window, which should not take the focus. This is
      // how activation normally moves the focus: ActivateWindow sends WM_ACTIVATE, and this line
      // answers it.
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE: {
      // Any non-zero answer from the parent wins. Zero means that no parent decided, and the
      // window is activated.
      if (LRESULT from_parent = plat::ToParent(window, message, wparam, lparam)) return from_parent;
      return MA_ACTIVATE;
    }
    case WM_SETCURSOR:
      return plat::DefaultSetCursor(window, wparam, lparam);
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      return plat::DefaultSysCommand(window, wparam, lparam);
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window.
      if (wparam == VK_F4 && (lparam & (1 << 29))) {
        // The key may arrive at a child, so the command goes to its top-level window. Sending
        // SC_CLOSE rather than destroying it leads through WM_CLOSE, where the procedure can still
        // refuse.
        plat::Window* top = window->TopLevel();
        if (!(top->window_class->style & CS_NOCLOSE)) plat::SendTo(top, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_NCLBUTTONDOWN:
      return plat::DefaultNcButtonDown(window, wparam, lparam);
    case WM_NCLBUTTONDBLCLK:
      return plat::DefaultNcDoubleClick(window, wparam, lparam);
    case WM_RBUTTONUP: {
      POINT screen{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // The button message carries client coordinates, while WM_CONTEXTMENU expects screen
      // coordinates.
      ClientToScreen(hwnd, &screen);
      plat::SendTo(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(screen.x, screen.y));
      return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return plat::ToParent(window, message, wparam, lparam);
    case WM_WINDOWPOSCHANGING:
      plat::DefaultPositionChanging(window, reinterpret_cast<WINDOWPOS*>(lparam));
      return 0;
    case WM_WINDOWPOSCHANGED:
      plat::DefaultPositionChanged(window, reinterpret_cast<const WINDOWPOS*>(lparam));
      return 0;
    case WM_SETTEXT:
      plat::SetText(window, reinterpret_cast<LPCWSTR>(lparam));
      return TRUE;
    case WM_GETTEXT:
      return plat::CopyText(window, wparam, lparam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text.size());
    // The empty paint pair marks the update region as valid. Without it the window would stay
    // invalid and WM_PAINT would keep coming back.
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(hwnd, &paint);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return plat::DefaultEraseBackground(window, reinterpret_cast<HDC>(wparam));
    case WM_QUERYENDSESSION:
      return TRUE;
    default:
      return 0;
  }
}
