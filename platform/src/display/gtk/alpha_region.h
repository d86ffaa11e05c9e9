// The part of a frame that a per-pixel-alpha window shows: every pixel whose
// alpha is not 0. Used to shape the native window where no compositor can
// blend it, and to let clicks through fully transparent pixels.
#pragma once

#include <vector>

#include "display/display.h"

namespace plat {

// The visible runs of every row of the frames a window presents, kept
// between presents so that a present reads only the pixels it damaged.
class AlphaRuns {
 public:
  // Reads `area` (window coordinates) of `frame`; a frame of another size
  // than the last is read whole. True when the visible pixels changed.
  bool Update(const PixelView& frame, const ScreenRect& area);
  // Forgets the frame: the next Update reads its frame whole.
  void Reset();
  // Rectangles (window coordinates, right/bottom exclusive) that together
  // cover exactly the visible pixels. Rows with the same runs are merged
  // into one band, so a plain shape gives few rectangles. The rectangles do
  // not overlap.
  std::vector<ScreenRect> Rects() const;

  struct Run {
    int left;
    int right;
    bool operator==(const Run&) const = default;
  };

 private:
  int width_ = 0;
  std::vector<std::vector<Run>> rows_;  // one a frame row, left to right
};

// The rectangles of AlphaRuns::Rects for the whole of `frame`; an invalid or
// fully transparent frame gives none.
std::vector<ScreenRect> VisibleRectsFromAlpha(const PixelView& frame);

}  // namespace plat
