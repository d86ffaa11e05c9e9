// The window manager's fonts: the system face, the default font, registering
// with the size substitution, look-ups through the resource parents and
// measuring on first use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/framework/FrameworkText.h"
#include "ui/control/testing/WindowManagerTesting.h"
#include "ui/control/WindowManager.h"
#include "win32/gdi.h"

namespace SkinUI {
namespace {

// The tests expect this face as the system face from major version 6 on, and the other one for
// version 5.
constexpr WCHAR kYaHei[] = u"微软雅黑";
constexpr WCHAR kSongTi[] = u"宋体";

using test_support::Utf8;

// GetObjectW returns the number of bytes written, so a handle that is no longer a font fails the
// check and gives back a zeroed structure.
LOGFONTW LogicalFontOf(HFONT font) {
  LOGFONTW logical{};
  EXPECT_EQ(GetObjectW(font, sizeof logical, &logical), static_cast<int>(sizeof logical));
  return logical;
}

using WindowManagerFontsTest = test_support::FrameworkTest;

struct VersionCase {
  DWORD major;
  const WCHAR* system_face;
};

class SystemFaceTest : public WindowManagerFontsTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SystemFaceTest, FollowsThePlatformVersionWhileTheDefaultFontKeepsTheOverride) {
  // The version is set before the manager is constructed, so that the manager sees it from the
  // start.
  WindowManagerTesting::SetPlatformMajorVersionForTest(GetParam().major);
  CWindowManagerUI manager;
  EXPECT_EQ(Utf8(manager.SystemFaceName()), Utf8(GetParam().system_face));
  const SkinFont& font = manager.DefaultFontInfo();
  // The default font has this face even in the version 5 case, where the system face is a
  // different one.
  EXPECT_EQ(Utf8(font.face), Utf8(kYaHei));
  const LOGFONTW logical = LogicalFontOf(font.font);
  EXPECT_EQ(Utf8(CUIString(logical.lfFaceName)), Utf8(kYaHei));
  EXPECT_EQ(logical.lfCharSet, DEFAULT_CHARSET);
  // A negative lfHeight asks for a character height instead of a cell height. The record keeps the
  // same number as a positive size.
  EXPECT_EQ(font.size, -logical.lfHeight);
}

INSTANTIATE_TEST_SUITE_P(Versions, SystemFaceTest,
                         ::testing::Values(VersionCase{5, kSongTi}, VersionCase{6, kYaHei}, VersionCase{10, kYaHei}));

TEST_F(WindowManagerFontsTest, FontsAboveSizeTenTakeTheSystemFace) {
  // Under version 5 the system face differs from both Tahoma and the default font's face, so a
  // substitution cannot be mistaken for either.
  WindowManagerTesting::SetPlatformMajorVersionForTest(5);
  CWindowManagerUI manager;
  struct {
    // The limit lies between 10 and 11: size 11 is already replaced, while size 10 keeps the face
    // that was asked for.
    int size;
    const WCHAR* stored_face;
  } cases[] = {{12, kSongTi}, {11, kSongTi}, {10, u"Tahoma"}, {9, u"Tahoma"}};
  for (const auto& c : cases) {
    HFONT font = manager.RegisterFont(u"Tahoma", c.size, false, false, false);
    ASSERT_NE(font, nullptr);
    const SkinFont& info = manager.FontInfoAt(manager.FontCount() - 1);
    EXPECT_EQ(info.font, font);
    EXPECT_EQ(Utf8(info.face), Utf8(c.stored_face)) << "size " << c.size;
    // The substitution must show in the GDI font as well as in the manager's record.
    EXPECT_EQ(Utf8(CUIString(LogicalFontOf(font).lfFaceName)), Utf8(c.stored_face));
  }
}

TEST_F(WindowManagerFontsTest, RegisteredFontsGetTheNextIndexAndTheirStyles) {
  CWindowManagerUI manager;
  // Size 9 is below the substitution limit, so both fonts keep the requested face and differ only
  // in style.
  HFONT plain = manager.RegisterFont(u"Tahoma", 9, false, false, false);
  HFONT styled = manager.RegisterFont(u"Tahoma", 9, true, true, true);
  ASSERT_EQ(manager.FontCount(), 2);
  EXPECT_EQ(manager.FontAt(0), plain);
  EXPECT_EQ(manager.FontAt(1), styled);
  const LOGFONTW logical = LogicalFontOf(styled);
  EXPECT_EQ(logical.lfHeight, -9);
  EXPECT_GE(logical.lfWeight, FW_BOLD);
  EXPECT_EQ(logical.lfUnderline, 1);
  EXPECT_EQ(logical.lfItalic, 1);
  EXPECT_EQ(logical.lfCharSet, DEFAULT_CHARSET);
  const SkinFont& info = manager.FontInfoAt(1);
  EXPECT_TRUE(info.bold && info.underline && info.italic);
  EXPECT_EQ(info.size, 9);
}

TEST_F(WindowManagerFontsTest, IndexesOutOfRangeAnswerTheDefaultFont) {
  CWindowManagerUI manager;
  // With one font only index 0 is valid, so 1 is the first index past the end.
  manager.RegisterFont(u"Tahoma", 9, false, false, false);
  const HFONT default_font = manager.DefaultFontInfo().font;
  for (int index : {-1, 1, 1000}) {
    EXPECT_EQ(manager.FontAt(index), default_font) << index;
    // Comparing addresses shows that the default record itself is returned, not an equal copy.
    EXPECT_EQ(&manager.FontInfoAt(index), &manager.DefaultFontInfo()) << index;
  }
}

TEST_F(WindowManagerFontsTest, LookupFindsTheStoredFaceOnly) {
  WindowManagerTesting::SetPlatformMajorVersionForTest(5);
  CWindowManagerUI manager;
  HFONT large = manager.RegisterFont(u"Tahoma", 12, true, false, false);
  HFONT small = manager.RegisterFont(u"Tahoma", 9, false, false, true);
  // Size 12 was stored under the system face, so a look-up by the requested name misses it, while
  // size 9 is found as Tahoma. RegisteredFaceFor gives the name to use for a given size.
  EXPECT_EQ(manager.LookupFont(u"Tahoma", 12, true, false, false), nullptr);
  EXPECT_EQ(manager.LookupFont(kSongTi, 12, true, false, false), large);
  EXPECT_EQ(manager.LookupFont(manager.RegisteredFaceFor(u"Tahoma", 12).Data(), 12, true, false, false), large);
  EXPECT_EQ(manager.LookupFont(u"Tahoma", 9, false, false, true), small);
  // Every style and the size must match.
  EXPECT_EQ(manager.LookupFont(u"Tahoma", 9, false, false, false), nullptr);
  EXPECT_EQ(manager.LookupFont(u"Tahoma", 9, false, true, true), nullptr);
  EXPECT_EQ(manager.LookupFont(u"Tahoma", 8, false, false, true), nullptr);
  // Face names are compared case-sensitively.
  EXPECT_EQ(manager.LookupFont(u"tahoma", 9, false, false, true), nullptr);
}

TEST_F(WindowManagerFontsTest, AFaceLongerThanTheRecordIsFoundAgain) {
  CWindowManagerUI manager;
  // lfFaceName has room for 31 characters and a terminator. The GDI font gets the shortened name,
  // but the look-up with the full name must still find it.
  const WCHAR* long_face = u"A face name that is much longer than thirty-one characters";
  HFONT font = manager.RegisterFont(long_face, 9, false, false, false);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(manager.LookupFont(long_face, 9, false, false, false), font);
  EXPECT_EQ(CUIString(LogicalFontOf(font).lfFaceName).Length(), LF_FACESIZE - 1);
}

TEST_F(WindowManagerFontsTest, RecordsAreMeasuredWithThePaintContextOnFirstUse) {
  CWindowManagerUI manager;
  manager.RegisterFont(u"Tahoma", 9, false, false, false);
  // No window yet: nothing to measure with.
  EXPECT_FALSE(manager.FontInfoAt(0).IsMeasured());
  EXPECT_FALSE(manager.DefaultFontInfo().IsMeasured());

  // Attaching a window gives the manager a paint context. The records registered earlier are then
  // measured when they are next asked for.
  HWND window = CreatePlainWindow();
  manager.AttachWindow(window);
  EXPECT_GT(manager.FontInfoAt(0).metrics.tmHeight, 0);
  EXPECT_GT(manager.DefaultFontInfo().metrics.tmHeight, 0);
  // Fonts registered while there is a window are measured at once.
  manager.RegisterFont(u"Tahoma", 30, false, false, false);
  const SkinFont& large = manager.FontInfoFor(manager.FontAt(1));
  EXPECT_GT(large.metrics.tmHeight, manager.FontInfoAt(0).metrics.tmHeight);
  // Measuring leaves the paint context's font as it was.
  HGDIOBJ selected = SelectObject(manager.PaintDC(), GetStockObject(DEFAULT_GUI_FONT));
  // A new device context starts with SYSTEM_FONT selected. Getting it back from SelectObject shows
  // that measuring restored the earlier selection.
  EXPECT_EQ(selected, GetStockObject(SYSTEM_FONT));
  SelectObject(manager.PaintDC(), selected);
  DestroyWindow(window);
}

TEST_F(WindowManagerFontsTest, ReplacingTheDefaultFontUsesTheSystemFace) {
  WindowManagerTesting::SetPlatformMajorVersionForTest(5);
  CWindowManagerUI manager;
  HWND window = CreatePlainWindow();
  manager.AttachWindow(window);
  // The handle is saved before the replacement, because the record will hold the new font
  // afterwards.
  const HFONT old_font = manager.DefaultFontInfo().font;
  ASSERT_TRUE(manager.ReplaceDefaultFont(16, true, false, true));
  const SkinFont& font = manager.DefaultFontInfo();
  EXPECT_NE(font.font, old_font);
  // The replacement takes the system face, unlike the initial default font, which has its fixed
  // face under version 5 too.
  EXPECT_EQ(Utf8(font.face), Utf8(kSongTi));
  EXPECT_EQ(font.size, 16);
  EXPECT_TRUE(font.bold);
  EXPECT_FALSE(font.underline);
  EXPECT_TRUE(font.italic);
  EXPECT_TRUE(font.IsMeasured());
  EXPECT_EQ(LogicalFontOf(font.font).lfHeight, -16);
  // The old font is gone.
  LOGFONTW unused;
  // GetObjectW returns 0 for a handle that has been deleted.
  EXPECT_EQ(GetObjectW(old_font, sizeof unused, &unused), 0);
  DestroyWindow(window);
}

TEST_F(WindowManagerFontsTest, ResourceParentsLendTheirFontsAndDefaultFont) {
  // The parent is declared first so that it is destroyed last and outlives the child that refers
  // to it.
  CWindowManagerUI parent;
  CWindowManagerUI child;
  ASSERT_TRUE(child.SetResourceParent(&parent));
  HFONT parents = parent.RegisterFont(u"Tahoma", 9, true, false, false);
  HFONT own = child.RegisterFont(u"Tahoma", 9, false, false, false);
  // Only the parent has the bold font, so the child finds it there. Borrowing goes one way: the
  // parent does not see the child's plain font below.
  EXPECT_EQ(child.LookupFont(u"Tahoma", 9, true, false, false), parents);
  EXPECT_EQ(child.LookupFont(u"Tahoma", 9, false, false, false), own);
  EXPECT_EQ(parent.LookupFont(u"Tahoma", 9, false, false, false), nullptr);
  EXPECT_EQ(child.FontInfoFor(parents).font, parents);
  EXPECT_EQ(&child.DefaultFontInfo(), &parent.DefaultFontInfo());
  // The child's own font list is its own: indexes do not reach the parent.
  EXPECT_EQ(child.FontCount(), 1);
  // Index 1 is past the end of the child's list although the parent has a font too. The answer is
  // the default font, which the child takes from its parent.
  EXPECT_EQ(child.FontAt(1), parent.DefaultFontInfo().font);
  // An unknown handle answers the default font.
  EXPECT_EQ(&child.FontInfoFor(nullptr), &parent.DefaultFontInfo());
}

TEST_F(WindowManagerFontsTest, DestroyingTheManagerDeletesItsFonts) {
  HFONT registered = nullptr;
  HFONT default_font = nullptr;
  {
    // The inner scope ends the manager's life before the checks, and the handles are copied out so
    // that they can still be queried.
    CWindowManagerUI manager;
    registered = manager.RegisterFont(u"Tahoma", 9, false, false, false);
    default_font = manager.DefaultFontInfo().font;
  }
  LOGFONTW unused;
  EXPECT_EQ(GetObjectW(registered, sizeof unused, &unused), 0);
  EXPECT_EQ(GetObjectW(default_font, sizeof unused, &unused), 0);
}

}  // namespace
}  // namespace SkinUI
