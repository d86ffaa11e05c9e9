// Message retrieval in the platform's order: messages sent from other
// threads, posted messages, input, the quit request, then WM_PAINT and
// WM_TIMER, which are made only when nothing else waits.
#include <algorithm>
#include <mutex>

#include "core/core_state.h"
#include "core/key_state.h"
#include "core/thread_identity.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Finds the next message for the UI thread and carries it to its window. GetMessageW and
// PeekMessageW poll the display, then RetrieveMessage tries the sources in turn and stops at the
// first message that passes the filter; the quit request alone ignores it. GetMessageW sleeps and
// tries again, PeekMessageW gives up after one pass. The program then hands the message to
// TranslateMessage, which may put characters at the head of the posted queue, and to
// DispatchMessageW, which calls the window or the timer callback. The core mutex is held just
// around the queue; input, timers and windows are used without it.
enum class InputResult { kNone, kTaken, kCooked };

// The oldest input message, or one more raw event turned into messages
// (kCooked: look again, since cooking may have posted, e.g. WM_MOUSELEAVE).
InputResult TakeInput(const MessageFilter& filter, bool remove, MSG* out) {
  CoreState& core = Core();
  InputState& input = core.input;
  for (;;) {
    if (input.cooked.empty()) {
      if (input.raw.empty()) return InputResult::kNone;
      CookNextInput();
      return InputResult::kCooked;
    }
    // Only the front is tested: input a filter rejects holds back what is behind it, so input
    // keeps its order.
    if (!filter.Accepts(input.cooked.front().msg.hwnd, input.cooked.front().msg.message)) return InputResult::kNone;
    const CookedMessage taken = input.cooked.front();
    if (remove) {
      input.cooked.pop_front();
      // The key state moves on with the message taken, not with the newest raw event. A peek
      // leaves it alone.
      input.sync_keys = taken.keys_after;
    }
    if (taken.is_key) {
      if (remove) {
        input.last_key = taken.msg;
        input.last_key_text = taken.text;
      }
      // Keyboard hooks see each keystroke as it is retrieved, in every loop
      // that retrieves it (modal loops included). Non-zero discards it.
      const LRESULT eaten = core.hooks.CallChain(WH_KEYBOARD, CurrentThreadId(), remove ? HC_ACTION : HC_NOREMOVE,
                                                 taken.msg.wParam, taken.msg.lParam);
      // A removed key is already off the queue, so the loop goes on to the next one. After a peek
      // the same key is still in front and continuing would never end, so there the hook's answer
      // is ignored.
      if (eaten && remove) continue;
    }
    *out = taken.msg;
    return InputResult::kTaken;
  }
}

// Paint and timer messages lie in no queue, so they get the time and cursor of the moment they are
// retrieved.
MSG MakeMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  CoreState& core = Core();
  return MSG{hwnd, message, wparam, lparam, static_cast<DWORD>(NowMs()), core.input.cursor};
}

bool Retrieve(const MessageFilter& filter, bool remove, MSG* out) {
  CoreState& core = Core();
  for (;;) {
    ProcessCrossThreadSends();
    PostDueHover();
    {
      std::lock_guard<std::mutex> lock(core.mutex);
      // The lock ends before TakeInput runs hooks: a hook that calls TranslateMessage locks the
      // same mutex, which is not recursive.
      if (core.queue.TakePosted(filter, remove, out)) return true;
    }
    const InputResult input = TakeInput(filter, remove, out);
    if (input == InputResult::kTaken) return true;
    if (input == InputResult::kNone) break;
  }
  {
    std::lock_guard<std::mutex> lock(core.mutex);
    if (core.queue.quit_pending()) {
      *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(core.queue.quit_code()), 0, static_cast<DWORD>(NowMs()),
                 core.input.cursor};
      // A peek leaves the request pending, so the next retrieval reports WM_QUIT again.
      if (remove) core.queue.ClearQuit();
      return true;
    }
  }
  if (Window* window = FindWindowToPaint(filter)) {
    *out = MakeMessage(window->handle, WM_PAINT, 0, 0);
    // Nothing is removed here, even with `remove` set. WM_PAINT keeps coming until BeginPaint or a
    // validation empties the update region.
    return true;
  }
  const std::uint64_t now = NowMs();
  if (const Timer* timer = core.timers.FindDue(filter, now)) {
    *out = MakeMessage(timer->hwnd, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->proc));
    // A timer that was only peeked at stays due and is found again by the next call.
    if (remove) core.timers.Rearm(timer->hwnd, timer->id, now);
    return true;
  }
  return false;
}

bool ValidFilterWindow(HWND hwnd) {
  if (!hwnd || hwnd == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) return true;
  return UiWindow(hwnd) != nullptr;
}

}  // namespace

bool RetrieveMessage(const MessageFilter& filter, bool remove, MSG* out) { return Retrieve(filter, remove, out); }

void WaitForMoreMessages(const MessageFilter& filter) {
  CoreState& core = Core();
  // Without a pending hover HoverDeadline is the largest 64-bit value, so the timer's deadline
  // wins.
  const std::uint64_t deadline = std::min(core.timers.NextDeadline(filter), HoverDeadline());
  CurrentDisplay().WaitForEvents(deadline);
}

}  // namespace plat

using plat::Core;
using plat::CoreState;

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max) {
  // Another thread has no queue that anything could post to: it would wait
  // for ever.
  if (!plat::UiThreadOrAccessDenied()) return -1;
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  const plat::MessageFilter filter{hwnd, filter_min, filter_max};
  for (;;) {
    if (!plat::ValidFilterWindow(hwnd)) return -1;
    plat::CurrentDisplay().PollEvents();
    if (plat::RetrieveMessage(filter, true, msg)) return msg->message == WM_QUIT ? FALSE : TRUE;
    plat::WaitForMoreMessages(filter);
  }
}

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) {
  // Another thread's own queue is always empty.
  if (!plat::OnUiThread() || !msg) return FALSE;
  if (!plat::ValidFilterWindow(hwnd)) return FALSE;
  plat::CurrentDisplay().PollEvents();
  return plat::RetrieveMessage(plat::MessageFilter{hwnd, filter_min, filter_max}, (remove & PM_REMOVE) != 0, msg)
             ? TRUE
             : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!plat::UiThreadOrAccessDenied() || !msg) return FALSE;
  if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) return TRUE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  plat::InputState& input = Core().input;
  const MSG& last = input.last_key;
  const bool from_input = last.hwnd == msg->hwnd && last.message == msg->message && last.wParam == msg->wParam &&
                          last.lParam == msg->lParam && last.time == msg->time;
  const std::u16string text =
      from_input ? input.last_key_text : plat::TextForKey(static_cast<unsigned>(msg->wParam), input.sync_keys);
  const UINT char_message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  CoreState& core = Core();
  std::lock_guard<std::mutex> lock(core.mutex);
  // Each character goes first in the queue, in typing order.
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    core.queue.PostFirst(MSG{msg->hwnd, char_message, static_cast<WPARAM>(*it), msg->lParam, msg->time, msg->pt});
  }
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!plat::UiThreadOrAccessDenied() || !msg) return 0;
  CoreState& core = Core();
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a live timer's own callback is called, never an arbitrary lParam.
    const TIMERPROC proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    if (!core.timers.IsLive(msg->hwnd, msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(plat::NowMs()));
    return 0;
  }
  if (!msg->hwnd) return 0;
  plat::Window* window = plat::UiWindow(msg->hwnd);
  if (!window) return 0;
  return plat::SendTo(window, msg->message, msg->wParam, msg->lParam);
}
