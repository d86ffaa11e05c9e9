// The attribute value syntax of the skin: integers, lists of integers,
// colours and booleans, read the same way wherever a skin value is read.
#pragma once

#include "ui/core/UIRect.h"
#include "win32/types.h"

namespace SkinUI {

// Decimal, after leading white space and an optional sign; stops at the
// first other character. No digits give 0; values beyond the 32-bit range
// are clamped to it. `end` (may be null) gets where reading stopped: after
// the last digit, or `text` itself when there were no digits.
int ParseAttributeInteger(LPCWSTR text, LPCWSTR* end = nullptr);

// `count` integers, each read from the character after the previous one's
// end (one separator character, normally a comma); the numbers missing at
// the end are 0.
void ParseAttributeIntegers(LPCWSTR text, int* values, int count);

// Four integers as a rectangle's left, top, right and bottom (insets,
// paddings, borders), read as ParseAttributeIntegers reads them.
CUIRect ParseAttributeRect(LPCWSTR text);

// An optional "#", then hexadecimal digits as 0xAARRGGBB (more than eight
// digits saturate to 0xFFFFFFFF). `skip_leading_controls` skips characters
// with codes 1 to 32 before the "#", as the background colours allow.
DWORD ParseAttributeColor(LPCWSTR text, bool skip_leading_controls = false);

// True only for exactly "true".
bool ParseAttributeBoolean(LPCWSTR text);

// Whether two attribute names (or other skin words) are equal, exactly.
bool AttributeNameIs(LPCWSTR name, LPCWSTR expected);

}  // namespace SkinUI
