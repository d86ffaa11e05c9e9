// The small GDI objects: brushes, pens and regions.
#pragma once

#include <utility>

#include "gdi/gdi_object.h"
#include "gdi/pixel_region.h"
#include "win32/types.h"

namespace plat {

// Colour and hollowness are fixed at construction. The colour of a hollow brush is still stored,
// so painting code has to ask hollow() first.
class Brush : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kBrush;
  // A hollow brush paints nothing.
  Brush(COLORREF color, bool hollow) : GdiObject(kKind), color_(color), hollow_(hollow) {}
  COLORREF color() const { return color_; }
  bool hollow() const { return hollow_; }

 private:
  COLORREF color_;
  bool hollow_;
};

// Has no setters, and the width is raised on construction, so width() is at least 1: both 0 and -5
// read back as 1.
class Pen : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kPen;
  // `width` below 1 means the 1-pixel pen.
  Pen(int style, int width, COLORREF color)
      : GdiObject(kKind), style_(style), width_(width < 1 ? 1 : width), color_(color) {}
  int style() const { return style_; }
  int width() const { return width_; }
  COLORREF color() const { return color_; }

 private:
  int style_;
  int width_;
  COLORREF color_;
};

// Unlike a brush or pen, its content can change after construction, through the non-const
// region(). Selecting it as a clip copies the region, so later changes do not reach the context.
class RegionObject : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kRegion;
  explicit RegionObject(PixelRegion region) : GdiObject(kKind), region_(std::move(region)) {}
  PixelRegion& region() { return region_; }
  const PixelRegion& region() const { return region_; }

 private:
  PixelRegion region_;
};

}  // namespace plat
