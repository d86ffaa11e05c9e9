// Locale-independent character properties of the Basic Multilingual Plane.
// Surrogates and characters without a one-unit mapping map to themselves.
#pragma once

namespace plat {

char16_t ToLowerChar(char16_t ch);
char16_t ToUpperChar(char16_t ch);
bool IsLetterChar(char16_t ch);
bool IsDigitChar(char16_t ch);

}  // namespace plat
