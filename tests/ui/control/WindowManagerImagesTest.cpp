// The window manager's image registry: one decode per name, duplicates,
// failures that register nothing, and images named by resource number.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "ui/control/WindowManager.h"
#include "ui/render/SkinImage.h"

namespace SkinUI {
namespace {

class WindowManagerImagesTest : public test_support::FrameworkTest {
 protected:
  void SetUp() override {
    CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str());
  }

  test_support::TempFolder skin_;
};

TEST_F(WindowManagerImagesTest, ImagesAreDecodedOncePerName) {
  skin_.Write("bk.png", test_support::SolidPng(4, 2, {1, 2, 3, 255}));
  CWindowManagerUI manager;
  SkinImage* first = manager.ImageFor(u"bk.png", nullptr, 0xFF010203);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->mask_color, 0xFF010203u);
  EXPECT_TRUE(first->resource_type.IsEmpty());
  // The mask hit every pixel when the image was loaded.
  EXPECT_TRUE(first->has_alpha);

  // Later requests get the registered image whatever their mask, and even
  // when the file has changed meanwhile.
  std::filesystem::remove(skin_.path() / "bk.png");
  EXPECT_EQ(manager.ImageFor(u"bk.png", nullptr, 0), first);
  EXPECT_EQ(first->mask_color, 0xFF010203u);
  // Registering the name again keeps the first image.
  EXPECT_EQ(manager.RegisterImage(u"bk.png", nullptr, 0), nullptr);
  EXPECT_EQ(manager.ImageFor(u"bk.png", nullptr, 0), first);
}

TEST_F(WindowManagerImagesTest, AFailedLoadRegistersNothingAndIsTriedAgain) {
  CWindowManagerUI manager;
  EXPECT_EQ(manager.ImageFor(u"later.png", nullptr, 0), nullptr);
  skin_.Write("later.png", test_support::SolidPng(3, 3, {1, 2, 3, 255}));
  SkinImage* image = manager.ImageFor(u"later.png", nullptr, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 3);
  EXPECT_FALSE(image->has_alpha);
}

TEST_F(WindowManagerImagesTest, RegistriesBelongToTheirManager) {
  skin_.Write("bk.png", test_support::SolidPng(1, 1, {1, 2, 3, 255}));
  CWindowManagerUI parent, child;
  ASSERT_TRUE(child.SetResourceParent(&parent));
  SkinImage* parents = parent.ImageFor(u"bk.png", nullptr, 0);
  SkinImage* own = child.ImageFor(u"bk.png", nullptr, 0);
  ASSERT_NE(parents, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(parents, own);
}

TEST_F(WindowManagerImagesTest, WithAResourceTypeTheNameMustBeAResourceNumber) {
  // Files of these names exist: with a type they must not be read.
  for (const char* name : {"bk.png", "129", "70000"}) skin_.Write(name, test_support::SolidPng(1, 1, {1, 2, 3, 255}));
  CWindowManagerUI manager;
  EXPECT_EQ(manager.ImageFor(u"bk.png", u"PNG", 0), nullptr);
  // 70000 is no resource number; cutting it to 16 bits would name another.
  EXPECT_EQ(manager.ImageFor(u"70000", u"ZIPRES", 0), nullptr);
  // The program's resource 129 of type ZIPRES is the skin archive, which is
  // no image.
  EXPECT_EQ(manager.ImageFor(u"129", u"ZIPRES", 0), nullptr);
  // Without a type the same names are skin files.
  EXPECT_NE(manager.ImageFor(u"129", nullptr, 0), nullptr);
}

}  // namespace
}  // namespace SkinUI
