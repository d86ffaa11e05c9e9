// GradientFill for rectangles. Its own loop: the first column (or row) must
// carry the first colour exactly and each pixel the straight interpolation
// at its left (or top) edge, which pixman's gradients, sampled at pixel
// centres, do not give.
#include <cstdint>
#include <utility>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace {

// One channel at step t of n, 16 bits in, 8 bits out.
std::uint32_t Blend(COLOR16 first, COLOR16 second, std::int64_t t, std::int64_t n) {
  return static_cast<std::uint32_t>((first * (n - t) + second * t) / n) >> 8;
}

std::uint32_t PixelAt(const TRIVERTEX& first, const TRIVERTEX& second, std::int64_t t, std::int64_t n) {
  return (Blend(first.Alpha, second.Alpha, t, n) << 24) | (Blend(first.Red, second.Red, t, n) << 16) |
         (Blend(first.Green, second.Green, t, n) << 8) | Blend(first.Blue, second.Blue, t, n);
}

void FillGradientRect(plat::DeviceContext& dc, TRIVERTEX a, TRIVERTEX b, bool vertical) {
  plat::Surface* surface = dc.Target();
  if (surface == nullptr) return;
  const POINT pa = dc.DeviceToSurface(dc.LogicalToDevice(a.x, a.y));
  const POINT pb = dc.DeviceToSurface(dc.LogicalToDevice(b.x, b.y));
  a.x = pa.x;
  a.y = pa.y;
  b.x = pb.x;
  b.y = pb.y;
  // The colours run from the vertex with the smaller coordinate.
  if (vertical ? a.y > b.y : a.x > b.x) std::swap(a, b);
  const plat::Box box = plat::MakeBox(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  if (box.IsEmpty()) return;
  plat::PixelRegion visible = dc.SurfaceClip();
  visible.Intersect(box);
  if (visible.IsEmpty()) return;
  const plat::Box area = visible.Extents();
  const std::int64_t n = vertical ? box.Height() : box.Width();
  const int origin = vertical ? box.top : box.left;
  const int first = vertical ? area.top : area.left;
  std::vector<std::uint32_t> colours(vertical ? area.Height() : area.Width());
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = PixelAt(a, b, first + std::int64_t(i) - origin, n);
  for (const pixman_box32_t& part : visible.Boxes()) {
    for (int y = part.y1; y < part.y2; ++y) {
      std::uint32_t* row = surface->Row(y);
      for (int x = part.x1; x < part.x2; ++x) row[x] = colours[(vertical ? y : x) - first];
    }
  }
  dc.AddDamage(area);
}

}  // namespace

BOOL GradientFill(HDC hdc, TRIVERTEX* vertices, ULONG vertex_count, PVOID meshes, ULONG mesh_count, ULONG mode) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if ((mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) || vertices == nullptr ||
      (meshes == nullptr && mesh_count > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const auto* rects = static_cast<const GRADIENT_RECT*>(meshes);
  for (ULONG i = 0; i < mesh_count; ++i) {
    if (rects[i].UpperLeft >= vertex_count || rects[i].LowerRight >= vertex_count) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
  }
  for (ULONG i = 0; i < mesh_count; ++i) {
    FillGradientRect(*dc, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight], mode == GRADIENT_FILL_RECT_V);
  }
  return TRUE;
}
