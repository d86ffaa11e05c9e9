// Each layout of the skin builds, from the archive the program carries, into
// the tree its window shows: the window's properties, its fonts, and its
// named controls where they sit after the first layout at the window's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/skin/ShippedLayoutTestSupport.h"
#include "tests/support/framework/FrameworkText.h"
#include "ui/control/Button.h"
#include "ui/control/Container.h"
#include "ui/control/Label.h"
#include "ui/control/WindowManager.h"

namespace skin_test {
namespace {

using SkinUI::CButtonUI;
using SkinUI::CControlUI;
using SkinUI::CLabelUI;
using SkinUI::CUIRect;

// The rectangle is compared edge by edge with GetPosition(), in the coordinates where the root
// starts at 0,0. The right and bottom edges lie just past the control: {836, 136, 868, 168} is 32
// by 32.
struct Placed {
  LPCWSTR name;
  RECT position;
};

// One row of the table: the layout file to build and what the manager, the window and the named
// controls must report afterwards.
struct LayoutCase {
  const char* label;
  LPCWSTR file;
  SIZE size;
  // The four numbers as CaptionArea() returns them, not a client rectangle: its right edge is 0 in
  // every row below.
  RECT caption;
  RECT sizing_border;
  SIZE minimum_track;
  bool layered;
  int fonts;
  // May be empty, as for web.xml; then only the window's properties and the root are checked.
  std::vector<Placed> placed;
};

// Joins the four edges into one string, so a single EXPECT_EQ compares them all and a failure
// prints both rectangles in full.
std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// At 900 wide the game title bar's flexible column gets 900 - 310 - 130 = 460, where option_cz
// starts. Five options of 60 end at 760, and four system buttons of 29 run from 784 to 900. A
// changed column or button width therefore moves the controls to its right too.
const LayoutCase kLayouts[] = {
    {"login", u"login.xml", {996, 681}, {0, 0, 0, 681}, {0, 0, 0, 0}, {0, 0}, true, 0,
     {{u"btn_gwsy", {298, 128, 428, 171}},
      {u"btn_zhcz", {428, 128, 558, 171}},
      {u"btn_kfzx", {558, 128, 688, 171}},
      {u"btn_wjlt", {688, 128, 818, 171}},
      {u"btn_sys_min", {836, 136, 868, 168}},
      {u"btn_sys_close", {846, 103, 881, 138}}}},
    {"web", u"web.xml", {516, 320}, {0, 0, 0, 30}, {0, 0, 0, 0}, {0, 0}, false, 0, {}},
    // The title bar's columns: 460 flexible, 310 and 130 fixed.
    {"game", u"GameWnd.xml", {900, 600}, {0, 0, 0, 34}, {4, 4, 4, 4}, {900, 600}, false, 6,
     {{u"label_title", {40, 0, 240, 34}},
      {u"option_cz", {460, 3, 520, 31}},
      {u"option_gw", {520, 3, 580, 31}},
      {u"option_lt", {580, 3, 640, 31}},
      {u"option_kf", {640, 3, 700, 31}},
      {u"option_set", {700, 3, 760, 31}},
      {u"btn_hide", {784, 3, 813, 31}},
      {u"btn_sys_min", {813, 3, 842, 31}},
      {u"btn_sys_max", {842, 3, 871, 31}},
      {u"btn_sys_close", {871, 3, 900, 31}}}},
    {"tip", u"TipWnd.xml", {160, 30}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, false, 1,
     {{u"bk", {0, 0, 160, 30}}, {u"label_text", {0, 0, 160, 30}}}},
};

// WithParamInterface adds only the parameter, because ShippedLayoutTest already brings the
// GoogleTest fixture; TestWithParam would bring in a second one.
class ShippedLayoutsTest : public ShippedLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ShippedLayoutsTest, BuildsTheWindowItDescribes) {
  const LayoutCase& layout = GetParam();
  // No size is passed, so the window keeps the one the layout asks for, which the client size
  // check below depends on.
  CControlUI* root = BuildAndLayOut(layout.file);
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->GetClassName()), reinterpret_cast<const char*>(u"VerticalLayoutUI"));

  EXPECT_EQ(manager().InitialSize().cx, layout.size.cx);
  EXPECT_EQ(manager().InitialSize().cy, layout.size.cy);
  RECT client{};
  GetClientRect(window(), &client);
  // A client rectangle starts at 0,0, so comparing the whole text checks width and height.
  EXPECT_EQ(Text(client), Text(RECT{0, 0, layout.size.cx, layout.size.cy})) << "the window takes the layout's size";
  EXPECT_EQ(Text(root->GetPosition()), Text(client));
  EXPECT_EQ(Text(manager().CaptionArea()), Text(layout.caption));
  EXPECT_EQ(Text(manager().SizingBorder()), Text(layout.sizing_border));
  EXPECT_EQ(manager().MinimumTrackSize().cx, layout.minimum_track.cx);
  EXPECT_EQ(manager().MinimumTrackSize().cy, layout.minimum_track.cy);
  EXPECT_EQ(manager().IsLayered(), layout.layered);
  EXPECT_EQ(manager().FontCount(), layout.fonts);

  for (const Placed& placed : layout.placed) {
    SCOPED_TRACE(test_support::Utf8(SkinUI::CUIString(placed.name)));
    CControlUI* control = Named(placed.name);
    // Named() has already failed the test; going on lets one run report the other controls as
    // well.
    if (control == nullptr) continue;
    EXPECT_TRUE(control->IsShown());
    EXPECT_EQ(Text(control->GetPosition()), Text(placed.position));
  }
}

// The label becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Skin, ShippedLayoutsTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ShippedLayoutTest, TheGameWindowsRowsTitleAndFontsAreThoseOfItsSkin) {
  CControlUI* root = BuildAndLayOut(u"GameWnd.xml");
  ASSERT_NE(root, nullptr);
  // The cast is not checked at run time: the interface name asked for and the type cast to must
  // belong together.
  auto* rows = static_cast<SkinUI::IContainerUI*>(root->FindInterface(u"IContainer"));
  ASSERT_NE(rows, nullptr);
  // Fatal, because the three children are fetched by index next.
  ASSERT_EQ(rows->GetChildCount(), 3);
  // The rows meet without gaps: 34 for the title bar, 564 for the middle and 2 for the bottom edge
  // make 600.
  EXPECT_EQ(Text(rows->GetChildAt(0)->GetPosition()), Text(RECT{0, 0, 900, 34}));
  EXPECT_EQ(Text(rows->GetChildAt(1)->GetPosition()), Text(RECT{0, 34, 900, 598}));
  EXPECT_EQ(Text(rows->GetChildAt(2)->GetPosition()), Text(RECT{0, 598, 900, 600}));

  // Six fonts of the system face: 12, 12 bold, 14, 14 bold, 16, 16 bold.
  const int sizes[] = {12, 12, 14, 14, 16, 16};
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(manager().FontInfoAt(index).size, sizes[index]);
    // Odd places hold the bold face of the size just before them.
    EXPECT_EQ(manager().FontInfoAt(index).bold, index % 2 == 1);
  }
  auto* title = static_cast<CLabelUI*>(Named(u"label_title")->FindInterface(u"Label"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetText(), SkinUI::CUIString(u"Velmora"));
  EXPECT_EQ(title->GetFont(), 2);
  // Alpha comes first, then red, green and blue: opaque yellow.
  EXPECT_EQ(title->GetTextColor(), 0xFFFFFF00u);
  EXPECT_EQ(title->GetTextStyle(), static_cast<UINT>(DT_SINGLELINE | DT_VCENTER));

  auto* recharge = static_cast<CButtonUI*>(Named(u"option_cz")->FindInterface(u"Button"));
  ASSERT_NE(recharge, nullptr);
  EXPECT_EQ(recharge->GetFont(), 3);
  // The 30 pixels on the left keep the caption clear of the icon in a button 60 wide.
  EXPECT_EQ(recharge->GetTextPadding().left, 30);
  EXPECT_EQ(recharge->GetTextColor(), 0xFFA0A260u);
  // The restore button shares the maximise button's place and starts hidden.
  EXPECT_FALSE(Named(u"btn_sys_restore")->IsShown());
  EXPECT_EQ(Named(u"btn_sys_close")->GetTooltipText(), SkinUI::CUIString(u"关闭"));
}

TEST_F(ShippedLayoutTest, TheTipWindowRoundsOnlyItsTopCorners) {
  ASSERT_NE(BuildAndLayOut(u"TipWnd.xml"), nullptr);
  const SkinUI::TCornerRounding rounding = manager().CornerRounding();
  EXPECT_EQ(rounding.c1, 2);
  EXPECT_EQ(rounding.c2, 2);
  EXPECT_EQ(rounding.c3, 0);
  EXPECT_EQ(rounding.c4, 0);
  EXPECT_EQ(manager().FontInfoAt(0).size, 14);
  EXPECT_EQ(Named(u"bk")->GetBackgroundColor(), 0xFF1A87C0u);
}

}  // namespace
}  // namespace skin_test
