/*
 * Builds a logical font from a short description, keeps it selected in a device context for a
 * scope, and measures text and painted pixels. The scope object holds the previous selection and
 * must not outlive its context, which its destructor still uses.
 */
#include "text_test_support.h"

#include <algorithm>

namespace text_test {

LOGFONTW MakeLogFont(const FontChoice& choice) {
  LOGFONTW font{};
  font.lfHeight = choice.height;
  font.lfWeight = choice.weight;
  font.lfItalic = choice.italic ? 1 : 0;
  font.lfUnderline = choice.underline ? 1 : 0;
  font.lfStrikeOut = choice.strikeout ? 1 : 0;
  font.lfCharSet = DEFAULT_CHARSET;
  const std::u16string face(choice.face);
  // Copies at most LF_FACESIZE - 1 units; the zeroed record supplies the terminator.
  std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
  return font;
}

SelectedFont::SelectedFont(HDC dc, const FontChoice& choice) : dc_(dc) {
  const LOGFONTW logical = MakeLogFont(choice);
  font_ = CreateFontIndirectW(&logical);
  previous_ = SelectObject(dc_, font_);
}

SelectedFont::~SelectedFont() {
  // Deselect first: a font should not be deleted while a context still uses it.
  SelectObject(dc_, previous_);
  DeleteObject(font_);
}

TEXTMETRICW SelectedFont::Metrics() const {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  return metrics;
}

RECT InkBounds(const gdi_test::Canvas& canvas, std::uint32_t paper) {
  // Starts inside out, so a canvas of pure paper stays empty and yields zeros.
  RECT bounds{canvas.width(), canvas.height(), 0, 0};
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.At(x, y) == paper) continue;
      bounds.left = std::min<LONG>(bounds.left, x);
      bounds.top = std::min<LONG>(bounds.top, y);
      bounds.right = std::max<LONG>(bounds.right, x + 1);
      bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
    }
  }
  return IsEmpty(bounds) ? RECT{0, 0, 0, 0} : bounds;
}

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

std::string ToString(const RECT& rect) {
  return "{" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) + ", " +
         std::to_string(rect.bottom) + "}";
}

SIZE Extent(HDC dc, const std::u16string& text) {
  // Negative start values cannot pass for a measured size.
  SIZE size{-1, -1};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

}  // namespace text_test
