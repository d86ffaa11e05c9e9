// TextOutW, ExtTextOutW, and measuring text in the selected font.
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/paint.h"
#include "text/font_object.h"
#include "text/text_chars.h"
#include "text/text_painter.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace {

// Records the invalid-handle error itself, so its callers just return FALSE on null.
plat::DeviceContext* FindOrFail(HDC hdc) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

plat::Box BoxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// The pen's advance after each character from `dx`, one entry for each
// code unit: a character of two units advances by both.
void AdvancesFromDx(const INT* dx, const std::vector<std::uint32_t>& first_units, std::size_t unit_count,
                    std::vector<int>* advances) {
  advances->resize(first_units.size());
  // A character's advance is the sum of `dx` over its code units, the last character running to
  // `unit_count`. With first_units {0, 1, 3}, four units and dx {5, 6, 7, 8}, the middle character
  // is a surrogate pair and the result is {5, 13, 8}.
  for (std::size_t i = 0; i < first_units.size(); ++i) {
    const std::size_t end = i + 1 < first_units.size() ? first_units[i + 1] : unit_count;
    // Summed in 64 bits, because two entries near INT_MAX would overflow an int before ClampCoord
    // could limit them.
    std::int64_t sum = 0;
    for (std::size_t unit = first_units[i]; unit < end; ++unit) sum += dx[unit];
    (*advances)[i] = plat::ClampCoord(sum);
  }
}

}  // namespace

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx) {
  plat::DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  if ((text == nullptr && count > 0) || count > static_cast<UINT>(INT_MAX)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Comes before the empty-text return, so a call with count 0 can serve just to fill the
  // rectangle.
  if ((options & ETO_OPAQUE) != 0 && rect != nullptr) {
    plat::PaintBox(*dc, dc->LogicalToSurface(BoxOf(*rect)), plat::OpaqueCallPixel(dc->state().background_color));
  }
  if (count == 0) return TRUE;
  plat::Font& font = plat::SelectedFont(*dc);
  std::vector<char32_t> chars;
  std::vector<std::uint32_t> first_units;
  plat::DecodeText(std::u16string_view(text, count), &chars, dx != nullptr ? &first_units : nullptr);
  std::vector<int> advances;
  if (dx != nullptr) {
    AdvancesFromDx(dx, first_units, count, &advances);
  } else {
    plat::MeasureAdvances(font.realized(), chars, &advances);
  }
  plat::TextLinePaint line;
  line.x = x;
  line.y = y;
  // The line holds spans into these local vectors, which must stay unchanged until PaintTextLine
  // returns.
  line.chars = chars;
  line.advances = advances;
  if ((options & ETO_CLIPPED) != 0 && rect != nullptr) line.clip = BoxOf(*rect);
  plat::PaintTextLine(*dc, font, line);
  return TRUE;
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
  // Checked before the cast to UINT, which would turn -1 into 4294967295, and before the handle is
  // looked up.
  if (count < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return ExtTextOutW(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
  plat::DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  if (size == nullptr || count < 0 || (text == nullptr && count > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  plat::Font& font = plat::SelectedFont(*dc);
  plat::RealizedFont& realized = font.realized();
  std::vector<char32_t> chars;
  // An empty text skips decoding and measures as width 0, but still gets the font's height.
  if (count > 0) plat::DecodeText(std::u16string_view(text, static_cast<std::size_t>(count)), &chars, nullptr);
  std::int64_t width = 0;
  for (char32_t c : chars) width = std::min<std::int64_t>(width + realized.Advance(c), plat::kCoordLimit);
  size->cx = static_cast<LONG>(width);
  size->cy = realized.metrics().tmHeight;
  return TRUE;
}

BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics) {
  plat::DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  if (metrics == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *metrics = plat::SelectedFont(*dc).Metrics();
  return TRUE;
}

BOOL GetCharABCWidthsW(HDC hdc, UINT first, UINT last, LPABC widths) {
  plat::DeviceContext* dc = FindOrFail(hdc);
  if (dc == nullptr) return FALSE;
  if (widths == nullptr || first > last) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  plat::RealizedFont& font = plat::SelectedFont(*dc).realized();
  // The 64-bit counter ends the loop even for last = 0xFFFFFFFF, where a 32-bit one would wrap to
  // 0 and stay in range.
  for (std::uint64_t c = first; c <= last; ++c) {
    // Values past 0x110000, itself one above the last Unicode code point, are all looked up as
    // 0x110000.
    const plat::GlyphMetrics glyph = font.Metrics(static_cast<char32_t>(std::min<std::uint64_t>(c, 0x110000)));
    ABC& abc = widths[c - first];
    if (glyph.HasInk()) {
      abc.abcA = glyph.left;
      abc.abcB = static_cast<UINT>(glyph.width);
      // C is what remains of the advance, so A + B + C equals it: left 1, width 9 and advance 8
      // give C = -2, ink reaching past the cell.
      abc.abcC = glyph.advance - glyph.left - glyph.width;
    } else {
      // Without ink the whole advance goes into C, which keeps the sum equal to it.
      abc = ABC{0, 0, glyph.advance};
    }
  }
  return TRUE;
}
