/*
 * Sets up a canvas's device context for drawing text; the constructor keeps the font it replaces
 * so that the destructor can restore it.
 */
#include "text_bench_support.h"

#include <cstdint>

namespace text_bench {

const std::u16string kMixedLine = u"欢迎来到Velmora游戏大厅，请登录 Login 或注册 Register账号";
static_assert(sizeof(u"欢迎来到Velmora游戏大厅，请登录 Login 或注册 Register账号") / sizeof(char16_t) - 1 == 40,
              "the line has 40 characters");

Target::Target(int width, int height, TargetFont font) : canvas_(width, height, std::uint32_t{0}) {
  LOGFONTW logical{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical);
  const std::u16string face = font.face;
  // The face may have 31 characters at most, as the terminator needs the last of lfFaceName's 32.
  face.copy(logical.lfFaceName, face.size());
  logical.lfFaceName[face.size()] = 0;
  logical.lfHeight = font.height;
  logical.lfWeight = font.weight;
  logical.lfCharSet = DEFAULT_CHARSET;
  font_ = CreateFontIndirectW(&logical);
  old_font_ = SelectObject(dc(), font_);
  SetBkMode(dc(), TRANSPARENT);
  SetTextColor(dc(), RGB(0, 0, 1));
}

Target::~Target() {
  // A font must not be deleted while it is selected, so the old one goes back first.
  SelectObject(dc(), old_font_);
  DeleteObject(font_);
}

}  // namespace text_bench
