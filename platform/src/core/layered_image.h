// The picture of a window that presents per-pixel alpha: what its last
// UpdateLayeredWindow gave, premultiplied B G R A in memory, top row first,
// always the size of the window.
#pragma once

#include <cstdint>
#include <vector>

#include "display/display.h"
#include "gdi/surface.h"
#include "win32/types.h"

namespace plat {

// How source pixels become the window's pixels.
struct LayeredPixelRule {
  // The source's alpha counts (premultiplied pixels); otherwise every source
  // pixel is opaque.
  bool source_alpha = false;
  BYTE constant_alpha = 255;  // scales every pixel, alpha included
  bool colour_key = false;    // source pixels of `key` become transparent
  std::uint32_t key = 0;      // 0x00RRGGBB
};

class LayeredImage {
 public:
  // Keeps the pixels that stay inside; new pixels are transparent.
  void Resize(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // 0 outside the image.
  BYTE AlphaAt(int x, int y) const;
  PixelView View() const { return PixelView{pixels_.data(), width_, height_, width_}; }

  // Replaces the pixels inside `area` (image coordinates, cut to the image)
  // with the source's: image pixel (0, 0) takes source row and column
  // `origin`; the caller has checked that the source covers the image.
  // Nothing outside `area` is read or compared. Answers the bounds of the
  // pixels that changed (all zero: none did).
  RECT Replace(const Surface& source, POINT origin, const LayeredPixelRule& rule, const RECT& area);

 private:
  std::vector<std::uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace plat
