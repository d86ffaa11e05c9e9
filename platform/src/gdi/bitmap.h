// A 32-bit bitmap: a compatible bitmap or a DIB section.
#pragma once

#include <cstdint>
#include <memory>

#include "gdi/gdi_object.h"
#include "gdi/surface.h"

namespace plat {

class Bitmap : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kBitmap;

  // Pixels cleared to 0; null when the size is not positive or the memory
  // cannot be had.
  static std::unique_ptr<Bitmap> Create(int width, int height, bool bottom_up, bool dib_section);
  ~Bitmap() override;

  const Surface& surface() const { return surface_; }
  Surface* mutable_surface() { return &surface_; }
  // DIB sections hand their memory to the program.
  bool is_dib_section() const { return dib_section_; }

 private:
  Bitmap() : GdiObject(kKind) {}

  Surface surface_;
  bool dib_section_ = false;
};

}  // namespace plat
