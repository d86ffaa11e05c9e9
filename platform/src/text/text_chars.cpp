/*
 * Turns UTF-16 into code points for measuring and painting text, and counts the units of a
 * zero-terminated one.
 */
#include "text/text_chars.h"

#include "kernel/utf.h"

namespace plat {

void DecodeText(std::u16string_view text, std::vector<char32_t>* code_points, std::vector<std::uint32_t>* first_units) {
  code_points->reserve(code_points->size() + text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Kept because a surrogate pair moves i on to its second unit.
    const std::size_t first = i;
    char32_t code_point = text[i];
    if (code_point >= 0xD800 && code_point <= 0xDFFF) {
      const bool paired = code_point <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      if (paired) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code_point = 0x10000 + ((code_point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      } else {
        code_point = kReplacementChar;
      }
    }
    code_points->push_back(code_point);
    if (first_units != nullptr) first_units->push_back(static_cast<std::uint32_t>(first));
  }
}

std::size_t TerminatedLength(const char16_t* text) {
  std::size_t length = 0;
  while (text[length] != 0) ++length;
  return length;
}

}  // namespace plat
