// Where lines of text may break, and laying a text out in lines of a given
// width: shared by DrawTextW and the brush-filled strings of the GDI+-shaped
// API.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace plat {

// Characters [begin, end) are drawn on the line; `width` is their advance.
struct LaidLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  int width = 0;
};

struct LineRules {
  bool multi_line = false;  // "\r\n", "\r" and "\n" start new lines
  bool wrap = false;        // lines also break to fit `max_width`
  int max_width = 0;        // pixels; below 0 counts as 0
};

bool IsLineBreakChar(char32_t c);
bool IsBlank(char32_t c);
// Whether a wrapped line may end between `before` and `after`: after a run
// of blanks, and around Chinese, Japanese and Korean characters except
// before closing and after opening punctuation.
bool MayBreakBetween(char32_t before, char32_t after);

// Wrapping drops the blanks at a break; a line wider than `max_width` with
// nowhere to break is cut between characters, always after at least one.
// An empty text gives no line; a line break at the very end adds none.
std::vector<LaidLine> LayOutLines(std::span<const char32_t> chars, std::span<const int> advances,
                                  const LineRules& rules);

// How many characters of `line`, from its beginning, fit in `max_width`
// with `ellipsis_width` more after them (0 when none do).
std::size_t CharsBeforeEllipsis(std::span<const int> advances, const LaidLine& line, int max_width, int ellipsis_width);

}  // namespace plat
