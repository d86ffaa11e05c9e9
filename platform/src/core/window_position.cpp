// SetWindowPos and what it shares with showing, minimising and maximising:
// WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, the z-order, repainting, the display
// and WM_WINDOWPOSCHANGED (whose default gives WM_MOVE and WM_SIZE).
#include <algorithm>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

bool IsTopmost(const Window* window) { return (window->ex_style & WS_EX_TOPMOST) != 0; }

// Owned windows stay above their owner, in the order they had.
void KeepOwnedAbove(Window* owner) {
  if (!owner->IsTopLevel()) return;
  std::vector<Window*>& siblings = owner->parent->children;
  // Collected first because the loop below erases from and inserts into siblings, which would
  // invalidate an iteration over it.
  std::vector<Window*> owned;
  for (Window* sibling : siblings) {
    if (sibling->owner == owner) owned.push_back(sibling);
  }
  // Each window goes directly in front of the owner, so handling them front to back keeps their
  // order: with A and B owned by O, [A, O, B] becomes [A, B, O]. The owner is looked up again each
  // time because the erase shifts positions.
  for (Window* window : owned) {
    std::erase(siblings, window);
    const auto at = std::find(siblings.begin(), siblings.end(), owner);
    // Sits directly above its owner (or above it within its own band).
    siblings.insert(at, window);
    // The moved window may own others, which now have to follow it up.
    KeepOwnedAbove(window);
  }
}

}  // namespace

namespace {

// The list runs front to back, with the topmost band first. The window is taken out before
// band_end is searched, so its own style cannot affect where the band ends and no later erase
// invalidates the iterator.
void InsertInBand(Window* window, HWND insert_after) {
  std::vector<Window*>& siblings = window->parent->children;
  std::erase(siblings, window);
  if (insert_after == HWND_TOPMOST) window->ex_style |= WS_EX_TOPMOST;
  if (insert_after == HWND_NOTOPMOST || insert_after == HWND_BOTTOM) window->ex_style &= ~WS_EX_TOPMOST;
  const auto band_end =
      std::find_if(siblings.begin(), siblings.end(), [](const Window* w) { return !IsTopmost(w); });
  // The topmost bit was cleared above, so the end of the list is the right band.
  if (insert_after == HWND_BOTTOM) {
    siblings.push_back(window);
    return;
  }
  // The end iterator stands for "no particular window"; a handle that is not among the siblings
  // also ends up at the top of the window's band.
  auto after = siblings.end();
  if (insert_after != HWND_TOP && insert_after != HWND_TOPMOST && insert_after != HWND_NOTOPMOST) {
    after = std::find_if(siblings.begin(), siblings.end(),
                         [insert_after](const Window* w) { return w->handle == insert_after; });
  }
  if (after != siblings.end()) {
    siblings.insert(after + 1, window);
  } else {
    // With [T1, T2, N1], a topmost window goes to index 0 and an ordinary one to index 2, just
    // above N1.
    siblings.insert(IsTopmost(window) ? siblings.begin() : band_end, window);
  }
}

Window* RootOwner(Window* window) {
  Window* root = window;
  // The step limit ends the walk even if the owner chain loops.
  for (int guard = 0; root->owner && guard < 64; ++guard) root = root->owner;
  return root;
}

// HWND_TOP is the null handle, so a null insert_after counts as a top insert.
bool IsTopInsert(HWND insert_after) {
  return insert_after == HWND_TOP || insert_after == HWND_TOPMOST || insert_after == HWND_NOTOPMOST;
}

}  // namespace

void PlaceInZOrder(Window* window, HWND insert_after) {
  if (!window->IsTopLevel() || !window->owner || !IsTopInsert(insert_after)) {
    InsertInBand(window, insert_after);
    KeepOwnedAbove(window);
    // The window may just have been put below its owner; this lifts it back above.
    if (window->owner) KeepOwnedAbove(window->owner);
    return;
  }
  // An owned window comes up with its whole ownership group, on top of it.
  if (insert_after == HWND_TOPMOST) window->ex_style |= WS_EX_TOPMOST;
  if (insert_after == HWND_NOTOPMOST) window->ex_style &= ~WS_EX_TOPMOST;
  // The root moves first, to the top of the band its own style gives it, and the group is then
  // rebuilt on it.
  Window* root = RootOwner(window);
  InsertInBand(root, HWND_TOP);
  KeepOwnedAbove(root);
  std::vector<Window*>& siblings = window->parent->children;
  std::erase(siblings, window);
  // Finds the frontmost window whose owner chain reaches the root. The root matches itself, so the
  // group is found even when nothing else is in it.
  const auto group_top = std::find_if(siblings.begin(), siblings.end(), [root](Window* w) {
    for (Window* o = w; o; o = o->owner) {
      if (o == root) return true;
    }
    return false;
  });
  siblings.insert(group_top, window);
  KeepOwnedAbove(window);
}

// The first matching frame style sets the border. With a border of 4 and a caption of 20 the
// result is {4, 24, 4, 4}.
RECT FrameInsets(DWORD style, DWORD ex_style) {
  int border = 0;
  if (style & WS_THICKFRAME) {
    border = GetSystemMetrics(SM_CXFRAME);
  } else if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME)) {
    border = GetSystemMetrics(SM_CXDLGFRAME);
  } else if (style & WS_BORDER) {
    border = GetSystemMetrics(SM_CXBORDER);
  }
  if (ex_style & WS_EX_CLIENTEDGE) border += 2;
  int caption = 0;
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be compared; a nonzero
  // test would give a caption to a window with only a border.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    caption = GetSystemMetrics((ex_style & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  }
  return RECT{border, border + caption, border, border};
}

MINMAXINFO QueryMinMaxInfo(Window* window) {
  const RECT frame = FrameInsets(window->style, window->ex_style);
  MINMAXINFO info{};
  info.ptReserved = POINT{Width(window->window_rect), Height(window->window_rect)};
  if (window->IsChildWindow()) {
    const RECT parent = window->parent->client_rect;
    // Twice the bottom border, not top plus bottom, keeps the caption inside the parent: a border
    // of 4 in an 800 by 600 parent gives 808 by 608 at (-4, -4).
    info.ptMaxSize = POINT{Width(parent) + frame.left + frame.right, Height(parent) + frame.bottom * 2};
    info.ptMaxPosition = POINT{-frame.left, -frame.bottom};
  } else {
    const RECT placement = window->IsMinimized() ? window->normal_rect : window->ScreenWindowRect();
    const MonitorDesc monitor = MonitorForRect(placement);
    const RECT mon = ToRect(monitor.bounds);
    const RECT work = ToRect(monitor.work_area);
    // The default maximised frame hangs off the work area by its border, so
    // that the client area and caption fill it.
    info.ptMaxSize = POINT{Width(work) + frame.left + frame.right, Height(work) + frame.bottom * 2};
    // Relative to the monitor's corner; MaximizedRect adds that corner back.
    info.ptMaxPosition = POINT{work.left - mon.left - frame.left, work.top - mon.top - frame.bottom};
  }
  info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  // The window procedure may overwrite the defaults, and whatever it leaves is returned.
  SendTo(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

RECT MaximizedRect(Window* window) {
  const MINMAXINFO info = QueryMinMaxInfo(window);
  // The minimum is applied last, so it wins if the limits conflict.
  const int cx = std::max<int>(std::min<int>(info.ptMaxSize.x, info.ptMaxTrackSize.x), info.ptMinTrackSize.x);
  const int cy = std::max<int>(std::min<int>(info.ptMaxSize.y, info.ptMaxTrackSize.y), info.ptMinTrackSize.y);
  POINT origin{0, 0};
  if (!window->IsChildWindow()) {
    const RECT placement = window->IsMinimized() ? window->normal_rect : window->ScreenWindowRect();
    const RECT mon = ToRect(MonitorForRect(placement).bounds);
    origin = POINT{mon.left, mon.top};
  }
  const int left = origin.x + info.ptMaxPosition.x;
  const int top = origin.y + info.ptMaxPosition.y;
  return RECT{left, top, left + cx, top + cy};
}

// Returns false for the desktop or if a handler destroys the window before the new geometry is
// stored; destruction after that still returns true. from_display stops bounds that came from the
// display being sent back to it.
bool SetWindowPosInternal(Window* window, HWND insert_after, int x, int y, int cx, int cy, UINT flags,
                          bool from_display) {
  if (window->IsDesktop()) return false;
  const HWND hwnd = window->handle;
  // Handlers may destroy the window during any message below. This keeps the object valid, while
  // LiveWindow tells whether the handle still is.
  const std::shared_ptr<Window> keep = KeepAlive(hwnd);
  if (window->style & WS_VISIBLE) {
    flags &= ~SWP_SHOWWINDOW;
  } else {
    flags &= ~SWP_HIDEWINDOW;
  }
  // Later code compares coordinates without looking at this flag again, so the current position
  // has to stand in for the caller's.
  if (flags & SWP_NOMOVE) {
    x = window->window_rect.left;
    y = window->window_rect.top;
  }
  if (flags & SWP_NOSIZE) {
    cx = Width(window->window_rect);
    cy = Height(window->window_rect);
  }
  WINDOWPOS pos{hwnd, insert_after, x, y, std::max(cx, 0), std::max(cy, 0), flags};
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendTo(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!LiveWindow(hwnd)) return false;
    flags = pos.flags;
  }
  // Read after the message, since its handler may itself have moved the window.
  const RECT old_window = window->window_rect;
  const RECT old_client = window->client_rect;
  const RECT new_window{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
  const bool moved = new_window.left != old_window.left || new_window.top != old_window.top;
  const bool sized = Width(new_window) != Width(old_window) || Height(new_window) != Height(old_window);
  const bool frame_changed = (flags & SWP_FRAMECHANGED) != 0;

  RECT new_client = old_client;
  OffsetRect(&new_client, new_window.left - old_window.left, new_window.top - old_window.top);
  if (moved || sized || frame_changed) {
    NCCALCSIZE_PARAMS params{};
    // The first rectangle goes in as the new window rectangle and comes back as the new client
    // rectangle.
    params.rgrc[0] = new_window;
    params.rgrc[1] = old_window;
    params.rgrc[2] = old_client;
    params.lppos = &pos;
    SendTo(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!LiveWindow(hwnd)) return false;
    new_client = params.rgrc[0];
  }
  // Stored only after both messages, so their handlers still see the old geometry.
  window->window_rect = new_window;
  window->client_rect = new_client;
  if (!(flags & SWP_NOZORDER)) PlaceInZOrder(window, pos.hwndInsertAfter);

  const bool showing = (flags & SWP_SHOWWINDOW) != 0;
  const bool hiding = (flags & SWP_HIDEWINDOW) != 0;
  if (showing) window->style |= WS_VISIBLE;
  if (hiding) window->style &= ~WS_VISIBLE;
  const bool client_sized = Width(new_client) != Width(old_client) || Height(new_client) != Height(old_client);
  const bool client_moved = new_client.left != old_client.left || new_client.top != old_client.top;

  if (window->IsTopLevel()) {
    if (sized) ResizeWindowPixels(window, Width(new_window), Height(new_window));
    if (window->display) {
      if (!from_display && (moved || sized)) window->display->SetBounds(ToScreenRect(new_window));
      if (showing) window->display->Show(true, false);
      if (hiding) window->display->Show(false, false);
    }
  }

  if (!(flags & SWP_NOREDRAW)) {
    // Child windows draw into their top-level window's surface, so moving one needs a repaint; a
    // top-level window's pixels move with it.
    if (showing || sized || frame_changed || (window->IsChildWindow() && moved)) {
      window->frame_pending = true;
      InvalidateWindow(window, nullptr, true, true);
    }
    if (window->IsChildWindow() && (hiding || moved || sized)) InvalidateParentArea(window, old_window);
  }

  if (!(flags & SWP_NOACTIVATE) && window->IsTopLevel() && (window->style & WS_VISIBLE) && window->IsEnabled()) {
    ActivateWindow(window, WA_ACTIVE, false);
    if (!LiveWindow(hwnd)) return true;
  }

  // The handler may have edited the structure, so it is refilled with what was applied, such as a
  // negative width clamped to 0.
  pos.hwnd = hwnd;
  pos.x = new_window.left;
  pos.y = new_window.top;
  pos.cx = Width(new_window);
  pos.cy = Height(new_window);
  pos.flags = flags;
  // Until the first WM_WINDOWPOSCHANGED neither flag is added, so that one reports size and
  // position even if they did not change. The mark is set before sending, so a nested call from
  // the handler counts as a later one.
  if (!client_sized && window->size_move_sent) pos.flags |= SWP_NOCLIENTSIZE;
  if (!client_moved && window->size_move_sent) pos.flags |= SWP_NOCLIENTMOVE;
  window->size_move_sent = true;
  SendTo(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (!LiveWindow(hwnd)) return true;

  // A hidden window must not keep activation, focus or capture, nor may a descendant keep focus or
  // capture.
  if (hiding) {
    CoreState& core = Core();
    if (window->IsTopLevel()) {
      ActivateAnotherThan(window);
    } else if (Window* focus = LiveWindow(core.focus); focus && (focus == window || focus->IsDescendantOf(window))) {
      SetFocusTo(window->TopLevel());
    }
    if (Window* capture = LiveWindow(core.capture); capture && (capture == window || capture->IsDescendantOf(window))) {
      ReleaseCaptureFrom(core.capture);
    }
  }
  return true;
}

}  // namespace plat

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  if (window->IsDesktop()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (insert_after && insert_after != HWND_BOTTOM && insert_after != HWND_TOPMOST && insert_after != HWND_NOTOPMOST &&
      !(flags & SWP_NOZORDER)) {
    plat::Window* after = plat::LiveWindow(insert_after);
    if (!after) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    // Inserting a window after itself means staying put. Without this, InsertInBand would remove
    // it, fail to find it and raise it to the top of its band.
    if (after == window) flags |= SWP_NOZORDER;
  }
  if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) window->hidden_with_owner = false;
  return plat::SetWindowPosInternal(window, insert_after, x, y, cx, cy, flags, false) ? TRUE : FALSE;
}

// The null insert_after is ignored because of SWP_NOZORDER.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}
