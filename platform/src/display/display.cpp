// The process's one display. Chosen once at start-up; tests replace it with
// a fresh headless display between cases.
#include "display/display.h"

#include <atomic>
#include <mutex>

#include "core/core_display_delegate.h"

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

}  // namespace

Display& CurrentDisplay() {
  if (Display* display = g_current.load(std::memory_order_acquire)) return *display;
  std::lock_guard<std::mutex> lock(InstallMutex());
  if (!Installed()) {
    Installed() = CreateHeadlessDisplay();
    Installed()->SetDelegate(&CoreDisplayDelegate());
    g_current.store(Installed().get(), std::memory_order_release);
  }
  return *Installed();
}

void InstallDisplay(std::unique_ptr<Display> display) {
  if (!display) return;
  std::lock_guard<std::mutex> lock(InstallMutex());
  display->SetDelegate(&CoreDisplayDelegate());
  g_current.store(display.get(), std::memory_order_release);
  Installed() = std::move(display);
}

}  // namespace plat
