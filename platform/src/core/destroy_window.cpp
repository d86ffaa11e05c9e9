// DestroyWindow: the window is hidden, its owned windows are destroyed, then
// it gets WM_DESTROY, its children are destroyed, and WM_NCDESTROY comes
// last. The handle stays valid until WM_NCDESTROY has returned.
#include <mutex>
#include <vector>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Marks the whole child tree before any message goes out. If a handler then calls DestroyWindow on
// one of these children, the call returns at once, and the child is taken down in its turn by
// SendDestroyMessages.
void MarkDestroying(Window* window) {
  window->destroying = true;
  for (Window* child : window->children) MarkDestroying(child);
}

// Returns handles, not pointers, because destroying one owned window may destroy others in the
// list. Windows already on their way out are left to the call that is destroying them.
std::vector<HWND> OwnedWindowsOf(const Window* owner) {
  std::vector<HWND> owned;
  for (const Window* top : Desktop()->children) {
    if (top->owner == owner && !top->destroying) owned.push_back(top->handle);
  }
  return owned;
}

// Removes every trace of a window once its last message has returned. The
// record leaves the handle table under the lock and is let go after it, so
// that freeing it never holds up another thread's post.
void Release(Window* window) {
  CoreState& core = Core();
  const HWND hwnd = window->handle;
  core.timers.KillAllOf(hwnd);
  ForgetWindowReferences(window);
  std::erase_if(core.input.cooked, [hwnd](const CookedMessage& m) { return m.msg.hwnd == hwnd; });
  for (Window* top : Desktop()->children) {
    if (top->owner == window) top->owner = nullptr;
  }
  if (window->parent) std::erase(window->parent->children, window);
  for (Window* child : window->children) child->parent = nullptr;
  window->children.clear();
  window->display.reset();
  window->surface.reset();
  std::shared_ptr<Window> record;
  {
    std::lock_guard<std::mutex> lock(core.mutex);
    core.queue.RemoveMessagesOf(hwnd);
    record = core.handles.Remove(hwnd);
  }
}

// For a parent P with a child C the order is WM_DESTROY to P, WM_DESTROY to C, WM_NCDESTROY to C,
// WM_NCDESTROY to P. Any handler may destroy windows, so each one is looked up again by handle
// before it is used.
void SendDestroyMessages(Window* window) {
  const HWND hwnd = window->handle;
  SendTo(window, WM_DESTROY, 0, 0);
  // The list is taken after WM_DESTROY, so it reflects what the handler did to the children. It is
  // a copy because Release removes each child from the parent's own list.
  std::vector<HWND> children;
  if (Window* live = LiveWindow(hwnd)) {
    for (Window* child : live->children) children.push_back(child->handle);
  }
  for (HWND child_hwnd : children) {
    if (Window* child = LiveWindow(child_hwnd)) SendDestroyMessages(child);
  }
  if (Window* live = LiveWindow(hwnd)) {
    SendTo(live, WM_NCDESTROY, 0, 0);
    if (Window* still = LiveWindow(hwnd)) Release(still);
  }
}

}  // namespace

}  // namespace plat

BOOL DestroyWindow(HWND hwnd) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  if (window->IsDesktop()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (window->destroying) return TRUE;
  // Messages run while this function still holds the raw pointer; the shared reference keeps the
  // object in memory until the function returns, even after its handle is gone.
  const std::shared_ptr<plat::Window> keep = plat::KeepAlive(hwnd);
  plat::MarkDestroying(window);

  if (window->style & WS_VISIBLE) {
    plat::SetWindowPosInternal(window, nullptr, 0, 0, 0, 0,
                               SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false);
  }
  for (HWND owned : plat::OwnedWindowsOf(window)) {
    if (plat::LiveWindow(owned)) DestroyWindow(owned);
  }
  if (!plat::LiveWindow(hwnd)) return TRUE;
  plat::CoreState& core = plat::Core();
  // Activation moves on before the focus is checked, because ActivateWindow may itself take the
  // focus out of this window. The test below deals with what is left.
  if (core.active == hwnd) plat::ActivateAnotherThan(window);
  if (plat::Window* capture = plat::LiveWindow(core.capture); capture && (capture == window || capture->IsDescendantOf(window))) {
    plat::ReleaseCaptureFrom(core.capture);
  }
  if (plat::Window* focus = plat::LiveWindow(core.focus); focus && (focus == window || focus->IsDescendantOf(window))) {
    // The focus is cleared before the message is sent, so a handler that asks for it no longer
    // sees the dying window.
    core.focus = nullptr;
    plat::SendTo(focus, WM_KILLFOCUS, 0, 0);
  }
  if (plat::LiveWindow(hwnd)) plat::SendDestroyMessages(window);
  return TRUE;
}
