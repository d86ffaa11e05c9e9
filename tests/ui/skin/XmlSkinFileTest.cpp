// Loading a layout by name from the skin: folder and archive, the size limit
// and how each reading failure is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/ui/skin/XmlTestSupport.h"
#include "ui/control/WindowManager.h"
#include "win32/kernel.h"

namespace SkinUI {
namespace {

using test_support::Utf16;
using xmltest::AttributeList;
using xmltest::Str;

// A skin folder of its own for each test; the process-wide skin settings
// are put back afterwards.
class XmlSkinFile : public testing::Test {
 protected:
  void SetUp() override { CWindowManagerUI::SetSkinFolder(folder_.WidePath().c_str()); }

  test_support::FreshProcessSettings settings_;
  test_support::TempFolder folder_;
};

TEST_F(XmlSkinFile, LoadsALayoutFromTheSkinFolder) {
  folder_.WriteText("login.xml", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Window size=\"996,681\"><Label/></Window>");
  CXmlDocument document;
  ASSERT_TRUE(document.LoadSkinFile(u"login.xml", XmlEncodingUtf8)) << testing::PrintToString(Str(document.LastErrorMessage()));
  EXPECT_EQ(Str(document.RootNode().ElementName()), u"Window");
  EXPECT_EQ(AttributeList(document.RootNode()), u"size=996,681");
  EXPECT_EQ(Str(document.RootNode().FirstChild().ElementName()), u"Label");
}

TEST_F(XmlSkinFile, TheEncodingIsTheCallers) {
  const std::u16string text = u"<Window caption=\"\u767b\u5f55\"/>";
  const std::vector<BYTE> bytes = xmltest::Utf16Bytes(text, true);
  folder_.WriteText("wide.xml", std::string(bytes.begin(), bytes.end()));
  CXmlDocument document;
  ASSERT_TRUE(document.LoadSkinFile(u"wide.xml", XmlEncodingUtf16));
  EXPECT_EQ(AttributeList(document.RootNode()), u"caption=\u767b\u5f55");
  // The same bytes read as UTF-8 are no layout.
  EXPECT_FALSE(document.LoadSkinFile(u"wide.xml", XmlEncodingUtf8));
}

TEST_F(XmlSkinFile, FourMebibytesAreReadOneByteMoreIsTooLarge) {
  constexpr std::size_t kLimit = 4u * 1024u * 1024u;
  const std::string element = "<Window a=\"1\"/>";
  folder_.WriteText("limit.xml", element + std::string(kLimit - element.size(), ' '));
  folder_.WriteText("over.xml", element + std::string(kLimit + 1 - element.size(), ' '));
  CXmlDocument document;
  EXPECT_TRUE(document.LoadSkinFile(u"limit.xml", XmlEncodingUtf8));
  EXPECT_EQ(AttributeList(document.RootNode()), u"a=1");
  EXPECT_FALSE(document.LoadSkinFile(u"over.xml", XmlEncodingUtf8));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"File too large");
  EXPECT_FALSE(document.RootNode().IsBound());
}

TEST_F(XmlSkinFile, ReadingFailuresHaveTheirMessagesAndNoLocation) {
  folder_.WriteText("empty.xml", "");
  folder_.WriteText("broken.xml", "<Window><A><B>");
  struct Case {
    const char16_t* name;
    const char16_t* message;
  };
  const Case cases[] = {
      {u"missing.xml", u"Error opening file"},
      {u"empty.xml", u"File is empty"},
      {u"broken.xml", u"Expected end-tag start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.name)));
    CXmlDocument document(u"<previous><a/></previous>");
    EXPECT_FALSE(document.LoadSkinFile(c.name, XmlEncodingUtf8));
    EXPECT_EQ(Str(document.LastErrorMessage()), c.message);
    EXPECT_EQ(Str(document.LastErrorLocation()), u"");
    EXPECT_FALSE(document.RootNode().IsBound());
    EXPECT_EQ(document.Text(), nullptr);
  }
  CXmlDocument document;
  EXPECT_FALSE(document.LoadSkinFile(nullptr, XmlEncodingUtf8));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"Error opening file");
}

TEST_F(XmlSkinFile, MissingArchiveIsReported) {
  CWindowManagerUI::UseSkinArchiveFile(u"absent.zip", false);
  CXmlDocument document;
  EXPECT_FALSE(document.LoadSkinFile(u"login.xml", XmlEncodingUtf8));
  EXPECT_EQ(Str(document.LastErrorMessage()), u"Error opening zip file");
  EXPECT_EQ(Str(document.LastErrorLocation()), u"");
}

#if defined(GATREL_SKIN_FOLDER) && defined(GATREL_SKIN_ARCHIVE)
// The shipped login layout parses, from the skin folder and from the packed
// archive alike.
TEST_F(XmlSkinFile, ShippedLoginLayoutLoadsFromFolderAndArchive) {
  CXmlDocument fromFolder;
  CWindowManagerUI::SetSkinFolder(Utf16(GATREL_SKIN_FOLDER).c_str());
  ASSERT_TRUE(fromFolder.LoadSkinFile(u"login.xml", XmlEncodingUtf8))
      << testing::PrintToString(Str(fromFolder.LastErrorMessage()));

  const std::filesystem::path archive(GATREL_SKIN_ARCHIVE);
  CWindowManagerUI::SetSkinFolder(Utf16(archive.parent_path().string()).c_str());
  CWindowManagerUI::UseSkinArchiveFile(Utf16(archive.filename().string()).c_str(), false);
  CXmlDocument fromArchive;
  ASSERT_TRUE(fromArchive.LoadSkinFile(u"login.xml", XmlEncodingUtf8))
      << testing::PrintToString(Str(fromArchive.LastErrorMessage()));

  for (const CXmlDocument* document : {&fromFolder, &fromArchive}) {
    CXmlNode root = document->RootNode();
    EXPECT_EQ(Str(root.ElementName()), u"Window");
    WCHAR size[500];
    ASSERT_TRUE(root.CopyAttribute(u"size", size, 499));
    EXPECT_EQ(Str(size), u"996,681");
  }
  EXPECT_EQ(fromFolder.ElementCount(), fromArchive.ElementCount());
}
#endif

}  // namespace
}  // namespace SkinUI
