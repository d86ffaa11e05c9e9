// Creating fonts and describing them in the narrow form.
#include <memory>

#include "gdi/handle_table.h"
#include "text/font_object.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

// Only the logical record is stored here; its faces are looked up when the font is first used. The
// handle table takes ownership, and both failures return null with the last error set.
HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (font == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  void* handle = plat::GdiHandleTable::Instance().Add(std::make_unique<plat::Font>(*font));
  if (handle == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return static_cast<HFONT>(handle);
}

// Fonts need their own path because the face name changes encoding and the record changes size.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  if (const plat::Font* font = plat::FindGdi<plat::Font>(object)) return plat::DescribeFont(*font, false, size, buffer);
  return GetObjectW(object, size, buffer);
}
