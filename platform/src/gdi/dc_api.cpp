// Making and deleting memory contexts, the state stack, origins, modes and
// colours.
#include <memory>

#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/object_use.h"
#include "gdi/stock_objects.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

using plat::DeviceContext;
using plat::FindDC;

namespace {

// Sets the last error for a bad handle, so callers only return their own failure value: null,
// FALSE, 0 or CLR_INVALID.
DeviceContext* FindOrFail(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

}  // namespace

// `hdc` is only checked, never copied from, and may be null. State fields not set here keep the
// defaults of DcState.
HDC CreateCompatibleDC(HDC hdc) {
  if (hdc != nullptr && FindOrFail(hdc) == nullptr) return nullptr;
  auto dc = std::make_unique<DeviceContext>();
  dc->state().bitmap = plat::PlaceholderBitmap();
  dc->state().brush = static_cast<HBRUSH>(plat::StockObject(WHITE_BRUSH));
  dc->state().pen = static_cast<HPEN>(plat::StockObject(BLACK_PEN));
  // The table takes ownership below, while uses can be counted only once the handle exists; the
  // raw pointer keeps the state within reach. When no handle comes back, no use has been counted
  // yet, so none has to be dropped.
  DeviceContext* raw = dc.get();
  auto handle = static_cast<HDC>(plat::GdiHandleTable::Instance().Add(std::move(dc)));
  if (handle == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  plat::HoldStateObjects(raw->state(), handle);
  return handle;
}

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  if (dc->is_window_dc()) return FALSE;  // released by the window system
  // Every saved state holds uses of its own besides the current one's. All are dropped before
  // Remove, since the states live inside the context; a state left out would keep its objects
  // counted as in use.
  plat::ReleaseStateObjects(dc->state());
  for (const plat::DcState& saved : dc->saved_states()) plat::ReleaseStateObjects(saved);
  plat::GdiHandleTable::Instance().Remove(hdc);
  return TRUE;
}

int SaveDC(HDC hdc) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return 0;
  // The copy names the same objects, so they are held a second time and stay in use even after the
  // current state lets go of them. The depth returned is the level RestoreDC accepts.
  dc->saved_states().push_back(dc->state());
  plat::HoldStateObjects(dc->state(), hdc);
  return static_cast<int>(dc->saved_states().size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  auto& stack = dc->saved_states();
  const int depth = static_cast<int>(stack.size());
  // Positive numbers are levels counted from 1, negative ones count back from the top: at depth 3,
  // -1 gives level 3, -3 gives level 1, and -4 gives 0, which is refused.
  const int level = saved > 0 ? saved : depth + 1 + saved;
  if (saved == 0 || level < 1 || level > depth) return FALSE;
  plat::ReleaseStateObjects(dc->state());
  // At depth 3 and level 2 this drops the uses of stack[2]; stack[1] then becomes the current
  // state and one entry remains, so the restored level is popped too.
  for (int i = depth - 1; i >= level; --i) plat::ReleaseStateObjects(stack[i]);
  dc->state() = std::move(stack[level - 1]);  // keeps the uses it holds
  stack.resize(level - 1);
  // The restored state may carry a different clip, so the cached one no longer counts.
  dc->ClipChanged();
  return TRUE;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state().window_origin;
  // The clip is kept in device coordinates, which neither origin changes, so the cached clip stays
  // valid.
  dc->state().window_origin = {plat::ClampCoord(x), plat::ClampCoord(y)};
  return TRUE;
}

BOOL GetWindowOrgEx(HDC hdc, LPPOINT origin) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr || origin == nullptr) return FALSE;
  *origin = dc->state().window_origin;
  return TRUE;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state().viewport_origin;
  dc->state().viewport_origin = {plat::ClampCoord(x), plat::ClampCoord(y)};
  return TRUE;
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr || origin == nullptr) return FALSE;
  *origin = dc->state().viewport_origin;
  return TRUE;
}

int SetStretchBltMode(HDC hdc, int mode) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return 0;
  // Accepted modes are never 0, which leaves 0 free to report failure.
  if (mode < BLACKONWHITE || mode > HALFTONE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int previous = dc->state().stretch_mode;
  dc->state().stretch_mode = mode;
  return previous;
}

int GetStretchBltMode(HDC hdc) {
  DeviceContext* dc = FindOrFail(hdc);
  return dc != nullptr ? dc->state().stretch_mode : 0;
}

int SetBkMode(HDC hdc, int mode) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return 0;
  if (mode != TRANSPARENT && mode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int previous = dc->state().background_mode;
  dc->state().background_mode = mode;
  return previous;
}

int GetBkMode(HDC hdc) {
  DeviceContext* dc = FindOrFail(hdc);
  return dc != nullptr ? dc->state().background_mode : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return CLR_INVALID;
  const COLORREF previous = dc->state().background_color;
  dc->state().background_color = color;
  return previous;
}

COLORREF GetBkColor(HDC hdc) {
  DeviceContext* dc = FindOrFail(hdc);
  return dc != nullptr ? dc->state().background_color : CLR_INVALID;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return CLR_INVALID;
  const COLORREF previous = dc->state().text_color;
  dc->state().text_color = color;
  return previous;
}

COLORREF GetTextColor(HDC hdc) {
  DeviceContext* dc = FindOrFail(hdc);
  return dc != nullptr ? dc->state().text_color : CLR_INVALID;
}

int GetDeviceCaps(HDC hdc, int index) {
  if (FindOrFail(hdc) == nullptr) return 0;
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    default: return 0;
  }
}
