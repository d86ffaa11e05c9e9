#include "gdi/rounded_rect.h"

#include <algorithm>
#include <cstdint>

namespace plat {

namespace {
// Larger ellipses than any screen could show are cut to this size, which
// keeps the arithmetic below within 64 bits.
constexpr int kMaxEllipse = 1 << 15;
}  // namespace

std::vector<int> RoundedCornerInsets(int width, int height, int ellipse_width, int ellipse_height) {
  std::vector<int> insets;
  if (width <= 0 || height <= 0) return insets;
  // Twice the radii, in pixels between the outermost pixel centres.
  const std::int64_t a = std::clamp(ellipse_width, 0, std::min(width, kMaxEllipse)) - 1;
  const std::int64_t b = std::clamp(ellipse_height, 0, std::min(height, kMaxEllipse)) - 1;
  if (a <= 0 || b <= 0) return insets;
  // In half-pixel units from the ellipse's centre, the centre of pixel k of
  // the corner lies at 2k - a across and 2j - b down; inside when
  // (dx / a)^2 + (dy / b)^2 <= 1. The inset only shrinks from one row to
  // the next, so each row starts from the last one.
  auto inside = [a, b](std::int64_t k, std::int64_t j) {
    const std::int64_t dx = 2 * k - a;
    const std::int64_t dy = 2 * j - b;
    return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
  };
  std::int64_t k = (a + 1) / 2;  // the ellipse's middle column, always inside
  for (std::int64_t j = 0; 2 * j < b; ++j) {
    while (k > 0 && inside(k - 1, j)) --k;
    insets.push_back(static_cast<int>(k));
  }
  return insets;
}

PixelRegion RoundedRectRegion(const Box& box, int ellipse_width, int ellipse_height) {
  if (box.IsEmpty()) return PixelRegion();
  const std::vector<int> insets = RoundedCornerInsets(box.Width(), box.Height(), ellipse_width, ellipse_height);
  if (insets.empty()) return PixelRegion(box);
  std::vector<Box> rows;
  rows.reserve(2 * insets.size() + 1);
  const int count = static_cast<int>(insets.size());
  for (int j = 0; j < count; ++j) {
    const int inset = insets[j];
    rows.push_back({box.left + inset, box.top + j, box.right - inset, box.top + j + 1});
    rows.push_back({box.left + inset, box.bottom - 1 - j, box.right - inset, box.bottom - j});
  }
  rows.push_back({box.left, box.top + count, box.right, box.bottom - count});
  return PixelRegion::FromBoxes(rows);
}

}  // namespace plat
