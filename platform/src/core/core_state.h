// The state of the window system, and the checks every API function starts
// with. One mutex guards what other threads touch (the handle table, the
// posted and cross-thread queues, the cursor position); the UI thread owns
// everything else.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "core/dc_table.h"
#include "core/handle_table.h"
#include "core/hook_chain.h"
#include "core/input_state.h"
#include "core/message_queue.h"
#include "core/thread_identity.h"
#include "core/timer_table.h"
#include "core/window.h"
#include "core/window_class.h"

namespace plat {

struct CoreState {
  // Guarded by `mutex`.
  std::mutex mutex;
  HandleTable handles;
  MessageQueue queue;
  POINT cursor_for_posts{0, 0};  // the pt of posted messages, and GetCursorPos

  // UI thread only.
  ClassRegistry classes;
  std::shared_ptr<Window> desktop;
  HWND active = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
  InputState input;
  TimerTable timers;
  HookChain hooks;
  DcTable dcs;
  HCURSOR cursor = nullptr;
  int default_placements = 0;
  bool in_move_size_loop = false;
};

CoreState& Core();

// A live window for a call on the UI thread; otherwise null with the last
// error set (ERROR_INVALID_WINDOW_HANDLE or ERROR_WINDOW_OF_OTHER_THREAD).
Window* UiWindow(HWND hwnd);
// A live window or null, without touching the last error (UI thread).
Window* LiveWindow(HWND hwnd);
std::shared_ptr<Window> KeepAlive(HWND hwnd);
Window* Desktop();
std::uint64_t NowMs();

}  // namespace plat
