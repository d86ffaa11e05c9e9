/*
 * Wraps a pixman region so that its storage lives and dies with the object. Constructors
 * initialise the record, the destructor releases it, and the operations between need it
 * initialised, so moves swap records and leave a valid region behind. Set operations use the
 * object's own region as both source and destination, which pixman allows.
 */
#include "gdi/pixel_region.h"

#include <cstdint>
#include <utility>

#include "win32/gdi.h"

namespace plat {

namespace {

pixman_box32_t ToPixman(const Box& box) { return {box.left, box.top, box.right, box.bottom}; }

}  // namespace

PixelRegion::PixelRegion() { pixman_region32_init(&region_); }

PixelRegion::PixelRegion(const Box& box) {
  // Inverted boxes are turned into the empty region here and do not reach pixman.
  if (box.IsEmpty()) {
    pixman_region32_init(&region_);
    return;
  }
  pixman_box32_t raw = ToPixman(box);
  pixman_region32_init_rects(&region_, &raw, 1);
}

PixelRegion PixelRegion::FromBoxes(std::span<const Box> boxes) {
  std::vector<pixman_box32_t> raw;
  raw.reserve(boxes.size());
  for (const Box& box : boxes) {
    if (!box.IsEmpty()) raw.push_back(ToPixman(box));
  }
  PixelRegion result;
  if (!raw.empty()) {
    // The default constructor has already initialised the record, and initialising it again would
    // overwrite it without releasing it.
    pixman_region32_fini(&result.region_);
    pixman_region32_init_rects(&result.region_, raw.data(), static_cast<int>(raw.size()));
  }
  return result;
}

PixelRegion::PixelRegion(const PixelRegion& other) {
  // The copy looks at the destination's old data, so that must be a valid region first.
  pixman_region32_init(&region_);
  pixman_region32_copy(&region_, &other.region_);
}

// pixman regions are plain records (a box and a pointer to shared or owned
// data), so swapping them moves the data.
PixelRegion::PixelRegion(PixelRegion&& other) noexcept : PixelRegion() { std::swap(region_, other.region_); }

PixelRegion& PixelRegion::operator=(const PixelRegion& other) {
  if (this != &other) pixman_region32_copy(&region_, &other.region_);
  return *this;
}

PixelRegion& PixelRegion::operator=(PixelRegion&& other) noexcept {
  // The old region goes to `other` and is released when that is destroyed or given another value.
  if (this != &other) std::swap(region_, other.region_);
  return *this;
}

PixelRegion::~PixelRegion() { pixman_region32_fini(&region_); }

bool PixelRegion::IsEmpty() const { return !pixman_region32_not_empty(&region_); }

Box PixelRegion::Extents() const {
  if (IsEmpty()) return {};
  const pixman_box32_t* e = pixman_region32_extents(&region_);
  return {e->x1, e->y1, e->x2, e->y2};
}

// The span points into the region's own storage, so it holds only until the region is changed or
// destroyed. Don't take it from a temporary that ends before the boxes are used.
std::span<const pixman_box32_t> PixelRegion::Boxes() const {
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
  return {boxes, static_cast<std::size_t>(count)};
}

int PixelRegion::Complexity() const {
  const int count = pixman_region32_n_rects(&region_);
  // The type follows the number of boxes: an L shape needs two and is complex.
  if (count == 0) return NULLREGION;
  return count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool PixelRegion::Contains(int x, int y) const { return pixman_region32_contains_point(&region_, x, y, nullptr); }

void PixelRegion::Intersect(const PixelRegion& other) { pixman_region32_intersect(&region_, &region_, &other.region_); }

void PixelRegion::Intersect(const Box& box) {
  // A negative width would turn into a huge unsigned one in the call below.
  if (box.IsEmpty()) {
    pixman_region32_clear(&region_);
    return;
  }
  pixman_region32_intersect_rect(&region_, &region_, box.left, box.top, static_cast<unsigned>(box.Width()),
                                 static_cast<unsigned>(box.Height()));
}

void PixelRegion::Unite(const PixelRegion& other) { pixman_region32_union(&region_, &region_, &other.region_); }

void PixelRegion::Subtract(const PixelRegion& other) { pixman_region32_subtract(&region_, &region_, &other.region_); }

void PixelRegion::Xor(const PixelRegion& other) {
  // The other side's part must be worked out before this region changes. For columns 0 to 10 and 5
  // to 15, only_other is 10 to 15, Subtract leaves 0 to 5, and the union holds both.
  PixelRegion only_other = other;
  only_other.Subtract(*this);
  Subtract(other);
  Unite(only_other);
}

bool PixelRegion::Translate(int dx, int dy) {
  if (IsEmpty()) return true;
  // No box reaches past the extents, so checking their four edges is enough. The sums are made in
  // 64 bits, since the offset can be any int.
  const Box e = Extents();
  auto inside = [](std::int64_t v) { return v >= -kCoordLimit && v <= kCoordLimit; };
  if (!inside(std::int64_t{e.left} + dx) || !inside(std::int64_t{e.right} + dx) ||
      !inside(std::int64_t{e.top} + dy) || !inside(std::int64_t{e.bottom} + dy)) {
    return false;
  }
  pixman_region32_translate(&region_, dx, dy);
  return true;
}

bool PixelRegion::operator==(const PixelRegion& other) const { return pixman_region32_equal(&region_, &other.region_); }

}  // namespace plat
