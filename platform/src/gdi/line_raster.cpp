/*
 * Turns a segment in surface coordinates into boxes of pixels, cut to a visible box. Thin lines
 * step along the axis with the larger change and work out the other coordinate from the step
 * number, which together with the phase also picks on or off in the dash pattern. Wide lines test
 * pixel centres against the distance to the segment and gather them into row runs. No state is
 * kept here: the caller carries the phase from line to line with the help of the returned length.
 */
#include "gdi/line_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "win32/gdi.h"

namespace plat {

namespace {

// The platform's patterns for 1-pixel pens: alternate on and off runs.
std::span<const int> DashPattern(int style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
  }
}

// Takes the runs off the position one by one; runs with an even index are on. With {18, 6},
// position 20 leaves 2 in run 1, so it is off, and position 24 wraps to 0 and is on. An empty
// pattern means a solid line and must return before the division by its zero period.
bool PatternOn(std::span<const int> pattern, std::int64_t position) {
  if (pattern.empty()) return true;
  int period = 0;
  for (int run : pattern) period += run;
  std::int64_t at = position % period;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) return i % 2 == 0;
    at -= pattern[i];
  }
  return true;
}

}  // namespace

CosmeticLine RasterCosmeticLine(POINT from, POINT to, int style, int phase, const Box& visible) {
  CosmeticLine line;
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t n = x_major ? std::llabs(dx) : std::llabs(dy);
  // Set before the early return, so that a line out of sight still moves the caller's dash phase
  // on.
  line.length = static_cast<int>(n);
  if (n == 0 || visible.IsEmpty()) return line;
  const std::int64_t minor_delta = x_major ? std::llabs(dy) : std::llabs(dx);
  const int major_step = (x_major ? dx : dy) > 0 ? 1 : -1;
  const int minor_step = (x_major ? dy : dx) > 0 ? 1 : -1;
  const int major_start = x_major ? from.x : from.y;
  const int minor_start = x_major ? from.y : from.x;

  // Only the steps whose major coordinate can be seen.
  const int low = x_major ? visible.left : visible.top;
  const int high = (x_major ? visible.right : visible.bottom) - 1;
  // Steps count away from the start in either direction. From x = 10 to 2 with columns 0 to 4
  // visible, first is 6 and last is min(10, 7) = 7, which gives pixels 4 and 3.
  std::int64_t first = major_step > 0 ? std::int64_t{low} - major_start : std::int64_t{major_start} - high;
  std::int64_t last = major_step > 0 ? std::int64_t{high} - major_start : std::int64_t{major_start} - low;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, n - 1);

  const std::span<const int> pattern = DashPattern(style);
  // The offset depends on i alone, so starting at `first` gives the same pixels as walking from
  // the start. For 4 across and 2 down, i = 1 gives (4 + 3) / 8 = 0 and i = 3 gives (12 + 3) / 8 =
  // 1.
  for (std::int64_t i = first; i <= last; ++i) {
    // round(i * minor_delta / n), halves down.
    const std::int64_t minor_offset = (2 * i * minor_delta + n - 1) / (2 * n);
    const int major = static_cast<int>(major_start + major_step * i);
    const int minor = static_cast<int>(minor_start + minor_step * minor_offset);
    const int px = x_major ? major : minor;
    const int py = x_major ? minor : major;
    // The step range limits only the major axis; the minor one can still leave the box.
    if (px < visible.left || px >= visible.right || py < visible.top || py >= visible.bottom) continue;
    std::vector<Box>& boxes = PatternOn(pattern, phase + i) ? line.on : line.off;
    boxes.push_back({px, py, px + 1, py + 1});
  }
  return line;
}

PixelRegion RasterWideLine(POINT from, POINT to, int width, const Box& visible) {
  // In half-pixel units: pixel centres at 2p (+1 for even widths), the
  // segment's ends at twice their coordinates, the radius `width`.
  const std::int64_t offset = width % 2 == 0 ? 1 : 0;
  const std::int64_t ax = 2 * std::int64_t{from.x}, ay = 2 * std::int64_t{from.y};
  const std::int64_t bx = 2 * std::int64_t{to.x}, by = 2 * std::int64_t{to.y};
  const std::int64_t ex = bx - ax, ey = by - ay;
  const std::int64_t length2 = ex * ex + ey * ey;
  const std::int64_t radius2 = std::int64_t{width} * width;
  const int reach = width / 2 + 1;
  const Box bounds = MakeBox(std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                             std::max(from.x, to.x) + reach + 1, std::max(from.y, to.y) + reach + 1)
                         .Intersect(visible);
  std::vector<Box> rows;
  for (int py = bounds.top; py < bounds.bottom; ++py) {
    int run_start = 0;
    bool in_run = false;
    // Runs one column past the right edge, where `inside` stays false, so that a run touching the
    // edge is closed.
    for (int px = bounds.left; px <= bounds.right; ++px) {
      bool inside = false;
      if (px < bounds.right) {
        const std::int64_t cx = 2 * std::int64_t{px} + offset - ax;
        const std::int64_t cy = 2 * std::int64_t{py} + offset - ay;
        // The projection on the segment picks the test: before the start or past the end, the
        // distance to that end point makes the round cap. A segment of no length becomes a disc.
        const std::int64_t dot = cx * ex + cy * ey;
        if (length2 == 0 || dot <= 0) {
          inside = cx * cx + cy * cy <= radius2;
        } else if (dot >= length2) {
          const std::int64_t fx = cx - ex, fy = cy - ey;
          inside = fx * fx + fy * fy <= radius2;
        } else {
          // Distance to the line: cross^2 / length2 <= radius2.
          const __int128 cross = static_cast<__int128>(cx) * ey - static_cast<__int128>(cy) * ex;
          // Multiplied out to avoid a division, in 128 bits because the squares can outgrow 64.
          // For width 3 from (0, 0) to (10, 0), pixel (5, 1) gives 1600 <= 3600 and is inside,
          // while (5, 2) gives 6400 and is not.
          inside = cross * cross <= static_cast<__int128>(radius2) * length2;
        }
      }
      if (inside && !in_run) {
        run_start = px;
        in_run = true;
      } else if (!inside && in_run) {
        rows.push_back({run_start, py, px, py + 1});
        in_run = false;
      }
    }
  }
  return PixelRegion::FromBoxes(rows);
}

}  // namespace plat
