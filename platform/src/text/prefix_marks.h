// The ampersand prefixes of DrawTextW: "&x" draws x underlined, "&&" draws
// one "&", and a "&" at the very end draws nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

// Removes the prefix marks from `chars`; `underlined` gets 1 for each
// character left that a mark underlines, or stays empty when none does.
void ApplyPrefixMarks(std::vector<char32_t>* chars, std::vector<std::uint8_t>* underlined);

}  // namespace plat
