/*
 * Simulates a screen, a millisecond clock and a list of windows in memory. A wait with a deadline
 * moves the clock there instead of sleeping; only a wait without one blocks, until Wake. The mutex
 * guards the wake flag, while the clock and the counters are atomic.
 */
#include "display/headless/headless_display.h"

#include <limits>

#include "display/headless/headless_window.h"

namespace plat {

namespace {

// One 1920x1080 monitor whose bottom 40 rows are a task bar.
MonitorDesc DefaultMonitor() {
  MonitorDesc monitor;
  monitor.bounds = ScreenRect{0, 0, 1920, 1080};
  monitor.work_area = ScreenRect{0, 0, 1920, 1040};
  monitor.primary = true;
  return monitor;
}

}  // namespace

HeadlessDisplay::HeadlessDisplay() : monitors_{DefaultMonitor()} {}

std::unique_ptr<DisplayWindow> HeadlessDisplay::CreateWindow(void* core_window) {
  return std::make_unique<HeadlessWindow>(core_window, registry_);
}

std::vector<MonitorDesc> HeadlessDisplay::Monitors() { return monitors_; }

void HeadlessDisplay::SetMonitors(std::vector<MonitorDesc> monitors) { monitors_ = std::move(monitors); }

HeadlessWindow* HeadlessDisplay::FindWindow(void* core_window) const {
  for (HeadlessWindow* window : registry_->windows) {
    if (window->core_window() == core_window) return window;
  }
  return nullptr;
}

void HeadlessDisplay::WaitForEvents(std::uint64_t deadline_ms) {
  std::unique_lock<std::mutex> lock(wake_mutex_);
  // A Wake that came before the wait is used up here instead of being lost; several of them count
  // as one.
  if (woken_) {
    woken_ = false;
    return;
  }
  if (deadline_ms != std::numeric_limits<std::uint64_t>::max()) {
    // Nothing else can happen here before the deadline: go there at once.
    std::uint64_t now = now_ms_.load();
    // A failed exchange reloads `now`, so the clock never moves back if it was advanced past the
    // deadline meanwhile.
    while (now < deadline_ms && !now_ms_.compare_exchange_weak(now, deadline_ms)) {
    }
    ++clock_jumps_;
    return;
  }
  ++blocking_waits_;
  // The wait releases the mutex, which Wake needs to set the flag.
  wake_signal_.wait(lock, [this] { return woken_; });
  woken_ = false;
}

void HeadlessDisplay::Wake() {
  {
    std::lock_guard<std::mutex> lock(wake_mutex_);
    woken_ = true;
  }
  wake_signal_.notify_one();
}

std::unique_ptr<Display> CreateHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace plat
