/*
 * Builds a font from a test's choices, keeps it selected in a context for a scope, and measures
 * text with whatever font that context holds.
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
  // Copies at most LF_FACESIZE - 1 units, so the zeroed structure keeps its terminator even when
  // the name is too long.
  std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
  return font;
}

SelectedFont::SelectedFont(HDC dc, const FontChoice& choice) : dc_(dc) {
  const LOGFONTW logical = MakeLogFont(choice);
  font_ = CreateFontIndirectW(&logical);
  previous_ = SelectObject(dc_, font_);
}

SelectedFont::~SelectedFont() {
  // The font must leave the context before it is deleted.
  SelectObject(dc_, previous_);
  DeleteObject(font_);
}

TEXTMETRICW SelectedFont::Metrics() const {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  return metrics;
}

SIZE Extent(HDC dc, const std::u16string& text) {
  SIZE size{-1, -1};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

}  // namespace text_test
