// Operations of the window system core that its API files share. All of them
// run on the UI thread with live windows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/core_display_delegate.h"
#include "core/key_state.h"
#include "core/message_filter.h"
#include "core/window.h"
#include "display/display.h"
#include "win32/user.h"

namespace plat {

// ---- Messages ----
// Calls the window procedure, keeping the window record alive meanwhile.
LRESULT SendTo(Window* window, UINT message, WPARAM wparam, LPARAM lparam);
// Posts from the UI thread itself.
void PostTo(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
void ProcessCrossThreadSends();
// One step of GetMessageW/PeekMessageW: sent, posted, input, quit, paint,
// timers. False when nothing waits.
bool RetrieveMessage(const MessageFilter& filter, bool remove, MSG* out);
// Blocks until something may have arrived (input, a post, a send, a due
// timer that the filter accepts).
void WaitForMoreMessages(const MessageFilter& filter);

// ---- Placement ----
// `from_display`: the display already shows this change; do not echo it.
bool SetWindowPosInternal(Window* window, HWND insert_after, int x, int y, int cx, int cy, UINT flags,
                          bool from_display);
MINMAXINFO QueryMinMaxInfo(Window* window);
// Insets of the default frame of a style: left, top (caption included), right, bottom.
RECT FrameInsets(DWORD style, DWORD ex_style);
void ShowOwnedWindows(Window* owner, bool show);
void PlaceInZOrder(Window* window, HWND insert_after);
// The placement ShowWindow(SW_SHOWMAXIMIZED) gives, in parent coordinates.
RECT MaximizedRect(Window* window);

// ---- Monitors ----
MonitorDesc MonitorForRect(const RECT& screen_rect);
MonitorDesc PrimaryMonitor();
RECT ToRect(const ScreenRect& rect);
ScreenRect ToScreenRect(const RECT& rect);

// ---- Hit testing ----
// The deepest visible window under a screen point; `enabled_only` skips
// disabled windows (their parent gets the point).
Window* WindowAtPoint(POINT screen, bool enabled_only);

// ---- Focus, activation, capture ----
void ActivateWindow(Window* window, int how, bool from_display);
// Moves activation away from a window that hides, minimises or goes away.
void ActivateAnotherThan(Window* leaving);
HWND SetFocusTo(Window* window);
void SetCaptureTo(Window* window);
void ReleaseCaptureFrom(HWND hwnd);
// A window that goes away stops being active, focused, captured or tracked.
void ForgetWindowReferences(Window* window);

// ---- Painting ----
// `client_rect` null: the whole client area.
void InvalidateWindow(Window* window, const RECT* client_rect, bool erase, bool children);
void ValidateWindow(Window* window, const RECT* client_rect, bool children);
// Where a child window was, in its parent: repaint it.
void InvalidateParentArea(Window* child, const RECT& rect_in_parent);
void PaintNow(Window* window, bool children);
Window* FindWindowToPaint(const MessageFilter& filter);

// ---- Surfaces, layering and shapes ----
// Shows what the surface holds inside `damage` (window coordinates). A
// window that presents per-pixel alpha shows its layered image instead, so
// this changes nothing on the display for it.
void PresentSurface(Window* top_level, const RECT& damage);
void PresentSurface(Window* top_level, const std::vector<RECT>& damage);
// The display lost `rect` (window coordinates): shows it again from what the
// window presented, or has the window painted when it never presented.
void PresentExposed(Window* top_level, const RECT& rect);
// The surface and the layered image follow the window's outer size.
void ResizeWindowPixels(Window* top_level, int width, int height);
// Tells the display what changed of per-pixel alpha, opacity and shape
// since it was last told (everything for a display window just made).
void ApplyAppearance(Window* top_level, bool new_display = false);
// WS_EX_LAYERED was set or cleared on a window.
void LayeredStyleChanged(Window* window);
// A window stops presenting per-pixel alpha: it shows its surface again and
// is painted anew.
void LeavePerPixelAlpha(Window* top_level);
// The window's rectangle less what its region leaves out, in the
// coordinates of its top-level window's surface.
Region ShapeInTopLevel(const Window* window);
// A screen point is part of the window: inside its rectangle and region,
// and for a layered top-level window on a pixel it shows.
bool ShapeContains(const Window* window, POINT screen);

// ---- Input ----
void CookNextInput();
void ApplyModifiersForCooking(KeyStateTable& keys, unsigned modifiers, unsigned except_vk);
unsigned VirtualKeyOfButton(PointerButton button);
void UpdateCursorShape();
HCURSOR CursorForShape(CursorShape shape);
CursorShape ShapeForCursor(HCURSOR cursor);

// ---- Hover tracking ----
void TrackingOnPointer(Window* target, bool nonclient);
void TrackingPointerLeft();
void TrackingForget(HWND hwnd);
void PostDueHover();
std::uint64_t HoverDeadline();

// ---- Default behaviour ----
void RunMoveSizeLoop(Window* window, WPARAM command, POINT start);

}  // namespace plat
