// Every parse failure: its message, where it points, and that the document
// is left empty.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/skin/XmlTestSupport.h"

namespace SkinUI {
namespace {

using xmltest::Str;

struct ErrorCase {
  const char16_t* text;
  const char16_t* message;
  const char16_t* location;
};

const ErrorCase kErrorCases[] = {
    // Where an element must start.
    {u"x", u"Expected start tag", u"x"},
    {u"  <a/> trailing", u"Expected start tag", u"trailing"},
    {u"<a><b/>text</a>", u"Expected start tag", u"text</a>"},
    {u"<a><b/> <c/> tail</a>", u"Expected start tag", u"tail</a>"},
    {u"<Window><A><B/>", u"Expected start tag", u""},
    {u"<Window><A><B></B>", u"Expected start tag", u""},
    // Start tags.
    {u"<Window", u"Error parsing element name", u""},
    {u"<", u"Error parsing element name", u""},
    {u"<Window a=\"1\" / >", u"Expected start-tag closing", u"/ >"},
    {u"<Window a=\"1\"", u"Expected start-tag closing", u""},
    {u"<Window a=\"1\"?>", u"Error while parsing attributes", u"?>"},
    // Content that runs to the end below the root's children.
    {u"<Window><A><B>", u"Expected end-tag start", u""},
    {u"<Window><A><B>text", u"Expected end-tag start", u""},
    // End tags.
    {u"<Window></Windows>", u"Unmatched closing tag", u">"},
    {u"<a></b>", u"Unmatched closing tag", u"b>"},
    {u"<Window></Win>", u"Unmatched closing tag", u"Win>"},
    {u"<a><b></a></b>", u"Unmatched closing tag", u"a></b>"},
    {u"<a></a x>", u"Unmatched closing tag", u">"},
    // A `>` missing at the very end: the location stops at the end of the text.
    {u"<a></a", u"Unmatched closing tag", u""},
    {u"<a></a   ", u"Unmatched closing tag", u""},
    // Attributes.
    {u"<a name>", u"Error while parsing attributes", u">"},
    {u"<a name/>", u"Error while parsing attributes", u"/>"},
    {u"<a b-c=\"1\"/>", u"Error while parsing attributes", u"-c=\"1\"/>"},
    {u"<a name='x'/>", u"Expected attribute value", u"x'/>"},
    {u"<a name=x/>", u"Expected attribute value", u"/>"},
    {u"<a name=", u"Expected attribute value", u""},
    {u"<a name=  ", u"Expected attribute value", u""},
    {u"<a name=\"x", u"Error while parsing attribute string", u""},
    {u"<a name=\"x &amp; y", u"Error while parsing attribute string", u""},
    {u"<a name=\"x\" other=\"", u"Error while parsing attribute string", u""},
};

TEST(XmlParseErrors, EachFailureHasItsMessageAndLocation) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
    CXmlDocument document;
    EXPECT_FALSE(document.LoadText(c.text));
    EXPECT_EQ(Str(document.LastErrorMessage()), c.message);
    EXPECT_EQ(Str(document.LastErrorLocation()), c.location);
    // A failed load leaves nothing behind.
    EXPECT_EQ(document.Text(), nullptr);
    EXPECT_EQ(document.ElementCount(), 0u);
    EXPECT_FALSE(document.RootNode().IsBound());
  }
}

TEST(XmlParseErrors, LocationIsCutToFortyNineCharacters) {
  const std::u16string tail(80, u'z');
  CXmlDocument document;
  ASSERT_FALSE(document.LoadText((u"<a><b/>" + tail + u"</a>").c_str()));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"Expected start tag");
  EXPECT_EQ(Str(document.LastErrorLocation()), std::u16string(49, u'z'));
}

TEST(XmlParseErrors, SuccessClearsThePreviousError) {
  CXmlDocument document;
  ASSERT_FALSE(document.LoadText(u"<a></b>"));
  ASSERT_TRUE(document.LoadText(u"<a/>"));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"");
  EXPECT_EQ(Str(document.LastErrorLocation()), u"");
}

TEST(XmlParseErrors, NullTextFailsWithoutParsing) {
  CXmlDocument document(u"<a/>");
  ASSERT_TRUE(document.RootNode().IsBound());
  EXPECT_FALSE(document.LoadText(nullptr));
  EXPECT_NE(Str(document.LastErrorMessage()), u"");
  EXPECT_FALSE(document.RootNode().IsBound());
}

TEST(XmlParseErrors, NullBytesWithACountFail) {
  CXmlDocument document;
  EXPECT_FALSE(document.LoadBytes(nullptr, 10, XmlEncodingUtf8));
  EXPECT_NE(Str(document.LastErrorMessage()), u"");
  // No bytes at all are an empty document.
  EXPECT_TRUE(document.LoadBytes(nullptr, 0, XmlEncodingUtf8));
  EXPECT_FALSE(document.RootNode().IsBound());
}

}  // namespace
}  // namespace SkinUI
