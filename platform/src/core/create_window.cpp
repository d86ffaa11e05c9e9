// CreateWindowExW. The platform's message order: WM_GETMINMAXINFO (top-level
// windows), WM_NCCREATE with the create record, WM_NCCALCSIZE, WM_CREATE;
// child windows then get WM_SIZE and WM_MOVE; WS_VISIBLE windows are shown.
#include <algorithm>
#include <mutex>

#include "core/core_state.h"
#include "core/thread_identity.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

constexpr int kCascadeStep = 26;
// Default positions are offset by 0, 26, 52 and so on up to 182 pixels, then start again at 0.
constexpr int kCascadeSteps = 8;

struct Placement {
  int x;
  int y;
  int cx;
  int cy;
};

// CW_USEDEFAULT in x decides both coordinates and in cx both sizes; y and cy are then ignored. A
// child gets zeros instead of a cascade position or a share of the work area.
Placement ResolvePlacement(bool child, int x, int y, int cx, int cy) {
  if (child) {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (cx == CW_USEDEFAULT) cx = cy = 0;
    return Placement{x, y, cx, cy};
  }
  const RECT work = ToRect(PrimaryMonitor().work_area);
  if (x == CW_USEDEFAULT) {
    // The counter advances only when a default position is used: the ninth such window has 8 % 8 =
    // 0 and lands on the first spot again.
    const int step = kCascadeStep * (Core().default_placements++ % kCascadeSteps);
    x = work.left + step;
    y = work.top + step;
  }
  if (cx == CW_USEDEFAULT) {
    // A work area of 1600 by 1000 gives a window of 1200 by 750.
    cx = (work.right - work.left) * 3 / 4;
    cy = (work.bottom - work.top) * 3 / 4;
  }
  // Negative sizes become 0 here, which a child's sizes above do not.
  return Placement{x, y, std::max(cx, 0), std::max(cy, 0)};
}

// Undoes a creation that its window procedure refused.
void AbandonCreation(HWND hwnd) {
  // The procedure may already have destroyed the window itself, so the handle is looked up again
  // first.
  if (LiveWindow(hwnd)) DestroyWindow(hwnd);
}

}  // namespace

}  // namespace plat

using plat::Core;
using plat::CoreState;
using plat::Window;

// Builds the record, enters it in the handle table and its parent's list, then sends the creation
// messages. A window procedure may destroy the window during any of them, so LiveWindow is asked
// again after each step that can run one. The local shared_ptr keeps the record readable until
// then, even once the handle is gone.
HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                     int width, int height, HWND parent_hwnd, HMENU menu, HINSTANCE instance, LPVOID param) {
  if (!plat::UiThreadOrAccessDenied()) return nullptr;
  CoreState& core = Core();
  const std::shared_ptr<plat::WindowClass> window_class = core.classes.Find(class_name);
  if (!window_class) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  const bool child = (style & WS_CHILD) != 0;
  Window* parent = plat::Desktop();
  Window* owner = nullptr;
  if (parent_hwnd == HWND_MESSAGE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (parent_hwnd) {
    Window* given = plat::UiWindow(parent_hwnd);
    if (!given) return nullptr;
    if (given->destroying) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    // Only a WS_CHILD window is placed under the given window. Any other stays under the desktop,
    // and the given window's top-level window becomes its owner; naming the desktop gives no
    // owner.
    if (child) {
      parent = given;
    } else if (!given->IsDesktop()) {
      owner = given->TopLevel();
    }
  } else if (child) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }

  // Kept unchanged because the create record reports the style as the program passed it, and the
  // final ShowWindow needs the show bits that are cleared below.
  const DWORD requested_style = style;
  if (!child) {
    style |= WS_CLIPSIBLINGS;
    if (!(style & WS_POPUP)) style |= WS_CAPTION;
  }
  // Showing, minimising and maximising happen after WM_CREATE.
  style &= ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);

  auto window = std::make_shared<Window>();
  window->window_class = window_class;
  window->proc = window_class->proc;
  window->style = style;
  window->ex_style = ex_style;
  window->instance = instance;
  window->id = reinterpret_cast<LONG_PTR>(menu);
  window->extra_bytes.assign(static_cast<std::size_t>(window_class->window_extra_bytes), 0);
  window->parent = parent;
  window->owner = owner;
  window->thread_id = plat::CurrentThreadId();

  plat::Placement placement = plat::ResolvePlacement(child, x, y, width, height);
  window->window_rect = RECT{placement.x, placement.y, placement.x + placement.cx, placement.y + placement.cy};
  window->client_rect = window->window_rect;
  window->normal_rect = window->window_rect;

  HWND hwnd = nullptr;
  {
    std::lock_guard<std::mutex> lock(core.mutex);
    hwnd = core.handles.Add(window);
  }
  // Nothing links to the record yet, so a failure here needs no undoing.
  if (!hwnd) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  window->handle = hwnd;
  // The parent's list holds raw pointers. Release in destroy_window.cpp takes this one out before
  // the record is let go.
  parent->children.insert(parent->children.begin(), window.get());
  plat::PlaceInZOrder(window.get(), (ex_style & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_TOP);

  // Children get no surface or display window of their own. The display may return none, so each
  // use of window->display is checked.
  if (window->IsTopLevel()) {
    window->surface = std::make_unique<plat::WindowSurface>();
    window->surface->Resize(placement.cx, placement.cy);
    window->display = plat::CurrentDisplay().CreateWindow(hwnd);
    if (window->display) {
      if (window_name && !IS_INTRESOURCE(window_name)) window->display->SetTitle(window_name);
      window->display->SetOwner(owner ? owner->display.get() : nullptr);
      window->display->SetBounds(plat::ToScreenRect(window->window_rect));
    }
    plat::ApplyAppearance(window.get(), true);
    plat::LayeredStyleChanged(window.get());
  }

  // The record's fields run height before width and y before x.
  CREATESTRUCTW create{param,     instance,   menu, parent_hwnd, placement.cy, placement.cx, placement.y,
                       placement.x, static_cast<LONG>(requested_style), window_name, class_name, ex_style};

  if (!child) {
    const MINMAXINFO limits = plat::QueryMinMaxInfo(window.get());
    if (!plat::LiveWindow(hwnd)) return nullptr;
    // The maximum binds every non-child window, the minimum only one with WS_THICKFRAME. With a
    // minimum of 120, a requested width of 100 becomes 120 with that style and stays 100 without
    // it. The minimum is applied last, so it wins if the two conflict.
    int cx = std::min<int>(placement.cx, limits.ptMaxTrackSize.x);
    int cy = std::min<int>(placement.cy, limits.ptMaxTrackSize.y);
    if (style & WS_THICKFRAME) {
      cx = std::max<int>(cx, limits.ptMinTrackSize.x);
      cy = std::max<int>(cy, limits.ptMinTrackSize.y);
    }
    if (cx != placement.cx || cy != placement.cy) {
      placement.cx = cx;
      placement.cy = cy;
      // The create record must follow the new size, as WM_NCCREATE and WM_CREATE both hand it to
      // the procedure.
      create.cx = cx;
      create.cy = cy;
      window->window_rect.right = window->window_rect.left + cx;
      window->window_rect.bottom = window->window_rect.top + cy;
      window->client_rect = window->window_rect;
      window->normal_rect = window->window_rect;
      plat::ResizeWindowPixels(window.get(), cx, cy);
      if (window->display) window->display->SetBounds(plat::ToScreenRect(window->window_rect));
    }
  }

  // Zero refuses the creation here, whereas WM_CREATE below refuses only with -1.
  if (!plat::SendTo(window.get(), WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    plat::AbandonCreation(hwnd);
    return nullptr;
  }
  if (!plat::LiveWindow(hwnd)) return nullptr;

  // Starts as the whole window, and the procedure shrinks it in place. One that returns without
  // touching it, as TooltipWindowProc does, gets a client area as large as the window.
  RECT client = window->window_rect;
  plat::SendTo(window.get(), WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  if (!plat::LiveWindow(hwnd)) return nullptr;
  window->client_rect = client;

  if (plat::SendTo(window.get(), WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    plat::AbandonCreation(hwnd);
    return nullptr;
  }
  if (!plat::LiveWindow(hwnd)) return nullptr;

  if (child && !window->size_move_sent) {
    // Set before sending, so that code run from these handlers already finds it set.
    window->size_move_sent = true;
    // A copy, so both messages describe the same rectangle even if the WM_SIZE handler moves the
    // window.
    const RECT c = window->client_rect;
    plat::SendTo(window.get(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    if (!plat::LiveWindow(hwnd)) return nullptr;
    plat::SendTo(window.get(), WM_MOVE, 0, MAKELPARAM(c.left, c.top));
    if (!plat::LiveWindow(hwnd)) return nullptr;
  }

  if (requested_style & WS_VISIBLE) {
    int command = SW_SHOW;
    if (requested_style & WS_MAXIMIZE) command = SW_SHOWMAXIMIZED;
    // Tested last, so minimising wins when both bits were requested.
    if (requested_style & WS_MINIMIZE) command = SW_SHOWMINNOACTIVE;
    ShowWindow(hwnd, command);
    if (!plat::LiveWindow(hwnd)) return nullptr;
  }
  return hwnd;
}
