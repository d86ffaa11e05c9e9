// Creating, selecting, describing and deleting brushes, pens and bitmaps.
// SelectObject, GetObjectW and GetStockObject themselves are the text area's
// (text/font_object_api.cpp): they answer for fonts and hand the GDI's own
// objects to SelectGdiObject, DescribeGdiObject and StockObject here.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "gdi/drawing_objects.h"
#include "gdi/gdi_object_api.h"
#include "gdi/handle_table.h"
#include "gdi/object_use.h"
#include "gdi/stock_objects.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

using plat::GdiHandleTable;
using plat::GdiKind;
using plat::GdiObject;

namespace {

// Hands the object to the table and gives its handle the caller's type. The object is destroyed
// here if the table has no room for it.
template <class Handle>
Handle AddOrFail(std::unique_ptr<GdiObject> object) {
  void* handle = GdiHandleTable::Instance().Add(std::move(object));
  if (handle == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return static_cast<Handle>(handle);
}

// Puts `object` in the place of `*slot` and returns what was there.
template <class Handle>
HGDIOBJ Replace(Handle* slot, HGDIOBJ object, HDC dc) {
  Handle previous = *slot;
  // Held before the old one is released, so reselecting the object already in the slot does not
  // leave it unheld in between.
  plat::HoldObject(object, dc);
  plat::ReleaseObject(previous);
  *slot = static_cast<Handle>(object);
  return previous;
}

}  // namespace

namespace plat {

// Both handles are looked up before anything changes. Bitmaps, brushes, pens and fonts swap places
// with the handle in the context's state, which the caller gets back to restore later.
HGDIOBJ SelectGdiObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = FindDC(hdc);
  GdiObject* found = GdiHandleTable::Instance().Find(object);
  if (dc == nullptr || found == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  DcState& state = dc->state();
  switch (found->kind()) {
    case GdiKind::kBitmap: {
      // A window context draws into its window; a bitmap belongs to one
      // memory context at a time.
      if (dc->is_window_dc()) return nullptr;
      // Stock bitmaps are exempt, so the placeholder can sit in many memory contexts at once.
      // Selecting a bitmap again into the context that already holds it also passes.
      if (!found->is_stock() && found->uses() > 0 && found->user() != hdc) return nullptr;
      HGDIOBJ previous = Replace(&state.bitmap, object, hdc);
      // The new bitmap may have another size, so the context is told once the slot holds it.
      dc->ClipChanged();
      return previous;
    }
    case GdiKind::kBrush: return Replace(&state.brush, object, hdc);
    case GdiKind::kPen: return Replace(&state.pen, object, hdc);
    case GdiKind::kFont: return Replace(&state.font, object, hdc);
    case GdiKind::kRegion: {
      // A region is not kept in a slot: the clip call takes it, and the caller gets the region's
      // complexity as a number in a handle's type, not an object to select back.
      const int type = SelectClipRgn(hdc, static_cast<HRGN>(object));
      return type == ERROR ? nullptr : reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(type));
    }
    default: return nullptr;
  }
}

int DescribeGdiObject(HGDIOBJ object, int size, void* buffer) {
  GdiObject* found = GdiHandleTable::Instance().Find(object);
  if (found == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (found->kind() != GdiKind::kBitmap) return 0;
  constexpr int kSize = static_cast<int>(sizeof(BITMAP));
  // A null buffer asks for the size needed. A buffer that is too small gets nothing, not a partial
  // description.
  if (buffer == nullptr) return kSize;
  if (size < kSize) return 0;
  const auto* bitmap = static_cast<Bitmap*>(found);
  const Surface& surface = bitmap->surface();
  BITMAP description{};
  description.bmType = 0;
  description.bmWidth = surface.width;
  description.bmHeight = surface.height;
  // The stride counts 32-bit pixels, so a stride of 10 is reported as 40 bytes.
  description.bmWidthBytes = surface.stride * 4;
  description.bmPlanes = 1;
  description.bmBitsPixel = 32;
  description.bmBits = bitmap->is_dib_section() ? surface.bits : nullptr;
  *static_cast<BITMAP*>(buffer) = description;
  return kSize;
}

}  // namespace plat

// Contexts are refused as invalid handles. Deleting a stock object reports success but leaves it
// alive, since its handle is shared by the whole process. An object still selected somewhere is
// kept and gives FALSE, so no context is left with a dead handle.
BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* found = GdiHandleTable::Instance().Find(object);
  if (found == nullptr || found->kind() == GdiKind::kDeviceContext) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (found->is_stock()) return TRUE;
  if (found->uses() > 0) return FALSE;
  GdiHandleTable::Instance().Remove(object);
  return TRUE;
}

HBRUSH GetSysColorBrush(int index) { return plat::SystemColorBrush(index); }

HBRUSH CreateSolidBrush(COLORREF color) {
  // Only the three colour bytes are kept: 0x02112233 becomes 0x00112233.
  return AddOrFail<HBRUSH>(std::make_unique<plat::Brush>(color & 0x00FFFFFF, false));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return AddOrFail<HPEN>(std::make_unique<plat::Pen>(style, width, color & 0x00FFFFFF));
}
