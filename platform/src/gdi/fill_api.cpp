// Filling rectangles with a brush.
#include <cstdint>

#include "gdi/device_context.h"
#include "gdi/drawing_objects.h"
#include "gdi/handle_table.h"
#include "gdi/paint.h"
#include "gdi/stock_objects.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace {

// FillRect takes a system colour number + 1 where a brush handle would go.
plat::Brush* BrushFromHandle(HBRUSH brush) {
  // Small values are colour numbers, not handles: 6 means system colour 5. Null lies outside the
  // range and goes to the lookup unchanged.
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value >= 1 && value <= 0xFFFF) brush = plat::SystemColorBrush(static_cast<int>(value) - 1);
  return plat::FindGdi<plat::Brush>(brush);
}

plat::Box BoxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

// The rectangle is in logical coordinates. A hollow brush paints nothing but still counts as
// success, so the result is 1.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  plat::Brush* fill = BrushFromHandle(brush);
  if (dc == nullptr || fill == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!fill->hollow()) plat::PaintBox(*dc, dc->LogicalToSurface(BoxOf(*rect)), plat::OpaqueCallPixel(fill->color()));
  return 1;
}
