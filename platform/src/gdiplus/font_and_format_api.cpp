// Fonts from logical font records, and string formats.
#include <new>

#include "gdi/device_context.h"
#include "gdiplus/gdiplus_objects.h"
#include "gdiplus/startup.h"
#include "text/font_cache.h"
#include "text/font_object.h"
#include "text/log_font_forms.h"
#include "win32/gdiplus.h"

namespace Gdiplus {

namespace {

// Relies on Near and Far being the two ends of the enumeration, so a cast integer outside them is
// refused.
bool IsAlignment(StringAlignment align) { return align >= StringAlignmentNear && align <= StringAlignmentFar; }

}  // namespace

// The font comes from the record alone; `hdc` is not used. The new object keeps its own copy of
// the record, so the caller's may be a local, as in the two functions below.
Status GdipCreateFontFromLogfontW(HDC hdc, const LOGFONTW* logfont, GpFont** font) {
  if (logfont == nullptr || font == nullptr) return InvalidParameter;
  // Checked after the arguments, so a null pointer gives InvalidParameter even when no start-up is
  // in force.
  if (!plat::GdiplusRunning()) return GdiplusNotInitialized;
  *font = new (std::nothrow) GpFont(*logfont, plat::SharedRealizedFont(plat::MakeFontKey(*logfont)));
  return *font != nullptr ? Ok : OutOfMemory;
}

// Only `logfont` is checked here, because it is read for the widening; a null `font` is refused by
// the wide function.
Status GdipCreateFontFromLogfontA(HDC hdc, const LOGFONTA* logfont, GpFont** font) {
  if (logfont == nullptr) return InvalidParameter;
  const LOGFONTW wide = plat::WideLogFont(*logfont);
  return GdipCreateFontFromLogfontW(hdc, &wide, font);
}

// Makes a font from the logical record of the one selected in `hdc`, not from its realized form,
// which the wide function looks up again by key.
Status GdipCreateFontFromDC(HDC hdc, GpFont** font) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) return InvalidParameter;
  const LOGFONTW logical = plat::SelectedFont(*dc).logical();
  return GdipCreateFontFromLogfontW(hdc, &logical, font);
}

Status GdipDeleteFont(GpFont* font) {
  if (font == nullptr) return InvalidParameter;
  // Drops only this object's reference to the realized font, which is shared.
  delete font;
  return Ok;
}

// `language` is ignored, and both alignments start as Near.
Status GdipCreateStringFormat(INT flags, WORD language, GpStringFormat** format) {
  if (format == nullptr) return InvalidParameter;
  if (!plat::GdiplusRunning()) return GdiplusNotInitialized;
  *format = new (std::nothrow) GpStringFormat();
  if (*format == nullptr) return OutOfMemory;
  (*format)->flags = flags;
  return Ok;
}

Status GdipDeleteStringFormat(GpStringFormat* format) {
  if (format == nullptr) return InvalidParameter;
  delete format;
  return Ok;
}

// Replaces the whole set of flags rather than adding to it.
Status GdipSetStringFormatFlags(GpStringFormat* format, INT flags) {
  if (format == nullptr) return InvalidParameter;
  format->flags = flags;
  return Ok;
}

Status GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align) {
  if (format == nullptr || !IsAlignment(align)) return InvalidParameter;
  format->align = align;
  return Ok;
}

Status GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align) {
  if (format == nullptr || !IsAlignment(align)) return InvalidParameter;
  format->line_align = align;
  return Ok;
}

}  // namespace Gdiplus
