// A parsed skin layout document.
//
// The document holds one decoded, zero-terminated text buffer and a flat table
// of element records. The parse rewrites the text in place so that every
// element name and attribute value is a zero-terminated string inside it;
// records and nodes refer to the text by character offsets. Nothing is
// allocated per element or attribute.
#pragma once

#include <cstdlib>
#include <memory>

#include "win32/types.h"

namespace SkinUI {

class CXmlNode;

// How the bytes handed to `LoadBytes` are encoded. Any other value is read
// as UTF-16.
enum XmlEncoding : int {
  XmlEncodingUtf8 = 0,
  XmlEncodingUtf16 = 1,
  // The system's active code page.
  XmlEncodingLocal = 2,
};

// One element record. Positions are offsets in characters from the start of
// the text; indexes refer to the element table, 0 meaning none.
struct XmlElement {
  INT namePosition;
  INT firstChild;
  INT nextSibling;
  INT parent;
  // The character after the `>` of the start tag; for an empty element the
  // position of its `/`, which holds a terminator after the parse.
  INT contentPosition;
};

class CXmlDocument {
 public:
  struct FreeDeleter {
    void operator()(void* block) const { std::free(block); }
  };
  // A decoded text: one malloc'd block, zero-terminated.
  using TextBuffer = std::unique_ptr<WCHAR[], FreeDeleter>;

  static constexpr int kMaxErrorMessage = 99;
  static constexpr int kMaxErrorLocation = 49;

  // An empty document; with a text, parses it at once (as `LoadText`).
  explicit CXmlDocument(LPCWSTR text = nullptr);
  ~CXmlDocument();
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;

  // Each load replaces what the document held; the new text is made before
  // the old one is freed, so it may come from this document. On failure the
  // document is left empty and the last error says why and where.
  bool LoadText(LPCWSTR text);
  bool LoadBytes(const void* bytes, SIZE_T byteCount, XmlEncoding encoding);
  // Reads `fileName` (relative to the skin, at most 4 MiB) through the
  // skin's file access (ui/skin/SkinFile.h); its failures are reported with
  // an empty location.
  bool LoadSkinFile(LPCWSTR fileName, XmlEncoding encoding);
  void Clear();

  // Node of the first top-level element; unbound when there is none.
  // Nodes are valid until the document is loaded again, cleared or destroyed.
  CXmlNode RootNode() const;

  // Diagnostics: empty after a successful parse. The location is a copy of
  // at most 49 characters of the text where the parse failed.
  LPCWSTR LastErrorMessage() const { return errorMessage_; }
  LPCWSTR LastErrorLocation() const { return errorLocation_; }

  // Read-only view of the parsed document, for nodes and diagnostics.
  const WCHAR* Text() const { return text_.get(); }
  // Records in use, the placeholder record 0 included; 0 when empty.
  UINT ElementCount() const { return elementCount_; }
  // Null when the index is not a record in use.
  const XmlElement* ElementAt(INT index) const;

 private:
  bool TakeAndParse(TextBuffer text);
  bool Parse();
  // Records the failure and leaves the document empty; returns false.
  bool Fail(const char* message, const WCHAR* location);
  // Appends a zero-filled record; returns its index, or -1 after recording
  // a failure when the table cannot grow.
  INT AppendElement();

  // Parse steps; each returns the position after what it read, or null after
  // recording a failure. `textEnded` is set when the text ends inside open
  // elements in a place where that is accepted.
  WCHAR* ParseElementTree(WCHAR* position, INT previousTopLevel, bool* textEnded);
  WCHAR* ParseAttributes(WCHAR* position);
  WCHAR* CloseElement(INT element, WCHAR* position);
  // Puts the terminator after an element's name, once the element is done.
  void TerminateName(INT element);
  void TerminateOpenNames(INT innermost);
  INT OffsetOf(const WCHAR* position) const { return static_cast<INT>(position - text_.get()); }

  TextBuffer text_;
  std::unique_ptr<XmlElement[], FreeDeleter> elements_;
  UINT elementCount_ = 0;
  UINT elementCapacity_ = 0;
  WCHAR errorMessage_[kMaxErrorMessage + 1] = {};
  WCHAR errorLocation_[kMaxErrorLocation + 1] = {};
};

}  // namespace SkinUI
