// Attributes as the builder reads them through nodes: mapping, entities,
// the 64-attribute window, `CopyAttribute`, and the unbound node.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/skin/XmlTestSupport.h"

namespace SkinUI {
namespace {

using xmltest::AttributeList;
using xmltest::Str;

struct AttributeCase {
  const char16_t* text;
  const char16_t* attributes;  // of the root, as AttributeList writes them
};

TEST(XmlAttributes, RootAttributesAreFoundAgain) {
  const AttributeCase cases[] = {
      {u"<Window/>", u""},
      {u"<Window />", u""},
      {u"<Window></Window>", u""},
      {u"<Window a=\"1\"/>", u"a=1"},
      {u"<Window a=\"1\" />", u"a=1"},
      {u"<Window size=\"996,681\" caption=\"0,0,0,681\" bktrans=\"true\">", u"size=996,681 caption=0,0,0,681 bktrans=true"},
      {u"<a name = \"x\"\t\r\nnext\n=\n\"y\"></a>", u"name=x next=y"},
      {u"<a one=\"1\"two=\"2\"/>", u"one=1 two=2"},
      {u"<a empty=\"\" after=\"z\"/>", u"empty= after=z"},
      // Names may repeat; every occurrence stays, in document order.
      {u"<a x=\"1\" x=\"2\"/>", u"x=1 x=2"},
      // Single quotes do not delimit values.
      {u"<a bk=\"file='title\\btn_cz_nor.png' dest='0,0,28,28'\"/>", u"bk=file='title\\btn_cz_nor.png' dest='0,0,28,28'"},
      // `>` and `/` inside a value belong to it.
      {u"<a path=\"a/b>c\" q=\"/\"/>", u"path=a/b>c q=/"},
      // Content after the start tag never shows up as an attribute.
      {u"<a x=\"1\" >=\"not\" \"an attribute\"</a>", u"x=1"},
      {u"<a>b=\"c\"<d/></a>", u""},
  };
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
    CXmlDocument document;
    ASSERT_TRUE(document.LoadText(c.text)) << testing::PrintToString(Str(document.LastErrorMessage()));
    CXmlNode root = document.RootNode();
    EXPECT_EQ(AttributeList(root), c.attributes);
    EXPECT_EQ(root.HasAnyAttribute(), std::u16string(c.attributes) != u"");
  }
}

TEST(XmlAttributes, EntitiesAreDecodedAndUnknownOnesKept) {
  const AttributeCase cases[] = {
      {u"<a text=\"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos; &copy;\"/>", u"text=a & b <c> \"d\" 'e' &copy;"},
      {u"<a v=\"&amp;&amp;&lt;&lt;\"/>", u"v=&&<<"},
      // A decoded reference is not decoded again.
      {u"<a v=\"&amp;amp;\"/>", u"v=&amp;"},
      {u"<a v=\"&\" w=\"x&\" y=\"&am\" z=\"&#65;\"/>", u"v=& w=x& y=&am z=&#65;"},
      {u"<a v=\"&AMP;\"/>", u"v=&AMP;"},
      // The gap left by decoding does not hide the next attribute.
      {u"<a v=\"&quot;&quot;&quot;\" next=\"n\"/>", u"v=\"\"\" next=n"},
  };
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
    CXmlDocument document;
    ASSERT_TRUE(document.LoadText(c.text)) << testing::PrintToString(Str(document.LastErrorMessage()));
    EXPECT_EQ(AttributeList(document.RootNode()), c.attributes);
  }
}

std::u16string ManyAttributes(int count) {
  std::u16string text = u"<Window";
  for (int i = 0; i < count; ++i) {
    const std::u16string n = std::u16string(1, u'a' + i / 26) + std::u16string(1, u'a' + i % 26);
    text += u" " + n + u"=\"v" + n + u"\"";
  }
  return text + u"><Child/></Window>";
}

TEST(XmlAttributes, OnlyTheFirstSixtyFourAreVisible) {
  CXmlDocument document;
  ASSERT_TRUE(document.LoadText(ManyAttributes(70).c_str()));
  CXmlNode root = document.RootNode();
  EXPECT_EQ(root.AttributeCount(), 64);
  WCHAR value[16];
  // The 64th attribute (index 63) is "cl"; the 65th is "cm".
  EXPECT_TRUE(root.CopyAttribute(u"cl", value, 15));
  EXPECT_EQ(Str(value), u"vcl");
  EXPECT_EQ(Str(root.AttributeNameAt(63)), u"cl");
  EXPECT_FALSE(root.CopyAttribute(u"cm", value, 15));
  EXPECT_FALSE(root.CopyAttribute(u"cr", value, 15));
  EXPECT_EQ(Str(root.AttributeNameAt(64)), u"");
  // The element's children are unaffected by the attributes it hides.
  EXPECT_EQ(Str(root.FirstChild().ElementName()), u"Child");
}

TEST(XmlAttributes, ExactlySixtyFourAreAllVisible) {
  CXmlDocument document;
  ASSERT_TRUE(document.LoadText(ManyAttributes(64).c_str()));
  EXPECT_EQ(document.RootNode().AttributeCount(), 64);
  EXPECT_EQ(Str(document.RootNode().AttributeValueAt(63)), u"vcl");
}

TEST(XmlAttributes, IndexesOutsideTheMapGiveTheEmptyString) {
  CXmlDocument document(u"<a x=\"1\" y=\"2\"/>");
  CXmlNode root = document.RootNode();
  EXPECT_EQ(Str(root.AttributeNameAt(-1)), u"");
  EXPECT_EQ(Str(root.AttributeValueAt(-1)), u"");
  EXPECT_EQ(Str(root.AttributeNameAt(2)), u"");
  EXPECT_EQ(Str(root.AttributeValueAt(root.AttributeCount())), u"");
  EXPECT_EQ(Str(root.AttributeValueAt(1)), u"2");
}

TEST(XmlAttributes, CopyAttributeMatchesExactlyAndTruncates) {
  CXmlDocument document(u"<a xmlfile=\"first.xml\" XmlFile=\"upper.xml\" xmlfile=\"second.xml\" count=\"3\"/>");
  CXmlNode root = document.RootNode();
  WCHAR buffer[500];

  // The first of repeated names wins; case matters; the whole name must match.
  ASSERT_TRUE(root.CopyAttribute(u"xmlfile", buffer, 499));
  EXPECT_EQ(Str(buffer), u"first.xml");
  ASSERT_TRUE(root.CopyAttribute(u"XmlFile", buffer, 499));
  EXPECT_EQ(Str(buffer), u"upper.xml");
  for (const char16_t* missing : {u"xml", u"xmlfiles", u"COUNT", u""}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(missing)));
    buffer[0] = u'#';
    buffer[1] = 0;
    EXPECT_FALSE(root.CopyAttribute(missing, buffer, 499));
    EXPECT_EQ(Str(buffer), u"#");
  }

  // Capacity counts characters; a terminator always follows them.
  WCHAR small[5] = {u'#', u'#', u'#', u'#', u'#'};
  ASSERT_TRUE(root.CopyAttribute(u"xmlfile", small, 4));
  EXPECT_EQ(Str(small), u"firs");
  ASSERT_TRUE(root.CopyAttribute(u"count", small, 0));
  EXPECT_EQ(Str(small), u"");
  ASSERT_TRUE(root.CopyAttribute(u"count", small, 4));
  EXPECT_EQ(Str(small), u"3");
}

TEST(XmlAttributes, MisuseOfCopyAttributeFailsWithoutWriting) {
  CXmlDocument document(u"<a x=\"1\"/>");
  CXmlNode root = document.RootNode();
  WCHAR buffer[4] = {u'#', 0, 0, 0};
  EXPECT_FALSE(root.CopyAttribute(nullptr, buffer, 3));
  EXPECT_FALSE(root.CopyAttribute(u"x", nullptr, 3));
  EXPECT_FALSE(root.CopyAttribute(u"x", buffer, -1));
  EXPECT_EQ(Str(buffer), u"#");
}

TEST(XmlAttributes, EachNodeMapsItsOwnElement) {
  CXmlDocument document(u"<a p=\"1\"><b q=\"2\" r=\"3\"/><c/><d s=\"4\"></d></a>");
  CXmlNode a = document.RootNode();
  CXmlNode b = a.FirstChild();
  CXmlNode c = b.NextSibling();
  CXmlNode d = c.NextSibling();
  EXPECT_EQ(AttributeList(b), u"q=2 r=3");
  EXPECT_EQ(AttributeList(a), u"p=1");
  EXPECT_EQ(AttributeList(c), u"");
  EXPECT_EQ(AttributeList(d), u"s=4");
  // A node made from a mapped node starts afresh; a copy keeps the map.
  EXPECT_EQ(AttributeList(a.FirstChild()), u"q=2 r=3");
  CXmlNode copy = b;
  EXPECT_EQ(AttributeList(copy), u"q=2 r=3");
  copy = d;
  EXPECT_EQ(AttributeList(copy), u"s=4");
}

TEST(XmlAttributes, UnboundNodeAnswersNothing) {
  const CXmlNode node;
  WCHAR buffer[4] = {u'#', 0, 0, 0};
  EXPECT_FALSE(node.IsBound());
  EXPECT_EQ(node.ElementName(), nullptr);
  EXPECT_FALSE(node.FirstChild().IsBound());
  EXPECT_FALSE(node.NextSibling().IsBound());
  EXPECT_FALSE(node.HasChild());
  EXPECT_EQ(node.AttributeCount(), 0);
  EXPECT_FALSE(node.HasAnyAttribute());
  EXPECT_EQ(node.AttributeNameAt(0), nullptr);
  EXPECT_EQ(node.AttributeValueAt(-1), nullptr);
  EXPECT_FALSE(node.CopyAttribute(u"x", buffer, 3));
  EXPECT_EQ(Str(buffer), u"#");
  // So is the last sibling's sibling and a leaf's child.
  CXmlDocument document(u"<a/>");
  EXPECT_FALSE(document.RootNode().NextSibling().IsBound());
  EXPECT_FALSE(document.RootNode().FirstChild().IsBound());
}

}  // namespace
}  // namespace SkinUI
