/*
 * Turns a tip's text into a window rectangle in three steps: the text is measured with the font
 * and format it is drawn in, border and padding are added, and the result is fitted into the work
 * area. No step keeps anything between calls.
 */
#include "comctl/tooltip_layout.h"

#include <algorithm>
#include <climits>

namespace plat {

UINT TipTextFormat(int max_width) { return DT_NOPREFIX | (max_width >= 0 ? DT_WORDBREAK : DT_SINGLELINE); }

SIZE MeasureTipText(const std::u16string& text, int max_width) {
  if (text.empty()) return SIZE{0, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return SIZE{0, 0};
  const HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  // A zero width is enough for a single line, since DT_CALCRECT widens the rectangle to the text.
  RECT bounds{0, 0, max_width >= 0 ? max_width : 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)), &bounds,
            TipTextFormat(max_width) | DT_CALCRECT);
  SelectObject(dc, old_font);
  DeleteDC(dc);
  return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

SIZE TipWindowSize(SIZE text_size) {
  return SIZE{text_size.cx + 2 * (kTipBorder + kTipPaddingX), text_size.cy + 2 * (kTipBorder + kTipPaddingY)};
}

RECT PlaceTip(SIZE size, POINT corner, const RECT& work, const int* flip_bottom) {
  int left = corner.x;
  int top = corner.y;
  // Left and top are clamped last, so a tip larger than `work` keeps its top-left part visible.
  // With work.bottom 1000, height 30 and corner.y 980, top becomes 970, or 930 when *flip_bottom
  // is 960.
  if (left + size.cx > work.right) left = work.right - size.cx;
  left = std::max(left, static_cast<int>(work.left));
  if (top + size.cy > work.bottom) top = flip_bottom ? *flip_bottom - size.cy : work.bottom - size.cy;
  top = std::max(top, static_cast<int>(work.top));
  return RECT{left, top, left + size.cx, top + size.cy};
}

}  // namespace plat
