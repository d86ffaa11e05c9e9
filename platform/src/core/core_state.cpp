/*
 * Creates the window system's state on first use and turns handles into window records. UiWindow,
 * LiveWindow and KeepAlive look in the handle table under the mutex; the first two return raw
 * pointers that keep nothing alive, while KeepAlive shares ownership.
 */
#include "core/core_state.h"

#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

CoreState& Core() {
  // Never destroyed: window records hold display windows, and the process may
  // end with windows alive.
  static CoreState* state = new CoreState;
  return *state;
}

Window* UiWindow(HWND hwnd) {
  // Off the UI thread the result is null either way; the lookup only chooses which error to
  // report.
  if (!OnUiThread()) {
    CoreState& core = Core();
    std::lock_guard<std::mutex> lock(core.mutex);
    SetLastError(core.handles.FindRaw(hwnd) ? ERROR_WINDOW_OF_OTHER_THREAD : ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  Window* window = LiveWindow(hwnd);
  if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

Window* LiveWindow(HWND hwnd) {
  if (!hwnd) return nullptr;
  CoreState& core = Core();
  // std::mutex is not recursive, so a caller must not already hold core.mutex.
  std::lock_guard<std::mutex> lock(core.mutex);
  return core.handles.FindRaw(hwnd);
}

std::shared_ptr<Window> KeepAlive(HWND hwnd) {
  CoreState& core = Core();
  std::lock_guard<std::mutex> lock(core.mutex);
  return core.handles.Find(hwnd);
}

Window* Desktop() {
  CoreState& core = Core();
  // Built on the first call. The lock below covers only the handle table, since core.desktop
  // belongs to the UI thread.
  if (!core.desktop) {
    auto desktop = std::make_shared<Window>();
    auto desktop_class = std::make_shared<WindowClass>();
    desktop_class->name = u"#32769";
    desktop_class->proc = DefWindowProcW;
    desktop->window_class = desktop_class;
    desktop->proc = DefWindowProcW;
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    const RECT screen = ToRect(PrimaryMonitor().bounds);
    desktop->window_rect = screen;
    desktop->client_rect = screen;
    desktop->normal_rect = screen;
    {
      std::lock_guard<std::mutex> lock(core.mutex);
      desktop->thread_id = UiThreadId();
      desktop->handle = core.handles.Add(desktop);
    }
    core.desktop = desktop;
  }
  return core.desktop.get();
}

std::uint64_t NowMs() { return DisplayClockMs(); }

}  // namespace plat
