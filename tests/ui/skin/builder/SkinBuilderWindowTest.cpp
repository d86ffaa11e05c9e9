// The root Window element's attributes: applied to the manager in written
// order, only with a manager that has a window, and a size the platform
// could not give a surface held to what it can.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/TestText.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "tests/ui/skin/builder/SkinBuilderTestSupport.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/SkinBuilder.h"
#include "win32/user.h"

namespace builder_test {
namespace {

using SkinUI::CUIRect;
using SkinUI::CWindowManagerUI;

using SkinBuilderWindowTest = SkinBuilderTest;

// The rectangle starts zeroed, so a failed call gives an empty one and a comparison with a real
// size fails.
CUIRect ClientRect(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return CUIRect(client.left, client.top, client.right, client.bottom);
}

// The window starts at 300 x 200, so a client area of 996 x 681 shows that the size attribute
// resized the real window and was not just stored. The caption is compared as written, its right
// edge still 0: the manager keeps the numbers and does not work them out against the window's
// width.
TEST_F(SkinBuilderWindowTest, TheLoginLayoutSizesTheWindowCoversItWithTheCaptionAndPaintsItLayered) {
  ASSERT_NE(Build(R"(<Window size="996,681" caption="0,0,0,681" bktrans="true"><Control/></Window>)"), nullptr);
  EXPECT_EQ(manager().InitialSize().cx, 996);
  EXPECT_EQ(manager().InitialSize().cy, 681);
  EXPECT_EQ(ClientRect(window()), CUIRect(0, 0, 996, 681));
  EXPECT_EQ(manager().CaptionArea(), CUIRect(0, 0, 0, 681));
  EXPECT_TRUE(manager().IsLayered());
}

// One row of the table. The label becomes part of the test's name, the attributes are pasted
// unchanged into the root tag, and the check reads the manager once the build is done.
struct AttributeCase {
  const char* label;
  const char* attributes;
  std::function<void(const CWindowManagerUI&)> check;
};

class WindowAttributeTest : public SkinBuilderWindowTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(WindowAttributeTest, ReachesTheManager) {
  // The child control is needed because a layout without any control builds to null, which would
  // fail here before the attributes were looked at.
  ASSERT_NE(Build("<Window " + std::string(GetParam().attributes) + "><Control/></Window>"), nullptr);
  GetParam().check(manager());
}

// Compares the two axes separately, so a failure names the one that is off.
void ExpectSize(SkinUI::CUISize size, int cx, int cy) {
  EXPECT_EQ(size.cx, cx);
  EXPECT_EQ(size.cy, cy);
}

const AttributeCase kAttributeCases[] = {
    {"RoundCornerOfTwoNumbersEndsInZeros", R"(roundcorner="2,2")",
     [](const CWindowManagerUI& m) {
       const SkinUI::TCornerRounding r = m.CornerRounding();
       EXPECT_EQ(r.c1, 2);
       // No match for the third and fourth corner in the text: numbers missing from the end of the
       // list read as 0.
       EXPECT_EQ(r.c2, 2);
       EXPECT_EQ(r.c3, 0);
       EXPECT_EQ(r.c4, 0);
     }},
    {"SizingBorderInWrittenOrder", R"(sizebox="1,2,3,4")",
     [](const CWindowManagerUI& m) { EXPECT_EQ(m.SizingBorder(), CUIRect(1, 2, 3, 4)); }},
    {"TrackSizes", R"(mininfo="400,300" maxinfo="1200,900")",
     [](const CWindowManagerUI& m) {
       ExpectSize(m.MinimumTrackSize(), 400, 300);
       ExpectSize(m.MaximumTrackSize(), 1200, 900);
     }},
    {"OpacityIsClamped", R"(alpha="300")", [](const CWindowManagerUI& m) { EXPECT_EQ(m.Opacity(), 255); }},
    {"Colours",
     R"(disabledfontcolor="#FF010203" defaultfontcolor="FF040506" linkfontcolor="#FF070809" )"
     R"(linkhoverfontcolor="#FF0A0B0C" selectedcolor="#FF0D0E0F")",
     [](const CWindowManagerUI& m) {
       EXPECT_EQ(m.DisabledTextColor(), 0xFF010203u);
       // This colour is written without the leading '#' in the markup and is read just like the
       // others.
       EXPECT_EQ(m.DefaultTextColor(), 0xFF040506u);
       EXPECT_EQ(m.LinkTextColor(), 0xFF070809u);
       EXPECT_EQ(m.LinkHoverTextColor(), 0xFF0A0B0Cu);
       EXPECT_EQ(m.SelectedBackColor(), 0xFF0D0E0Fu);
     }},
    {"StoredFlagsAndFrame",
     R"(showdirty="true" escclosewnd="false" aero="true" shadow="true" margins="1,2,3,4" )"
     R"(shadowborder="5,6,7,8" shadowimage="shadow.png")",
     [](const CWindowManagerUI& m) {
       EXPECT_TRUE(m.ShowsDirty());
       EXPECT_FALSE(m.ClosesOnEscape());
       EXPECT_TRUE(m.HasGlassFrame());
       EXPECT_TRUE(m.HasShadow());
       // The four numbers differ, here and in the shadow border, so that two edges swapped while
       // reading would show.
       EXPECT_EQ(m.FrameMargins(), CUIRect(1, 2, 3, 4));
       EXPECT_EQ(m.ShadowBorder(), CUIRect(5, 6, 7, 8));
       EXPECT_EQ(test_support::Utf8(m.ShadowImage().Data()), "shadow.png");
     }},
    {"BooleansAreTrueOnlyForTrue", R"(bktrans="TRUE" showdirty="1")",
     [](const CWindowManagerUI& m) {
       // Upper-case TRUE and the digit 1 both read as false; the comparison is with the exact
       // lower-case word.
       EXPECT_FALSE(m.IsLayered());
       EXPECT_FALSE(m.ShowsDirty());
     }},
    {"InWrittenOrderTheLaterWins", R"(caption="0,0,0,30" sizebox="4,4,4,4" caption="0,0,0,50")",
     [](const CWindowManagerUI& m) {
       // The repeated attribute survives parsing and is applied twice: the bottom edge is first
       // 30, then 50. The sizebox written between the two keeps its own value.
       EXPECT_EQ(m.CaptionArea(), CUIRect(0, 0, 0, 50));
       EXPECT_EQ(m.SizingBorder(), CUIRect(4, 4, 4, 4));
     }},
    {"UnknownNamesAndOtherCaseAreIgnored", R"(Size="50,50" color="#FF000000" caption="1,1,1,1")",
     [](const CWindowManagerUI& m) {
       // "Size" is not "size", so the initial size stays at 0 x 0. The caption written last shows
       // that an ignored name does not stop the ones after it.
       ExpectSize(m.InitialSize(), 0, 0);
       EXPECT_EQ(m.CaptionArea(), CUIRect(1, 1, 1, 1));
     }},
    // A size the platform could give no surface for is held to the largest
    // window it lets the user drag to; a negative one to nothing.
    {"HugeSizeIsHeldToTheLargestTrackSize", R"(size="100000,2147483647")",
     [](const CWindowManagerUI& m) {
       // The limit is asked of the system at the time of the check because it depends on the
       // display. Each axis is held on its own, up to the largest 32-bit number in the height.
       ExpectSize(m.InitialSize(), GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK));
     }},
    {"NegativeSizeIsHeldToZero", R"(size="-20,-2147483648")",
     [](const CWindowManagerUI& m) { ExpectSize(m.InitialSize(), 0, 0); }},
    {"NumbersThatDoNotParseAreZero", R"(size="wide,tall" sizebox="a,b")",
     [](const CWindowManagerUI& m) {
       // Words in place of numbers neither fail the build nor leave a partial value; each reads as
       // 0.
       ExpectSize(m.InitialSize(), 0, 0);
       EXPECT_EQ(m.SizingBorder(), CUIRect(0, 0, 0, 0));
     }},
};

// The labels become test names, so they must be unique and made of letters and digits, as gtest
// demands.
INSTANTIATE_TEST_SUITE_P(Cases, WindowAttributeTest, ::testing::ValuesIn(kAttributeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A sizable window is raised at every resize to its smallest track size,
// so the track sizes are held as "size" is; a negative one to nothing (the
// platform's own).
TEST_F(SkinBuilderWindowTest, TrackSizesOfASizableWindowAreHeldToTheLargestTrackSize) {
  // Replaces the plain window from SetUp's step with one that has WS_THICKFRAME, which makes it
  // sizable; the rectangle's edges again give 300 x 200.
  CreateManagedWindow(RECT{100, 50, 400, 250}, WS_POPUP | WS_THICKFRAME | WS_VISIBLE);
  // Attributes apply in written order, so both track sizes are already set when size resizes the
  // window. The minimum expected below holds only while the display's largest track size is at
  // most 6000 on each axis.
  ASSERT_NE(Build(R"(<Window mininfo="6000,6000" maxinfo="100000,-7" size="400,300"><Control/></Window>)"), nullptr);
  const int largest_cx = GetSystemMetrics(SM_CXMAXTRACK);
  const int largest_cy = GetSystemMetrics(SM_CYMAXTRACK);
  ExpectSize(manager().MinimumTrackSize(), largest_cx, largest_cy);
  // The axes are held independently: 100000 comes down to the largest width while -7 goes up to 0.
  ExpectSize(manager().MaximumTrackSize(), largest_cx, 0);
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(window(), &frame));
  // The window rectangle is in screen coordinates, so its extent is the difference of its edges.
  EXPECT_LE(frame.right - frame.left, largest_cx);
  EXPECT_LE(frame.bottom - frame.top, largest_cy);
}

TEST_F(SkinBuilderWindowTest, OnlyAWindowRootOfAManagerWithAWindowSetsAttributes) {
  // Another root name: no window attributes, but the controls.
  EXPECT_EQ(TreeOf(Build(R"(<Dialog size="500,400" bktrans="true"><Control name="a"/></Dialog>)").get()), "a");
  // The fixture's manager was passed to this build and does have a window, so the root's name
  // alone kept the size out.
  ExpectSize(manager().InitialSize(), 0, 0);
  EXPECT_FALSE(manager().IsLayered());

  // A manager without a window gets the resources but not the attributes.
  CWindowManagerUI windowless;
  SkinUI::CSkinBuilder builder;
  // Calls the builder directly because Build would pass the fixture's manager, which has a window.
  auto built = builder.Create(u"<Window size=\"500,400\"><Font name=\"Tahoma\"/><Control name=\"b\"/></Window>",
                              nullptr, nullptr, &windowless);
  EXPECT_EQ(TreeOf(built.get()), "b");
  // The font arrived, so the manager was in use during the build and the missing size is not due
  // to it being left out.
  EXPECT_EQ(windowless.FontCount(), 1);
  ExpectSize(windowless.InitialSize(), 0, 0);
}

TEST_F(SkinBuilderWindowTest, WithoutAManagerOnlyTheControlsAreBuilt) {
  // The &quot; entities let the value carry quotes of its own; once parsed it reads name="x".
  auto built = BuildAlone(R"(<Window size="500,400" bktrans="true"><Font name="Tahoma"/>)"
                          R"(<Default name="Control" value="name=&quot;x&quot;"/>)"
                          R"(<Container name="root"><Control name="a"/></Container></Window>)");
  EXPECT_EQ(TreeOf(built.get()), "root(a)");
  EXPECT_EQ(built->GetWindowManager(), nullptr);
  // The fixture's manager exists but was not passed, so it must show no trace of the layout: no
  // size, no layering, no font.
  ExpectSize(manager().InitialSize(), 0, 0);
  EXPECT_FALSE(manager().IsLayered());
  EXPECT_EQ(manager().FontCount(), 0);
}

}  // namespace
}  // namespace builder_test
