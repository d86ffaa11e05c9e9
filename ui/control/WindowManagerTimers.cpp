// CWindowManagerUI: the timers controls start through the manager. Each has
// a native identifier on the manager's window (the counter's next value,
// wrapping at 255, that no record of that window holds, running or killed)
// and arrives as EventTimer with the control's own number.
#include <optional>

#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

constexpr UINT kNativeTimerIdLimit = 255;

}  // namespace

CWindowManagerUI::TimerRecord* CWindowManagerUI::FindTimer(CControlUI* control, UINT number) const {
  for (int i = 0; i < timers_.Count(); ++i) {
    TimerRecord* timer = timers_[i];
    if (timer->control == control && timer->window == window_ && timer->number == number) return timer;
  }
  return nullptr;
}

std::optional<UINT> CWindowManagerUI::FreeNativeTimerId() {
  // A shared identifier would make the platform replace one timer with the
  // other, and a kept record could never be re-armed on its own.
  auto held = [this](UINT id) {
    for (int i = 0; i < timers_.Count(); ++i) {
      if (timers_[i]->window == window_ && timers_[i]->native_id == id) return true;
    }
    return false;
  };
  for (UINT step = 1; step <= kNativeTimerIdLimit; ++step) {
    const UINT id = (last_timer_id_ + step) % kNativeTimerIdLimit;
    if (held(id)) continue;
    last_timer_id_ = id;
    return id;
  }
  return std::nullopt;
}

bool CWindowManagerUI::SetTimer(CControlUI* control, UINT number, UINT interval) {
  // Without a window no timer message could ever arrive.
  if (window_ == nullptr) return false;
  if (TimerRecord* timer = FindTimer(control, number)) {
    if (!timer->killed) return false;
    if (::SetTimer(window_, timer->native_id, interval, nullptr) == 0) return false;
    timer->killed = false;
    return true;
  }
  const std::optional<UINT> free_id = FreeNativeTimerId();
  if (!free_id) return false;
  const UINT native_id = *free_id;
  if (::SetTimer(window_, native_id, interval, nullptr) == 0) return false;
  auto timer = std::make_unique<TimerRecord>(TimerRecord{control, number, window_, native_id, false});
  if (timers_.Add(timer)) return true;
  ::KillTimer(window_, native_id);
  return false;
}

bool CWindowManagerUI::KillTimer(CControlUI* control, UINT number) {
  for (int i = 0; i < timers_.Count(); ++i) {
    TimerRecord* timer = timers_[i];
    if (timer->control != control || timer->window != window_ || timer->number != number || timer->killed) continue;
    if (IsWindow(window_)) ::KillTimer(window_, timer->native_id);
    timer->killed = true;
    return true;
  }
  return false;
}

void CWindowManagerUI::KillTimersOf(CControlUI* control) {
  for (int i = timers_.Count() - 1; i >= 0; --i) {
    TimerRecord* timer = timers_[i];
    if (timer->control != control || timer->window != window_) continue;
    if (!timer->killed && IsWindow(window_)) ::KillTimer(window_, timer->native_id);
    timers_.TakeAt(i);
  }
}

void CWindowManagerUI::RemoveAllTimers() { FreeTimers(); }

void CWindowManagerUI::OnTimer(WPARAM wparam) {
  const UINT native_id = LOWORD(wparam);
  for (int i = 0; i < timers_.Count(); ++i) {
    TimerRecord* timer = timers_[i];
    if (timer->window != window_ || timer->native_id != native_id || timer->killed) continue;
    TUIEvent event = MakeEvent(EventTimer, timer->control);
    event.wparam = timer->number;
    SendEvent(timer->control, event);
    return;
  }
}

}  // namespace SkinUI
