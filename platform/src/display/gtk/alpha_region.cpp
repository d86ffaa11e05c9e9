/*
 * Finds the pixels of a frame whose alpha is not 0 and describes them as rectangles. Update
 * rereads the damaged columns of each damaged row, splices the result into the runs kept for that
 * row and reports whether a row came out different; Rects then stacks neighbouring equal rows into
 * bands. Touching runs are joined wherever a list is built, so the same visible pixels give the
 * same list, which the row comparisons in both methods rely on.
 */
#include "display/gtk/alpha_region.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace plat {
namespace {

using Run = AlphaRuns::Run;

// Appends the visible runs of row[left, right), joining one that touches the
// last run already there.
void AppendRuns(const std::uint32_t* row, int left, int right, std::vector<Run>& runs) {
  int x = left;
  while (x < right) {
    while (x < right && (row[x] >> 24) == 0) ++x;
    if (x == right) break;
    const int start = x;
    while (x < right && (row[x] >> 24) != 0) ++x;
    if (!runs.empty() && runs.back().right == start) {
      runs.back().right = x;
    } else {
      runs.push_back({start, x});
    }
  }
}

void AppendRun(const Run& run, std::vector<Run>& runs) {
  // A run wholly inside the reread area ends up here reversed: {5, 6} with an area ending at 8
  // arrives as {8, 6} and is dropped.
  if (run.left >= run.right) return;
  if (!runs.empty() && runs.back().right == run.left) {
    runs.back().right = run.right;
  } else {
    runs.push_back(run);
  }
}

// The runs of `old` outside [left, right) and those of the row's pixels
// inside it, in order.
std::vector<Run> SplicedRuns(const std::vector<Run>& old, const std::uint32_t* row, int left, int right) {
  std::vector<Run> runs;
  runs.reserve(old.size() + 2);
  std::size_t i = 0;
  // With old runs {2, 9} and {12, 14} and a now transparent area [4, 6), this gives {2, 4}, the
  // straddle check below adds {6, 9}, and the last loop keeps {12, 14}.
  for (; i < old.size() && old[i].left < left; ++i) AppendRun({old[i].left, std::min(old[i].right, left)}, runs);
  AppendRuns(row, left, right, runs);
  // A run that straddled the area is cut by it; its right part comes back.
  if (i > 0 && old[i - 1].right > right) AppendRun({right, old[i - 1].right}, runs);
  for (; i < old.size(); ++i) AppendRun({std::max(old[i].left, right), old[i].right}, runs);
  return runs;
}

}  // namespace

bool AlphaRuns::Update(const PixelView& frame, const ScreenRect& area) {
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0 || frame.stride_pixels < frame.width) {
    const bool had_any = std::any_of(rows_.begin(), rows_.end(), [](const auto& row) { return !row.empty(); });
    Reset();
    return had_any;
  }
  ScreenRect read = area;
  if (frame.width != width_ || static_cast<std::size_t>(frame.height) != rows_.size()) {
    width_ = frame.width;
    rows_.assign(static_cast<std::size_t>(frame.height), {});
    read = {0, 0, frame.width, frame.height};
  }
  // The row index and pixel reads below rely on this clamp; an area outside the frame becomes an
  // empty range and reads nothing.
  read = {std::max(read.left, 0), std::max(read.top, 0), std::min(read.right, frame.width),
          std::min(read.bottom, frame.height)};
  bool changed = false;
  for (int y = read.top; y < read.bottom && read.left < read.right; ++y) {
    const std::uint32_t* row = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride_pixels;
    std::vector<Run> runs = SplicedRuns(rows_[static_cast<std::size_t>(y)], row, read.left, read.right);
    if (runs != rows_[static_cast<std::size_t>(y)]) {
      rows_[static_cast<std::size_t>(y)] = std::move(runs);
      changed = true;
    }
  }
  return changed;
}

void AlphaRuns::Reset() {
  width_ = 0;
  rows_.clear();
}

std::vector<ScreenRect> AlphaRuns::Rects() const {
  std::vector<ScreenRect> rects;
  const int height = static_cast<int>(rows_.size());
  int band_top = 0;
  // Goes one past the last row to close the final band: rows A, A, B give bands 0 to 2 and 2 to 3.
  for (int y = 1; y <= height; ++y) {
    if (y < height && rows_[static_cast<std::size_t>(y)] == rows_[static_cast<std::size_t>(band_top)]) continue;
    for (const Run& run : rows_[static_cast<std::size_t>(band_top)]) rects.push_back({run.left, band_top, run.right, y});
    band_top = y;
  }
  return rects;
}

std::vector<ScreenRect> VisibleRectsFromAlpha(const PixelView& frame) {
  AlphaRuns runs;
  runs.Update(frame, {0, 0, frame.width, frame.height});
  return runs.Rects();
}

}  // namespace plat
