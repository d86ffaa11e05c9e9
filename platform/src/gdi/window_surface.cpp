/*
 * Makes and ends the device contexts that draw into a window's surface: creation registers the
 * context in the GDI handle table and then has its state hold the selected objects under the new
 * handle, while release reports the damage, lets those objects go and removes the context.
 */
#include "gdi/window_surface.h"

#include <memory>
#include <utility>

#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/object_use.h"
#include "gdi/pixel_region.h"
#include "gdi/stock_objects.h"
#include "win32/gdi.h"

namespace plat {

HDC CreateWindowDC(const WindowDCParams& params) {
  if (params.surface == nullptr) return nullptr;
  auto dc = std::make_unique<DeviceContext>(params.surface, params.origin, PixelRegion::FromBoxes(params.visible),
                                            params.owner, params.window);
  dc->state().brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
  dc->state().pen = static_cast<HPEN>(StockObject(BLACK_PEN));
  // Taken before the move empties `dc`, and used only once the table has accepted the context.
  DeviceContext* raw = dc.get();
  auto handle = static_cast<HDC>(GdiHandleTable::Instance().Add(std::move(dc)));
  if (handle != nullptr) HoldStateObjects(raw->state(), handle);
  return handle;
}

bool ReleaseWindowDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || !dc->is_window_dc()) return false;
  // Comes first because the window and the damage are read from the context, which the removal
  // below ends.
  if (dc->owner() != nullptr) dc->owner()->OnWindowDCReleased(hdc, dc->window(), dc->damage());
  ReleaseStateObjects(dc->state());
  for (const DcState& saved : dc->saved_states()) ReleaseStateObjects(saved);
  GdiHandleTable::Instance().Remove(hdc);
  return true;
}

HWND WindowOfDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc != nullptr ? dc->window() : nullptr;
}

}  // namespace plat
