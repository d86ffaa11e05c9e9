/*
 * Finds attribute values by scanning a whole element, later matches overwriting earlier ones; the
 * include-name lookup builds on that.
 */
#include "ui/skin/builder/ElementAttributes.h"

#include "ui/control/ControlAttributes.h"
#include "ui/skin/builder/BuildLimits.h"

namespace SkinUI {

LPCWSTR LastAttributeValue(CXmlNode element, LPCWSTR name) {
  LPCWSTR last = nullptr;
  ForEachAttribute(element, [&](LPCWSTR attribute, LPCWSTR value) {
    if (AttributeNameIs(attribute, name)) last = value;
  });
  return last;
}

LPCWSTR IncludedLayoutName(CXmlNode element) {
  LPCWSTR name = LastAttributeValue(element, u"xmlfile");
  if (name == nullptr) return nullptr;
  for (int length = 0; name[length] != u'\0'; ++length) {
    // Reached at index 499 only if a character stands there, so 499 characters pass and 500 give
    // null.
    if (length == kMaxLayoutNameLength) return nullptr;
  }
  return name;
}

}  // namespace SkinUI
