// The text a tip shows of its tool's text.
#pragma once

#include <string>

namespace plat {

// Without TTS_NOPREFIX a tip drops the ampersands of a text written for a
// menu or a button: "&&" shows one "&", any other "&" nothing; no letter is
// underlined.
std::u16string WithoutPrefixMarks(const std::u16string& text);

}  // namespace plat
