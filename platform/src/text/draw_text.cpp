// DrawTextW: text formatted in a rectangle.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/geometry.h"
#include "text/font_object.h"
#include "text/line_breaking.h"
#include "text/prefix_marks.h"
#include "text/text_chars.h"
#include "text/text_painter.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace {

constexpr char32_t kEllipsis[] = {U'.', U'.', U'.'};

// A laid-out line and the effect of shortening it. With an ellipsis, laid.end stops before the
// dots, which are not part of the text and are added only when painting.
struct DrawnLine {
  plat::LaidLine laid;
  bool ellipsis = false;
  int width = 0;  // with the ellipsis
};

int Clamped(std::int64_t value) { return plat::ClampCoord(value); }

// Cuts `line` so that it ends in "..." within `max_width`.
void AddEllipsis(std::span<const int> advances, int max_width, int ellipsis_width, DrawnLine* line) {
  line->laid.end = line->laid.begin + plat::CharsBeforeEllipsis(advances, line->laid, max_width, ellipsis_width);
  // Summed in 64 bits, so many wide characters cannot overflow before the clamp.
  std::int64_t width = ellipsis_width;
  for (std::size_t i = line->laid.begin; i < line->laid.end; ++i) width += advances[i];
  line->ellipsis = true;
  line->width = Clamped(width);
}

}  // namespace

// Lays out the whole text, shortens lines where asked, then either reports the size or paints. The
// result is a height, or 0 for bad arguments and for empty text.
int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  plat::DeviceContext* dc = plat::FindDC(hdc);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  // A null text passes only with count 0, where it is treated as empty.
  if (rect == nullptr || count < -1 || (text == nullptr && count != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::size_t length = count == -1 ? plat::TerminatedLength(text) : static_cast<std::size_t>(count);
  const bool measure_only = (format & DT_CALCRECT) != 0;
  if (length == 0) {
    if (measure_only) {
      // Empty text shrinks the rectangle to its top left corner.
      rect->right = rect->left;
      rect->bottom = rect->top;
    }
    return 0;
  }

  plat::Font& font = plat::SelectedFont(*dc);
  plat::RealizedFont& realized = font.realized();
  const int line_height = realized.metrics().tmHeight;
  std::vector<char32_t> chars;
  plat::DecodeText(std::u16string_view(text, length), &chars, nullptr);
  std::vector<std::uint8_t> underlined;
  // Gets the characters to change in place, so it runs before measuring; the advances must match
  // the final positions. With DT_NOPREFIX the underline list stays empty.
  if ((format & DT_NOPREFIX) == 0) plat::ApplyPrefixMarks(&chars, &underlined);
  std::vector<int> advances;
  plat::MeasureAdvances(realized, chars, &advances);

  // Subtracted in 64 bits, as far-apart coordinates would overflow an int. An inverted rectangle
  // counts as width 0.
  const int rect_width = Clamped(std::max<std::int64_t>(0, std::int64_t{rect->right} - rect->left));
  const int rect_height = Clamped(std::int64_t{rect->bottom} - rect->top);
  const bool single_line = (format & DT_SINGLELINE) != 0;
  // DT_SINGLELINE wins when both flags are given.
  const bool wrap = !single_line && (format & DT_WORDBREAK) != 0;
  plat::LineRules rules;
  rules.multi_line = !single_line;
  rules.wrap = wrap;
  rules.max_width = rect_width;
  std::vector<DrawnLine> lines;
  for (const plat::LaidLine& laid : plat::LayOutLines(chars, advances, rules))
    lines.push_back({laid, false, laid.width});

  const int ellipsis_width = 3 * realized.Advance(U'.');
  // Wrapped edit-control text shows whole lines only.
  const bool whole_lines_only = wrap && (format & DT_EDITCONTROL) != 0 && !measure_only;
  if (whole_lines_only) {
    // A rectangle 100 high holds 6 lines of 16. The test on the line height avoids a division by
    // zero.
    const std::size_t fitting = line_height > 0 ? static_cast<std::size_t>(std::max(0, rect_height) / line_height) : 0;
    const bool cut_off = lines.size() > fitting;
    if (cut_off) lines.resize(fitting);
    // The last line kept gets the dots even if it fits the width, because they stand for the lines
    // dropped after it.
    if (cut_off && !lines.empty() && (format & DT_END_ELLIPSIS) != 0) {
      AddEllipsis(advances, rect_width, ellipsis_width, &lines.back());
    }
  }
  // Without wrapping, each line is judged by itself and shortened only if it is too wide.
  if ((format & DT_END_ELLIPSIS) != 0 && !wrap) {
    for (DrawnLine& line : lines) {
      if (line.width > rect_width) AddEllipsis(advances, rect_width, ellipsis_width, &line);
    }
  }

  // Taken after the shortening, so DT_CALCRECT reports the width that would be painted.
  int widest = 0;
  for (const DrawnLine& line : lines) widest = std::max(widest, line.width);
  const int total_height = Clamped(std::int64_t{line_height} * static_cast<std::int64_t>(lines.size()));
  if (measure_only) {
    rect->right = Clamped(std::int64_t{rect->left} + widest);
    rect->bottom = Clamped(std::int64_t{rect->top} + total_height);
    return total_height;
  }

  std::int64_t top = rect->top;
  // From top 10 to bottom 50 with text 16 high, this gives 10 + (40 - 16) / 2 = 22. Text taller
  // than the rectangle starts above it.
  if (single_line && (format & DT_VCENTER) != 0) top += (rect_height - total_height) / 2;
  // Tested second, so DT_BOTTOM overrides DT_VCENTER.
  if (single_line && (format & DT_BOTTOM) != 0) top = std::int64_t{rect->bottom} - total_height;
  const bool clipped = (format & DT_NOCLIP) == 0;
  const plat::Box box{rect->left, rect->top, rect->right, rect->bottom};
  std::vector<char32_t> line_chars;
  std::vector<int> line_advances;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DrawnLine& line = lines[i];
    const std::int64_t y = top + std::int64_t{line_height} * static_cast<std::int64_t>(i);
    // Lines only go down, so the first one below the rectangle ends the loop. Lines wholly above
    // it are skipped; partly visible ones are painted and cut by the clip box.
    if (clipped && y >= rect->bottom) break;
    if (clipped && y + line_height <= rect->top) continue;
    std::int64_t x = rect->left;
    // A line wider than the rectangle gets a negative offset and sticks out on both sides.
    if ((format & DT_CENTER) != 0) x += (rect_width - line.width) / 2;
    // DT_RIGHT replaces the centred position when both flags are set.
    if ((format & DT_RIGHT) != 0) x = std::int64_t{rect->right} - line.width;
    const std::size_t begin = line.laid.begin;
    const std::size_t end = line.laid.end;
    line_chars.assign(chars.begin() + begin, chars.begin() + end);
    line_advances.assign(advances.begin() + begin, advances.begin() + end);
    if (line.ellipsis) {
      line_chars.insert(line_chars.end(), std::begin(kEllipsis), std::end(kEllipsis));
      // One advance per dot keeps the two lists the same length.
      line_advances.insert(line_advances.end(), 3, realized.Advance(U'.'));
    }
    plat::TextLinePaint paint;
    paint.x = Clamped(x);
    paint.y = Clamped(y);
    paint.chars = line_chars;
    paint.advances = line_advances;
    if (!underlined.empty()) paint.underlined = std::span<const std::uint8_t>(underlined).subspan(begin, end - begin);
    if (clipped) paint.clip = box;
    plat::PaintTextLine(*dc, font, paint);
  }
  // Here the result runs from the rectangle's top to the bottom of the text: 22 + 16 - 10 = 28 in
  // the centred example, not the text height of 16.
  if (single_line && (format & (DT_VCENTER | DT_BOTTOM)) != 0) return Clamped(top + total_height - rect->top);
  return total_height;
}
