#include "tests/support/framework/FrameworkText.h"

namespace test_support {

std::string Utf8(const SkinUI::CUIString& text) {
  return Utf8(std::u16string_view(text.Data(), static_cast<std::size_t>(text.Length())));
}

}  // namespace test_support
