// The display of the program: real top-level windows on an X11 screen
// through GTK 3. Created by `CreateGtkDisplay` once GTK can open the display.
//
// Input arrives in GTK signal handlers, which only queue it; the loop
// (`WaitForEvents`, `PollEvents`) hands the queue to the delegate after the
// main-context iteration has returned, so a delegate call may run a nested
// loop of its own.
#pragma once

#include <gdk/gdk.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/display.h"
#include "display/gtk/create_gtk_display.h"
#include "display/gtk/cursor_cache.h"
#include "display/gtk/event_queue.h"

namespace plat {

class GtkDisplay final : public Display {
 public:
  // `display` is GDK's open X11 display.
  explicit GtkDisplay(GdkDisplay* display);
  ~GtkDisplay() override = default;
  GtkDisplay(const GtkDisplay&) = delete;
  GtkDisplay& operator=(const GtkDisplay&) = delete;

  // Display:
  const char* Name() const override { return "gtk"; }
  // Every window must be destroyed before the display (InstallDisplay
  // refuses to replace it until then).
  std::unique_ptr<DisplayWindow> CreateWindow(void* core_window) override;
  std::vector<MonitorDesc> Monitors() override;
  std::uint64_t NowMs() override;
  void WaitForEvents(std::uint64_t deadline_ms) override;
  void PollEvents() override;
  void Wake() override;
  void SetDelegate(DisplayDelegate* delegate) override { delegate_ = delegate; }
  // Each window holds the display.
  bool HasWindowsThatNeedIt() const override { return windows_ > 0; }

  // For the display's windows.
  GdkDisplay* Native() const { return display_; }
  void WindowMade() { ++windows_; }
  void WindowGone() { --windows_; }
  EventQueue& Events() { return events_; }
  GdkCursor* Cursor(CursorShape shape) { return cursors_.Get(shape); }

 private:
  void Deliver() { events_.DeliverAll(delegate_); }

  GdkDisplay* display_;
  GMainContext* context_;
  DisplayDelegate* delegate_ = nullptr;
  EventQueue events_;
  CursorCache cursors_;
  std::atomic<bool> woken_{false};
  int windows_ = 0;  // alive, UI thread only
};

}  // namespace plat
