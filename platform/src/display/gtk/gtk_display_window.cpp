#include "display/gtk/gtk_display_window.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "display/gtk/alpha_region.h"
#include "display/gtk/gtk_display.h"
#include "display/gtk/gtk_input.h"
#include "display/gtk/x11_shape.h"
#include "kernel/utf.h"

namespace plat {
namespace {

GtkDisplayWindow* Self(gpointer data) { return static_cast<GtkDisplayWindow*>(data); }

bool IsEmpty(const ScreenRect& r) { return r.right <= r.left || r.bottom <= r.top; }

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

cairo_region_t* RegionOf(const std::vector<ScreenRect>& rects) {
  cairo_region_t* region = cairo_region_create();
  for (const ScreenRect& r : rects) {
    if (IsEmpty(r)) continue;
    const cairo_rectangle_int_t rect{r.left, r.top, r.Width(), r.Height()};
    cairo_region_union_rectangle(region, &rect);
  }
  return region;
}

std::vector<ScreenRect> RectsOf(const cairo_region_t* region) {
  std::vector<ScreenRect> rects;
  const int count = cairo_region_num_rectangles(region);
  rects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region, i, &r);
    rects.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
  }
  return rects;
}

// The intersection of two shapes; nullopt stands for the whole window.
std::optional<std::vector<ScreenRect>> Combine(const std::optional<std::vector<ScreenRect>>& a,
                                               const std::optional<std::vector<ScreenRect>>& b) {
  if (!a) return b;
  if (!b) return a;
  cairo_region_t* region = RegionOf(*a);
  cairo_region_t* other = RegionOf(*b);
  cairo_region_intersect(region, other);
  std::vector<ScreenRect> rects = RectsOf(region);
  cairo_region_destroy(other);
  cairo_region_destroy(region);
  return rects;
}

}  // namespace

GtkDisplayWindow::GtkDisplayWindow(GtkDisplay& display, void* core_window)
    : display_(display), core_window_(core_window) {
  display_.WindowMade();
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // The core draws the frame and runs moves and sizes itself.
  gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
  gtk_widget_set_app_paintable(window_, TRUE);

  GtkWidget* overlay = gtk_overlay_new();
  drawing_area_ = gtk_drawing_area_new();
  container_ = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(overlay), drawing_area_);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), container_);
  gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), container_, TRUE);
  gtk_container_add(GTK_CONTAINER(window_), overlay);
  gtk_widget_show(drawing_area_);
  gtk_widget_show(container_);
  gtk_widget_show(overlay);

  // Pointer input on the widget that fills the window: the window itself
  // would see each event a second time as it bubbles up.
  gtk_widget_add_events(drawing_area_, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                           GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_LEAVE_NOTIFY_MASK);
  g_signal_connect(drawing_area_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(drawing_area_, "motion-notify-event", G_CALLBACK(OnMotion), this);
  g_signal_connect(drawing_area_, "button-press-event", G_CALLBACK(OnButton), this);
  g_signal_connect(drawing_area_, "button-release-event", G_CALLBACK(OnButton), this);
  g_signal_connect(drawing_area_, "scroll-event", G_CALLBACK(OnScroll), this);
  g_signal_connect(drawing_area_, "leave-notify-event", G_CALLBACK(OnLeave), this);
  g_signal_connect(drawing_area_, "grab-broken-event", G_CALLBACK(OnGrabBroken), this);
  g_signal_connect(drawing_area_, "realize", G_CALLBACK(OnAreaRealized), this);
  // Keys come to the toplevel first, before any embedded widget.
  g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKey), this);
  g_signal_connect(window_, "key-release-event", G_CALLBACK(OnKey), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(OnFocus), this);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(OnFocus), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(OnConfigure), this);
  g_signal_connect(window_, "realize", G_CALLBACK(OnWindowRealized), this);
  g_signal_connect(window_, "map-event", G_CALLBACK(OnMapped), this);
}

GtkDisplayWindow::~GtkDisplayWindow() {
  GrabPointer(false);
  // Destroying the widgets emits signals (focus, crossing); none may reach
  // this object any more, nor may events it already queued.
  g_signal_handlers_disconnect_by_data(drawing_area_, this);
  g_signal_handlers_disconnect_by_data(window_, this);
  gtk_widget_destroy(window_);
  display_.Events().Forget(core_window_);
  if (frame_ != nullptr) cairo_surface_destroy(frame_);
  display_.WindowGone();
}

void GtkDisplayWindow::SetTitle(const std::u16string& title) {
  gtk_window_set_title(GTK_WINDOW(window_), Utf16ToUtf8String(title).c_str());
}

void GtkDisplayWindow::SetBounds(const ScreenRect& bounds) {
  // GTK windows are at least one pixel wide and high.
  const ScreenRect native{bounds.left, bounds.top, bounds.left + std::max(1, bounds.Width()),
                          bounds.top + std::max(1, bounds.Height())};
  bounds_.Requested(native);
  gtk_window_move(GTK_WINDOW(window_), native.left, native.top);
  gtk_window_resize(GTK_WINDOW(window_), native.Width(), native.Height());
}

void GtkDisplayWindow::Show(bool visible, bool activate) {
  if (!visible) {
    GrabPointer(false);
    gtk_widget_hide(window_);
    return;
  }
  gtk_window_set_focus_on_map(GTK_WINDOW(window_), activate);
  gtk_widget_show(window_);
  if (activate) Activate();
}

void GtkDisplayWindow::SetOwner(DisplayWindow* owner) {
  GtkWindow* parent = owner != nullptr ? GTK_WINDOW(static_cast<GtkDisplayWindow*>(owner)->window_) : nullptr;
  gtk_window_set_transient_for(GTK_WINDOW(window_), parent);
}

void GtkDisplayWindow::Activate() {
  GdkWindow* native = gtk_widget_get_window(window_);
  if (native == nullptr || !gtk_widget_get_visible(window_)) return;
  gdk_window_raise(native);
  // The current server time, not the last input's: with no window manager
  // GDK sets the input focus itself, and an older time would be refused
  // after anyone else moved the focus.
  gdk_window_focus(native, GDK_CURRENT_TIME);
}

void GtkDisplayWindow::Present(const PixelView& frame, const ScreenRect& damage) {
  ScreenRect area = damage;
  if (!StoreFrame(frame, area)) return;
  expose_reported_ = false;
  // Only the damaged pixels are read; the shape changes only when they
  // change what shows.
  if (per_pixel_alpha_ && alpha_runs_.Update(frame, area)) {
    std::vector<ScreenRect> visible = alpha_runs_.Rects();
    if (visible != alpha_rects_) {
      alpha_rects_ = std::move(visible);
      ApplyShapes();
    }
  }
  gtk_widget_queue_draw_area(drawing_area_, area.left, area.top, area.Width(), area.Height());
}

bool GtkDisplayWindow::StoreFrame(const PixelView& frame, ScreenRect& area) {
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0 || frame.stride_pixels < frame.width) {
    return false;
  }
  // Without per-pixel alpha the alpha bytes mean nothing (drawing code may
  // leave them 0), so the kept pixels ignore them.
  const cairo_format_t format = per_pixel_alpha_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  const ScreenRect whole{0, 0, frame.width, frame.height};
  const bool remake = frame_ == nullptr || cairo_image_surface_get_width(frame_) != frame.width ||
                      cairo_image_surface_get_height(frame_) != frame.height ||
                      cairo_image_surface_get_format(frame_) != format;
  if (remake) {
    if (frame_ != nullptr) cairo_surface_destroy(frame_);
    frame_ = cairo_image_surface_create(format, frame.width, frame.height);
    if (cairo_surface_status(frame_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(frame_);
      frame_ = nullptr;
      return false;
    }
    area = whole;  // new pixels: nothing of the old ones is left to keep
  } else {
    area = Intersect(area, whole);
    if (IsEmpty(area)) return false;
  }
  cairo_surface_flush(frame_);
  unsigned char* data = cairo_image_surface_get_data(frame_);
  const int stride = cairo_image_surface_get_stride(frame_);
  const std::size_t row_bytes = static_cast<std::size_t>(area.Width()) * 4;
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* source = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride_pixels + area.left;
    std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(area.left) * 4, source,
                row_bytes);
  }
  cairo_surface_mark_dirty_rectangle(frame_, area.left, area.top, area.Width(), area.Height());
  return true;
}

void GtkDisplayWindow::SetPerPixelAlpha(bool enabled) {
  if (per_pixel_alpha_ == enabled) return;
  per_pixel_alpha_ = enabled;
  if (!enabled) {
    alpha_rects_.clear();
    alpha_runs_.Reset();
  }
  ApplyVisual();
  ApplyShapes();
}

void GtkDisplayWindow::SetOpacity(int alpha) {
  // On X11 this sets _NET_WM_WINDOW_OPACITY on the toplevel: only a
  // compositing manager shows it, without one the window stays opaque.
  gtk_widget_set_opacity(window_, std::clamp(alpha, 0, 255) / 255.0);
}

void GtkDisplayWindow::SetShape(const std::vector<ScreenRect>& rects, bool whole) {
  if (whole && rects.empty()) {
    shape_.reset();
  } else {
    shape_ = rects;
  }
  ApplyShapes();
}

void GtkDisplayWindow::SetCursor(CursorShape shape) {
  if (cursor_ == shape) return;
  cursor_ = shape;
  ApplyCursor();
}

void GtkDisplayWindow::GrabPointer(bool grab) {
  if (grab == grabbed_) return;
  GdkSeat* seat = gdk_display_get_default_seat(display_.Native());
  if (!grab) {
    grabbed_ = false;
    if (seat != nullptr) gdk_seat_ungrab(seat);
    return;
  }
  GdkWindow* native = gtk_widget_get_window(drawing_area_);
  if (seat == nullptr || native == nullptr || !gdk_window_is_viewable(native)) return;
  // All pointer input goes to this window while grabbed, wherever the
  // pointer is, as with the platform's capture.
  grabbed_ = gdk_seat_grab(seat, native, GDK_SEAT_CAPABILITY_ALL_POINTING, FALSE, nullptr, nullptr, nullptr,
                           nullptr) == GDK_GRAB_SUCCESS;
}

bool GtkDisplayWindow::UsesAlphaShape() const {
  // With a compositor the alpha blends; without one, the pixels that should
  // be fully transparent are cut away instead of showing black.
  return per_pixel_alpha_ && !gdk_screen_is_composited(gtk_widget_get_screen(window_));
}

void GtkDisplayWindow::ApplyVisual() {
  GdkScreen* screen = gtk_widget_get_screen(window_);
  GdkVisual* rgba = gdk_screen_get_rgba_visual(screen);
  GdkVisual* wanted = per_pixel_alpha_ && rgba != nullptr && gdk_screen_is_composited(screen)
                          ? rgba
                          : gdk_screen_get_system_visual(screen);
  if (gtk_widget_get_visual(window_) == wanted) return;
  const bool realized = gtk_widget_get_realized(window_);
  const bool visible = gtk_widget_get_visible(window_);
  // A window's visual is fixed at realization.
  if (realized) {
    GrabPointer(false);
    if (visible) gtk_widget_hide(window_);
    gtk_widget_unrealize(window_);
  }
  gtk_widget_set_visual(window_, wanted);
  if (realized) {
    // A new X window starts at GTK's default place and size.
    const ScreenRect& bounds = bounds_.Current();
    if (!IsEmpty(bounds)) {
      gtk_window_move(GTK_WINDOW(window_), bounds.left, bounds.top);
      gtk_window_resize(GTK_WINDOW(window_), bounds.Width(), bounds.Height());
    }
    gtk_widget_realize(window_);
    if (visible) gtk_widget_show(window_);
  }
}

void GtkDisplayWindow::ApplyShapes() {
  GdkWindow* native = gtk_widget_get_window(window_);
  if (native == nullptr) return;  // applied on realization
  std::optional<std::vector<ScreenRect>> alpha;
  if (per_pixel_alpha_) alpha = alpha_rects_;  // nothing presented yet: nothing shown
  // Fully transparent pixels let clicks through even where a compositor
  // shows the window, as on the platform.
  const std::optional<std::vector<ScreenRect>> input = Combine(shape_, alpha);
  const std::optional<std::vector<ScreenRect>> bounding = UsesAlphaShape() ? input : shape_;
  SetNativeShape(native, ShapeKind::kBounding, bounding ? &*bounding : nullptr);
  SetNativeShape(native, ShapeKind::kInput, input ? &*input : nullptr);
}

void GtkDisplayWindow::ApplyCursor() {
  GdkWindow* native = gtk_widget_get_window(drawing_area_);
  if (native != nullptr) gdk_window_set_cursor(native, display_.Cursor(cursor_));
}

void GtkDisplayWindow::Queue(QueuedEvent event) { display_.Events().Push(std::move(event)); }

void GtkDisplayWindow::ReportExposed(const ScreenRect& rect) {
  // Once until the next frame: the core answers with a whole new one.
  if (expose_reported_ || IsEmpty(rect)) return;
  expose_reported_ = true;
  QueuedEvent event;
  event.kind = QueuedEvent::Kind::kExpose;
  event.core_window = core_window_;
  event.rect = rect;
  Queue(std::move(event));
}

gboolean GtkDisplayWindow::OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  GtkDisplayWindow* self = Self(data);
  GdkRectangle clip;
  if (!gdk_cairo_get_clip_rectangle(cr, &clip)) return TRUE;
  // Copy, not blend: per-pixel alpha must reach an RGBA visual unchanged.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (self->frame_ != nullptr) {
    cairo_set_source_surface(cr, self->frame_, 0, 0);
  } else {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
  }
  cairo_paint(cr);

  const int kept_width = self->frame_ != nullptr ? cairo_image_surface_get_width(self->frame_) : 0;
  const int kept_height = self->frame_ != nullptr ? cairo_image_surface_get_height(self->frame_) : 0;
  const bool covered = clip.x + clip.width <= kept_width && clip.y + clip.height <= kept_height;
  if (!covered) self->ReportExposed({clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
  return TRUE;
}

gboolean GtkDisplayWindow::OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
  Self(data)->Queue(PointerMoveFromMotion(*event));
  return TRUE;
}

gboolean GtkDisplayWindow::OnButton(GtkWidget*, GdkEventButton* event, gpointer data) {
  if (std::optional<QueuedEvent> button = ButtonFromGdk(*event)) Self(data)->Queue(std::move(*button));
  return TRUE;
}

gboolean GtkDisplayWindow::OnScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
  GtkDisplayWindow* self = Self(data);
  if (std::optional<QueuedEvent> wheel = WheelFromScroll(*event, self->scroll_remainder_)) {
    self->Queue(std::move(*wheel));
  }
  return TRUE;
}

gboolean GtkDisplayWindow::OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer data) {
  GtkDisplayWindow* self = Self(data);
  // Into a child window is not leaving; while grabbed the pointer stays
  // ours; grab changes are no real crossing, except the pointer being found
  // outside when a grab ends.
  const bool real_crossing = event->mode == GDK_CROSSING_NORMAL || event->mode == GDK_CROSSING_UNGRAB;
  if (event->detail == GDK_NOTIFY_INFERIOR || self->grabbed_ || !real_crossing) return FALSE;
  QueuedEvent left;
  left.kind = QueuedEvent::Kind::kPointerLeft;
  self->Queue(std::move(left));
  return FALSE;
}

gboolean GtkDisplayWindow::OnKey(GtkWidget*, GdkEventKey* event, gpointer data) {
  GtkDisplayWindow* self = Self(data);
  if (event->type == GDK_KEY_PRESS) {
    if (event->time == self->last_key_time_ && event->keyval == self->last_keyval_) return FALSE;
    self->last_key_time_ = event->time;
    self->last_keyval_ = event->keyval;
  }
  self->Queue(KeyFromGdk(*event, gdk_keymap_get_for_display(self->display_.Native())));
  // Embedded widgets still see the key.
  return FALSE;
}

gboolean GtkDisplayWindow::OnFocus(GtkWidget*, GdkEventFocus* event, gpointer data) {
  GtkDisplayWindow* self = Self(data);
  QueuedEvent focus;
  focus.kind = QueuedEvent::Kind::kFocusChanged;
  focus.core_window = self->core_window_;
  focus.down = event->in != 0;
  self->Queue(std::move(focus));
  return FALSE;
}

gboolean GtkDisplayWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
  GtkDisplayWindow* self = Self(data);
  QueuedEvent close;
  close.kind = QueuedEvent::Kind::kCloseRequested;
  close.core_window = self->core_window_;
  self->Queue(std::move(close));
  return TRUE;  // the core decides whether the window goes
}

gboolean GtkDisplayWindow::OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
  GtkDisplayWindow* self = Self(data);
  const ScreenRect bounds{event->x, event->y, event->x + event->width, event->y + event->height};
  if (self->bounds_.Observed(bounds)) {
    QueuedEvent changed;
    changed.kind = QueuedEvent::Kind::kBoundsChanged;
    changed.core_window = self->core_window_;
    changed.rect = bounds;
    self->Queue(std::move(changed));
  }
  return FALSE;
}

gboolean GtkDisplayWindow::OnGrabBroken(GtkWidget*, GdkEventGrabBroken* event, gpointer data) {
  // Another program (or window) took the pointer; the button-press grab
  // that X makes by itself does not count.
  if (!event->implicit && !event->keyboard) Self(data)->grabbed_ = false;
  return FALSE;
}

gboolean GtkDisplayWindow::OnMapped(GtkWidget*, GdkEvent*, gpointer data) {
  // A window whose shape hides everything (per-pixel alpha before the first
  // frame) gets no draw from GTK, so the first map asks for pixels itself.
  GtkDisplayWindow* self = Self(data);
  // GTK clears the input shape at the end of realizing the window, after
  // the realize handler set it.
  self->ApplyShapes();
  if (self->frame_ == nullptr) {
    self->ReportExposed({0, 0, gtk_widget_get_allocated_width(self->drawing_area_),
                         gtk_widget_get_allocated_height(self->drawing_area_)});
  }
  return FALSE;
}

// Before the first map, so a shaped window never shows its full rectangle.
void GtkDisplayWindow::OnWindowRealized(GtkWidget*, gpointer data) { Self(data)->ApplyShapes(); }

void GtkDisplayWindow::OnAreaRealized(GtkWidget*, gpointer data) { Self(data)->ApplyCursor(); }

}  // namespace plat
