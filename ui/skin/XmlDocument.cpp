#include "ui/skin/XmlDocument.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "ui/skin/XmlNode.h"
#include "win32/kernel.h"

namespace SkinUI {

namespace {

// Offsets and indexes are signed 32-bit, which bounds both the text and the
// element table.
constexpr std::uint64_t kMaxPositions = INT32_MAX;

void CopyAscii(const char* message, WCHAR* out, int maxLength) {
  int i = 0;
  for (; i < maxLength && message[i] != '\0'; ++i) out[i] = static_cast<WCHAR>(message[i]);
  out[i] = 0;
}

// `count` characters plus a terminator, in one block.
WCHAR* AllocateText(SIZE_T count) {
  if (count >= kMaxPositions) return nullptr;
  return static_cast<WCHAR*>(std::malloc((count + 1) * sizeof(WCHAR)));
}

// Whitespace is every code unit up to 32, except the terminator that ends
// the text.
inline bool IsWhitespace(WCHAR c) { return c != 0 && c <= 32; }

// Names are scanned several times per element; ASCII is looked up.
constexpr auto kAsciiNameChars = [] {
  std::array<bool, 128> table{};
  for (int c = 0; c < 128; ++c) {
    table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
  }
  return table;
}();

bool IsNameChar(WCHAR c) {
  if (c < 0x80) return kAsciiNameChars[c];
  return IsCharAlphaNumericW(c) != FALSE;
}

template <typename Char>
Char* SkipWhitespace(Char* p) {
  while (IsWhitespace(*p)) ++p;
  return p;
}

template <typename Char>
Char* SkipName(Char* p) {
  while (IsNameChar(*p)) ++p;
  return p;
}

// `p` is at the `!` or `?` after a `<`. Comments and declarations both end at
// their closing pair; at the end of the text nothing more happens.
WCHAR* SkipDeclaration(WCHAR* p) {
  const WCHAR closer = *p == '!' ? '-' : '?';
  while (*p != 0 && !(p[0] == closer && p[1] == '>')) ++p;
  if (*p != 0) p += 2;
  return SkipWhitespace(p);
}

struct Entity {
  const char* tail;  // what follows the `&`
  int length;
  WCHAR value;
};
constexpr Entity kEntities[] = {
    {"amp;", 4, '&'}, {"lt;", 3, '<'}, {"gt;", 3, '>'}, {"quot;", 5, '"'}, {"apos;", 5, '\''},
};

// The entity that `p` (just after an `&`) spells, or null.
const Entity* MatchEntity(const WCHAR* p) {
  for (const Entity& entity : kEntities) {
    int i = 0;
    // A mismatch with the text's terminator stops the comparison in time.
    while (i < entity.length && p[i] == static_cast<WCHAR>(entity.tail[i])) ++i;
    if (i == entity.length) return &entity;
  }
  return nullptr;
}

// Decodes entity references in place from `p` up to `stop` or the end of the
// text and returns where reading stopped. The output never overtakes the
// input; a shorter result is terminated and the gap up to the stop is filled
// with spaces, so later scans can step over it. `decodedEnd`, when given,
// receives the end of the decoded text.
WCHAR* DecodeContent(WCHAR* p, WCHAR stop, WCHAR** decodedEnd) {
  // Nothing moves until the first reference is decoded.
  while (*p != 0 && *p != stop && *p != '&') ++p;
  WCHAR* out = p;
  while (*p != 0 && *p != stop) {
    if (*p == '&') {
      if (const Entity* entity = MatchEntity(p + 1)) {
        *out++ = entity->value;
        p += 1 + entity->length;
        continue;
      }
    }
    *out++ = *p++;
  }
  if (out < p) {
    *out = 0;
    for (WCHAR* gap = out + 1; gap < p; ++gap) *gap = ' ';
  }
  if (decodedEnd != nullptr) *decodedEnd = out;
  return p;
}

// Converts with the platform's conversion and no error flags, so malformed
// sequences are replaced rather than failing the load. No sequence gives
// more code units than it has bytes, so one pass into a block of `count`
// units does, without measuring first.
const char* DecodeMultiByte(UINT codePage, const BYTE* bytes, SIZE_T count, CXmlDocument::TextBuffer* text) {
  if (count >= kMaxPositions) return "Document too large";
  CXmlDocument::TextBuffer decoded(AllocateText(count));
  if (!decoded) return "Out of memory";
  int length = 0;
  if (count != 0) {
    const int size = static_cast<int>(count);
    length = MultiByteToWideChar(codePage, 0, reinterpret_cast<const char*>(bytes), size, decoded.get(), size);
    if (length <= 0) return "Could not decode text";
  }
  decoded[length] = 0;
  *text = std::move(decoded);
  return nullptr;
}

// UTF-16 needs its byte-order mark; an odd last byte is ignored.
const char* DecodeUtf16(const BYTE* bytes, SIZE_T count, CXmlDocument::TextBuffer* text) {
  if (count < 2) return "Missing byte-order mark";
  bool bigEndian;
  if (bytes[0] == 0xFF && bytes[1] == 0xFE) {
    bigEndian = false;
  } else if (bytes[0] == 0xFE && bytes[1] == 0xFF) {
    bigEndian = true;
  } else {
    return "Missing byte-order mark";
  }
  const SIZE_T units = count / 2 - 1;
  if (units >= kMaxPositions) return "Document too large";
  CXmlDocument::TextBuffer decoded(AllocateText(units));
  if (!decoded) return "Out of memory";
  const BYTE* unit = bytes + 2;
  for (SIZE_T i = 0; i < units; ++i, unit += 2) {
    const WCHAR first = unit[0];
    const WCHAR second = unit[1];
    decoded[i] = bigEndian ? static_cast<WCHAR>(first << 8 | second) : static_cast<WCHAR>(second << 8 | first);
  }
  decoded[units] = 0;
  *text = std::move(decoded);
  return nullptr;
}

// Returns null on success, else the failure message.
const char* DecodeBytes(const BYTE* bytes, SIZE_T count, XmlEncoding encoding, CXmlDocument::TextBuffer* text) {
  switch (encoding) {
    case XmlEncodingUtf8:
      if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        bytes += 3;
        count -= 3;
      }
      return DecodeMultiByte(CP_UTF8, bytes, count, text);
    case XmlEncodingLocal:
      return DecodeMultiByte(CP_ACP, bytes, count, text);
    default:
      return DecodeUtf16(bytes, count, text);
  }
}

}  // namespace

CXmlDocument::CXmlDocument(LPCWSTR text) {
  if (text != nullptr) LoadText(text);
}

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Clear() {
  text_.reset();
  elements_.reset();
  elementCount_ = 0;
  elementCapacity_ = 0;
}

const XmlElement* CXmlDocument::ElementAt(INT index) const {
  if (index < 0 || static_cast<UINT>(index) >= elementCount_) return nullptr;
  return &elements_[index];
}

CXmlNode CXmlDocument::RootNode() const {
  if (elementCount_ > 1) return CXmlNode(this, 1);
  return CXmlNode();
}

bool CXmlDocument::Fail(const char* message, const WCHAR* location) {
  CopyAscii(message, errorMessage_, kMaxErrorMessage);
  int i = 0;
  if (location != nullptr) {
    for (; i < kMaxErrorLocation && location[i] != 0; ++i) errorLocation_[i] = location[i];
  }
  errorLocation_[i] = 0;
  Clear();
  return false;
}

// The new text is made before the old one is freed: the caller may pass a
// string that lives inside this document, such as an attribute value.
bool CXmlDocument::LoadText(LPCWSTR text) {
  if (text == nullptr) return Fail("No text to parse", nullptr);
  const SIZE_T length = std::char_traits<WCHAR>::length(text);
  TextBuffer copy(AllocateText(length));
  if (!copy) return Fail(length >= kMaxPositions ? "Document too large" : "Out of memory", nullptr);
  std::memcpy(copy.get(), text, length * sizeof(WCHAR));
  copy[length] = 0;
  return TakeAndParse(std::move(copy));
}

bool CXmlDocument::LoadBytes(const void* bytes, SIZE_T byteCount, XmlEncoding encoding) {
  if (bytes == nullptr && byteCount != 0) return Fail("No bytes to parse", nullptr);
  TextBuffer text;
  const char* failure = DecodeBytes(static_cast<const BYTE*>(bytes), byteCount, encoding, &text);
  if (failure != nullptr) return Fail(failure, nullptr);
  return TakeAndParse(std::move(text));
}

bool CXmlDocument::TakeAndParse(TextBuffer text) {
  Clear();
  text_ = std::move(text);
  return Parse();
}

INT CXmlDocument::AppendElement() {
  if (elementCount_ == elementCapacity_) {
    const std::uint64_t capacity = elementCapacity_;
    const std::uint64_t first = capacity + capacity / 2 + 500;
    std::uint64_t grown = first + first / 2 + 500;
    if (grown > kMaxPositions) grown = kMaxPositions;
    if (grown <= elementCount_) {
      Fail("Document too large", nullptr);
      return -1;
    }
    XmlElement* old = elements_.release();
    void* block = std::realloc(old, grown * sizeof(XmlElement));
    if (block == nullptr) {
      elements_.reset(old);
      Fail("Out of memory", nullptr);
      return -1;
    }
    elements_.reset(static_cast<XmlElement*>(block));
    elementCapacity_ = static_cast<UINT>(grown);
  }
  // Records are cleared as they come into use: the rest of the table is
  // never read, so zero-filling it on growth would only cost time.
  elements_[elementCount_] = XmlElement{};
  return static_cast<INT>(elementCount_++);
}

// The document level: declarations, comments and top-level elements.
bool CXmlDocument::Parse() {
  if (AppendElement() < 0) return false;
  errorMessage_[0] = 0;
  errorLocation_[0] = 0;

  WCHAR* p = SkipWhitespace(text_.get());
  INT previousTopLevel = 0;
  while (*p != 0) {
    p = SkipWhitespace(p);
    if (*p != '<') return Fail("Expected start tag", p);
    // A closing tag at the top level ends the document; the rest is ignored.
    if (p[1] == '/') return true;
    *p = 0;
    p = SkipWhitespace(p + 1);
    if (*p == '!' || *p == '?') {
      p = SkipDeclaration(p);
      continue;
    }
    const INT topLevel = static_cast<INT>(elementCount_);
    bool textEnded = false;
    p = ParseElementTree(p, previousTopLevel, &textEnded);
    if (p == nullptr) return false;
    if (textEnded) return true;
    previousTopLevel = topLevel;
  }
  return true;
}

// One top-level element with everything inside it. Nesting is followed
// through the table's parent links instead of recursion, so a hostile depth
// costs records, never stack.
WCHAR* CXmlDocument::ParseElementTree(WCHAR* position, INT previousTopLevel, bool* textEnded) {
  WCHAR* p = position;
  INT parent = 0;
  INT previousChild = previousTopLevel;
  for (;;) {
    // An element starts at `p`, under `parent`, after `previousChild`.
    const INT element = AppendElement();
    if (element < 0) return nullptr;
    elements_[element].namePosition = OffsetOf(p);
    elements_[element].parent = parent;
    if (previousChild != 0) {
      elements_[previousChild].nextSibling = element;
    } else if (parent != 0) {
      elements_[parent].firstChild = element;
    }

    WCHAR* q = SkipName(p);
    if (*q == 0) {
      Fail("Error parsing element name", q);
      return nullptr;
    }
    q = ParseAttributes(q);
    if (q == nullptr) return nullptr;
    q = SkipWhitespace(q);

    INT closed = 0;
    if (q[0] == '/' && q[1] == '>') {
      elements_[element].contentPosition = OffsetOf(q);
      *q = 0;
      q += 2;
      closed = element;
    } else {
      if (*q != '>') {
        Fail("Expected start-tag closing", q);
        return nullptr;
      }
      ++q;
      elements_[element].contentPosition = OffsetOf(q);
      q = DecodeContent(q, '<', nullptr);
      if (*q == 0) {
        // An unclosed element at the end of the text is accepted only at
        // the top level and among the root's children.
        if (parent > 1) {
          Fail("Expected end-tag start", nullptr);
          return nullptr;
        }
        TerminateOpenNames(element);
        *textEnded = true;
        return q;
      }
      if (q[1] == '/') {
        q = CloseElement(element, q);
        if (q == nullptr) return nullptr;
        closed = element;
      } else {
        parent = element;
        previousChild = 0;
      }
    }

    // Finish closed elements and read the children level of `parent` until
    // the next element starts or the top-level element is complete.
    for (;;) {
      if (closed != 0) {
        TerminateName(closed);
        const INT up = elements_[closed].parent;
        if (up == 0) return SkipWhitespace(q);
        parent = up;
        previousChild = closed;
        closed = 0;
      }
      q = SkipWhitespace(q);
      if (*q == 0 && parent == 1) {
        TerminateOpenNames(parent);
        *textEnded = true;
        return q;
      }
      // Text is allowed only before an element's first child.
      if (*q != '<') {
        Fail("Expected start tag", q);
        return nullptr;
      }
      if (q[1] == '/') {
        q = CloseElement(parent, q);
        if (q == nullptr) return nullptr;
        closed = parent;
        continue;
      }
      *q = 0;
      q = SkipWhitespace(q + 1);
      if (*q == '!' || *q == '?') {
        q = SkipDeclaration(q);
        continue;
      }
      break;
    }
    p = q;
  }
}

// Rewrites the attributes so that the node can find them again: names and
// values end in terminators, `=` and closing quotes become spaces.
WCHAR* CXmlDocument::ParseAttributes(WCHAR* position) {
  WCHAR* p = position;
  if (*p == '>' || *p == '/') return p;
  *p = 0;
  p = SkipWhitespace(p + 1);
  while (*p != 0 && *p != '>' && *p != '/') {
    WCHAR* nameEnd = SkipName(p);
    p = SkipWhitespace(nameEnd);
    if (*p != '=') {
      Fail("Error while parsing attributes", p);
      return nullptr;
    }
    *p = ' ';
    ++p;
    *nameEnd = 0;
    p = SkipWhitespace(p);
    if (*p != '"') {
      // The location starts after the offending character, but never past
      // the end of the text.
      Fail("Expected attribute value", *p != 0 ? p + 1 : p);
      return nullptr;
    }
    ++p;
    WCHAR* valueEnd = nullptr;
    WCHAR* quote = DecodeContent(p, '"', &valueEnd);
    if (*quote == 0) {
      Fail("Error while parsing attribute string", nullptr);
      return nullptr;
    }
    *quote = valueEnd == quote ? 0 : ' ';
    p = SkipWhitespace(quote + 1);
  }
  return p;
}

// `position` is at the `<` of `</`.
WCHAR* CXmlDocument::CloseElement(INT element, WCHAR* position) {
  *position = 0;
  WCHAR* p = SkipWhitespace(position + 2);
  const WCHAR* name = text_.get() + elements_[element].namePosition;
  const WCHAR* nameEnd = SkipName(name);
  WCHAR* tag = p;
  for (const WCHAR* n = name; n < nameEnd; ++n, ++tag) {
    // The text's terminator differs from every name character, so this
    // stops at the end of the text.
    if (*tag != *n) {
      Fail("Unmatched closing tag", p);
      return nullptr;
    }
  }
  p = SkipWhitespace(tag);
  if (*p != '>') {
    Fail("Unmatched closing tag", *p != 0 ? p + 1 : p);
    return nullptr;
  }
  return p + 1;
}

void CXmlDocument::TerminateName(INT element) {
  WCHAR* name = text_.get() + elements_[element].namePosition;
  *SkipName(name) = 0;
}

// When the text ends inside accepted open elements, their names still need
// their terminators.
void CXmlDocument::TerminateOpenNames(INT innermost) {
  for (INT e = innermost; e != 0; e = elements_[e].parent) TerminateName(e);
}

}  // namespace SkinUI
