// The window manager's process-wide operations: what they answer at the
// start and after the test reset, which spans every layer's settings.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/framework/FrameworkSession.h"
#include "ui/control/testing/WindowManagerTesting.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {
namespace {

using WindowManagerSettingsTest = test_support::FrameworkTest;

TEST_F(WindowManagerSettingsTest, EverySettingStartsAtItsInitialValue) {
  // The fixture set the module instance; everything else starts fresh.
  EXPECT_EQ(CWindowManagerUI::ModuleInstance(), GetModuleHandleW(nullptr));
  // No resource module was set, so the answer is the same module as the instance.
  EXPECT_EQ(CWindowManagerUI::ResourceModule(), GetModuleHandleW(nullptr));
  EXPECT_FALSE(CWindowManagerUI::ModuleDirectory().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::SkinFolder().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::SkinArchiveName().IsEmpty());
  EXPECT_FALSE(CWindowManagerUI::IsSkinArchiveOpen());
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_TRUE(CWindowManagerUI::DefaultFaceOverride() == u"微软雅黑");
  const TColorAdjustment adjustment = CWindowManagerUI::ColorAdjustment();
  EXPECT_EQ(adjustment.hue, 180);
  EXPECT_EQ(adjustment.saturation, 100);
  EXPECT_EQ(adjustment.lightness, 100);
  EXPECT_TRUE(CWindowManagerUI::LiveManagers().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::ControlFactories().IsEmpty());
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"any"), nullptr);
}

TEST_F(WindowManagerSettingsTest, TheResetReturnsEveryLayersSettingsToTheStart) {
  // The size passed on is 3, as sizeof counts the terminating zero. The bytes are no complete
  // archive; the test only needs the setting to be made, not anything read from it.
  const char bytes[] = "PK";
  CWindowManagerUI::SetSkinFolder(u"/skins");
  CWindowManagerUI::UseSkinArchiveMemory(bytes, sizeof(bytes));
  CWindowManagerUI::RegisterLanguageText(u"ok", u"OK");
  // Any pointer that is not null will do as an entry, since the list is only checked for being
  // empty again and this one is never called.
  CWindowManagerUI::ControlFactories().Add(this);
  HWND window = CreatePlainWindow();
  auto manager = std::make_unique<CWindowManagerUI>();
  manager->AttachWindow(window);
  ASSERT_EQ(CWindowManagerUI::LiveManagers().Count(), 1);
  // Shows that the pen exists before the reset, so that null at the end means it was dropped
  // rather than never made.
  ASSERT_NE(CWindowManagerUI::RepaintOutlinePen(), nullptr);
  // A folder given without a closing separator gets a backslash: "/skins" is stored as "/skins\".
  EXPECT_TRUE(CWindowManagerUI::SkinFolder() == u"/skins\\");
  EXPECT_TRUE(CWindowManagerUI::SkinArchiveName() == kMemorySkinArchiveName);

  // The manager goes first, while its window still exists and before the settings are reset, so
  // nothing attached is left when the reset runs.
  manager.reset();
  DestroyWindow(window);
  WindowManagerTesting::ResetProcessSettingsForTest();
  // The reset clears even the instance that the fixture had set. The starting state in the test
  // above is therefore the reset plus that one call.
  EXPECT_EQ(CWindowManagerUI::ModuleInstance(), nullptr);
  EXPECT_TRUE(CWindowManagerUI::SkinFolder().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::SkinArchiveName().IsEmpty());
  EXPECT_FALSE(CWindowManagerUI::IsSkinArchiveOpen());
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"ok"), nullptr);
  EXPECT_TRUE(CWindowManagerUI::LiveManagers().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::ControlFactories().IsEmpty());
  EXPECT_EQ(CWindowManagerUI::RepaintOutlinePen(), nullptr);
}

}  // namespace
}  // namespace SkinUI
