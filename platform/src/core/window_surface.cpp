/*
 * Reallocates a window's pixel buffer when its size changes, and lends the current buffer out as a
 * view without copying it.
 */
#include "core/window_surface.h"

#include <algorithm>

namespace plat {

void WindowSurface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  auto resized = std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(width) * height, 0u);
  const int keep_width = std::min(width, width_);
  const int keep_height = std::min(height, height_);
  for (int y = 0; y < keep_height; ++y) {
    // Copied row by row because the row length changes: from 4 to 6 pixels wide, row 1 moves from
    // index 4 to 6.
    std::copy_n(buffer_->data() + static_cast<std::size_t>(y) * width_, keep_width,
                resized->data() + static_cast<std::size_t>(y) * width);
  }
  buffer_ = std::move(resized);
  width_ = width;
  height_ = height;
}

PixelView WindowSurface::View() const {
  return PixelView{buffer_->data(), width_, height_, width_};
}

}  // namespace plat
