// The process's one display. Chosen once at start-up; tests replace it with
// a fresh headless display between cases.
#include "display/display.h"

#include <atomic>
#include <mutex>

#include "kernel/tick_source.h"

namespace plat {

namespace {

std::mutex& InstallMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}

// Never destroyed: worker threads may still read the clock while the
// process exits.
std::unique_ptr<Display>& Installed() {
  static auto* installed = new std::unique_ptr<Display>;
  return *installed;
}

std::atomic<Display*> g_current{nullptr};

DisplayDelegate* g_delegate = nullptr;  // under InstallMutex

std::uint64_t CurrentDisplayNow() { return CurrentDisplay().NowMs(); }

}  // namespace

Display& CurrentDisplay() {
  if (Display* display = g_current.load(std::memory_order_acquire)) return *display;
  std::lock_guard<std::mutex> lock(InstallMutex());
  if (!Installed()) {
    Installed() = CreateHeadlessDisplay();
    Installed()->SetDelegate(g_delegate);
    g_current.store(Installed().get(), std::memory_order_release);
    SetTickSource(&CurrentDisplayNow);
  }
  return *Installed();
}

void InstallDisplay(std::unique_ptr<Display> display) {
  if (!display) return;
  std::lock_guard<std::mutex> lock(InstallMutex());
  display->SetDelegate(g_delegate);
  g_current.store(display.get(), std::memory_order_release);
  Installed() = std::move(display);
  SetTickSource(&CurrentDisplayNow);
}

void SetDisplayDelegate(DisplayDelegate* delegate) {
  std::lock_guard<std::mutex> lock(InstallMutex());
  g_delegate = delegate;
  if (Installed()) Installed()->SetDelegate(delegate);
}

}  // namespace plat
