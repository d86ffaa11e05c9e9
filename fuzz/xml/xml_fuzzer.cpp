// Fuzz target for the skin layout parser.
//
// The first byte picks how the rest is handed over (UTF-8, UTF-16, the local
// code page, or UTF-16 code units given straight to LoadText); the parse is
// then checked against the document's invariants and every node query is
// run over the result. Any broken invariant aborts, so the fuzzer reports it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/skin/XmlDocument.h"
#include "ui/skin/XmlNode.h"

namespace {

using SkinUI::CXmlDocument;
using SkinUI::CXmlNode;
using SkinUI::XmlElement;
using SkinUI::XmlEncoding;

// Unlike assert, this check stays active when NDEBUG is defined.
void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "xml_fuzzer: broken invariant: %s\n", what);
  std::abort();
}

int Length(const WCHAR* text) {
  int n = 0;
  while (text[n] != 0) ++n;
  return n;
}

// The loop stops at the first difference or at the end of a, so the last comparison decides: "ab"
// against "abc" compares 0 with 'c' and fails, while equal texts compare 0 with 0.
bool Same(const WCHAR* a, const WCHAR* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// A failed load must leave nothing of a partial parse or of an earlier document, not even the
// placeholder record that a successful load has at index 0.
void CheckFailure(const CXmlDocument& document) {
  Check(document.Text() == nullptr, "a failed load keeps its text");
  Check(document.ElementCount() == 0, "a failed load keeps elements");
  Check(!document.RootNode().IsBound(), "a failed load has a root");
  Check(Length(document.LastErrorMessage()) > 0, "a failure without a message");
  Check(Length(document.LastErrorMessage()) <= CXmlDocument::kMaxErrorMessage, "message too long");
  Check(Length(document.LastErrorLocation()) <= CXmlDocument::kMaxErrorLocation, "location too long");
}

void CheckNode(const CXmlDocument& document, INT index) {
  const CXmlNode node(&document, index);
  const XmlElement* element = document.ElementAt(index);
  const WCHAR* name = node.ElementName();
  // This compares addresses, not characters: the name must point into the document's own text.
  Check(name == document.Text() + element->namePosition, "name is not the record's");
  Check(node.HasChild() == (element->firstChild != 0), "HasChild disagrees with the record");

  const int count = node.AttributeCount();
  Check(count >= 0 && count <= CXmlNode::kMaxAttributes, "attribute count out of range");
  Check(node.HasAnyAttribute() == (count > 0), "HasAnyAttribute disagrees");
  // Probes one index below and one past the valid range. Both must give a terminated empty string,
  // since Length reads through the pointer.
  Check(Length(node.AttributeNameAt(-1)) == 0 && Length(node.AttributeValueAt(count)) == 0,
        "out-of-range attribute is not empty");
  std::vector<WCHAR> buffer;
  for (int i = 0; i < count; ++i) {
    const WCHAR* attributeName = node.AttributeNameAt(i);
    const WCHAR* value = node.AttributeValueAt(i);
    // Names and values lie inside the start tag.
    Check(attributeName > name && value > attributeName, "attribute before its element");
    // The difference of the two pointers is an offset in code units, the same measure as
    // contentPosition.
    Check(value - document.Text() <= element->contentPosition, "attribute after the start tag");
    // CopyAttribute finds the first attribute of that name.
    int first = 0;
    while (!Same(node.AttributeNameAt(first), attributeName)) ++first;
    // The search above ends at i at the latest, where the name matches itself. With a repeated
    // name it stops earlier, so the expected value is the first one's.
    const int valueLength = Length(node.AttributeValueAt(first));
    // The buffer has exactly enough room for the value and its terminator. For "12" it holds three
    // units, and a missing terminator leaves '#' in the third, which Same reports.
    buffer.assign(static_cast<std::size_t>(valueLength) + 1, u'#');
    Check(node.CopyAttribute(attributeName, buffer.data(), valueLength), "CopyAttribute misses a name");
    Check(Same(buffer.data(), node.AttributeValueAt(first)), "CopyAttribute copies another value");
  }
}

void CheckSuccess(const CXmlDocument& document) {
  Check(Length(document.LastErrorMessage()) == 0, "success with a message");
  const UINT count = document.ElementCount();
  Check(count >= 1, "no placeholder record");
  const XmlElement* placeholder = document.ElementAt(0);
  Check(placeholder->namePosition == 0 && placeholder->firstChild == 0 && placeholder->nextSibling == 0 &&
            placeholder->parent == 0 && placeholder->contentPosition == 0,
        "placeholder record is not empty");
  // Record 0 is the placeholder, so a table of one record holds no element and must have no root.
  Check(document.RootNode().IsBound() == (count > 1), "root node disagrees with the table");
  for (UINT i = 1; i < count; ++i) {
    const INT index = static_cast<INT>(i);
    const XmlElement* element = document.ElementAt(index);
    // Parents precede their children, and the links checked below only point forward. Index 0 can
    // therefore mean "none" in a link.
    Check(element->parent >= 0 && element->parent < index, "parent after its child");
    Check(element->firstChild == 0 || (element->firstChild > index && static_cast<UINT>(element->firstChild) < count),
          "first child out of order");
    Check(element->nextSibling == 0 || (element->nextSibling > index && static_cast<UINT>(element->nextSibling) < count),
          "next sibling out of order");
    if (element->firstChild != 0) {
      Check(document.ElementAt(element->firstChild)->parent == index, "child with another parent");
    }
    if (element->nextSibling != 0) {
      Check(document.ElementAt(element->nextSibling)->parent == element->parent, "sibling with another parent");
    }
    Check(element->namePosition > 0 && element->namePosition <= element->contentPosition, "name after content");
    CheckNode(document, index);
  }
  // Every record is reached from the root through children and siblings,
  // exactly once.
  UINT reached = 0;
  // An explicit stack keeps deeply nested input from using up the call stack.
  std::vector<CXmlNode> pending;
  if (document.RootNode().IsBound()) pending.push_back(document.RootNode());
  while (!pending.empty()) {
    const CXmlNode node = pending.back();
    pending.pop_back();
    ++reached;
    // Only count - 1 records are real. With count 3, a third visit makes reached 3 and aborts, so
    // a repeated record cannot keep the walk going forever.
    Check(reached < count, "the tree has a cycle");
    if (node.NextSibling().IsBound()) pending.push_back(node.NextSibling());
    if (node.FirstChild().IsBound()) pending.push_back(node.FirstChild());
  }
  Check(reached == count - 1, "records not reached from the root");
}

// The load call is an argument, so it has finished before this body runs and the document is seen
// in its new state.
void CheckLoad(CXmlDocument& document, bool loaded) {
  if (loaded) {
    CheckSuccess(document);
  } else {
    CheckFailure(document);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The remainder is 0 to 3: the first three index kEncodings, and 3 selects LoadText. A first
  // byte of 7 gives 3.
  const int mode = data[0] % 4;
  const std::uint8_t* bytes = data + 1;
  const std::size_t count = size - 1;

  CXmlDocument document;
  if (mode < 3) {
    static constexpr XmlEncoding kEncodings[] = {SkinUI::XmlEncodingUtf8, SkinUI::XmlEncodingUtf16,
                                                 SkinUI::XmlEncodingLocal};
    CheckLoad(document, document.LoadBytes(bytes, count, kEncodings[mode]));
  } else {
    // Raw code units, cut at the first 0 as a wide string would be.
    std::vector<WCHAR> text(count / 2 + 1, 0);
    // An odd last byte is dropped. Five bytes fill two of the three units, and the third stays 0
    // as the terminator.
    for (std::size_t i = 0; i + 1 < count; i += 2) {
      // The low byte comes first: 0x3C 0x00 becomes 0x003C, '<'.
      text[i / 2] = static_cast<WCHAR>(bytes[i] | bytes[i + 1] << 8);
    }
    CheckLoad(document, document.LoadText(text.data()));
  }
  // The same document object takes another load cleanly.
  CheckLoad(document, document.LoadText(u"<Window a=\"1\"><Label/></Window>"));
  // CheckLoad accepts either outcome, so this ties the result to the fixed text, whose root has
  // the single attribute a.
  Check(document.RootNode().AttributeCount() == 1, "reload did not replace the document");
  return 0;
}
