#include "text_bench_support.h"

namespace text_bench {

const std::u16string kMixedLine = u"欢迎来到Velmora游戏大厅，请登录 Login 或注册 Register账号";
static_assert(sizeof(u"欢迎来到Velmora游戏大厅，请登录 Login 或注册 Register账号") / sizeof(char16_t) - 1 == 40,
              "the line has 40 characters");

Target::Target(int width, int height, TargetFont font) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  old_bitmap_ = SelectObject(dc_, bitmap_);
  LOGFONTW logical{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical);
  const std::u16string face = font.face;
  face.copy(logical.lfFaceName, face.size());
  logical.lfFaceName[face.size()] = 0;
  logical.lfHeight = font.height;
  logical.lfWeight = font.weight;
  logical.lfCharSet = DEFAULT_CHARSET;
  font_ = CreateFontIndirectW(&logical);
  old_font_ = SelectObject(dc_, font_);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, RGB(0, 0, 1));
}

Target::~Target() {
  SelectObject(dc_, old_font_);
  SelectObject(dc_, old_bitmap_);
  DeleteObject(font_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

}  // namespace text_bench
