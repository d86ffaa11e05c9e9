// How elements become the table and the node tree: empty elements, children
// and siblings, content, the top level, declarations and the end of the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/skin/XmlTestSupport.h"

namespace SkinUI {
namespace {

using xmltest::Str;
using xmltest::TextAt;

// The element names under `node` in document order, nested in brackets,
// e.g. "a[b c[d]]".
std::u16string Outline(const CXmlNode& node) {
  std::u16string out = Str(node.ElementName());
  if (!node.HasChild()) return out;
  out += u'[';
  for (CXmlNode child = node.FirstChild(); child.IsBound(); child = child.NextSibling()) {
    if (out.back() != u'[') out += u' ';
    out += Outline(child);
  }
  return out + u']';
}

// The top-level elements in order, with their subtrees.
std::u16string DocumentOutline(const CXmlDocument& document) {
  std::u16string out;
  for (CXmlNode node = document.RootNode(); node.IsBound(); node = node.NextSibling()) {
    if (!out.empty()) out += u' ';
    out += Outline(node);
  }
  return out;
}

struct ShapeCase {
  const char16_t* text;
  const char16_t* outline;
};

TEST(XmlStructure, DocumentsParseIntoTheirTrees) {
  const ShapeCase cases[] = {
      {u"<Window/>", u"Window"},
      {u"<Window />", u"Window"},
      {u"<Window a=\"1\"/>", u"Window"},
      {u"<Window\n\ta=\"1\"\r\n/>", u"Window"},
      {u"<a><b>x</b></a>", u"a[b]"},
      {u"<a><b/><c><d/></c><e></e></a>", u"a[b c[d] e]"},
      {u"< a >< b/></ a >", u"a[b]"},
      {u"<a>text before the first child<b/></a>", u"a[b]"},
      // End tags may carry whitespace after `</` and before `>`.
      {u"<Window></ Window >", u"Window"},
      // Declarations and comments wherever an element may start.
      {u"<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\r\n<Window/>", u"Window"},
      {u"<!-- a -->\n<a><!-- b --><b/><?pi ?><c/><!-- c --></a><!-- end -->", u"a[b c]"},
      // More top-level elements become the root's siblings.
      {u"<a/>\n<b><c/></b> <d/>", u"a b[c] d"},
      // A closing tag at the top level ends the document; what follows is ignored.
      {u"<a/></x> not markup at all <", u"a"},
      {u"</a>", u""},
      // The text may end inside the root or among the root's children.
      {u"<Window><VerticalLayout>", u"Window[VerticalLayout]"},
      {u"<Window>text", u"Window"},
      {u"<Window><A/><B>", u"Window[A B]"},
      {u"<Window><A></A>", u"Window[A]"},
      // Names: `_`, `:`, letters and digits, also beyond ASCII.
      {u"<ns:Name_2/>", u"ns:Name_2"},
      {u"<Fen\u00eatre \u00e9t\u00e9=\"1\"/>", u"Fen\u00eatre"},
      // An unfinished comment swallows the rest.
      {u"<a/><!-- never closed <b/>", u"a"},
      {u"<!DOCTYPE layout><a/>", u""},
      {u"<!DOCTYPE layout -><a/>", u"a"},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
    CXmlDocument document;
    ASSERT_TRUE(document.LoadText(c.text)) << testing::PrintToString(Str(document.LastErrorMessage()));
    EXPECT_EQ(DocumentOutline(document), c.outline);
  }
}

TEST(XmlStructure, BlankTextsHaveNoRoot) {
  for (const char16_t* text : {u"", u" \t\r\n ", u"<!-- only a comment -->", u"<?xml version=\"1.0\"?>"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
    CXmlDocument document;
    EXPECT_TRUE(document.LoadText(text));
    EXPECT_FALSE(document.RootNode().IsBound());
    EXPECT_EQ(document.ElementCount(), 1u);
  }
}

TEST(XmlStructure, RecordsAreLinkedInDocumentOrder) {
  CXmlDocument document(u"<a><b/><c><d/></c></a><e/>");
  ASSERT_EQ(document.ElementCount(), 6u);
  struct Links {
    INT firstChild, nextSibling, parent;
  };
  const Links expected[] = {{0, 0, 0}, {2, 5, 0}, {0, 3, 1}, {4, 0, 1}, {0, 0, 3}, {0, 0, 0}};
  for (INT i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const XmlElement* element = document.ElementAt(i);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->firstChild, expected[i].firstChild);
    EXPECT_EQ(element->nextSibling, expected[i].nextSibling);
    EXPECT_EQ(element->parent, expected[i].parent);
  }
  EXPECT_EQ(document.ElementAt(0)->namePosition, 0);
  EXPECT_EQ(document.ElementAt(6), nullptr);
  EXPECT_EQ(document.ElementAt(-1), nullptr);
}

TEST(XmlStructure, ContentIsDecodedInPlaceAndTerminated) {
  CXmlDocument document(u"<a>one &lt;two&gt; &amp;&amp; three<b>x</b></a>");
  ASSERT_TRUE(document.RootNode().IsBound());
  EXPECT_EQ(TextAt(document, document.ElementAt(1)->contentPosition), u"one <two> && three");
  EXPECT_EQ(TextAt(document, document.ElementAt(2)->contentPosition), u"x");
}

TEST(XmlStructure, EmptyElementContentIsItsTerminatedSlash) {
  CXmlDocument document(u"<Window a=\"1\"/>");
  const XmlElement* root = document.ElementAt(1);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->contentPosition, 13);
  EXPECT_EQ(document.Text()[root->contentPosition], 0);
  EXPECT_EQ(Str(document.RootNode().ElementName()), u"Window");
}

// An element left open at the end of the text still gets a terminated name.
TEST(XmlStructure, OpenElementsAtTheEndKeepTheirNames) {
  CXmlDocument document(u"<Window a=\"1\"><Label>caption");
  CXmlNode root = document.RootNode();
  EXPECT_EQ(Str(root.ElementName()), u"Window");
  EXPECT_EQ(Str(root.FirstChild().ElementName()), u"Label");
  EXPECT_EQ(Str(root.AttributeValueAt(0)), u"1");
}

TEST(XmlStructure, HostileNestingNeitherRecursesNorFails) {
  constexpr int kDepth = 200000;
  std::u16string text;
  for (int i = 0; i < kDepth; ++i) text += u"<a>";
  for (int i = 0; i < kDepth; ++i) text += u"</a>";
  CXmlDocument document;
  ASSERT_TRUE(document.LoadText(text.c_str()));
  int depth = 0;
  for (CXmlNode node = document.RootNode(); node.IsBound(); node = node.FirstChild()) ++depth;
  EXPECT_EQ(depth, kDepth);
}

TEST(XmlStructure, HostileNestingLeftOpenFailsCleanly) {
  std::u16string text;
  for (int i = 0; i < 200000; ++i) text += u"<a>";
  CXmlDocument document;
  EXPECT_FALSE(document.LoadText(text.c_str()));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"Expected end-tag start");
}

// Thousands of records cross several reallocations of the table; links made
// before a move must still hold after it.
TEST(XmlStructure, ManyElementsSurviveTableGrowth) {
  constexpr int kChildren = 10000;
  std::u16string text = u"<root>";
  for (int i = 0; i < kChildren; ++i) text += u"<item n=\"" + std::u16string(1, u'0' + i % 10) + u"\"><x/></item>";
  text += u"</root>";
  CXmlDocument document(text.c_str());
  ASSERT_EQ(document.ElementCount(), 2u + 2u * kChildren);
  int count = 0;
  for (CXmlNode item = document.RootNode().FirstChild(); item.IsBound(); item = item.NextSibling(), ++count) {
    ASSERT_EQ(Str(item.ElementName()), u"item");
    ASSERT_EQ(Str(item.AttributeValueAt(0)), std::u16string(1, u'0' + count % 10));
    ASSERT_EQ(Str(item.FirstChild().ElementName()), u"x");
  }
  EXPECT_EQ(count, kChildren);
}

TEST(XmlStructure, ReloadingReplacesTheWholeDocument) {
  CXmlDocument document(u"<first><a/><b/><c/></first>");
  ASSERT_EQ(document.ElementCount(), 5u);
  ASSERT_TRUE(document.LoadText(u"<second x=\"1\"/>"));
  EXPECT_EQ(document.ElementCount(), 2u);
  EXPECT_EQ(Str(document.RootNode().ElementName()), u"second");
  EXPECT_FALSE(document.RootNode().HasChild());
  EXPECT_FALSE(document.RootNode().NextSibling().IsBound());
  // A failed load after a good one leaves the document empty, and it can be
  // loaded again afterwards.
  EXPECT_FALSE(document.LoadText(u"<third>"
                                 u"<x><y>"));
  EXPECT_FALSE(document.RootNode().IsBound());
  ASSERT_TRUE(document.LoadText(u"<fourth/>"));
  EXPECT_EQ(Str(document.RootNode().ElementName()), u"fourth");
}

// A layout held in an attribute of the document itself can be loaded into
// the same document: the old text must outlive the copy.
TEST(XmlStructure, ReloadingFromTextInsideTheDocument) {
  CXmlDocument document(u"<a inner=\"&lt;b x=&quot;1&quot;&gt;&lt;c/&gt;&lt;/b&gt;\"/>");
  const std::u16string expected = u"<b x=\"1\"><c/></b>";
  ASSERT_EQ(Str(document.RootNode().AttributeValueAt(0)), expected);
  ASSERT_TRUE(document.LoadText(document.RootNode().AttributeValueAt(0)));
  EXPECT_EQ(Str(document.RootNode().ElementName()), u"b");
  EXPECT_EQ(Str(document.RootNode().AttributeValueAt(0)), u"1");
  EXPECT_EQ(Str(document.RootNode().FirstChild().ElementName()), u"c");

  // Bytes too: the root's name "b" in UTF-16, read as UTF-8, is "b" and a NUL.
  EXPECT_FALSE(document.LoadBytes(document.RootNode().ElementName(), 2, XmlEncodingUtf8));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"Expected start tag");
  EXPECT_EQ(Str(document.LastErrorLocation()), u"b");
}

TEST(XmlStructure, ClearEmptiesTheDocument) {
  CXmlDocument document(u"<a><b/></a>");
  document.Clear();
  EXPECT_EQ(document.Text(), nullptr);
  EXPECT_EQ(document.ElementCount(), 0u);
  EXPECT_FALSE(document.RootNode().IsBound());
}

}  // namespace
}  // namespace SkinUI
