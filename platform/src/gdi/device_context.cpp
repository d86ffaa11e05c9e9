/*
 * Finds the pixels a context draws on, maps coordinates to them and works out the region that
 * drawing may touch. Points and boxes go from logical to device to surface coordinates, with sums
 * in 64 bits and results clamped. SurfaceClip combines the device area, the clip of the state and
 * the surface bounds, and caches the result; DeviceClip is derived from it. Code that changes the
 * clip in the state must call ClipChanged afterwards, or the old region stays in use.
 */
#include "gdi/device_context.h"

#include <cstdint>
#include <utility>

#include "gdi/bitmap.h"
#include "gdi/handle_table.h"

namespace plat {

DeviceContext::DeviceContext() : GdiObject(kKind) {}

// A non-null `surface` is what marks a window context; with null, Target would look for a selected
// bitmap instead.
DeviceContext::DeviceContext(Surface* surface, POINT origin, PixelRegion visible, WindowDCOwner* owner, HWND window)
    : GdiObject(kKind),
      window_surface_(surface),
      origin_(origin),
      visible_(std::move(visible)),
      owner_(owner),
      window_(window) {}

// The bitmap is looked up by handle on each call, so a newly selected one takes effect at once. A
// surface without pixels counts as none, which spares callers a check for empty sizes.
Surface* DeviceContext::Target() const {
  Surface* surface = window_surface_;
  if (surface == nullptr) {
    Bitmap* bitmap = FindGdi<Bitmap>(state_.bitmap);
    surface = bitmap != nullptr ? bitmap->mutable_surface() : nullptr;
  }
  return surface != nullptr && !surface->IsEmpty() ? surface : nullptr;
}

POINT DeviceContext::LogicalToDevice(int x, int y) const {
  return {ClampCoord(std::int64_t{x} - state_.window_origin.x + state_.viewport_origin.x),
          ClampCoord(std::int64_t{y} - state_.window_origin.y + state_.viewport_origin.y)};
}

// Both edges move by the same amount, so the size is kept unless an edge is clamped.
Box DeviceContext::LogicalToDevice(const Box& box) const {
  const std::int64_t dx = std::int64_t{state_.viewport_origin.x} - state_.window_origin.x;
  const std::int64_t dy = std::int64_t{state_.viewport_origin.y} - state_.window_origin.y;
  return MakeBox(box.left + dx, box.top + dy, box.right + dx, box.bottom + dy);
}

Box DeviceContext::DeviceToLogical(const Box& box) const {
  const std::int64_t dx = std::int64_t{state_.window_origin.x} - state_.viewport_origin.x;
  const std::int64_t dy = std::int64_t{state_.window_origin.y} - state_.viewport_origin.y;
  return MakeBox(box.left + dx, box.top + dy, box.right + dx, box.bottom + dy);
}

POINT DeviceContext::DeviceToSurface(POINT device) const {
  return {ClampCoord(std::int64_t{device.x} + origin_.x), ClampCoord(std::int64_t{device.y} + origin_.y)};
}

Box DeviceContext::DeviceToSurface(const Box& box) const {
  return MakeBox(std::int64_t{box.left} + origin_.x, std::int64_t{box.top} + origin_.y,
                 std::int64_t{box.right} + origin_.x, std::int64_t{box.bottom} + origin_.y);
}

// For a window this is not yet cut to the surface; SurfaceClip does that.
PixelRegion DeviceContext::DeviceArea() const {
  if (is_window_dc()) return visible_;
  const Surface* surface = Target();
  if (surface == nullptr) return PixelRegion();
  return PixelRegion(Box{0, 0, surface->width, surface->height});
}

// The cache is compared by pixel address and size, so selecting another bitmap is noticed without
// ClipChanged. The reference is to the cache itself, which a later call may rebuild; take a copy
// to change or keep it.
const PixelRegion& DeviceContext::SurfaceClip() {
  const Surface* surface = Target();
  const Surface current = surface != nullptr ? *surface : Surface{};
  const bool same_surface = current.bits == clip_cache_surface_.bits && current.width == clip_cache_surface_.width &&
                            current.height == clip_cache_surface_.height;
  if (clip_valid_ && same_surface) return clip_cache_;
  clip_cache_surface_ = current;
  clip_valid_ = true;
  if (surface == nullptr) {
    clip_cache_ = PixelRegion();
    return clip_cache_;
  }
  PixelRegion clip = DeviceArea();
  // The clip is in device coordinates, so it is applied before the move to the surface. With
  // origin x = 8, visible columns 0 to 100 become 8 to 108, and a surface 100 wide cuts them to 8
  // to 100.
  if (state_.clip) clip.Intersect(*state_.clip);
  // If the move fails, an empty region stops all drawing, where an unmoved one would let it land
  // in the wrong place.
  if (!clip.Translate(origin_.x, origin_.y)) clip = PixelRegion();
  clip.Intersect(Box{0, 0, surface->width, surface->height});
  clip_cache_ = std::move(clip);
  return clip_cache_;
}

// Moves a copy back, so the surface bounds stay included: columns 8 to 100 with origin x = 8 come
// out as 0 to 92.
PixelRegion DeviceContext::DeviceClip() {
  PixelRegion clip = SurfaceClip();
  if (!clip.Translate(-origin_.x, -origin_.y)) return PixelRegion();
  return clip;
}

DeviceContext* FindDC(HDC dc) { return FindGdi<DeviceContext>(dc); }

}  // namespace plat
