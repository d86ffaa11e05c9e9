// A 32-bit top-down DIB section selected into its own memory context: the
// scratch surface of the blending and gradient code.
#pragma once

#include <cstdint>

#include "win32/gdi.h"

namespace SkinUI {

class PixelBuffer {
 public:
  PixelBuffer() = default;
  // Deselects and frees the bitmap and the context.
  ~PixelBuffer();
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  // `width` x `height` pixels cleared to 0, the context compatible with
  // `like` (may be null). False, with nothing held, when either cannot be
  // made or a size is not positive.
  bool Create(HDC like, int width, int height);

  HDC DC() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Row y starts at Pixels() + y * Width(); B G R A in memory order.
  std::uint32_t* Pixels() const { return pixels_; }

 private:
  void Release();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace SkinUI
