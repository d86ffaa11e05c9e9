/*
 * Removes '&' prefixes from a text in place and records which remaining characters they marked.
 */
#include "text/prefix_marks.h"

namespace plat {

// "A&&B&C" becomes "A&BC" with marks 0, 0, 0, 1. A lone '&' at the end is dropped, and
// `underlined` stays empty when nothing is marked.
void ApplyPrefixMarks(std::vector<char32_t>* chars, std::vector<std::uint8_t>* underlined) {
  underlined->clear();
  std::vector<char32_t>& text = *chars;
  std::size_t out = 0;
  bool any = false;
  std::vector<std::uint8_t> marks(text.size(), 0);
  for (std::size_t in = 0; in < text.size(); ++in) {
    if (text[in] == U'&') {
      if (in + 1 == text.size()) break;
      ++in;
      const bool mark = text[in] != U'&';
      marks[out] = mark ? 1 : 0;
      any = any || mark;
    }
    text[out++] = text[in];
  }
  text.resize(out);
  if (any) {
    marks.resize(out);
    *underlined = std::move(marks);
  }
}

}  // namespace plat
