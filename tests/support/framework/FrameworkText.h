// The framework's strings as the UTF-8 that tests compare and print.
#pragma once

#include <string>

#include "tests/support/TestText.h"
#include "ui/core/UIString.h"

namespace test_support {

std::string Utf8(const SkinUI::CUIString& text);

}  // namespace test_support
