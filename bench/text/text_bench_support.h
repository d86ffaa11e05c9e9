// What the text benchmarks share: the line they measure and draw, and a
// surface with a font of the skins selected.
#pragma once

#include <string>

#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace text_bench {

// 40 characters of Chinese and Latin, as a label or a title bar shows them.
extern const std::u16string kMixedLine;

struct TargetFont {
  const char16_t* face = u"微软雅黑";
  int height = -12;  // lfHeight
  int weight = FW_NORMAL;
};

// A canvas to draw text into, the font selected, transparent background
// mode.
class Target {
 public:
  Target(int width, int height, TargetFont font = {});
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  HDC dc() const { return canvas_.dc(); }
  HFONT font() const { return font_; }

 private:
  test_support::Canvas canvas_;
  HFONT font_ = nullptr;
  HGDIOBJ old_font_ = nullptr;
};

}  // namespace text_bench
