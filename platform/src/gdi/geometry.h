// Integer rectangles and coordinate limits shared by the GDI internals.
#pragma once

#include <algorithm>
#include <cstdint>

namespace plat {

// Coordinates are kept within +-2^27 (as the platform's GDI does), so that
// sums, differences and doubled values never overflow an int.
constexpr int kCoordLimit = 1 << 27;

inline int ClampCoord(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordLimit, kCoordLimit));
}

// Right and bottom exclusive.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  Box Offset(int dx, int dy) const {
    return {ClampCoord(std::int64_t{left} + dx), ClampCoord(std::int64_t{top} + dy),
            ClampCoord(std::int64_t{right} + dx), ClampCoord(std::int64_t{bottom} + dy)};
  }
  Box Intersect(const Box& other) const {
    Box result{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
               std::min(bottom, other.bottom)};
    if (result.IsEmpty()) return {};
    return result;
  }
  Box Union(const Box& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool operator==(const Box&) const = default;
};

// A box from coordinates that may lie beyond the limits.
inline Box MakeBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  return {ClampCoord(left), ClampCoord(top), ClampCoord(right), ClampCoord(bottom)};
}

}  // namespace plat
