// A UTF-16 text as the characters text drawing works with.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// Appends the code points of `text`, a lone surrogate as U+FFFD, and, when
// `first_units` is not null, the index of each one's first code unit.
void DecodeText(std::u16string_view text, std::vector<char32_t>* code_points, std::vector<std::uint32_t>* first_units);

// The length of a text whose count is -1 (up to the terminator).
std::size_t TerminatedLength(const char16_t* text);

}  // namespace plat
