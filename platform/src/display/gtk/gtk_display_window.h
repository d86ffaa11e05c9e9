// One top-level window of the GTK display: an undecorated GtkWindow that
// mirrors a top-level window of the core.
//
// Widgets: GtkWindow > GtkOverlay > GtkDrawingArea (the presented pixels,
// and all pointer input), with a GtkFixed laid over it that lets input pass
// through; foreign widgets (the web view) go into the GtkFixed at window
// coordinates.
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <vector>

#include "display/display.h"
#include "display/gtk/alpha_region.h"
#include "display/gtk/bounds_tracker.h"
#include "display/gtk/event_queue.h"

namespace plat {

class GtkDisplay;

class GtkDisplayWindow final : public DisplayWindow {
 public:
  GtkDisplayWindow(GtkDisplay& display, void* core_window);
  ~GtkDisplayWindow() override;
  GtkDisplayWindow(const GtkDisplayWindow&) = delete;
  GtkDisplayWindow& operator=(const GtkDisplayWindow&) = delete;

  // DisplayWindow:
  void SetTitle(const std::u16string& title) override;
  void SetBounds(const ScreenRect& bounds) override;
  void Show(bool visible, bool activate) override;
  // `owner` must be a window of the same display.
  void SetOwner(DisplayWindow* owner) override;
  void Activate() override;
  void Present(const PixelView& frame, const ScreenRect& damage) override;
  void SetPerPixelAlpha(bool enabled) override;
  void SetOpacity(int alpha) override;
  void SetShape(const std::vector<ScreenRect>& rects, bool whole) override;
  void SetCursor(CursorShape shape) override;
  void GrabPointer(bool grab) override;
  // The GtkFixed over the window's pixels.
  void* NativeContainer() override { return container_; }

 private:
  // Signal handlers: they only queue events (see GtkDisplay).
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer self);
  static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static gboolean OnScroll(GtkWidget* widget, GdkEventScroll* event, gpointer self);
  static gboolean OnLeave(GtkWidget* widget, GdkEventCrossing* event, gpointer self);
  static gboolean OnKey(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean OnFocus(GtkWidget* widget, GdkEventFocus* event, gpointer self);
  static gboolean OnDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean OnConfigure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean OnGrabBroken(GtkWidget* widget, GdkEventGrabBroken* event, gpointer self);
  static gboolean OnMapped(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void OnWindowRealized(GtkWidget* widget, gpointer self);
  static void OnAreaRealized(GtkWidget* widget, gpointer self);

  void Queue(QueuedEvent event);
  // Asks the core for pixels that were never presented.
  void ReportExposed(const ScreenRect& rect);
  // The visual that the alpha mode needs; re-realizes the window to change it.
  void ApplyVisual();
  void ApplyShapes();
  void ApplyCursor();
  // Copies `area` of `frame` into the kept pixels, (re)making them when the
  // size or the alpha mode changed. False when nothing could be kept.
  bool StoreFrame(const PixelView& frame, ScreenRect& area);
  bool UsesAlphaShape() const;

  GtkDisplay& display_;
  void* core_window_;
  GtkWidget* window_;        // owned: destroyed with this object
  GtkWidget* drawing_area_;  // owned by window_
  GtkWidget* container_;     // owned by window_

  // The last presented frame, shown by OnDraw.
  cairo_surface_t* frame_ = nullptr;
  // Nothing presented covers what GTK asked for; the core was told once.
  bool expose_reported_ = false;

  bool per_pixel_alpha_ = false;
  // What SetShape gave; nullopt: the whole window.
  std::optional<std::vector<ScreenRect>> shape_;
  // Pixels of the last frame with a non-zero alpha (per-pixel alpha only).
  std::vector<ScreenRect> alpha_rects_;
  AlphaRuns alpha_runs_;  // the runs alpha_rects_ is made of

  CursorShape cursor_ = CursorShape::kArrow;
  bool grabbed_ = false;
  BoundsTracker bounds_;
  double scroll_remainder_ = 0.0;
  // A key the embedded page did not handle comes to the window again with
  // the same time; it is reported once.
  guint32 last_key_time_ = 0;
  guint last_keyval_ = 0;
};

}  // namespace plat
