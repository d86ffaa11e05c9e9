// Decoding the bytes of a layout: UTF-8 with or without its mark, UTF-16 in
// both byte orders, and the local code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/skin/XmlTestSupport.h"

namespace SkinUI {
namespace {

using xmltest::AttributeList;
using xmltest::Str;
using xmltest::Utf16Bytes;

const char16_t kLayout[] =
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    u"<Window caption=\"\u767b\u5f55 &amp; more\"><Label text=\"caf\u00e9\"/></Window>";
// The same layout in UTF-8.
const char kLayoutUtf8[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Window caption=\"\xe7\x99\xbb\xe5\xbd\x95 &amp; more\"><Label text=\"caf\xc3\xa9\"/></Window>";

// What a parsed copy of kLayout must look like.
void ExpectLayout(const CXmlDocument& document) {
  CXmlNode root = document.RootNode();
  ASSERT_TRUE(root.IsBound()) << testing::PrintToString(Str(document.LastErrorMessage()));
  EXPECT_EQ(Str(root.ElementName()), u"Window");
  EXPECT_EQ(AttributeList(root), u"caption=\u767b\u5f55 & more");
  EXPECT_EQ(AttributeList(root.FirstChild()), u"text=caf\u00e9");
}

std::vector<BYTE> Bytes(const char* text) {
  const std::string s(text);
  return std::vector<BYTE>(s.begin(), s.end());
}

TEST(XmlEncoding, Utf8WithAndWithoutByteOrderMark) {
  std::vector<BYTE> plain = Bytes(kLayoutUtf8);
  std::vector<BYTE> marked = {0xEF, 0xBB, 0xBF};
  marked.insert(marked.end(), plain.begin(), plain.end());
  for (const std::vector<BYTE>* bytes : {&plain, &marked}) {
    CXmlDocument document;
    EXPECT_TRUE(document.LoadBytes(bytes->data(), bytes->size(), XmlEncodingUtf8));
    ExpectLayout(document);
  }
}

TEST(XmlEncoding, Utf8MarkAloneOrCutShort) {
  const BYTE mark[] = {0xEF, 0xBB, 0xBF};
  CXmlDocument document;
  EXPECT_TRUE(document.LoadBytes(mark, 3, XmlEncodingUtf8));
  EXPECT_FALSE(document.RootNode().IsBound());
  // Two bytes of a mark are not a mark: they are text, and not markup.
  EXPECT_FALSE(document.LoadBytes(mark, 2, XmlEncodingUtf8));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"Expected start tag");
}

TEST(XmlEncoding, MalformedUtf8DoesNotFailTheLoad) {
  const char bytes[] = "<a v=\"\xff\xfe\xc3\"/>";
  CXmlDocument document;
  ASSERT_TRUE(document.LoadBytes(bytes, sizeof bytes - 1, XmlEncodingUtf8));
  EXPECT_EQ(Str(document.RootNode().ElementName()), u"a");
  EXPECT_EQ(document.RootNode().AttributeCount(), 1);
}

TEST(XmlEncoding, Utf16InBothByteOrdersGivesTheSameDocument) {
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const std::vector<BYTE> bytes = Utf16Bytes(kLayout, bigEndian);
    CXmlDocument document;
    EXPECT_TRUE(document.LoadBytes(bytes.data(), bytes.size(), XmlEncodingUtf16));
    ExpectLayout(document);
  }
}

TEST(XmlEncoding, Utf16IgnoresAnOddLastByte) {
  std::vector<BYTE> bytes = Utf16Bytes(u"<a x=\"1\"/>", false);
  bytes.push_back('<');
  CXmlDocument document;
  ASSERT_TRUE(document.LoadBytes(bytes.data(), bytes.size(), XmlEncodingUtf16));
  EXPECT_EQ(AttributeList(document.RootNode()), u"x=1");
}

TEST(XmlEncoding, Utf16WithoutByteOrderMarkFailsWithoutParsing) {
  const std::vector<BYTE> marked = Utf16Bytes(u"<a/>", false);
  const std::vector<BYTE> unmarked(marked.begin() + 2, marked.end());
  const BYTE one[] = {0xFF};
  CXmlDocument document(u"<previous/>");
  EXPECT_FALSE(document.LoadBytes(unmarked.data(), unmarked.size(), XmlEncodingUtf16));
  EXPECT_NE(Str(document.LastErrorMessage()), u"");
  EXPECT_EQ(Str(document.LastErrorLocation()), u"");
  EXPECT_FALSE(document.RootNode().IsBound());
  EXPECT_FALSE(document.LoadBytes(one, 1, XmlEncodingUtf16));
  EXPECT_FALSE(document.LoadBytes(one, 0, XmlEncodingUtf16));
  // A mark alone is an empty text.
  EXPECT_TRUE(document.LoadBytes(marked.data(), 2, XmlEncodingUtf16));
  EXPECT_FALSE(document.RootNode().IsBound());
}

// Unknown encodings read as UTF-16.
TEST(XmlEncoding, UnknownEncodingReadsAsUtf16) {
  const std::vector<BYTE> utf16 = Utf16Bytes(kLayout, true);
  const std::vector<BYTE> utf8 = Bytes(kLayoutUtf8);
  CXmlDocument document;
  EXPECT_TRUE(document.LoadBytes(utf16.data(), utf16.size(), static_cast<XmlEncoding>(7)));
  ExpectLayout(document);
  EXPECT_FALSE(document.LoadBytes(utf8.data(), utf8.size(), static_cast<XmlEncoding>(-1)));
}

// The active code page is UTF-8 on this platform.
TEST(XmlEncoding, LocalCodePage) {
  const std::vector<BYTE> bytes = Bytes(kLayoutUtf8);
  CXmlDocument document;
  EXPECT_TRUE(document.LoadBytes(bytes.data(), bytes.size(), XmlEncodingLocal));
  ExpectLayout(document);
}

// A NUL in the bytes ends the text there, as the terminator would.
TEST(XmlEncoding, EmbeddedNulEndsTheText) {
  const char bytes[] = "<Window a=\"1\">\0<garbage";
  CXmlDocument document;
  ASSERT_TRUE(document.LoadBytes(bytes, sizeof bytes - 1, XmlEncodingUtf8));
  EXPECT_EQ(AttributeList(document.RootNode()), u"a=1");
  const char cut[] = "<Window a=\"1\0\"/>";
  EXPECT_FALSE(document.LoadBytes(cut, sizeof cut - 1, XmlEncodingUtf8));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"Error while parsing attribute string");
}

}  // namespace
}  // namespace SkinUI
