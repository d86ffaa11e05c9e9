// Fonts made and selected for one test, and reading back where text went.
#pragma once

#include <cstdint>
#include <string>

#include "tests/platform/gdi/gdi_test_support.h"
#include "win32/gdi.h"

namespace text_test {

struct FontChoice {
  const char16_t* face = u"微软雅黑";
  int height = -12;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
};

LOGFONTW MakeLogFont(const FontChoice& choice);

// A font selected into a context for the scope; the previous one comes
// back and the font is deleted at the end.
class SelectedFont {
 public:
  SelectedFont(HDC dc, const FontChoice& choice);
  ~SelectedFont();
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

  HFONT font() const { return font_; }
  TEXTMETRICW Metrics() const;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

// The smallest rectangle holding every pixel that is not `paper`; empty
// (all zero) when there is none.
RECT InkBounds(const gdi_test::Canvas& canvas, std::uint32_t paper = gdi_test::kPaper);
bool IsEmpty(const RECT& rect);
std::string ToString(const RECT& rect);

SIZE Extent(HDC dc, const std::u16string& text);

}  // namespace text_test
