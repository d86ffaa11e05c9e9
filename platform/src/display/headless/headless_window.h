// One top-level window of the headless display: it only remembers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display.h"

namespace plat {

struct HeadlessRegistry;

// Most setters just store their value for the getters to return. The registry holds a plain
// pointer to the object, so a copy would go unregistered; copying is therefore disabled.
class HeadlessWindow final : public DisplayWindow {
 public:
  // `registry` must not be null, since the constructor adds the window to it at once.
  HeadlessWindow(void* core_window, std::shared_ptr<HeadlessRegistry> registry);
  ~HeadlessWindow() override;
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  // DisplayWindow:
  void SetTitle(const std::u16string& title) override { title_ = title; }
  // Leaves the kept frame alone: its size follows Present, so the two sizes may differ until the
  // next one.
  void SetBounds(const ScreenRect& bounds) override { bounds_ = bounds; }
  void Show(bool visible, bool activate) override;
  void SetOwner(DisplayWindow* owner) override;
  void Activate() override;
  void Present(const PixelView& frame, const ScreenRect& damage) override;
  void SetPerPixelAlpha(bool enabled) override { per_pixel_alpha_ = enabled; }
  // Stored as given; ComposeScreenPixel limits it to 0..255 when blending.
  void SetOpacity(int alpha) override { opacity_ = alpha; }
  void SetShape(const std::vector<ScreenRect>& rects, bool whole) override;
  void SetCursor(CursorShape shape) override { cursor_ = shape; }
  void GrabPointer(bool grab) override { grabbed_ = grab; }
  void* NativeContainer() override { return nullptr; }

  void* core_window() const { return core_window_; }
  const std::u16string& title() const { return title_; }
  const ScreenRect& bounds() const { return bounds_; }
  bool visible() const { return visible_; }
  void* owner_core_window() const;
  bool per_pixel_alpha() const { return per_pixel_alpha_; }
  int opacity() const { return opacity_; }
  // Decides nothing while whole_shape() is true, though SetShape stores the list in either case.
  const std::vector<ScreenRect>& shape() const { return shape_; }
  bool whole_shape() const { return whole_shape_; }
  CursorShape cursor() const { return cursor_; }
  bool grabbed() const { return grabbed_; }
  int present_count() const { return present_count_; }
  // The damage of the last Present, cut to the frame, and the pixels that
  // every Present so far copied together.
  const ScreenRect& last_damage() const { return last_damage_; }
  // Pixels presented repeatedly count each time, so a test can tell partial updates from full
  // ones.
  std::uint64_t presented_pixels() const { return presented_pixels_; }
  // Whether a point (window coordinates) is inside the shape.
  bool ShapeContains(int x, int y) const;
  int frame_width() const { return frame_width_; }
  int frame_height() const { return frame_height_; }
  const std::vector<std::uint32_t>& frame() const { return frame_; }

 private:
  void* core_window_;
  // Shared ownership keeps the registry alive for the destructor, even when the display is gone
  // first.
  std::shared_ptr<HeadlessRegistry> registry_;
  std::u16string title_;
  ScreenRect bounds_;
  bool visible_ = false;
  // Not owned; the owner's destructor clears it.
  HeadlessWindow* owner_ = nullptr;
  bool per_pixel_alpha_ = false;
  int opacity_ = 255;
  std::vector<ScreenRect> shape_;
  bool whole_shape_ = true;
  CursorShape cursor_ = CursorShape::kArrow;
  bool grabbed_ = false;
  int present_count_ = 0;
  ScreenRect last_damage_;
  std::uint64_t presented_pixels_ = 0;
  int frame_width_ = 0;
  int frame_height_ = 0;
  // Rows from the top without padding, so (x, y) is at y * frame_width_ + x; in a 4-wide frame,
  // (1, 2) is element 9. Empty until a Present brings a frame with a size.
  std::vector<std::uint32_t> frame_;
};

}  // namespace plat
