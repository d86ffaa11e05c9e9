/*
 * Allocates a bitmap's zeroed pixels and frees them in its destructor, so a pointer or Surface
 * copy taken from it must not outlive the bitmap.
 */
#include "gdi/bitmap.h"

#include <cstdlib>

namespace plat {

namespace {
// The largest bitmap: 2^28 pixels (1 GiB), far above any window.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;
}  // namespace

std::unique_ptr<Bitmap> Bitmap::Create(int width, int height, bool bottom_up, bool dib_section) {
  if (width <= 0 || height <= 0) return nullptr;
  // Widened before multiplying: 65536 x 65536 would overflow an int and slip past the limit.
  const std::int64_t pixels = std::int64_t{width} * height;
  if (pixels > kMaxPixels) return nullptr;
  void* memory = std::calloc(static_cast<std::size_t>(pixels), sizeof(std::uint32_t));
  if (memory == nullptr) return nullptr;
  std::unique_ptr<Bitmap> bitmap(new Bitmap());
  bitmap->surface_ = {static_cast<std::uint32_t*>(memory), width, height, width, bottom_up};
  bitmap->dib_section_ = dib_section;
  return bitmap;
}

Bitmap::~Bitmap() { std::free(surface_.bits); }

}  // namespace plat
