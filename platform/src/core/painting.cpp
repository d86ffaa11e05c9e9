// Update regions, WM_PAINT, and the device contexts of windows.
#include <algorithm>
#include <cstring>

#include "core/core_state.h"
#include "core/window_dc.h"
#include "core/window_ops.h"
#include "gdi/window_dc_provider.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Tracks what each window still has to redraw and hands out the device contexts to draw it with.
// Invalidate adds to a window's update region, kept in its client coordinates, and Validate takes
// away; FindWindowToPaint lets the message loop make WM_PAINT from what remains, while PaintNow
// sends it directly. BeginPaint takes the region over, MakeWindowDc clips a DC to it and to what
// is visible, and ReleaseWindowDc presents the result. A sent message may destroy its window, so
// code that goes on using the window looks up its handle again.
WindowDcProvider* g_provider = nullptr;
// Separate from the pointer because null is a valid choice: after SetWindowDcProvider(nullptr) DCs
// are placeholders, and the GDI's provider must not come back.
bool g_provider_chosen = false;

// The GDI's provider until someone installs another (tests do).
WindowDcProvider* Provider() {
  if (!g_provider_chosen) {
    g_provider = GdiWindowDcProvider();
    g_provider_chosen = true;
  }
  return g_provider;
}

enum class ChildScope { kDefault, kAll, kNone };

// client_rect is relative to the parent; here it is moved to start at 0, 0.
RECT ClientArea(const Window* window) {
  return RECT{0, 0, window->client_rect.right - window->client_rect.left,
              window->client_rect.bottom - window->client_rect.top};
}

bool IncludesChildren(const Window* window, ChildScope scope) {
  if (scope == ChildScope::kAll) return true;
  if (scope == ChildScope::kNone) return false;
  // Without WS_CLIPCHILDREN a window draws over its children, so they share its damage.
  return !(window->style & WS_CLIPCHILDREN);
}

void Invalidate(Window* window, const Region& client_region, bool erase, ChildScope scope) {
  Region area = client_region;
  area.Intersect(ClientArea(window));
  // A hidden window collects nothing, and the walk does not reach its children.
  if (area.IsEmpty() || !window->IsShown()) return;
  window->update_region.Union(area);
  // Only ever set here: a later call without erase does not cancel an erase already waiting.
  if (erase) window->erase_pending = true;
  if (!IncludesChildren(window, scope)) return;
  for (Window* child : window->children) {
    if (!(child->style & WS_VISIBLE)) continue;
    Region in_child = area;
    // From the parent's client coordinates to the child's: with the child's client area at x = 30,
    // a span of 40 to 60 becomes 10 to 30.
    in_child.Translate(-child->client_rect.left, -child->client_rect.top);
    Invalidate(child, in_child, erase, scope == ChildScope::kNone ? ChildScope::kNone : scope);
  }
}

// A null region validates everything, and is passed on as null so that the children in scope are
// cleared whole as well.
void Validate(Window* window, const Region* client_region, ChildScope scope) {
  if (client_region) {
    window->update_region.Subtract(*client_region);
  } else {
    window->update_region.Clear();
  }
  // With nothing left to paint there is no background left to erase.
  if (window->update_region.IsEmpty()) window->erase_pending = false;
  if (!IncludesChildren(window, scope)) return;
  for (Window* child : window->children) {
    if (client_region) {
      Region in_child = *client_region;
      in_child.Translate(-child->client_rect.left, -child->client_rect.top);
      Validate(child, &in_child, scope);
    } else {
      Validate(child, nullptr, scope);
    }
  }
}

// What of `window` shows on its top-level surface (surface coordinates):
// its shape, inside every ancestor's client area and shape, less the shapes
// of the siblings above it and of its children where the styles say so.
Region VisibleRegion(Window* window, bool client_only) {
  const POINT offset = window->OffsetInTopLevel();
  RECT area = client_only ? window->ClientInWindow()
                          : RECT{0, 0, window->window_rect.right - window->window_rect.left,
                                 window->window_rect.bottom - window->window_rect.top};
  OffsetRect(&area, offset.x, offset.y);
  Region visible(area);
  visible.Intersect(ShapeInTopLevel(window));
  // Climbs until the parent is the desktop, so other top-level windows cut nothing away. At each
  // level the siblings of that ancestor count too, not just those of the window itself.
  for (Window* w = window; w->parent && !w->parent->IsDesktop(); w = w->parent) {
    Window* parent = w->parent;
    const POINT parent_offset = parent->OffsetInTopLevel();
    RECT parent_client = parent->ClientInWindow();
    OffsetRect(&parent_client, parent_offset.x, parent_offset.y);
    visible.Intersect(parent_client);
    if (parent->window_region) visible.Intersect(ShapeInTopLevel(parent));
    if (w->style & WS_CLIPSIBLINGS) {
      for (Window* sibling : parent->children) {
        // Children are held topmost first: those before w lie above it, and those after it cannot
        // cover it.
        if (sibling == w) break;
        if (sibling->style & WS_VISIBLE) visible.Subtract(ShapeInTopLevel(sibling));
      }
    }
  }
  if (window->style & WS_CLIPCHILDREN) {
    for (Window* child : window->children) {
      if (child->style & WS_VISIBLE) visible.Subtract(ShapeInTopLevel(child));
    }
  }
  Window* top = window->TopLevel();
  // Keeps the clip within the pixel buffer that MakeWindowDc hands to the provider.
  if (top->surface) visible.Intersect(RECT{0, 0, top->surface->width(), top->surface->height()});
  return visible;
}

// What a DC may have touched, as the display is told: the clip's own
// rectangles while they are few, else their bounds.
std::vector<RECT> DamageOf(const Region& clip) {
  constexpr std::size_t kMostRects = 8;
  std::vector<RECT> rects = clip.Rects();
  // Nine rectangles become one box, which may cover more than was drawn but never less.
  if (rects.size() > kMostRects) return {clip.Bounds()};
  return rects;
}

// `clip_in_area`: further clipping in the coordinates of the DC (null: none).
HDC MakeWindowDc(Window* window, bool client_only, const Region* clip_in_area) {
  CoreState& core = Core();
  Window* top = window->TopLevel();
  WindowDcTarget target;
  target.window = window->handle;
  WindowDcRecord record;
  record.window = window->handle;
  // Without a surface the target keeps its default fields and no damage is recorded, but the
  // provider is still asked for a DC.
  if (top->surface) {
    const POINT offset = window->OffsetInTopLevel();
    const RECT area = client_only ? window->ClientInWindow() : RECT{0, 0, 0, 0};
    // Where the DC's 0, 0 lies on the surface: a window at 10, 20 whose client area starts at 4,
    // 24 gives 14, 44. A whole-window DC starts at the window's own corner.
    target.origin = POINT{offset.x + area.left, offset.y + area.top};
    Region clip = VisibleRegion(window, client_only);
    if (clip_in_area) {
      Region extra = *clip_in_area;
      extra.Translate(target.origin.x, target.origin.y);
      clip.Intersect(extra);
    }
    target.pixels = top->surface->buffer();
    target.surface_width = top->surface->width();
    target.surface_height = top->surface->height();
    target.clip = clip.Rects();
    // Fixed now and presented at release, when the window's layout may already differ.
    record.damage = DamageOf(clip);
  }
  HDC dc = nullptr;
  if (WindowDcProvider* provider = Provider()) {
    dc = provider->CreateWindowDc(target);
    record.from_provider = true;
  }
  // Reached with no provider or when it made no DC. The placeholder still gives the caller a
  // handle that ReleaseWindowDc can find, and clearing from_provider keeps it from being handed to
  // the provider.
  if (!dc) {
    dc = core.dcs.NewPlaceholder();
    record.from_provider = false;
  }
  core.dcs.Add(dc, record);
  return dc;
}

bool ReleaseWindowDc(HDC dc) {
  CoreState& core = Core();
  const WindowDcRecord* found = core.dcs.Find(dc);
  if (!found) return false;
  // Copied because the entry is about to be removed while its fields are still needed.
  const WindowDcRecord record = *found;
  core.dcs.Remove(dc);
  if (record.from_provider && Provider()) Provider()->ReleaseWindowDc(dc);
  // The window may have been destroyed while the DC was held; then there is nothing to present.
  if (Window* window = LiveWindow(record.window)) PresentSurface(window->TopLevel(), record.damage);
  return true;
}

// True when the window procedure says it erased the background; on false the callers leave the
// erasing outstanding.
bool EraseBackground(Window* window, HDC dc) {
  return SendTo(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
}

// GetUpdateRect's and GetUpdateRgn's erasing: WM_ERASEBKGND over the
// update region when the background waits to be erased.
void ErasePendingBackground(Window* window) {
  if (!window->erase_pending) return;
  const HWND hwnd = window->handle;
  // A copy, since the handler may change the update region while it draws.
  const Region area = window->update_region;
  HDC dc = MakeWindowDc(window, true, &area);
  if (EraseBackground(window, dc)) {
    // Only the flag is cleared, not the region, so WM_PAINT still follows. If the handler
    // declined, the flag stays and BeginPaint asks again.
    if ((window = LiveWindow(hwnd))) window->erase_pending = false;
  }
  ReleaseWindowDc(dc);
}

void PaintFrameIfPending(Window* window) {
  if (!window->frame_pending) return;
  // Cleared before sending, so a frame requested by the handler itself is kept, and a nested call
  // does not send the message twice.
  window->frame_pending = false;
  SendTo(window, WM_NCPAINT, 1, 0);
}

// RDW_ERASENOW: non-client and background now, WM_PAINT later.
void EraseNow(Window* window, ChildScope scope) {
  const HWND hwnd = window->handle;
  PaintFrameIfPending(window);
  // WM_NCPAINT may have destroyed the window.
  if (!(window = LiveWindow(hwnd))) return;
  if (window->erase_pending && !window->update_region.IsEmpty()) {
    const Region area = window->update_region;
    HDC dc = MakeWindowDc(window, true, &area);
    if (EraseBackground(window, dc)) {
      if ((window = LiveWindow(hwnd))) window->erase_pending = false;
    }
    ReleaseWindowDc(dc);
    if (!(window = LiveWindow(hwnd))) return;
  }
  if (!IncludesChildren(window, scope)) return;
  // Handles are gathered first because the handlers may create, destroy or reorder children, which
  // would upset a walk over the live list.
  std::vector<HWND> children;
  for (Window* child : window->children) children.push_back(child->handle);
  for (HWND child : children) {
    if (Window* live = LiveWindow(child)) EraseNow(live, scope);
  }
}

void PaintTree(Window* window, ChildScope scope) {
  const HWND hwnd = window->handle;
  // WM_PAINT is sent once, not until the region is empty: a procedure that never validates would
  // otherwise loop here for ever.
  if (window->IsShown() && (!window->update_region.IsEmpty() || window->internal_paint)) {
    SendTo(window, WM_PAINT, 0, 0);
    if (!(window = LiveWindow(hwnd))) return;
  }
  if (!IncludesChildren(window, scope)) return;
  std::vector<HWND> children;
  for (Window* child : window->children) children.push_back(child->handle);
  for (HWND child : children) {
    if (Window* live = LiveWindow(child)) PaintTree(live, scope);
  }
}

// Searches a window before its children, and topmost children first. Nothing is cleared, so the
// message loop finds the same window again until BeginPaint or a validation empties its state.
Window* FindPaintable(Window* window, const MessageFilter& filter) {
  if (!(window->style & WS_VISIBLE)) return nullptr;
  // A window the filter refuses is passed over, but its children are still searched.
  if ((!window->update_region.IsEmpty() || window->internal_paint) && filter.Accepts(window->handle, WM_PAINT)) {
    return window;
  }
  for (Window* child : window->children) {
    if (Window* found = FindPaintable(child, filter)) return found;
  }
  return nullptr;
}

// Adds to `out` without emptying it first. Fails without a provider, since only the provider can
// read an HRGN.
bool RegionFromHrgn(HRGN hrgn, Region* out) {
  std::vector<RECT> rects;
  if (!Provider() || !Provider()->RegionRects(hrgn, &rects)) return false;
  for (const RECT& rect : rects) out->Union(rect);
  return true;
}

// Returns a copy, so the list of top-level windows may change while a caller walks it.
std::vector<Window*> TopLevelWindows() { return Desktop()->children; }

}  // namespace

void SetWindowDcProvider(WindowDcProvider* provider) {
  g_provider = provider;
  g_provider_chosen = true;
}
WindowDcProvider* CurrentWindowDcProvider() { return Provider(); }

HWND WindowOfDc(HDC dc) {
  if (!OnUiThread()) return nullptr;
  const WindowDcRecord* record = Core().dcs.Find(dc);
  return record ? record->window : nullptr;
}

void InvalidateWindow(Window* window, const RECT* client_rect, bool erase, bool children) {
  // Without `children` the window's style decides, whereas ValidateWindow then leaves the children
  // alone.
  Invalidate(window, Region(client_rect ? *client_rect : ClientArea(window)), erase,
             children ? ChildScope::kAll : ChildScope::kDefault);
}

void ValidateWindow(Window* window, const RECT* client_rect, bool children) {
  if (client_rect) {
    const Region area(*client_rect);
    Validate(window, &area, children ? ChildScope::kAll : ChildScope::kNone);
  } else {
    Validate(window, nullptr, children ? ChildScope::kAll : ChildScope::kNone);
  }
}

// The rectangle is in the parent's client coordinates. All visible children under it are included,
// whatever the parent's WS_CLIPCHILDREN says. Nothing is done for a top-level window, whose parent
// is the desktop.
void InvalidateParentArea(Window* child, const RECT& rect_in_parent) {
  Window* parent = child->parent;
  if (!parent || parent->IsDesktop()) return;
  Invalidate(parent, Region(rect_in_parent), true, ChildScope::kAll);
}

void PaintNow(Window* window, bool children) { PaintTree(window, children ? ChildScope::kAll : ChildScope::kNone); }

Window* FindWindowToPaint(const MessageFilter& filter) {
  for (Window* top : Desktop()->children) {
    if (Window* found = FindPaintable(top, filter)) return found;
  }
  return nullptr;
}

}  // namespace plat

using plat::Core;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    if (!plat::UiThreadOrAccessDenied()) return FALSE;
    for (plat::Window* top : plat::TopLevelWindows()) {
      // A null window means the whole screen, so the frames are redrawn as well as the client
      // areas.
      top->frame_pending = true;
      plat::Invalidate(top, plat::Region(plat::ClientArea(top)), true, plat::ChildScope::kAll);
    }
    return TRUE;
  }
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  plat::Invalidate(window, plat::Region(rect ? *rect : plat::ClientArea(window)), erase != FALSE,
                   plat::ChildScope::kDefault);
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  plat::Region area;
  if (!region) {
    area = plat::Region(plat::ClientArea(window));
  } else if (!plat::RegionFromHrgn(region, &area)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  plat::Invalidate(window, area, erase != FALSE, plat::ChildScope::kDefault);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  if (!hwnd) return InvalidateRect(nullptr, nullptr, TRUE);  // the platform redraws everything
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  plat::ValidateWindow(window, rect, false);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  // Read before any erasing, whose handler may change the region or destroy the window. The bounds
  // are stored even when the result is FALSE.
  const RECT bounds = window->update_region.Bounds();
  if (rect) *rect = bounds;
  if (window->update_region.IsEmpty()) return FALSE;
  if (erase) plat::ErasePendingBackground(window);
  return TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return ERROR;
  const std::vector<RECT> rects = window->update_region.Rects();
  plat::WindowDcProvider* provider = plat::Provider();
  // The region is filled even when there is nothing to update; it then receives an empty list.
  if (!provider || !provider->SetRegionRects(region, rects)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return ERROR;
  }
  if (erase && !rects.empty()) plat::ErasePendingBackground(window);
  return rects.empty() ? NULLREGION : rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || !paint) return nullptr;
  plat::PaintFrameIfPending(window);
  if (!(window = plat::LiveWindow(hwnd))) return nullptr;
  const plat::Region area = window->update_region;
  const bool erase = window->erase_pending;
  // State is taken over and cleared before WM_ERASEBKGND is sent, so whatever the handler or the
  // painting code invalidates from here on leads to a further WM_PAINT instead of being lost.
  window->update_region.Clear();
  window->erase_pending = false;
  window->internal_paint = false;
  // With an empty update region the DC is still made, but its clip lets nothing through.
  HDC dc = plat::MakeWindowDc(window, true, &area);
  const bool erased = erase && plat::EraseBackground(window, dc);
  std::memset(paint, 0, sizeof(*paint));
  paint->hdc = dc;
  // Set only if erasing was due and the window procedure declined it, which leaves the background
  // to the painting code.
  paint->fErase = (erase && !erased) ? TRUE : FALSE;
  paint->rcPaint = area.Bounds();
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (!plat::UiThreadOrAccessDenied() || !paint) return FALSE;
  (void)hwnd;
  // The record kept for the DC knows its window, so hwnd is not needed. Releasing is what puts the
  // drawing on the display.
  plat::ReleaseWindowDc(paint->hdc);
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  plat::PaintNow(window, true);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  plat::Window* window = hwnd ? plat::UiWindow(hwnd) : (plat::UiThreadOrAccessDenied() ? plat::Desktop() : nullptr);
  if (!window) return FALSE;
  // RDW_ALLCHILDREN wins if both child flags are given.
  const plat::ChildScope scope = (flags & RDW_ALLCHILDREN)  ? plat::ChildScope::kAll
                                 : (flags & RDW_NOCHILDREN) ? plat::ChildScope::kNone
                                                            : plat::ChildScope::kDefault;
  plat::Region area;
  if (region) {
    if (!plat::RegionFromHrgn(region, &area)) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
  } else {
    area = plat::Region(rect ? *rect : plat::ClientArea(window));
  }
  if (window->IsDesktop()) {
    // The desktop stands for every top-level window.
    for (plat::Window* top : plat::TopLevelWindows()) {
      // Each window is redrawn whole: the rectangle or region given for the desktop is not passed
      // on.
      RedrawWindow(top->handle, nullptr, nullptr, flags | RDW_ALLCHILDREN);
    }
    return TRUE;
  }
  // Invalidating comes before validating, and both before the sending steps below, so those act on
  // the final state. RDW_FRAME and RDW_INTERNALPAINT count only together with RDW_INVALIDATE.
  if (flags & RDW_INVALIDATE) {
    plat::Invalidate(window, area, (flags & RDW_ERASE) != 0, scope);
    if (flags & RDW_FRAME) window->frame_pending = true;
    if (flags & RDW_INTERNALPAINT) window->internal_paint = true;
  }
  if (flags & RDW_VALIDATE) {
    // Unlike invalidating, validating without a child flag stays with the window itself, so
    // children keep their own pending areas.
    plat::Validate(window, &area, scope == plat::ChildScope::kDefault ? plat::ChildScope::kNone : scope);
    if (flags & RDW_NOERASE) window->erase_pending = false;
    if (flags & RDW_NOFRAME) window->frame_pending = false;
    if (flags & RDW_NOINTERNALPAINT) window->internal_paint = false;
  }
  if (flags & RDW_ERASENOW) plat::EraseNow(window, scope);
  if (flags & RDW_UPDATENOW) {
    // Looked up again because EraseNow may have destroyed the window. hwnd is not null here, as
    // the desktop case has returned above.
    if (plat::Window* live = plat::LiveWindow(hwnd)) plat::PaintTree(live, scope);
  }
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    if (!plat::UiThreadOrAccessDenied()) return nullptr;
    // For the desktop as for any window, the null region means no clipping beyond what is visible.
    return plat::MakeWindowDc(plat::Desktop(), true, nullptr);
  }
  plat::Window* window = plat::UiWindow(hwnd);
  return window ? plat::MakeWindowDc(window, true, nullptr) : nullptr;
}

HDC GetWindowDC(HWND hwnd) {
  plat::Window* window = hwnd ? plat::UiWindow(hwnd) : (plat::UiThreadOrAccessDenied() ? plat::Desktop() : nullptr);
  return window ? plat::MakeWindowDc(window, false, nullptr) : nullptr;
}

// The window argument is ignored. A DC already released is no longer on record and gives 0.
int ReleaseDC(HWND, HDC dc) { return plat::UiThreadOrAccessDenied() && plat::ReleaseWindowDc(dc) ? 1 : 0; }
