// A layout element's attributes as the builder reads them: in written
// order, so that a repeated attribute counts with its last value.
#pragma once

#include "ui/skin/XmlNode.h"
#include "win32/types.h"

namespace SkinUI {

// The attributes of one element, name by name.
template <class Visit>
void ForEachAttribute(CXmlNode element, Visit visit) {
  const int count = element.AttributeCount();
  for (int i = 0; i < count; ++i) visit(element.AttributeNameAt(i), element.AttributeValueAt(i));
}

// The last value of the attribute `name`; null when there is none.
LPCWSTR LastAttributeValue(CXmlNode element, LPCWSTR name);

// The layout an include (ChildLayout, Language) names in "xmlfile"; null
// when it names none, or one longer than kMaxLayoutNameLength, which is
// refused rather than cut.
LPCWSTR IncludedLayoutName(CXmlNode element);

}  // namespace SkinUI
