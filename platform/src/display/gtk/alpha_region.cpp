/*
 * Turns a frame's alpha channel into rectangles that cover exactly the pixels whose alpha is not
 * zero. Each row becomes a list of horizontal runs, and consecutive rows with identical runs grow
 * one band, which is written out when the runs change or the frame ends.
 */
#include "display/gtk/alpha_region.h"

#include <cstddef>
#include <cstdint>

namespace plat {
namespace {

struct Run {
  int left;
  int right;
  bool operator==(const Run&) const = default;
};

void RunsOfRow(const std::uint32_t* row, int width, std::vector<Run>& runs) {
  runs.clear();
  int x = 0;
  while (x < width) {
    while (x < width && (row[x] >> 24) == 0) ++x;
    if (x == width) break;
    const int left = x;
    while (x < width && (row[x] >> 24) != 0) ++x;
    runs.push_back({left, x});
  }
}

}  // namespace

std::vector<ScreenRect> VisibleRectsFromAlpha(const PixelView& frame) {
  std::vector<ScreenRect> rects;
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0 || frame.stride_pixels < frame.width) {
    return rects;
  }
  // The band being grown: its runs and the first row it covers.
  std::vector<Run> band;
  int band_top = 0;
  std::vector<Run> row_runs;
  auto close_band = [&](int bottom) {
    for (const Run& run : band) rects.push_back({run.left, band_top, run.right, bottom});
  };
  for (int y = 0; y < frame.height; ++y) {
    const std::uint32_t* row = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride_pixels;
    RunsOfRow(row, frame.width, row_runs);
    if (row_runs == band) continue;
    // The bottom is exclusive: rows 0 to 2 with the run 1 to 3, then a different row 3, give {1,
    // 0, 3, 3}.
    close_band(y);
    band.swap(row_runs);
    band_top = y;
  }
  close_band(frame.height);
  return rects;
}

}  // namespace plat
