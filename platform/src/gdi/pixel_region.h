// A set of pixels as sorted, non-overlapping boxes, on pixman's region
// arithmetic: clips, region objects and the shapes drawing calls fill.
#pragma once

#include <pixman.h>

#include <span>
#include <vector>

#include "gdi/geometry.h"

namespace plat {

class PixelRegion {
 public:
  PixelRegion();
  explicit PixelRegion(const Box& box);
  // The union of the boxes; empty and inverted boxes add nothing.
  static PixelRegion FromBoxes(std::span<const Box> boxes);

  PixelRegion(const PixelRegion& other);
  PixelRegion(PixelRegion&& other) noexcept;
  PixelRegion& operator=(const PixelRegion& other);
  PixelRegion& operator=(PixelRegion&& other) noexcept;
  ~PixelRegion();

  bool IsEmpty() const;
  Box Extents() const;  // all zero when empty
  std::span<const pixman_box32_t> Boxes() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Complexity() const;
  bool Contains(int x, int y) const;

  void Intersect(const PixelRegion& other);
  void Intersect(const Box& box);
  void Unite(const PixelRegion& other);
  void Subtract(const PixelRegion& other);
  void Xor(const PixelRegion& other);
  // Fails (and leaves the region unchanged) when a box would pass the
  // coordinate limits.
  bool Translate(int dx, int dy);

  bool operator==(const PixelRegion& other) const;

  const pixman_region32_t* Raw() const { return &region_; }
  pixman_region32_t* Raw() { return &region_; }

 private:
  pixman_region32_t region_;
};

}  // namespace plat
