// The resource elements: fonts in document order, images, default
// attribute lists, language texts and the one Language file of the process;
// only as direct children of the root, a repeated attribute counting with
// its last value.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ImageFiles.h"
#include "tests/support/framework/FrameworkText.h"
#include "tests/ui/skin/builder/SkinBuilderTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/WindowManager.h"
#include "ui/render/SkinImage.h"
#include "ui/skin/builder/BuildLimits.h"
#include "ui/skin/builder/SkinBuilder.h"
#include "ui/skin/builder/testing/SkinBuilderTesting.h"

namespace builder_test {
namespace {

using SkinUI::CWindowManagerUI;
using SkinUI::SkinFont;
using test_support::Utf8;

using SkinBuilderResourcesTest = SkinBuilderTest;

std::string Text(LPCWSTR text) { return text != nullptr ? Utf8(text) : "<null>"; }

TEST_F(SkinBuilderResourcesTest, FontsTakeTheirIndexesInDocumentOrder) {
  ASSERT_NE(Build(R"(<Window>)"
                  R"(<Font name="Tahoma" size="9" bold="true"/>)"
                  R"(<Font name="Tahoma"/>)"
                  R"(<Font size="20"/>)"  // no face: nothing registered
                  R"(<Font name="Verdana" size="14" underline="true" italic="true"/>)"
                  R"(<Font name="Tahoma" size="8" size="10" bold="true" bold="false"/>)"
                  R"(<Control/></Window>)"),
            nullptr);
  ASSERT_EQ(manager().FontCount(), 4);
  struct Expected {
    int size;
    bool system_face, bold, underline, italic;
  } expected[] = {
      {9, false, true, false, false},
      // Without a size: 12, above 10 and so in the system face.
      {12, true, false, false, false},
      {14, true, false, true, true},
      // A repeated attribute counts with its last value.
      {10, false, false, false, false},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const SkinFont& font = manager().FontInfoAt(i);
    EXPECT_EQ(font.size, expected[i].size);
    EXPECT_EQ(Utf8(font.face), expected[i].system_face ? Utf8(manager().SystemFaceName()) : "Tahoma");
    EXPECT_EQ(font.bold, expected[i].bold);
    EXPECT_EQ(font.underline, expected[i].underline);
    EXPECT_EQ(font.italic, expected[i].italic);
  }
}

TEST_F(SkinBuilderResourcesTest, ADefaultFontReplacesTheManagersDefaultFontToo) {
  ASSERT_NE(Build(R"(<Window><Font name="Tahoma" size="16" bold="true" default="true"/><Control/></Window>)"), nullptr);
  ASSERT_EQ(manager().FontCount(), 1);
  const SkinFont& font = manager().DefaultFontInfo();
  EXPECT_EQ(font.size, 16);
  EXPECT_TRUE(font.bold);
  EXPECT_EQ(Utf8(font.face), Utf8(manager().SystemFaceName()));
}

TEST_F(SkinBuilderResourcesTest, FontSizesAreHeldWithinWhatThePlatformDraws) {
  struct {
    const char* size;
    int registered;
  } cases[] = {{"0", 0}, {"100000", 1024}, {"-5", 0}, {"-2147483648", 0}, {"99999999999", 1024}, {"big", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    CWindowManagerUI fonts;
    SkinUI::CSkinBuilder builder;
    const std::u16string layout =
        test_support::Utf16(std::string(R"(<Window><Font name="Tahoma" default="true" size=")") + c.size +
                            R"("/><Control/></Window>)");
    ASSERT_NE(builder.Create(layout.c_str(), nullptr, nullptr, &fonts), nullptr);
    ASSERT_EQ(fonts.FontCount(), 1);
    EXPECT_EQ(fonts.FontInfoAt(0).size, c.registered);
    EXPECT_EQ(fonts.DefaultFontInfo().size, c.registered);
  }
}

TEST_F(SkinBuilderResourcesTest, ImagesAreLoadedAtOnceAndMissingOnesLeaveNothing) {
  skin_.Write("bk.png", test_support::SolidPng(2, 2, {10, 20, 30, 255}));
  ASSERT_NE(Build(R"(<Window><Image name="bk.png" mask="#FF00FF00"/><Image name="missing.png"/><Image/>)"
                  R"(<Image name="12" restype="NOSUCHTYPE"/><Control/></Window>)"),
            nullptr);
  // Registered while the file was there: the manager keeps it without it.
  std::filesystem::remove(skin_.path() / "bk.png");
  SkinUI::SkinImage* image = manager().ImageFor(u"bk.png", nullptr, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->mask_color, 0xFF00FF00u);
  EXPECT_EQ(manager().ImageFor(u"missing.png", nullptr, 0), nullptr);
}

TEST_F(SkinBuilderResourcesTest, DefaultListsComeBeforeTheElementsOwnAttributesAndTheFirstOfANameCounts) {
  auto built = Build(R"(<Window>)"
                     R"(<Default name="Control" value="bkcolor=&quot;#FF111111&quot; bordercolor=&quot;#FF222222&quot;"/>)"
                     R"(<Default name="Control" value="bkcolor=&quot;#FF999999&quot; bordersize=&quot;3&quot;"/>)"
                     R"(<Default name="Container" name="Control" value="name=&quot;wrong&quot;"/>)"
                     R"(<Container name="root"><Control name="plain"/><Control name="own" bkcolor="#FF333333"/>)"
                     R"(</Container></Window>)");
  ASSERT_EQ(TreeOf(built.get()), "root(plain,own)");
  auto* root = static_cast<SkinUI::CContainerUI*>(built.get());
  SkinUI::CControlUI* plain = root->GetChildAt(0);
  SkinUI::CControlUI* own = root->GetChildAt(1);
  EXPECT_EQ(plain->GetBackgroundColor(), 0xFF111111u);
  EXPECT_EQ(plain->GetBorderLineColor(), 0xFF222222u);
  // The second list for the same name is not used.
  EXPECT_EQ(plain->GetBorderWidth(), 0);
  EXPECT_EQ(own->GetBackgroundColor(), 0xFF333333u);
  EXPECT_EQ(own->GetBorderLineColor(), 0xFF222222u);
  // The last "name" of the third Default names Control, which had its list.
  EXPECT_EQ(manager().DefaultAttributesFor(u"Container"), nullptr);
}

TEST_F(SkinBuilderResourcesTest, LangElementsRegisterLanguageTexts) {
  ASSERT_NE(Build(R"(<Window><lang name="hello" value="Hallo"/><lang name="empty"/><lang value="orphan"/>)"
                  R"(<lang name="hello" value="again"/><Control/></Window>)"),
            nullptr);
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"hello")), "Hallo");
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"empty")), "");
}

TEST_F(SkinBuilderResourcesTest, OnlyTheFirstLanguageElementOfTheProcessLoadsItsFile) {
  WriteLayout("en.xml", R"(<Language><lang name="greeting" value="Hello"/></Language>)");
  WriteLayout("de.xml", R"(<Language><lang name="farewell" value="Tschuess"/></Language>)");
  // Without attributes, or without "xmlfile", a Language element is not
  // processed and the next one still loads.
  ASSERT_NE(Build(R"(<Window><Language/><Language file="de.xml"/><Language xmlfile="de.xml" xmlfile="en.xml"/>)"
                  R"(<Language xmlfile="de.xml"/><Control/></Window>)"),
            nullptr);
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"greeting")), "Hello");
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"farewell")), "<null>");

  // Nor in another layout of the process, with another manager.
  CWindowManagerUI other;
  SkinUI::CSkinBuilder builder;
  ASSERT_NE(builder.Create(u"<Window><Language xmlfile=\"de.xml\"/><Control/></Window>", nullptr, nullptr, &other),
            nullptr);
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"farewell")), "<null>");

  // As at the start of a process, the next one loads again.
  SkinUI::SkinBuilderTesting::ResetLanguageLoadedForTest();
  ASSERT_NE(builder.Create(u"<Window><Language xmlfile=\"de.xml\"/><Control/></Window>", nullptr, nullptr, &other),
            nullptr);
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"farewell")), "Tschuess");
}

TEST_F(SkinBuilderResourcesTest, ABuildRegistersAtMostItsBudgetOfResourceElementsIncludesCounted) {
  // The including layout's one text and the first include's fonts spend
  // the budget; the elements after, of every kind, and the later includes
  // register nothing.
  std::string many = "<Window>";
  for (int i = 0; i < SkinUI::kMaxResourceElementsPerBuild - 1; ++i) many += R"(<Font name="Tahoma"/>)";
  many += R"(<lang name="late" value="x"/><Default name="Control" value="bkcolor=&quot;#FF123456&quot;"/>)";
  many += R"(<Font name="Verdana"/></Window>)";
  WriteLayout("many.xml", many);
  auto built = Build(R"(<Window><lang name="early" value="y"/><Container name="root">)"
                     R"(<ChildLayout xmlfile="many.xml" count="3"/><Control name="c"/></Container></Window>)");
  ASSERT_EQ(TreeOf(built.get()), "root(c)");
  EXPECT_EQ(manager().FontCount(), SkinUI::kMaxResourceElementsPerBuild - 1);
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"early")), "y");
  EXPECT_EQ(Text(CWindowManagerUI::LanguageText(u"late")), "<null>");
  EXPECT_EQ(manager().DefaultAttributesFor(u"Control"), nullptr);
  // The budget is the build's: the same builder starts the next one afresh.
  SkinUI::CSkinBuilder builder;
  ASSERT_NE(builder.Create(u"<Window><Font name=\"Tahoma\"/><Control/></Window>", nullptr, nullptr, &manager()),
            nullptr);
  EXPECT_EQ(manager().FontCount(), SkinUI::kMaxResourceElementsPerBuild);
}

TEST_F(SkinBuilderResourcesTest, ResourceElementsAmongControlsHaveNoEffect) {
  WriteLayout("en.xml", R"(<Language><lang name="greeting" value="Hello"/></Language>)");
  auto built = Build(R"(<Window><Container name="root">)"
                     R"(<Font name="Tahoma"/><Default name="Control" value="name=&quot;x&quot;"/>)"
                     R"(<lang name="key" value="text"/><Image name="bk.png"/><Language xmlfile="en.xml"/>)"
                     R"(<Control name="a"/><Container name="b"><Font name="Tahoma"/></Container>)"
                     R"(</Container></Window>)");
  EXPECT_EQ(TreeOf(built.get()), "root(a,b)");
  EXPECT_EQ(manager().FontCount(), 0);
  EXPECT_EQ(manager().DefaultAttributesFor(u"Control"), nullptr);
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"key"), nullptr);
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"greeting"), nullptr);
}

}  // namespace
}  // namespace builder_test
