/*
 * Records what the core tells a window and keeps its own copy of the presented pixels. Windows
 * enter themselves in the shared registry when constructed and leave it when destroyed, so the
 * registry lists live windows only. Showing, hiding and activating also update the registry's
 * single active entry.
 */
#include "display/headless/headless_window.h"

#include <algorithm>

#include "display/headless/headless_display.h"

namespace plat {

HeadlessWindow::HeadlessWindow(void* core_window, std::shared_ptr<HeadlessRegistry> registry)
    : core_window_(core_window), registry_(std::move(registry)) {
  registry_->windows.push_back(this);
}

HeadlessWindow::~HeadlessWindow() {
  std::erase(registry_->windows, this);
  for (HeadlessWindow* other : registry_->windows) {
    // A window owned by this one would otherwise keep a dangling pointer, which owner_core_window
    // follows.
    if (other->owner_ == this) other->owner_ = nullptr;
  }
  if (registry_->active == core_window_) registry_->active = nullptr;
}

void HeadlessWindow::Show(bool visible, bool activate) {
  visible_ = visible;
  if (visible && activate) Activate();
  // Hiding a window that is not the active one leaves the active entry alone.
  if (!visible && registry_->active == core_window_) registry_->active = nullptr;
}

// The cast is unchecked: `owner` must be a HeadlessWindow or null.
void HeadlessWindow::SetOwner(DisplayWindow* owner) { owner_ = static_cast<HeadlessWindow*>(owner); }

void* HeadlessWindow::owner_core_window() const { return owner_ ? owner_->core_window_ : nullptr; }

void HeadlessWindow::Activate() { registry_->active = core_window_; }

void HeadlessWindow::Present(const PixelView& frame, const ScreenRect& damage) {
  if (frame.width != frame_width_ || frame.height != frame_height_) {
    // Damage may cover only part of a resized frame, so the common top-left part is carried over
    // and the rest starts as zero. Going from 4x3 to 6x2 keeps four columns of two rows.
    std::vector<std::uint32_t> resized(static_cast<std::size_t>(frame.width) * frame.height, 0u);
    const int keep_w = std::min(frame.width, frame_width_);
    const int keep_h = std::min(frame.height, frame_height_);
    for (int y = 0; y < keep_h; ++y) {
      std::copy_n(frame_.data() + static_cast<std::size_t>(y) * frame_width_, keep_w,
                  resized.data() + static_cast<std::size_t>(y) * frame.width);
    }
    frame_ = std::move(resized);
    frame_width_ = frame.width;
    frame_height_ = frame.height;
  }
  const int left = std::max(damage.left, 0);
  const int top = std::max(damage.top, 0);
  const int right = std::min(damage.right, frame.width);
  const int bottom = std::min(damage.bottom, frame.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // Rows of the source are stride_pixels apart, while kept rows are packed at the frame width.
      frame_[static_cast<std::size_t>(y) * frame_width_ + x] =
          frame.pixels[static_cast<std::size_t>(y) * frame.stride_pixels + x];
    }
  }
  ++present_count_;
  // Damage outside the frame is recorded as empty, not negative: columns 50 to 60 of a 40-wide
  // frame clip to 50 and 40, and are stored as 50 to 50.
  last_damage_ = ScreenRect{left, top, std::max(left, right), std::max(top, bottom)};
  presented_pixels_ += static_cast<std::uint64_t>(last_damage_.Width()) * last_damage_.Height();
}

bool HeadlessWindow::ShapeContains(int x, int y) const {
  if (x < 0 || y < 0 || x >= bounds_.Width() || y >= bounds_.Height()) return false;
  if (whole_shape_) return true;
  return std::any_of(shape_.begin(), shape_.end(),
                     [x, y](const ScreenRect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

void HeadlessWindow::SetShape(const std::vector<ScreenRect>& rects, bool whole) {
  shape_ = rects;
  whole_shape_ = whole;
}

}  // namespace plat
