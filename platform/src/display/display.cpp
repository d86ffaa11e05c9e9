// The process's one display. Chosen once at start-up; tests replace it with
// a fresh headless display between cases.
//
// Other threads reach the display only through `WakeDisplay` and
// `DisplayClockMs` (also the kernel's tick source), which hold the shared
// side of `InstallLock` while they are inside it; a replacement takes the
// exclusive side to swap, so the old display is destroyed only once no call
// is inside it, and every call that starts afterwards finds the new one.
#include "display/display.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "kernel/tick_source.h"

namespace plat {

namespace {

// Never destroyed: worker threads may still read the clock while the
// process exits.
std::shared_mutex& InstallLock() {
  static auto* lock = new std::shared_mutex;
  return *lock;
}

std::unique_ptr<Display>& Installed() {
  static auto* installed = new std::unique_ptr<Display>;
  return *installed;
}

// The installed display for the UI thread's unlocked reads: it changes only
// on the UI thread, inside `InstallDisplay`.
std::atomic<Display*> g_current{nullptr};

DisplayDelegate* g_delegate = nullptr;  // under the exclusive side

// The caller holds the exclusive side.
void MakeCurrentLocked(std::unique_ptr<Display> display, std::unique_ptr<Display>* replaced) {
  display->SetDelegate(g_delegate);
  *replaced = std::move(Installed());
  Installed() = std::move(display);
  g_current.store(Installed().get(), std::memory_order_release);
  SetTickSource(&DisplayClockMs);
}

// The caller holds the exclusive side.
Display& InstallDefaultDisplayLocked() {
  if (!Installed()) {
    std::unique_ptr<Display> none;
    MakeCurrentLocked(CreateHeadlessDisplay(), &none);
  }
  return *Installed();
}

// Runs `call` on the installed display (the headless one when none is yet),
// holding the shared side of the lock meanwhile.
template <class Call>
auto WithInstalledDisplay(Call call) {
  {
    std::shared_lock<std::shared_mutex> lock(InstallLock());
    if (Display* display = Installed().get()) return call(*display);
  }
  std::lock_guard<std::shared_mutex> lock(InstallLock());
  return call(InstallDefaultDisplayLocked());
}

}  // namespace

Display& CurrentDisplay() {
  if (Display* display = g_current.load(std::memory_order_acquire)) return *display;
  std::lock_guard<std::shared_mutex> lock(InstallLock());
  return InstallDefaultDisplayLocked();
}

bool InstallDisplay(std::unique_ptr<Display> display) {
  if (!display) return false;
  // Only the UI thread installs, so the current display cannot change
  // between this look and the swap.
  if (const Display* current = g_current.load(std::memory_order_acquire); current && current->HasWindowsThatNeedIt()) {
    return false;
  }
  std::unique_ptr<Display> replaced;
  {
    std::lock_guard<std::shared_mutex> lock(InstallLock());
    MakeCurrentLocked(std::move(display), &replaced);
  }
  // No call is inside the old display now, and none can reach it.
  replaced.reset();
  return true;
}

void SetDisplayDelegate(DisplayDelegate* delegate) {
  std::lock_guard<std::shared_mutex> lock(InstallLock());
  g_delegate = delegate;
  if (Installed()) Installed()->SetDelegate(delegate);
}

void WakeDisplay() {
  WithInstalledDisplay([](Display& display) { display.Wake(); });
}

std::uint64_t DisplayClockMs() {
  return WithInstalledDisplay([](Display& display) { return display.NowMs(); });
}

}  // namespace plat
