// The in-memory display for tests: fixed screen, a clock that moves only when
// a test advances it (or when the message loop waits for a due timer), and
// windows that keep everything the core told them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "display/display.h"

namespace plat {

class HeadlessWindow;

// The windows of one headless display; shared so that a window may outlive
// the display that made it.
struct HeadlessRegistry {
  std::vector<HeadlessWindow*> windows;
  void* active = nullptr;  // core window of the last Activate
};

class HeadlessDisplay final : public Display {
 public:
  HeadlessDisplay();
  HeadlessDisplay(const HeadlessDisplay&) = delete;
  HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

  // Display:
  const char* Name() const override { return "headless"; }
  std::unique_ptr<DisplayWindow> CreateWindow(void* core_window) override;
  std::vector<MonitorDesc> Monitors() override;
  std::uint64_t NowMs() override { return now_ms_.load(); }
  void WaitForEvents(std::uint64_t deadline_ms) override;
  void PollEvents() override {}
  void Wake() override;
  void SetDelegate(DisplayDelegate* delegate) override { delegate_ = delegate; }
  // Its windows share the registry, not the display.
  bool HasWindowsThatNeedIt() const override { return false; }

  void AdvanceClock(std::uint64_t ms) { now_ms_ += ms; }
  void SetMonitors(std::vector<MonitorDesc> monitors);
  HeadlessWindow* FindWindow(void* core_window) const;
  void* ActiveWindow() const { return registry_->active; }
  // Waits that blocked until Wake, and waits that jumped the clock.
  int blocking_waits() const { return blocking_waits_.load(); }
  int clock_jumps() const { return clock_jumps_.load(); }

 private:
  std::shared_ptr<HeadlessRegistry> registry_ = std::make_shared<HeadlessRegistry>();
  std::vector<MonitorDesc> monitors_;
  std::atomic<std::uint64_t> now_ms_{0};
  std::mutex wake_mutex_;
  std::condition_variable wake_signal_;
  bool woken_ = false;
  std::atomic<int> blocking_waits_{0};
  std::atomic<int> clock_jumps_{0};
  DisplayDelegate* delegate_ = nullptr;
};

}  // namespace plat
