// Fonts made and selected for one test, and what a text measures.
#pragma once

#include <string>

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

SIZE Extent(HDC dc, const std::u16string& text);

}  // namespace text_test
