// The core's record of one window. Every field belongs to the UI thread.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/region.h"
#include "core/window_class.h"
#include "core/window_surface.h"
#include "display/display.h"
#include "win32/user.h"

namespace plat {

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> window_class;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  HINSTANCE instance = nullptr;
  LONG_PTR id = 0;  // GWLP_ID; the menu of a top-level window
  LONG_PTR user_data = 0;
  std::vector<unsigned char> extra_bytes;
  std::u16string text;
  std::vector<std::pair<std::u16string, HANDLE>> properties;

  // The tree. Top-level windows are children of the desktop window.
  Window* parent = nullptr;
  Window* owner = nullptr;
  std::vector<Window*> children;  // z-order, topmost first

  // Placement, in the parent's client coordinates (screen for top-levels).
  RECT window_rect{};
  RECT client_rect{};
  RECT normal_rect{};  // where a minimised or maximised window restores to
  bool restore_to_maximized = false;
  bool size_move_sent = false;  // WM_SIZE and WM_MOVE were sent at least once
  bool hidden_with_owner = false;

  bool destroying = false;
  DWORD thread_id = 0;

  // Painting, in client coordinates.
  Region update_region;
  bool erase_pending = false;
  bool frame_pending = false;
  bool internal_paint = false;

  // Layered attributes.
  BYTE layered_alpha = 255;
  DWORD layered_flags = 0;

  // Top-level windows only.
  std::unique_ptr<DisplayWindow> display;
  std::unique_ptr<WindowSurface> surface;

  bool IsDesktop() const { return parent == nullptr; }
  bool IsChildWindow() const { return (style & WS_CHILD) != 0 && parent && !parent->IsDesktop(); }
  bool IsTopLevel() const { return parent && parent->IsDesktop(); }
  bool IsMinimized() const { return (style & WS_MINIMIZE) != 0; }
  bool IsMaximized() const { return (style & WS_MAXIMIZE) != 0; }
  bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
  // Visible itself and every ancestor.
  bool IsShown() const;
  Window* TopLevel();
  bool IsDescendantOf(const Window* ancestor) const;

  // Screen coordinates.
  POINT ParentClientOrigin() const;
  RECT ScreenWindowRect() const;
  RECT ScreenClientRect() const;
  // The client area relative to the window's own top-left corner.
  RECT ClientInWindow() const;
  // Offset of this window's top-left corner inside its top-level window.
  POINT OffsetInTopLevel() const;
};

}  // namespace plat
