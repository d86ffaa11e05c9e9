/*
 * Keeps a flat list of timers keyed by window and identifier, on a millisecond clock that the
 * caller passes in. Setting or rearming a timer puts its due time one interval past the given
 * moment. Finding a due timer changes nothing, so the same one is found again until it is rearmed,
 * replaced or killed.
 */
#include "core/timer_table.h"

#include <algorithm>
#include <limits>

namespace plat {

namespace {

UINT ClampInterval(UINT interval_ms) {
  return std::clamp<UINT>(interval_ms, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
}

}  // namespace

Timer* TimerTable::FindTimer(HWND hwnd, UINT_PTR id) {
  for (Timer& timer : timers_) {
    if (timer.hwnd == hwnd && timer.id == id) return &timer;
  }
  return nullptr;
}

UINT_PTR TimerTable::Set(HWND hwnd, UINT_PTR id, UINT interval_ms, TIMERPROC proc, std::uint64_t now_ms) {
  interval_ms = ClampInterval(interval_ms);
  if (Timer* existing = (hwnd || id) ? FindTimer(hwnd, id) : nullptr) {
    // A replaced timer keeps its order number, but its wait starts over: an interval of 50 set at
    // 1000 is due at 1050.
    existing->interval_ms = interval_ms;
    existing->proc = proc;
    existing->due_ms = now_ms + interval_ms;
    return existing->id;
  }
  // Without a window, an unknown id is dropped for a fresh one. The search passes over 0 and
  // numbers still in use.
  if (!hwnd) {
    while (next_thread_id_ == 0 || FindTimer(nullptr, next_thread_id_)) ++next_thread_id_;
    id = next_thread_id_++;
  }
  timers_.push_back(Timer{hwnd, id, interval_ms, proc, now_ms + interval_ms, next_order_++});
  return id;
}

bool TimerTable::Kill(HWND hwnd, UINT_PTR id) {
  const auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const Timer& timer) { return timer.hwnd == hwnd && timer.id == id; });
  if (it == timers_.end()) return false;
  timers_.erase(it);
  return true;
}

void TimerTable::KillAllOf(HWND hwnd) {
  std::erase_if(timers_, [hwnd](const Timer& timer) { return timer.hwnd == hwnd; });
}

const Timer* TimerTable::FindDue(const MessageFilter& filter, std::uint64_t now_ms) const {
  const Timer* best = nullptr;
  for (const Timer& timer : timers_) {
    if (timer.due_ms > now_ms || !filter.Accepts(timer.hwnd, WM_TIMER)) continue;
    if (!best || timer.due_ms < best->due_ms || (timer.due_ms == best->due_ms && timer.order < best->order)) {
      best = &timer;
    }
  }
  return best;
}

void TimerTable::Rearm(HWND hwnd, UINT_PTR id, std::uint64_t now_ms) {
  // Counts from now, not from the old due time, so missed periods are dropped.
  if (Timer* timer = FindTimer(hwnd, id)) timer->due_ms = now_ms + timer->interval_ms;
}

// The procedure must match too: a timer set again with another one no longer counts.
bool TimerTable::IsLive(HWND hwnd, UINT_PTR id, TIMERPROC proc) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) {
    return timer.hwnd == hwnd && timer.id == id && timer.proc == proc;
  });
}

std::uint64_t TimerTable::NextDeadline(const MessageFilter& filter) const {
  std::uint64_t deadline = std::numeric_limits<std::uint64_t>::max();
  for (const Timer& timer : timers_) {
    if (filter.Accepts(timer.hwnd, WM_TIMER)) deadline = std::min(deadline, timer.due_ms);
  }
  return deadline;
}

void TimerTable::Clear() {
  timers_.clear();
  next_thread_id_ = 1;
}

}  // namespace plat
