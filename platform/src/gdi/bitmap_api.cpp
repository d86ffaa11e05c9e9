// Compatible bitmaps and DIB sections.
#include <cstdint>
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/stock_objects.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace {

// Moves the bitmap into the handle table and returns its handle. A null bitmap is reported as lack
// of memory, even when Create refused it for having too many pixels.
HBITMAP AddBitmap(std::unique_ptr<plat::Bitmap> bitmap) {
  if (!bitmap) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return static_cast<HBITMAP>(plat::GdiHandleTable::Instance().Add(std::move(bitmap)));
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (plat::FindDC(hdc) == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (width < 0 || height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (width == 0 || height == 0) return plat::PlaceholderBitmap();
  // Every surface here is 32-bit, so a compatible bitmap is one too, even
  // for a memory context that still holds its placeholder.
  return AddBitmap(plat::Bitmap::Create(width, height, false, false));
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset) {
  // Cleared before any check, so each failing return leaves the caller a null pointer.
  if (bits != nullptr) *bits = nullptr;
  // A null context is accepted here, but one that is given must be found.
  if (hdc != nullptr && plat::FindDC(hdc) == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (info == nullptr || usage != DIB_RGB_COLORS || section != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const BITMAPINFOHEADER& header = info->bmiHeader;
  // INT32_MIN is refused because its negation below would not fit an int. Headers larger than
  // BITMAPINFOHEADER pass, with only the common fields read.
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 || header.biBitCount != 32 ||
      header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biHeight == INT32_MIN) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The sign of the height gives the row order: 600 is bottom-up, -600 is top-down with 600 rows.
  const bool bottom_up = header.biHeight > 0;
  const int height = bottom_up ? header.biHeight : -header.biHeight;
  HBITMAP handle = AddBitmap(plat::Bitmap::Create(header.biWidth, height, bottom_up, true));
  // The program gets the bitmap's own memory, not a copy, so the pointer lasts only as long as the
  // bitmap.
  if (handle != nullptr && bits != nullptr) *bits = plat::FindGdi<plat::Bitmap>(handle)->surface().bits;
  return handle;
}
