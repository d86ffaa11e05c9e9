/*
 * Splits text into lines by explicit breaks and, if asked, by width. LayOutLines cuts the text
 * into paragraphs at line-break characters and passes each to WrapParagraph, which fills lines
 * greedily using MayBreakBetween. Lines are index ranges into the caller's arrays, so `advances`
 * needs an entry for each character.
 */
#include "text/line_breaking.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "gdi/geometry.h"

namespace plat {

namespace {

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool Contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Punctuation that must not start a line, and that must not end one.
constexpr std::u32string_view kClosing = U"、。，．：；？！）］｝〕〉》」』】〙〗〟’”…‥々ー,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（［｛〔〈《「『【〘〖〝‘“([{";

// Clamped at each step, so the total always fits an int however long the text is.
int Sum(std::span<const int> advances, std::size_t begin, std::size_t end) {
  std::int64_t sum = 0;
  for (std::size_t i = begin; i < end; ++i)
    sum = std::clamp<std::int64_t>(sum + advances[i], -kCoordLimit, kCoordLimit);
  return static_cast<int>(sum);
}

// Lays out one paragraph [begin, end) that has no line break inside.
void WrapParagraph(std::span<const char32_t> chars, std::span<const int> advances, std::size_t begin, std::size_t end,
                   int max_width, std::vector<LaidLine>* lines) {
  // With advances of 10 and a width of 35, "ab cd" overflows at 'c' with the last break at 3. The
  // first line is [0, 2) of width 20, its blank dropped, and the next starts at 3.
  std::size_t start = begin;
  do {
    std::int64_t width = 0;
    std::size_t last_break = start;  // none yet
    std::size_t i = start;
    bool overflow = false;
    for (; i < end; ++i) {
      // Blanks may hang past the edge; anything else starts the next line.
      if (i > start && !IsBlank(chars[i]) && width + advances[i] > max_width) {
        overflow = true;
        break;
      }
      width += advances[i];
      if (i + 1 < end && MayBreakBetween(chars[i], chars[i + 1])) last_break = i + 1;
    }
    if (!overflow) {
      // The last line keeps its trailing blanks in both range and width, so its width may exceed
      // `max_width`.
      lines->push_back({start, end, Sum(advances, start, end)});
      return;
    }
    // Without a break opportunity the line is cut before the character that overflowed: "abcd" at
    // width 25 gives "ab" and "cd".
    const std::size_t cut = last_break > start ? last_break : i;
    std::size_t drawn_end = cut;
    while (drawn_end > start && IsBlank(chars[drawn_end - 1])) --drawn_end;
    lines->push_back({start, drawn_end, Sum(advances, start, drawn_end)});
    start = cut;
    while (start < end && IsBlank(chars[start])) ++start;
  } while (start < end);
}

}  // namespace

bool IsLineBreakChar(char32_t c) { return c == U'\r' || c == U'\n'; }

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// The order of the tests matters. Refusing a break before a blank keeps a run of blanks together,
// and a blank before permits one even ahead of closing punctuation. 0x3000 is also in IsWide's
// range, so blanks must be handled first.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (Contains(kClosing, after) || Contains(kOpening, before)) return false;
  return IsWide(before) || IsWide(after);
}

std::vector<LaidLine> LayOutLines(std::span<const char32_t> chars, std::span<const int> advances,
                                  const LineRules& rules) {
  std::vector<LaidLine> lines;
  if (chars.empty()) return lines;
  // Line-break characters are not split on here; they stay in the one line with their advances.
  if (!rules.multi_line) {
    lines.push_back({0, chars.size(), Sum(advances, 0, chars.size())});
    return lines;
  }
  const int max_width = std::max(0, rules.max_width);
  std::size_t begin = 0;
  while (begin < chars.size()) {
    std::size_t end = begin;
    while (end < chars.size() && !IsLineBreakChar(chars[end])) ++end;
    // An empty paragraph still yields a line, so "a\n\nb" gives [0, 1), [2, 2) and [3, 4).
    if (end == begin) {
      lines.push_back({begin, begin, 0});
    } else if (rules.wrap) {
      WrapParagraph(chars, advances, begin, end, max_width, &lines);
    } else {
      lines.push_back({begin, end, Sum(advances, begin, end)});
    }
    if (end == chars.size()) break;
    // "\r\n" is one break.
    begin = end + (chars[end] == U'\r' && end + 1 < chars.size() && chars[end + 1] == U'\n' ? 2 : 1);
  }
  return lines;
}

std::size_t CharsBeforeEllipsis(std::span<const int> advances, const LaidLine& line, int max_width,
                                int ellipsis_width) {
  // The ellipsis is paid for first: with advances of 10, a width of 35 and an ellipsis of 12, the
  // sum goes 22, 32, 42, so two characters fit.
  std::int64_t width = ellipsis_width;
  std::size_t count = 0;
  while (line.begin + count < line.end && width + advances[line.begin + count] <= max_width) {
    width += advances[line.begin + count];
    ++count;
  }
  return count;
}

}  // namespace plat
