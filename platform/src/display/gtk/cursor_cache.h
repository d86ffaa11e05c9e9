// The GDK cursors of the platform's cursor shapes, made on first use and
// kept for the life of the display.
#pragma once

#include <gdk/gdk.h>

#include <array>

#include "display/display.h"

namespace plat {

class CursorCache {
 public:
  explicit CursorCache(GdkDisplay* display) : display_(display) {}
  ~CursorCache();
  CursorCache(const CursorCache&) = delete;
  CursorCache& operator=(const CursorCache&) = delete;

  // Never null for a shape GDK can show; null (the parent's cursor) only when
  // neither the theme nor the X cursor font has one.
  GdkCursor* Get(CursorShape shape);

 private:
  static constexpr std::size_t kShapeCount = static_cast<std::size_t>(CursorShape::kHidden) + 1;

  GdkDisplay* display_;
  std::array<GdkCursor*, kShapeCount> cursors_{};
};

}  // namespace plat
