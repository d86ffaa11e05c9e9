// The layout passes of the horizontal and vertical layouts: sizes kept and
// shared, the remainder, gaps and paddings (taken off the last flexible
// child once more), size limits, the cross axis, floating children and the
// vertical scroll bar; and how the two answer for themselves.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/HorizontalLayout.h"
#include "ui/control/ScrollBar.h"
#include "ui/control/VerticalLayout.h"

namespace SkinUI {
namespace {

// 'H' a horizontal layout, 'V' a vertical one, 'C' a plain control.
std::unique_ptr<CControlUI> Make(char kind) {
  switch (kind) {
    case 'H': return std::make_unique<CHorizontalLayoutUI>();
    case 'V': return std::make_unique<CVerticalLayoutUI>();
    default: return std::make_unique<CControlUI>();
  }
}

struct Child {
  char kind;
  LPCWSTR attributes;
};

struct PassCase {
  const char* name;
  char layout;  // 'H' or 'V'
  LPCWSTR attributes;
  RECT position;
  std::vector<Child> children;
  std::vector<CUIRect> expected;  // one per child
  // Where the layout's vertical bar, 10 wide, should be shown; none when
  // the layout has no bar.
  std::optional<CUIRect> bar = std::nullopt;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class BoxLayoutPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(BoxLayoutPassTest, PlacesTheChildren) {
  const PassCase& c = GetParam();
  std::unique_ptr<CControlUI> made = Make(c.layout);
  auto& layout = *static_cast<CContainerUI*>(made->FindInterface(u"Container"));
  layout.ApplyAttributeString(c.attributes);
  if (c.bar) layout.ApplyAttribute(u"vscrollbarstyle", u"width=\"10\"");
  for (const Child& child : c.children) {
    std::unique_ptr<CControlUI> control = Make(child.kind);
    control->ApplyAttributeString(child.attributes);
    ASSERT_TRUE(layout.AddChild(control.release()));
  }
  layout.SetPosition(c.position);

  for (int i = 0; i < layout.GetChildCount(); ++i) {
    EXPECT_EQ(layout.GetChildAt(i)->GetPosition(), c.expected.at(static_cast<size_t>(i))) << "child " << i;
  }
  CScrollBarUI* bar = layout.GetVerticalBar();
  if (c.bar) {
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->GetPosition(), *c.bar);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxLayoutPassTest,
    ::testing::Values(
        // The game window: its root holds the title bar, the page and a
        // status line.
        PassCase{"GameWindow",
                 'V',
                 u"",
                 {0, 0, 900, 600},
                 {{'H', u"height=\"34\""}, {'H', u""}, {'C', u"height=\"2\""}},
                 {{0, 0, 900, 34}, {0, 34, 900, 598}, {0, 598, 900, 600}}},
        PassCase{"TitleBar",
                 'H',
                 u"",
                 {0, 0, 900, 34},
                 {{'V', u""}, {'V', u"width=\"310\""}, {'V', u"width=\"130\""}},
                 {{0, 0, 460, 34}, {460, 0, 770, 34}, {770, 0, 900, 34}}},
        // The remainder of the division goes to the last flexible child.
        PassCase{"ThreeSharesOfAHundred",
                 'H',
                 u"",
                 {0, 0, 100, 20},
                 {{'C', u""}, {'C', u""}, {'C', u""}},
                 {{0, 0, 33, 20}, {33, 0, 66, 20}, {66, 0, 100, 20}}},
        // Both gaps come off the last child a second time: 8 wide.
        PassCase{"ThreeSharesWithGaps",
                 'H',
                 u"childpadding=\"10\"",
                 {0, 0, 100, 20},
                 {{'C', u""}, {'C', u""}, {'C', u""}},
                 {{0, 0, 26, 20}, {36, 0, 62, 20}, {72, 0, 80, 20}}},
        PassCase{"ThreeSharesWithGapsStacked",
                 'V',
                 u"childpadding=\"10\"",
                 {0, 0, 20, 100},
                 {{'C', u""}, {'C', u""}, {'C', u""}},
                 {{0, 0, 20, 26}, {0, 36, 20, 62}, {0, 72, 20, 80}}},
        PassCase{"FixedThenFlexible",
                 'H',
                 u"childpadding=\"10\"",
                 {0, 0, 500, 20},
                 {{'C', u"width=\"100\""}, {'C', u""}},
                 {{0, 0, 100, 20}, {110, 0, 490, 20}}},
        PassCase{"FlexibleThenFixed",
                 'H',
                 u"childpadding=\"10\"",
                 {0, 0, 500, 20},
                 {{'C', u""}, {'C', u"width=\"100\""}},
                 {{0, 0, 390, 20}, {400, 0, 500, 20}}},
        // The others are not shrunk: the last one runs over the edge.
        PassCase{"MinimumBeyondTheShare",
                 'H',
                 u"",
                 {0, 0, 100, 20},
                 {{'C', u""}, {'C', u""}, {'C', u"minwidth=\"60\""}},
                 {{0, 0, 33, 20}, {33, 0, 66, 20}, {66, 0, 126, 20}}},
        // What a capped child leaves goes to the last flexible one.
        PassCase{"MaximumBelowTheShare",
                 'H',
                 u"",
                 {0, 0, 100, 20},
                 {{'C', u"maxwidth=\"20\""}, {'C', u""}},
                 {{0, 0, 20, 20}, {20, 0, 100, 20}}},
        // Along the axis the right padding is inside the rectangle; across
        // it the bottom padding is not.
        PassCase{"HorizontalPaddings",
                 'H',
                 u"",
                 {0, 0, 200, 50},
                 {{'C', u"width=\"40\" padding=\"0,5,0,5\""}, {'C', u"width=\"50\" padding=\"5,0,5,0\""}},
                 {{0, 5, 40, 45}, {45, 0, 100, 50}}},
        PassCase{"VerticalPaddings",
                 'V',
                 u"",
                 {0, 0, 50, 200},
                 {{'C', u"height=\"40\" padding=\"5,0,5,0\""}, {'C', u"height=\"50\" padding=\"0,5,0,5\""}},
                 {{5, 0, 45, 40}, {0, 45, 50, 100}}},
        // Across the axis a declared size is kept, limits apply, the
        // position's corner and the inset count.
        PassCase{"CrossAxisOfTheHorizontal",
                 'H',
                 u"inset=\"2,3,4,5\"",
                 {10, 20, 110, 80},
                 {{'C', u"width=\"10\" height=\"7\""}, {'C', u"width=\"10\" maxheight=\"30\""}, {'C', u""}},
                 {{12, 23, 22, 30}, {22, 23, 32, 53}, {32, 23, 106, 75}}},
        PassCase{"CrossAxisOfTheVertical",
                 'V',
                 u"inset=\"2,3,4,5\"",
                 {10, 20, 110, 80},
                 {{'C', u"height=\"10\" width=\"7\""}, {'C', u"height=\"10\" minwidth=\"200\""}, {'C', u""}},
                 {{12, 23, 19, 33}, {12, 33, 212, 43}, {12, 43, 106, 75}}},
        // Floating children sit at their offsets and leave the others'
        // shares alone; hidden ones count for nothing.
        PassCase{"FloatingInTheHorizontal",
                 'H',
                 u"",
                 {20, 10, 220, 60},
                 {{'C', u"width=\"50\""},
                  {'C', u"float=\"true\" pos=\"10,5,40,25\""},
                  {'C', u"visible=\"false\" width=\"30\""},
                  {'C', u""}},
                 {{20, 10, 70, 60}, {30, 15, 60, 35}, {0, 0, 0, 0}, {70, 10, 220, 60}}},
        PassCase{"FloatingInTheVertical",
                 'V',
                 u"",
                 {20, 10, 220, 110},
                 {{'C', u"height=\"30\""},
                  {'C', u"float=\"true\" pos=\"10,5,40,25\""},
                  {'C', u"visible=\"false\" height=\"30\""},
                  {'C', u""}},
                 {{20, 10, 220, 40}, {30, 15, 60, 35}, {0, 0, 0, 0}, {20, 40, 220, 110}}},
        // Children taller than the layout show its bar and lose its width.
        PassCase{"VerticalOverflowShowsTheBar",
                 'V',
                 u"",
                 {0, 0, 100, 100},
                 {{'C', u"height=\"50\""}, {'C', u"height=\"50\""}, {'C', u"height=\"50\""}},
                 {{0, 0, 90, 50}, {0, 50, 90, 100}, {0, 100, 90, 150}},
                 CUIRect(90, 0, 100, 100)}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

TEST(BoxLayoutScrollTest, TheVerticalLayoutScrollsItsChildrenAndFitsTheBarAgain) {
  CVerticalLayoutUI layout;
  layout.ApplyAttribute(u"vscrollbarstyle", u"width=\"10\"");
  auto* row = new CControlUI();
  row->SetDeclaredHeight(150);
  ASSERT_TRUE(layout.AddChild(row));
  layout.SetPosition(CUIRect(0, 0, 100, 100));
  ASSERT_EQ(layout.GetScrollRange().cy, 50);

  layout.SetScrollOffset(CUISize(0, 30));
  layout.SetPosition(layout.GetPosition());
  EXPECT_EQ(row->GetPosition(), CUIRect(0, -30, 90, 120));

  // Room enough again: the bar goes and the row has the whole width.
  layout.SetPosition(CUIRect(0, 0, 100, 200));
  EXPECT_FALSE(layout.GetVerticalBar()->IsShown());
  EXPECT_EQ(row->GetPosition(), CUIRect(0, 0, 100, 150));
}

TEST(BoxLayoutIdentityTest, EachLayoutAnswersForItselfAndAsAContainer) {
  CHorizontalLayoutUI horizontal;
  CVerticalLayoutUI vertical;
  EXPECT_EQ(std::u16string(horizontal.GetClassName()), u"HorizontalLayoutUI");
  EXPECT_EQ(std::u16string(vertical.GetClassName()), u"VerticalLayoutUI");
  EXPECT_EQ(horizontal.FindInterface(u"HorizontalLayout"), &horizontal);
  EXPECT_EQ(horizontal.FindInterface(u"VerticalLayout"), nullptr);
  EXPECT_EQ(vertical.FindInterface(u"VerticalLayout"), &vertical);
  EXPECT_EQ(vertical.FindInterface(u"HorizontalLayout"), nullptr);
  for (CContainerUI* layout : {static_cast<CContainerUI*>(&horizontal), static_cast<CContainerUI*>(&vertical)}) {
    EXPECT_EQ(layout->FindInterface(u"Container"), layout);
    EXPECT_EQ(layout->FindInterface(u"IContainer"), static_cast<IContainerUI*>(layout));
    EXPECT_EQ(layout->FindInterface(u"Control"), static_cast<CControlUI*>(layout));
  }
}

}  // namespace
}  // namespace SkinUI
