// Tells the window's own moves and sizes apart from those that someone else
// (a window manager) made. The X server confirms each request later with a
// configure notification; by then the core may already have asked for newer
// bounds, and reporting the late confirmation as a change would move the
// core's window back to where it was.
#pragma once

#include <cstddef>
#include <deque>

#include "display/display.h"

namespace plat {

class BoundsTracker {
 public:
  // The backend asked the native window for `bounds`.
  void Requested(const ScreenRect& bounds);
  // The native window reports `bounds`. True when that is a change the core
  // does not know about and must be told of.
  bool Observed(const ScreenRect& bounds);

  const ScreenRect& Current() const { return current_; }

 private:
  // Requests not yet confirmed, oldest first. A window manager may refuse or
  // merge requests, so the list is kept short.
  static constexpr std::size_t kMaxPending = 16;

  std::deque<ScreenRect> pending_;
  ScreenRect current_;
};

}  // namespace plat
