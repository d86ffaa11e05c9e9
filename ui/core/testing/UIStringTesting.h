// Test access to CUIString: where the text lives.
#pragma once

#include "ui/core/UIString.h"

namespace SkinUI {

struct CUIStringTesting {
  // True while the text lives in the inline buffer.
  static bool IsInlineForTest(const CUIString& text) { return text.data_ == text.inline_; }
};

}  // namespace SkinUI
