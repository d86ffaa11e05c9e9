#include "display/gtk/bounds_tracker.h"

#include <algorithm>

namespace plat {
namespace {

bool SameRect(const ScreenRect& a, const ScreenRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

void BoundsTracker::Requested(const ScreenRect& bounds) {
  current_ = bounds;
  if (!pending_.empty() && SameRect(pending_.back(), bounds)) return;
  pending_.push_back(bounds);
  if (pending_.size() > kMaxPending) pending_.pop_front();
}

bool BoundsTracker::Observed(const ScreenRect& bounds) {
  auto match = std::find_if(pending_.begin(), pending_.end(),
                            [&bounds](const ScreenRect& r) { return SameRect(r, bounds); });
  if (match != pending_.end()) {
    // The server has caught up to this request; older ones are history.
    pending_.erase(pending_.begin(), match + 1);
    return false;
  }
  if (SameRect(bounds, current_)) return false;
  // Someone else placed the window; what was asked before no longer holds.
  current_ = bounds;
  pending_.clear();
  return true;
}

}  // namespace plat
