// The clip region of a device context.
#include <optional>

#include "gdi/device_context.h"
#include "gdi/drawing_objects.h"
#include "gdi/handle_table.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

using plat::DeviceContext;
using plat::PixelRegion;

namespace {

// The type of what the context may draw on now.
int ClipComplexity(DeviceContext* dc) { return dc->DeviceClip().Complexity(); }

}  // namespace

int SelectClipRgn(HDC hdc, HRGN region) { return ExtSelectClipRgn(hdc, region, RGN_COPY); }

int ExtSelectClipRgn(HDC hdc, HRGN region, int mode) {
  DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return ERROR;
  }
  if (region == nullptr) {
    // Only a copy of nothing is allowed: it removes the clip.
    if (mode != RGN_COPY) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return ERROR;
    }
    dc->state().clip.reset();
    dc->ClipChanged();
    return ClipComplexity(dc);
  }
  const plat::RegionObject* given = plat::FindGdi<plat::RegionObject>(region);
  if (given == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return ERROR;
  }
  std::optional<PixelRegion>& clip = dc->state().clip;
  if (mode < RGN_AND || mode > RGN_COPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  // No clip means everything: AND gives the region, OR leaves everything,
  // and DIFF and XOR start from all the context can draw on.
  if (mode == RGN_COPY || (mode == RGN_AND && !clip)) {
    clip = given->region();
  } else if (mode == RGN_OR) {
    if (clip) clip->Unite(given->region());
  } else {
    PixelRegion current = clip ? *clip : dc->DeviceArea();
    if (mode == RGN_AND) current.Intersect(given->region());
    if (mode == RGN_XOR) current.Xor(given->region());
    if (mode == RGN_DIFF) current.Subtract(given->region());
    clip = std::move(current);
  }
  dc->ClipChanged();
  return ClipComplexity(dc);
}

int GetClipBox(HDC hdc, LPRECT box) {
  DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr || box == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return ERROR;
  }
  const PixelRegion clip = dc->DeviceClip();
  const plat::Box extents = clip.IsEmpty() ? plat::Box{} : dc->DeviceToLogical(clip.Extents());
  *box = {extents.left, extents.top, extents.right, extents.bottom};
  return clip.Complexity();
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return ERROR;
  }
  const plat::Box box = dc->LogicalToDevice(plat::Box{left, top, right, bottom});
  std::optional<PixelRegion>& clip = dc->state().clip;
  if (clip) {
    clip->Intersect(box);
  } else {
    clip = PixelRegion(box);
  }
  dc->ClipChanged();
  return ClipComplexity(dc);
}
