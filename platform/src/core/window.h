// The core's record of one window. Every field belongs to the UI thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/layered_image.h"
#include "core/region.h"
#include "core/window_class.h"
#include "core/window_surface.h"
#include "display/display.h"
#include "win32/user.h"

namespace plat {

enum class Layering {
  kNone,           // an ordinary window
  kPending,        // WS_EX_LAYERED without attributes yet: shows nothing
  kConstantAlpha,  // SetLayeredWindowAttributes: paints as usual, one alpha
  kPerPixel,       // UpdateLayeredWindow: shows its layered image
};

// The part of a top-level window's looks that the display holds.
struct DisplayAppearance {
  bool per_pixel_alpha = false;
  int opacity = 255;
  bool whole_shape = true;
  std::vector<RECT> shape;  // window coordinates, when not whole
};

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

  // Window region (SetWindowRgn), window coordinates: only its pixels show
  // and only its points hit the window. None: the whole rectangle.
  std::optional<Region> window_region;

  // How a top-level window with WS_EX_LAYERED shows. Child windows are
  // never layered.
  Layering layering = Layering::kNone;
  BYTE layered_alpha = 255;  // SetLayeredWindowAttributes
  DWORD layered_flags = 0;
  COLORREF layered_key = 0;
  std::unique_ptr<LayeredImage> layered_image;  // Layering::kPerPixel only

  // Top-level windows only.
  std::unique_ptr<DisplayWindow> display;
  std::unique_ptr<WindowSurface> surface;
  // What the display was last told of alpha and shape.
  DisplayAppearance shown_appearance;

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
