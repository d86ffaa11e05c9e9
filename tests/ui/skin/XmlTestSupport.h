// Small helpers shared by the markup parser tests.
#pragma once

#include <string>
#include <vector>

#include "ui/skin/XmlDocument.h"
#include "ui/skin/XmlNode.h"

namespace SkinUI::xmltest {

// A returned text as a comparable string; "<null>" tells a null pointer
// apart from the empty string.
inline std::u16string Str(LPCWSTR text) { return text == nullptr ? std::u16string(u"<null>") : std::u16string(text); }

// The document's text from a position (e.g. an element's content position).
inline std::u16string TextAt(const CXmlDocument& document, INT position) {
  return std::u16string(document.Text() + position);
}

// The text as UTF-16 bytes with a byte-order mark.
inline std::vector<BYTE> Utf16Bytes(const std::u16string& text, bool bigEndian) {
  std::vector<BYTE> bytes = bigEndian ? std::vector<BYTE>{0xFE, 0xFF} : std::vector<BYTE>{0xFF, 0xFE};
  for (char16_t unit : text) {
    const BYTE low = static_cast<BYTE>(unit & 0xFF);
    const BYTE high = static_cast<BYTE>(unit >> 8);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

// Every attribute of a node as name=value pairs, in the node's order.
inline std::u16string AttributeList(const CXmlNode& node) {
  std::u16string list;
  for (int i = 0; i < node.AttributeCount(); ++i) {
    if (i != 0) list += u' ';
    list += Str(node.AttributeNameAt(i)) + u"=" + Str(node.AttributeValueAt(i));
  }
  return list;
}

}  // namespace SkinUI::xmltest
