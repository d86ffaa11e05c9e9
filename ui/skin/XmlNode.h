// A handle to one element of a parsed `CXmlDocument`.
//
// A node is a small value, copied freely. It holds a plain pointer to its
// document and offsets into the document's text, so it is valid only until
// the document is loaded again, cleared or destroyed; nothing checks this.
#pragma once

#include "win32/types.h"

namespace SkinUI {

class CXmlDocument;

class CXmlNode {
 public:
  // Attributes after the 64th of an element are not visible through a node.
  static constexpr int kMaxAttributes = 64;

  // An unbound node: every query answers "nothing".
  // The attribute map is left unset: only mapped entries are ever read.
  CXmlNode() {}
  CXmlNode(const CXmlDocument* document, INT elementIndex);
  CXmlNode(const CXmlNode& other);
  CXmlNode& operator=(const CXmlNode& other);

  bool IsBound() const { return document_ != nullptr; }
  // Null on an unbound node.
  LPCWSTR ElementName() const;
  // Unbound when there is none.
  CXmlNode FirstChild() const;
  CXmlNode NextSibling() const;
  bool HasChild() const;

  // The attribute queries map the element's attributes on first use and keep
  // the map in this node. Names and values point into the document's text.
  int AttributeCount() const;
  bool HasAnyAttribute() const { return AttributeCount() > 0; }
  // The empty string for an index out of range; null on an unbound node.
  LPCWSTR AttributeNameAt(int index) const;
  LPCWSTR AttributeValueAt(int index) const;
  // Copies the value of the first attribute named exactly `name` into
  // `buffer`, which holds `capacity` + 1 characters: at most `capacity`
  // characters and a terminator. Returns false, leaving the buffer alone,
  // when there is no such attribute.
  bool CopyAttribute(LPCWSTR name, LPWSTR buffer, int capacity) const;

 private:
  struct AttributePositions {
    INT name;
    INT value;
  };

  void MapAttributesIfNeeded() const;
  // The attribute's text, given its offset; null on an unbound node.
  LPCWSTR AttributeText(int index, INT AttributePositions::*field) const;

  INT elementIndex_ = 0;
  // 0 also means "not mapped yet"; an element without attributes is simply
  // scanned again.
  mutable int attributeCount_ = 0;
  // Only the first `attributeCount_` entries are meaningful.
  mutable AttributePositions attributes_[kMaxAttributes];
  const CXmlDocument* document_ = nullptr;
};

}  // namespace SkinUI
