// The pixels a device context draws into.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

// A view of 32-bit pixels, B G R A in memory order, that somebody else owns
// (a bitmap, or a window's back store). Rows are addressed from the top of
// the image; a bottom-up surface keeps its top row last in memory, as a
// DIB section with a positive height does.
struct Surface {
  std::uint32_t* bits = nullptr;  // the first pixel in memory order
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from one row to the next in memory, >= width
  bool bottom_up = false;

  bool IsEmpty() const { return bits == nullptr || width <= 0 || height <= 0; }

  // Image row y, 0 = top.
  std::uint32_t* Row(int y) const {
    const int memory_row = bottom_up ? height - 1 - y : y;
    return bits + static_cast<std::ptrdiff_t>(memory_row) * stride;
  }
  // Pixels from image row y to row y + 1 (negative for bottom-up).
  std::ptrdiff_t RowStep() const { return bottom_up ? -static_cast<std::ptrdiff_t>(stride) : stride; }
};

}  // namespace plat
