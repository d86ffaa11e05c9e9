// A set of pixels as a pixman region: update regions, clip regions of window
// device contexts. Integer coordinates, right and bottom exclusive.
#pragma once

#include <pixman.h>

#include <vector>

#include "win32/types.h"

namespace plat {

class Region {
 public:
  Region();
  explicit Region(const RECT& rect);
  Region(const Region& other);
  Region& operator=(const Region& other);
  ~Region();

  void Clear();
  void Union(const RECT& rect);
  void Union(const Region& other);
  void Subtract(const RECT& rect);
  void Subtract(const Region& other);
  void Intersect(const RECT& rect);
  void Intersect(const Region& other);
  void Translate(int dx, int dy);

  bool IsEmpty() const;
  bool Contains(int x, int y) const;
  RECT Bounds() const;  // all zero when empty
  std::vector<RECT> Rects() const;

  pixman_region32_t* raw() { return &region_; }
  const pixman_region32_t* raw() const { return &region_; }

 private:
  pixman_region32_t region_;
};

}  // namespace plat
