// The seam between the window system core and a display backend.
//
// Two directions, two interfaces:
//  - `DisplayWindow` / `Display` are commands the core gives a backend
//    (create, show, move, present pixels, ...). Every method is pure: each
//    backend decides each one.
//  - `DisplayDelegate` is how a backend reports what happened (input,
//    exposure, a close request, the pointer leaving). The core implements it
//    once; nothing else reaches the core from a display.
//
// Only top-level windows have a `DisplayWindow`; child windows live inside
// their top-level window's surface and are the core's business alone.
// All coordinates are screen pixels unless a comment says otherwise.
// Every call happens on the UI thread except `Display::Wake` and
// `Display::NowMs`, which other threads reach only through `WakeDisplay` and
// `DisplayClockMs`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const ScreenRect&) const = default;
};

struct MonitorDesc {
  ScreenRect bounds;     // the whole monitor
  ScreenRect work_area;  // the monitor less task bars and docks
  bool primary = false;
};

// A view of 32-bit pixels, B G R A in memory order (little-endian 0xAARRGGBB),
// top row first. Alpha is premultiplied where a window presents per-pixel alpha.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride_pixels = 0;
};

enum class CursorShape {
  kArrow, kHand, kIBeam, kWait, kCross, kSizeWE, kSizeNS, kSizeNWSE, kSizeNESW, kSizeAll, kNo, kHidden,
};

enum class PointerButton { kLeft, kRight, kMiddle };

// Modifier keys held while an input event happened.
enum ModifierBits : unsigned {
  kModShift = 1u << 0,
  kModControl = 1u << 1,
  kModAlt = 1u << 2,
};

// One native top-level window of a backend.
class DisplayWindow {
 public:
  virtual ~DisplayWindow() = default;

  virtual void SetTitle(const std::u16string& title) = 0;
  // Outer bounds of the window on the screen.
  virtual void SetBounds(const ScreenRect& bounds) = 0;
  virtual void Show(bool visible, bool activate) = 0;
  // Keeps this window above `owner` (null: no owner).
  virtual void SetOwner(DisplayWindow* owner) = 0;
  // Raises the window and gives it the keyboard focus.
  virtual void Activate() = 0;
  // Replaces what the window shows inside `damage` (window coordinates)
  // with the pixels of `frame`, which covers the whole window.
  virtual void Present(const PixelView& frame, const ScreenRect& damage) = 0;
  // Per-pixel alpha on or off for what `Present` gives from now on.
  virtual void SetPerPixelAlpha(bool enabled) = 0;
  // Constant opacity of the whole window, 0..255.
  virtual void SetOpacity(int alpha) = 0;
  // The visible and clickable shape as rectangles in window coordinates;
  // an empty list with `whole` set means the full window rectangle.
  virtual void SetShape(const std::vector<ScreenRect>& rects, bool whole) = 0;
  virtual void SetCursor(CursorShape shape) = 0;
  // Pointer grab while a button is held or the program captured the mouse.
  virtual void GrabPointer(bool grab) = 0;
  // An opaque native parent for embedding foreign widgets (later: the web
  // view). Backends that cannot embed return null.
  virtual void* NativeContainer() = 0;
};

class DisplayDelegate;

class Display {
 public:
  virtual ~Display() = default;

  virtual const char* Name() const = 0;
  virtual std::unique_ptr<DisplayWindow> CreateWindow(void* core_window) = 0;
  virtual std::vector<MonitorDesc> Monitors() = 0;
  // Thread-safe: milliseconds since an arbitrary start; the headless clock
  // only moves when a test advances it (or when the loop waits for a due
  // timer).
  virtual std::uint64_t NowMs() = 0;
  // Waits until input or a `Wake` arrives or until `deadline_ms` (NowMs
  // time) passes; `deadline_ms` of UINT64_MAX waits without bound. Delivers
  // pending input through the delegate before returning.
  virtual void WaitForEvents(std::uint64_t deadline_ms) = 0;
  // Delivers input that is already waiting, without blocking.
  virtual void PollEvents() = 0;
  // Thread-safe: makes a `WaitForEvents` on the UI thread return soon.
  virtual void Wake() = 0;
  virtual void SetDelegate(DisplayDelegate* delegate) = 0;
  // True while windows it made are alive that cannot outlive it; it may not
  // be replaced then.
  virtual bool HasWindowsThatNeedIt() const = 0;
};

// Implemented by the core; called by backends on the UI thread.
class DisplayDelegate {
 public:
  virtual ~DisplayDelegate() = default;
  // `core_window` is the value given to `Display::CreateWindow`.
  virtual void OnPointerMove(int screen_x, int screen_y, unsigned modifiers) = 0;
  virtual void OnPointerButton(PointerButton button, bool down, int screen_x, int screen_y,
                               unsigned modifiers) = 0;
  // Positive delta: away from the user, in units of 120 per notch.
  virtual void OnWheel(int delta, int screen_x, int screen_y, unsigned modifiers) = 0;
  // `virtual_key` uses the platform's VK_ codes; `text` is what the key
  // typed (empty for keys that type nothing).
  virtual void OnKey(unsigned virtual_key, bool down, const std::u16string& text, unsigned modifiers) = 0;
  virtual void OnExpose(void* core_window, const ScreenRect& window_rect) = 0;
  virtual void OnCloseRequested(void* core_window) = 0;
  // The display moved or sized the window itself (a window manager did).
  virtual void OnBoundsChanged(void* core_window, const ScreenRect& bounds) = 0;
  virtual void OnFocusChanged(void* core_window, bool focused) = 0;
  virtual void OnPointerLeftDisplay() = 0;
};

// The one display of the process. The program installs the GTK display
// before `wWinMain` (display/gtk/create_gtk_display.h); tests install the
// headless one. Without an explicit choice the headless display is used.
// The display that becomes current also makes `DisplayClockMs` the kernel's
// tick source.
//
// `CurrentDisplay` and `InstallDisplay` are for the UI thread, and a display
// is never replaced while the UI thread is inside it. The replaced display
// is destroyed once no `WakeDisplay` or `DisplayClockMs` is inside it.
//
// A display whose windows need it (`HasWindowsThatNeedIt`: a GTK window
// holds its display) is not replaced while they live: `InstallDisplay` then
// answers false and destroys the display it was given; destroy the windows
// first (tests reset the window system). Headless windows outlive their
// display, so tests may replace a headless display at any time.
Display& CurrentDisplay();
bool InstallDisplay(std::unique_ptr<Display> display);

// From any thread: wakes the installed display's wait, or reads its clock.
// A call that starts during a replacement reaches the new display. No wake
// is lost by a replacement: a wake only says that something was queued, and
// the UI thread looks at its queues before each wait.
void WakeDisplay();
std::uint64_t DisplayClockMs();

// The delegate of the current display and of every display installed after
// it; null until the core registers its input entry, which it does before
// it first waits on a display or polls it (the only calls that deliver).
void SetDisplayDelegate(DisplayDelegate* delegate);

std::unique_ptr<Display> CreateHeadlessDisplay();

}  // namespace plat
