// Sent and posted messages. A send on the UI thread calls the window
// procedure at once (re-entrant); a send from another thread waits until the
// UI thread handles it inside its message retrieval.
#include <mutex>

#include "core/core_state.h"
#include "core/thread_identity.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

LRESULT SendTo(Window* window, UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND hwnd = window->handle;
  // The procedure may destroy its own window, so this reference keeps the object alive until the
  // call returns. A handle that no longer resolves yields 0.
  const std::shared_ptr<Window> keep = KeepAlive(hwnd);
  if (!keep) return 0;
  // A window with no procedure of its own gets the default handling.
  const WNDPROC proc = keep->proc ? keep->proc : DefWindowProcW;
  return proc(hwnd, message, wparam, lparam);
}

// Takes core.mutex itself, so a caller must not already hold it. The handle is not checked here,
// and the time is cut to 32 bits.
void PostTo(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  CoreState& core = Core();
  std::lock_guard<std::mutex> lock(core.mutex);
  core.queue.Post(MSG{hwnd, message, wparam, lparam, static_cast<DWORD>(NowMs()), core.cursor_for_posts});
}

void ProcessCrossThreadSends() {
  CoreState& core = Core();
  for (;;) {
    CrossThreadSend* send = nullptr;
    {
      // The lock covers only taking one entry off the queue. It must be free while the window
      // procedure runs, since that code may send or post and so lock the same non-recursive mutex.
      std::lock_guard<std::mutex> lock(core.mutex);
      if (core.queue.sends().empty()) return;
      send = core.queue.sends().front();
      core.queue.sends().pop_front();
    }
    // If the window has gone since the send was queued, the sender is still released, with a
    // result of 0.
    LRESULT result = 0;
    if (Window* window = LiveWindow(send->hwnd)) result = SendTo(window, send->message, send->wparam, send->lparam);
    // The record lives on the waiting sender's stack. Notifying before the lock is released
    // matters: once the sender can take the mutex and see done, it may return and the record is
    // gone.
    std::lock_guard<std::mutex> lock(core.mutex);
    send->result = result;
    send->done = true;
    send->finished.notify_all();
  }
}

namespace {

LRESULT BroadcastSend(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!UiThreadOrAccessDenied()) return 0;
  std::vector<HWND> targets;
  for (Window* window : Desktop()->children) targets.push_back(window->handle);
  for (HWND hwnd : targets) {
    if (Window* window = LiveWindow(hwnd)) SendTo(window, message, wparam, lparam);
  }
  return 0;
}

}  // namespace

}  // namespace plat

using plat::Core;
using plat::CoreState;

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (hwnd == HWND_BROADCAST) return plat::BroadcastSend(message, wparam, lparam);
  CoreState& core = Core();
  const DWORD self = plat::CurrentThreadId();
  std::unique_lock<std::mutex> lock(core.mutex);
  plat::Window* window = core.handles.FindRaw(hwnd);
  if (!window) {
    lock.unlock();
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (window->thread_id == self) {
    lock.unlock();
    return plat::SendTo(window, message, wparam, lparam);
  }
  plat::CrossThreadSend send;
  send.hwnd = hwnd;
  send.message = message;
  send.wparam = wparam;
  send.lparam = lparam;
  core.queue.sends().push_back(&send);
  lock.unlock();
  plat::WakeDisplay();
  lock.lock();
  send.finished.wait(lock, [&send] { return send.done; });
  return send.result;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!proc) return 0;
  return proc(hwnd, message, wparam, lparam);
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  CoreState& core = Core();
  const bool on_ui_thread = plat::OnUiThread();
  if (hwnd == HWND_BROADCAST) {
    if (!plat::UiThreadOrAccessDenied()) return FALSE;
    for (plat::Window* window : plat::Desktop()->children) plat::PostTo(window->handle, message, wparam, lparam);
    return TRUE;
  }
  // A thread message is for the caller's own queue, and only the UI thread
  // has one; another thread's post never makes it the UI thread.
  if (!hwnd && !on_ui_thread) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  const DWORD time = static_cast<DWORD>(plat::NowMs());
  {
    std::lock_guard<std::mutex> lock(core.mutex);
    if (hwnd && !core.handles.FindRaw(hwnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    core.queue.Post(MSG{hwnd, message, wparam, lparam, time, core.cursor_for_posts});
  }
  if (!on_ui_thread) plat::WakeDisplay();
  return TRUE;
}

void PostQuitMessage(int exit_code) {
  // Another thread would end a loop of its own, which it does not have.
  if (!plat::OnUiThread()) return;
  CoreState& core = Core();
  std::lock_guard<std::mutex> lock(core.mutex);
  core.queue.PostQuit(exit_code);
}
