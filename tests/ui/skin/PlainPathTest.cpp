// The image loaders' read: the skin first, then the name as a plain path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "tests/ui/skin/SkinFileFixture.h"

namespace archivetest {
namespace {

using SkinUI::CWindowManagerUI;

class PlainPathTest : public SkinFileFixture {
 protected:
  static std::string ReadImage(const std::u16string& name) {
    return Describe(SkinUI::ReadSkinFileOrPlainPath(name.c_str()));
  }

  TempFolder elsewhere_;
};

TEST_F(PlainPathTest, SkinFirstThenThePath) {
  skin_.Write("title/bk.png", ToBytes("skin image"));
  elsewhere_.Write("title/bk.png", ToBytes("plain image"));
  elsewhere_.Write("empty.png", {});
  const std::u16string absolute = elsewhere_.WidePath() + u"title\\bk.png";
  for (bool archive : {false, true}) {
    SCOPED_TRACE(archive ? "archive" : "folder");
    if (archive) {
      skin_.Write("skin.zip", MakeZip({{"title/bk.png", "archived image"}}));
      CWindowManagerUI::UseSkinArchiveFile(u"skin.zip", true);
    }
    EXPECT_EQ(ReadImage(u"title\\bk.png"), archive ? "archived image" : "skin image");
    EXPECT_EQ(ReadImage(absolute), "plain image");
    EXPECT_EQ(ReadImage(elsewhere_.WidePath() + u"empty.png"), "<File is empty>");
    EXPECT_EQ(ReadImage(elsewhere_.WidePath() + u"missing.png"), "<Error opening file>");
  }
}

TEST_F(PlainPathTest, RelativeToTheCurrentFolder) {
  elsewhere_.Write("title/cwd.png", ToBytes("relative image"));
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(elsewhere_.path().c_str()), 0);
  const std::string relative = ReadImage(u"title\\cwd.png");
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(relative, "relative image");
}

}  // namespace
}  // namespace archivetest
