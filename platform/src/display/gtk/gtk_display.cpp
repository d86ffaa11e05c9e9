#include "display/gtk/gtk_display.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <limits>

#include "display/gtk/gtk_display_window.h"

// Last: Xlib's macros (CursorShape, None, ...) would break the headers above.
#include <gdk/gdkx.h>

namespace plat {
namespace {

// Bounds the work of one `PollEvents`: sources that are always ready (a
// running animation) must not keep it from returning.
constexpr int kMaxPollIterations = 64;

ScreenRect FromGdkRectangle(const GdkRectangle& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

gboolean StopWaiting(gpointer) { return G_SOURCE_REMOVE; }

}  // namespace

GtkDisplay::GtkDisplay(GdkDisplay* display)
    : display_(display), context_(g_main_context_default()), cursors_(display) {}

std::unique_ptr<DisplayWindow> GtkDisplay::CreateWindow(void* core_window) {
  return std::make_unique<GtkDisplayWindow>(*this, core_window);
}

std::vector<MonitorDesc> GtkDisplay::Monitors() {
  std::vector<MonitorDesc> monitors;
  const int count = gdk_display_get_n_monitors(display_);
  for (int i = 0; i < count; ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display_, i);
    if (monitor == nullptr) continue;
    GdkRectangle geometry;
    GdkRectangle workarea;
    gdk_monitor_get_geometry(monitor, &geometry);
    // Without _NET_WORKAREA (no window manager) GDK gives the whole monitor.
    gdk_monitor_get_workarea(monitor, &workarea);
    monitors.push_back({FromGdkRectangle(geometry), FromGdkRectangle(workarea), gdk_monitor_is_primary(monitor) != 0});
  }
  // X may name no primary output; the platform always has one.
  const bool any_primary = std::any_of(monitors.begin(), monitors.end(), [](const MonitorDesc& m) { return m.primary; });
  if (!any_primary && !monitors.empty()) monitors.front().primary = true;
  return monitors;
}

std::uint64_t GtkDisplay::NowMs() { return static_cast<std::uint64_t>(g_get_monotonic_time() / 1000); }

void GtkDisplay::WaitForEvents(std::uint64_t deadline_ms) {
  // GTK's own sources (layout, drawing) also end an iteration; keep waiting
  // until something the core cares about happened.
  while (events_.Empty() && !woken_.load()) {
    GSource* timeout = nullptr;
    if (deadline_ms != std::numeric_limits<std::uint64_t>::max()) {
      const std::uint64_t now = NowMs();
      if (deadline_ms <= now) break;
      const std::uint64_t wait = std::min<std::uint64_t>(deadline_ms - now, std::numeric_limits<guint>::max());
      timeout = g_timeout_source_new(static_cast<guint>(wait));
      g_source_set_callback(timeout, StopWaiting, nullptr, nullptr);
      g_source_attach(timeout, context_);
    }
    g_main_context_iteration(context_, TRUE);
    if (timeout != nullptr) {
      g_source_destroy(timeout);
      g_source_unref(timeout);
    }
  }
  woken_.store(false);
  Deliver();
}

void GtkDisplay::PollEvents() {
  for (int i = 0; i < kMaxPollIterations && g_main_context_iteration(context_, FALSE); ++i) {
  }
  Deliver();
}

void GtkDisplay::Wake() {
  woken_.store(true);
  g_main_context_wakeup(context_);
}

std::unique_ptr<Display> CreateGtkDisplay() {
  // Owned windows are placed at absolute screen positions, which only X11
  // lets a program do.
  gdk_set_allowed_backends("x11");
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return nullptr;
  return std::make_unique<GtkDisplay>(display);
}

}  // namespace plat
