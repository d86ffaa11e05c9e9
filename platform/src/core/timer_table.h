// Window and thread timers. A timer is due once its interval has passed; it
// then yields one WM_TIMER until that message is removed from the queue, so a
// late program sees one message, not a backlog.
#pragma once

#include <cstdint>
#include <vector>

#include "core/message_filter.h"
#include "win32/user.h"

namespace plat {

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT interval_ms = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t due_ms = 0;
  std::uint64_t order = 0;  // ties between timers due at once go to the older one
};

class TimerTable {
 public:
  // Replaces a timer of the same window and identifier. For hwnd null, an
  // unknown id makes a new identifier. Answers the identifier.
  UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT interval_ms, TIMERPROC proc, std::uint64_t now_ms);
  bool Kill(HWND hwnd, UINT_PTR id);
  void KillAllOf(HWND hwnd);
  // The timer due longest ago that the filter accepts, or null.
  const Timer* FindDue(const MessageFilter& filter, std::uint64_t now_ms) const;
  void Rearm(HWND hwnd, UINT_PTR id, std::uint64_t now_ms);
  bool IsLive(HWND hwnd, UINT_PTR id, TIMERPROC proc) const;
  // UINT64_MAX when no timer that the filter accepts exists.
  std::uint64_t NextDeadline(const MessageFilter& filter) const;
  void Clear();

 private:
  Timer* FindTimer(HWND hwnd, UINT_PTR id);
  std::vector<Timer> timers_;
  std::uint64_t next_order_ = 0;
  UINT_PTR next_thread_id_ = 1;
};

}  // namespace plat
