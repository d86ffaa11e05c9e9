// The pixels of one top-level window, in window coordinates (the outer
// rectangle). Window device contexts of the window and its children draw
// here; the core presents the damaged part to the display.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "display/display.h"

namespace plat {

class WindowSurface {
 public:
  // Keeps the pixels that stay inside; new pixels are transparent black.
  void Resize(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* pixels() { return buffer_->data(); }
  PixelView View() const;
  // Shared so that a device context can keep the old pixels alive across a
  // resize; drawing into them is then simply lost.
  std::shared_ptr<std::vector<std::uint32_t>> buffer() const { return buffer_; }

  bool presented() const { return presented_; }
  void MarkPresented() { presented_ = true; }

 private:
  std::shared_ptr<std::vector<std::uint32_t>> buffer_ = std::make_shared<std::vector<std::uint32_t>>();
  int width_ = 0;
  int height_ = 0;
  bool presented_ = false;
};

}  // namespace plat
