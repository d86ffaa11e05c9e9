// A device context: the drawing state, its save stack and the way from
// logical coordinates to the pixels of a surface.
//
// Coordinates: logical (what the API takes) minus the window origin plus
// the viewport origin gives device coordinates (what clip regions use);
// device plus the context's origin in its surface gives surface
// coordinates. A memory context's origin is (0, 0) and its surface is the
// selected bitmap; a window context draws into its window's surface at the
// client area's corner and never outside the window's visible region.
#pragma once

#include <vector>

#include "gdi/dc_state.h"
#include "gdi/gdi_object.h"
#include "gdi/geometry.h"
#include "gdi/pixel_region.h"
#include "gdi/surface.h"

namespace plat {

class WindowDCOwner;

class DeviceContext : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kDeviceContext;

  // A memory context; the caller selects the placeholder bitmap into it.
  DeviceContext();
  // A window context; `surface` and `owner` are not owned and must outlive
  // the context. `visible` is in device coordinates.
  DeviceContext(Surface* surface, POINT origin, PixelRegion visible, WindowDCOwner* owner, HWND window);

  bool is_window_dc() const { return window_surface_ != nullptr; }
  WindowDCOwner* owner() const { return owner_; }
  HWND window() const { return window_; }

  DcState& state() { return state_; }
  const DcState& state() const { return state_; }
  std::vector<DcState>& saved_states() { return saved_; }

  // The pixels drawn into; null when there are none.
  Surface* Target() const;

  POINT LogicalToDevice(int x, int y) const;
  Box LogicalToDevice(const Box& box) const;
  Box DeviceToLogical(const Box& box) const;
  POINT DeviceToSurface(POINT device) const;
  Box DeviceToSurface(const Box& box) const;
  Box LogicalToSurface(const Box& box) const { return DeviceToSurface(LogicalToDevice(box)); }

  // All that drawing may touch, in surface coordinates: the surface, the
  // visible region of a window context and the clip.
  const PixelRegion& SurfaceClip();
  // The same in device coordinates.
  PixelRegion DeviceClip();
  // What the context could draw on without a clip, in device coordinates.
  PixelRegion DeviceArea() const;
  void ClipChanged() { clip_valid_ = false; }

  // Surface coordinates changed by drawing since the context was made.
  void AddDamage(const Box& surface_box) { damage_ = damage_.Union(surface_box); }
  const Box& damage() const { return damage_; }

 private:
  DcState state_;
  std::vector<DcState> saved_;

  Surface* window_surface_ = nullptr;
  POINT origin_{0, 0};
  PixelRegion visible_;  // window contexts, device coordinates
  WindowDCOwner* owner_ = nullptr;
  HWND window_ = nullptr;

  PixelRegion clip_cache_;
  bool clip_valid_ = false;
  Surface clip_cache_surface_;
  Box damage_;
};

// The context behind a handle, or null.
DeviceContext* FindDC(HDC dc);

}  // namespace plat
