/*
 * Answers questions about a window's place by walking its parent links, and changes nothing. The
 * desktop is the window without a parent. Rectangles are stored in the parent's client
 * coordinates, so a screen position is the stored one plus the client origins of the ancestors
 * below the desktop.
 */
#include "core/window.h"

namespace plat {

bool Window::IsShown() const {
  for (const Window* w = this; w && !w->IsDesktop(); w = w->parent) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  return true;
}

Window* Window::TopLevel() {
  Window* w = this;
  while (w->parent && !w->parent->IsDesktop()) w = w->parent;
  return w;
}

// A window is not its own descendant, and the desktop counts as an ancestor.
bool Window::IsDescendantOf(const Window* ancestor) const {
  for (const Window* w = parent; w; w = w->parent) {
    if (w == ancestor) return true;
  }
  return false;
}

POINT Window::ParentClientOrigin() const {
  POINT origin{0, 0};
  for (const Window* w = parent; w && !w->IsDesktop(); w = w->parent) {
    origin.x += w->client_rect.left;
    origin.y += w->client_rect.top;
  }
  return origin;
}

RECT Window::ScreenWindowRect() const {
  const POINT origin = ParentClientOrigin();
  return RECT{window_rect.left + origin.x, window_rect.top + origin.y, window_rect.right + origin.x,
              window_rect.bottom + origin.y};
}

RECT Window::ScreenClientRect() const {
  const POINT origin = ParentClientOrigin();
  return RECT{client_rect.left + origin.x, client_rect.top + origin.y, client_rect.right + origin.x,
              client_rect.bottom + origin.y};
}

RECT Window::ClientInWindow() const {
  return RECT{client_rect.left - window_rect.left, client_rect.top - window_rect.top,
              client_rect.right - window_rect.left, client_rect.bottom - window_rect.top};
}

POINT Window::OffsetInTopLevel() const {
  POINT offset{0, 0};
  const Window* w = this;
  while (w->parent && !w->parent->IsDesktop()) {
    const Window* p = w->parent;
    // With left 10 in a parent whose client area starts 8 inside its window edge, this step adds
    // 18.
    offset.x += w->window_rect.left + (p->client_rect.left - p->window_rect.left);
    offset.y += w->window_rect.top + (p->client_rect.top - p->window_rect.top);
    w = p;
  }
  return offset;
}

}  // namespace plat
