// Solid and linear gradient brushes.
#include <cstdint>
#include <new>

#include "gdiplus/gdiplus_objects.h"
#include "gdiplus/startup.h"
#include "win32/gdiplus.h"

namespace {

using Gdiplus::ARGB;

// std::floor is a library call without SSE4.1; this runs for every pixel.
inline double Floor(double value) {
  // The cast cuts toward zero, which is one too high for negative fractions: -0.25 becomes 0,
  // which is greater than the value, so the result is -1. The value must fit in 64 bits.
  const auto whole = static_cast<double>(static_cast<std::int64_t>(value));
  return whole > value ? whole - 1 : whole;
}

class SolidFill final : public Gdiplus::GpSolidFill, public plat::BrushColour {
 public:
  explicit SolidFill(ARGB colour) : colour_(colour) {}
  ARGB ColourAt(double, double) const override { return colour_; }
  bool VariesAlongX() const override { return false; }

 private:
  ARGB colour_;
};

// Projects a point onto the line between two points and mixes the two colours by how far along it
// falls. The points must differ, or the inverse length would divide by zero; GdipCreateLineBrushI
// checks this.
class LineGradient final : public Gdiplus::GpLineGradient, public plat::BrushColour {
 public:
  LineGradient(Gdiplus::GpPoint from, Gdiplus::GpPoint to, ARGB from_colour, ARGB to_colour, Gdiplus::WrapMode wrap)
      : from_x_(from.X),
        from_y_(from.Y),
        dx_(static_cast<double>(to.X) - from.X),
        dy_(static_cast<double>(to.Y) - from.Y),
        inverse_length_squared_(1 / (dx_ * dx_ + dy_ * dy_)),
        from_colour_(from_colour),
        to_colour_(to_colour),
        flip_(wrap == Gdiplus::WrapModeTileFlipX || wrap == Gdiplus::WrapModeTileFlipXY) {}

  // With no horizontal part, the colour depends on y alone, so a caller may reuse one colour for a
  // whole row.
  bool VariesAlongX() const override { return dx_ != 0; }

  ARGB ColourAt(double x, double y) const override {
    // How far along from the first point to the second the point lies.
    double t = ((x - from_x_) * dx_ + (y - from_y_) * dy_) * inverse_length_squared_;
    if (flip_) {
      // Brings t into a period of two lengths, then folds the second one back. A t of 1.25 becomes
      // 0.75, and -0.25 becomes 1.75 and then 0.25.
      t -= 2 * Floor(t / 2);
      if (t > 1) t = 2 - t;
    } else {
      // Keeps the fraction, so the gradient starts again after each length: 1.25 becomes 0.25.
      t -= Floor(t);
    }
    // Two channels at a time, weights out of 256.
    const auto weight = static_cast<std::uint32_t>(t * 256 + 0.5);
    // The two weights add up to 256, so a channel reaches at most 255 * 256 + 128 = 65408. That
    // fits in 16 bits, and no channel carries into its neighbour.
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t even =
        ((from_colour_ & 0x00FF00FF) * keep + (to_colour_ & 0x00FF00FF) * weight + 0x00800080) >> 8;
    // Alpha and green are shifted down first, which gives them the same headroom as red and blue.
    const std::uint32_t odd =
        (((from_colour_ >> 8) & 0x00FF00FF) * keep + ((to_colour_ >> 8) & 0x00FF00FF) * weight + 0x00800080) >> 8;
    return (even & 0x00FF00FF) | ((odd & 0x00FF00FF) << 8);
  }

 private:
  double from_x_;
  double from_y_;
  // dx_ and dy_ must stay declared before inverse_length_squared_, which is computed from them
  // during construction.
  double dx_;
  double dy_;
  double inverse_length_squared_;
  ARGB from_colour_;
  ARGB to_colour_;
  bool flip_;
};

}  // namespace

namespace plat {

// A cast across to the second base class of the brushes above. It gives null for a null brush and
// for one that has no BrushColour.
const BrushColour* ColourOf(const Gdiplus::GpBrush* brush) { return dynamic_cast<const BrushColour*>(brush); }

}  // namespace plat

namespace Gdiplus {

Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush) {
  if (brush == nullptr) return InvalidParameter;
  if (!plat::GdiplusRunning()) return GdiplusNotInitialized;
  *brush = new (std::nothrow) SolidFill(color);
  return *brush != nullptr ? Ok : OutOfMemory;
}

Status GdipCreateLineBrushI(const GpPoint* point1, const GpPoint* point2, ARGB color1, ARGB color2, WrapMode wrap,
                            GpLineGradient** brush) {
  if (point1 == nullptr || point2 == nullptr || brush == nullptr) return InvalidParameter;
  if (!plat::GdiplusRunning()) return GdiplusNotInitialized;
  const bool same_point = point1->X == point2->X && point1->Y == point2->Y;
  // Equal points have no direction and no length to divide by. The range test also turns away
  // WrapModeClamp itself.
  if (same_point || wrap < WrapModeTile || wrap >= WrapModeClamp) return InvalidParameter;
  *brush = new (std::nothrow) LineGradient(*point1, *point2, color1, color2, wrap);
  return *brush != nullptr ? Ok : OutOfMemory;
}

Status GdipDeleteBrush(GpBrush* brush) {
  if (brush == nullptr) return InvalidParameter;
  delete brush;
  return Ok;
}

}  // namespace Gdiplus
