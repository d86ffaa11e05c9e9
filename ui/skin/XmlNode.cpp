/*
 * Answers queries about one element by looking up its record in the document's table and turning
 * the offsets found there into pointers into the document's text. Moving to a child or sibling
 * yields a new node on the same document with another index and no attributes mapped yet.
 * Attribute queries first scan the start tag, storing name and value offsets in the node, and then
 * read from that map. Because const methods fill this map, threads must not share a node without a
 * lock.
 */
#include "ui/skin/XmlNode.h"

#include "ui/skin/XmlDocument.h"

namespace SkinUI {

namespace {

const WCHAR kEmpty[] = u"";

// As the parser: code units up to 32, but never the terminator.
const WCHAR* SkipWhitespace(const WCHAR* p, const WCHAR* limit) {
  while (p < limit && *p != 0 && *p <= 32) ++p;
  return p;
}

const WCHAR* FindTerminator(const WCHAR* p, const WCHAR* limit) {
  while (p < limit && *p != 0) ++p;
  return p;
}

// Exact, case-sensitive match. The loop stops at the first difference or at the end of `a`, so the
// last test holds only if both end together: "ab" against "abc" compares 0 with 'c' and fails.
bool SameText(const WCHAR* a, const WCHAR* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

}  // namespace

CXmlNode::CXmlNode(const CXmlDocument* document, INT elementIndex)
    : elementIndex_(elementIndex), document_(document) {}

CXmlNode::CXmlNode(const CXmlNode& other)
    : elementIndex_(other.elementIndex_), attributeCount_(other.attributeCount_), document_(other.document_) {
  // An unmapped source has a count of 0, so nothing is copied and the new node scans for itself
  // when first asked.
  for (int i = 0; i < attributeCount_; ++i) attributes_[i] = other.attributes_[i];
}

CXmlNode& CXmlNode::operator=(const CXmlNode& other) {
  if (this == &other) return *this;
  elementIndex_ = other.elementIndex_;
  attributeCount_ = other.attributeCount_;
  document_ = other.document_;
  for (int i = 0; i < attributeCount_; ++i) attributes_[i] = other.attributes_[i];
  return *this;
}

LPCWSTR CXmlNode::ElementName() const {
  if (document_ == nullptr) return nullptr;
  const XmlElement* element = document_->ElementAt(elementIndex_);
  if (element == nullptr) return nullptr;
  return document_->Text() + element->namePosition;
}

CXmlNode CXmlNode::FirstChild() const {
  if (document_ == nullptr) return CXmlNode();
  const XmlElement* element = document_->ElementAt(elementIndex_);
  // Record 0 counts as in use, so without the link test a childless element would return a bound
  // node on the placeholder.
  if (element == nullptr || element->firstChild == 0) return CXmlNode();
  return CXmlNode(document_, element->firstChild);
}

CXmlNode CXmlNode::NextSibling() const {
  if (document_ == nullptr) return CXmlNode();
  const XmlElement* element = document_->ElementAt(elementIndex_);
  if (element == nullptr || element->nextSibling == 0) return CXmlNode();
  return CXmlNode(document_, element->nextSibling);
}

bool CXmlNode::HasChild() const {
  if (document_ == nullptr) return false;
  const XmlElement* element = document_->ElementAt(elementIndex_);
  return element != nullptr && element->firstChild != 0;
}

int CXmlNode::AttributeCount() const {
  MapAttributesIfNeeded();
  return attributeCount_;
}

LPCWSTR CXmlNode::AttributeNameAt(int index) const { return AttributeText(index, &AttributePositions::name); }

LPCWSTR CXmlNode::AttributeValueAt(int index) const { return AttributeText(index, &AttributePositions::value); }

LPCWSTR CXmlNode::AttributeText(int index, INT AttributePositions::*field) const {
  if (document_ == nullptr) return nullptr;
  MapAttributesIfNeeded();
  // The range test must follow the mapping, as the count is 0 until then.
  if (index < 0 || index >= attributeCount_) return kEmpty;
  return document_->Text() + attributes_[index].*field;
}

bool CXmlNode::CopyAttribute(LPCWSTR name, LPWSTR buffer, int capacity) const {
  if (document_ == nullptr || name == nullptr || buffer == nullptr || capacity < 0) return false;
  MapAttributesIfNeeded();
  const WCHAR* text = document_->Text();
  for (int i = 0; i < attributeCount_; ++i) {
    if (!SameText(text + attributes_[i].name, name)) continue;
    const WCHAR* value = text + attributes_[i].value;
    int length = 0;
    // A long value is cut and still reported as found: "left" with capacity 3 gives "lef".
    for (; length < capacity && value[length] != 0; ++length) buffer[length] = value[length];
    buffer[length] = 0;
    return true;
  }
  return false;
}

// Finds the attributes again from what the parse left in the text: each name
// and value ends in a terminator, and only spaces stand between a name's
// terminator and the opening quote of its value. The scan never leaves the
// start tag.
void CXmlNode::MapAttributesIfNeeded() const {
  if (document_ == nullptr || attributeCount_ != 0) return;
  const XmlElement* element = document_->ElementAt(elementIndex_);
  if (element == nullptr) return;
  const WCHAR* text = document_->Text();
  const WCHAR* limit = text + element->contentPosition;
  // For `<a/>` the name's terminator is the limit itself, so this lands one past it and the loop
  // is skipped.
  const WCHAR* p = FindTerminator(text + element->namePosition, limit) + 1;
  int count = 0;
  while (count < kMaxAttributes && p < limit) {
    p = SkipWhitespace(p, limit);
    const WCHAR* name = p;
    p = FindTerminator(p, limit);
    // Reaching the limit here means the run was the closing `>`, not a name.
    if (p >= limit) break;
    p = SkipWhitespace(p + 1, limit);
    if (p >= limit || *p != '"') break;
    const WCHAR* value = p + 1;
    // In a text starting `<a x="1">` the limit is 9, the name offset 3 and the value offset 6.
    attributes_[count].name = static_cast<INT>(name - text);
    attributes_[count].value = static_cast<INT>(value - text);
    ++count;
    p = FindTerminator(value, limit) + 1;
  }
  attributeCount_ = count;
}

}  // namespace SkinUI
