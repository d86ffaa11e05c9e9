/*
 * Keeps a set of pixels in a pixman region, translating between RECT edges and the
 * origin-plus-size arguments pixman takes. Constructors initialise region_ and the destructor
 * finalises it, so the set operations in between can work in place, with region_ as both source
 * and destination. Empty and inverted rectangles are caught before their extents are cast to
 * unsigned. The const_casts serve pixman signatures that take non-const pointers to regions they
 * only read.
 */
#include "core/region.h"

namespace plat {

namespace {

bool RectIsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

Region::Region() { pixman_region32_init(&region_); }

Region::Region(const RECT& rect) {
  // For {10,0,0,10} the width is -10, which would become a huge unsigned value, so such a
  // rectangle yields an empty region instead.
  if (RectIsEmpty(rect)) {
    pixman_region32_init(&region_);
  } else {
    pixman_region32_init_rect(&region_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                              static_cast<unsigned>(rect.bottom - rect.top));
  }
}

Region::Region(const Region& other) {
  // pixman_region32_copy needs an initialised destination, because it looks at the box storage
  // already there.
  pixman_region32_init(&region_);
  pixman_region32_copy(&region_, const_cast<pixman_region32_t*>(&other.region_));
}

Region& Region::operator=(const Region& other) {
  if (this != &other) pixman_region32_copy(&region_, const_cast<pixman_region32_t*>(&other.region_));
  return *this;
}

Region::~Region() { pixman_region32_fini(&region_); }

void Region::Clear() { pixman_region32_clear(&region_); }

void Region::Union(const RECT& rect) {
  // Adding no pixels leaves the region as it was.
  if (RectIsEmpty(rect)) return;
  pixman_region32_union_rect(&region_, &region_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                             static_cast<unsigned>(rect.bottom - rect.top));
}

void Region::Union(const Region& other) {
  pixman_region32_union(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
}

// The temporary's constructor turns an empty rectangle into an empty region, so subtracting one
// changes nothing.
void Region::Subtract(const RECT& rect) { Subtract(Region(rect)); }

void Region::Subtract(const Region& other) {
  pixman_region32_subtract(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
}

void Region::Intersect(const RECT& rect) {
  // Unlike in Union, an empty rectangle cannot simply be skipped: intersecting with nothing must
  // leave nothing, while an early return alone would keep the old pixels.
  if (RectIsEmpty(rect)) {
    Clear();
    return;
  }
  pixman_region32_intersect_rect(&region_, &region_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                                 static_cast<unsigned>(rect.bottom - rect.top));
}

void Region::Intersect(const Region& other) {
  pixman_region32_intersect(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
}

void Region::Translate(int dx, int dy) { pixman_region32_translate(&region_, dx, dy); }

bool Region::IsEmpty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&region_)); }

bool Region::Contains(int x, int y) const {
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&region_), x, y, nullptr);
}

RECT Region::Bounds() const {
  // Gives an empty region one fixed answer, whatever position its extents still carry.
  if (IsEmpty()) return RECT{0, 0, 0, 0};
  const pixman_box32_t* box = pixman_region32_extents(const_cast<pixman_region32_t*>(&region_));
  return RECT{box->x1, box->y1, box->x2, box->y2};
}

std::vector<RECT> Region::Rects() const {
  int count = 0;
  // The returned pointer refers to the region's own storage, so the boxes are copied out and the
  // caller's vector survives later changes to the region. An empty region gives a count of 0 and
  // an empty vector.
  const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region_), &count);
  std::vector<RECT> rects;
  rects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rects.push_back(RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  return rects;
}

}  // namespace plat
