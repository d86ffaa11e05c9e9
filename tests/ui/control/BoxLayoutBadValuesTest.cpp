// A skin is outside input: separator sizes, sizes, limits, paddings, gaps,
// insets, floating positions and scroll bars with values that are
// negative, huge or not numbers at all leave the layouts laid out, painted
// and dragged without a crash, an overflow or a hang.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/support/Input.h"
#include "tests/support/PresentedPixels.h"
#include "tests/support/framework/ManagedWindow.h"
#include "tests/support/framework/ManagerPump.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/HorizontalLayout.h"
#include "ui/control/VerticalLayout.h"

namespace SkinUI {
namespace {

using test_support::Button;
using test_support::MoveMouse;
using test_support::PumpManaged;

struct BadCase {
  const char* name;
  LPCWSTR separator;  // "sepwidth" or "sepheight", as the axis has it
  LPCWSTR layout;     // the other attributes of every layout
  LPCWSTR child;      // every plain child's
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<CContainerUI> Layout(BoxAxis axis, const BadCase& c) {
  std::unique_ptr<CContainerUI> layout;
  if (axis == BoxAxis::kHorizontal) {
    layout = std::make_unique<CHorizontalLayoutUI>();
    layout->ApplyAttribute(u"sepwidth", c.separator);
  } else {
    layout = std::make_unique<CVerticalLayoutUI>();
    layout->ApplyAttribute(u"sepheight", c.separator);
  }
  layout->ApplyAttributeString(c.layout);
  layout->SetBackgroundColor(0xFF2060A0);
  return layout;
}

class BoxLayoutBadValuesTest : public test_support::ManagedWindowTest,
                               public ::testing::WithParamInterface<std::tuple<BadCase, BoxAxis>> {};

TEST_P(BoxLayoutBadValuesTest, LaysOutPaintsAndDragsHarmlessly) {
  const auto& [c, axis] = GetParam();
  const BoxAxis other = axis == BoxAxis::kHorizontal ? BoxAxis::kVertical : BoxAxis::kHorizontal;
  CreateManagedWindow(RECT{100, 50, 400, 250});
  // A root of the axis holding a child, a layout of the other axis with a
  // child of its own, and another child: both passes meet the values.
  std::unique_ptr<CContainerUI> root = Layout(axis, c);
  std::unique_ptr<CContainerUI> inner = Layout(other, c);
  for (CContainerUI* parent : {root.get(), inner.get()}) {
    auto* child = new CControlUI();
    child->ApplyAttributeString(c.child);
    child->SetBackgroundColor(0xFFA06020);
    ASSERT_TRUE(parent->AddChild(child));
  }
  auto* last = new CControlUI();
  last->ApplyAttributeString(c.child);
  ASSERT_TRUE(root->AddChild(inner.release()));
  ASSERT_TRUE(root->AddChild(last));
  CContainerUI* attached = Attach(std::move(root));
  ASSERT_NE(attached, nullptr);

  for (const SIZE size : {SIZE{300, 200}, SIZE{1, 1}, SIZE{1920, 1080}, SIZE{300, 200}}) {
    ASSERT_TRUE(SetWindowPos(window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER));
    PumpManaged();
    EXPECT_EQ(attached->GetPosition(), CUIRect(0, 0, size.cx, size.cy));
  }
  // Pressed in the middle (on the strip when it covers everything), dragged
  // both ways to the screen's ends, released.
  MoveMouse(250, 150);
  Button(MOUSEEVENTF_LEFTDOWN);
  PumpManaged();
  for (const POINT to : {POINT{1919, 1079}, POINT{0, 0}, POINT{260, 160}}) {
    MoveMouse(to.x, to.y);
    PumpManaged();
  }
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  EXPECT_FALSE(test_support::PresentedImage(window()).empty());
}

const BadCase kBadCases[] = {
    {"HugeSeparator", u"2147483647", u"", u""},
    {"MostNegativeSeparator", u"-2147483648", u"", u""},
    {"SeparatorBeyondTheRange", u"99999999999999999999", u"sepimm=\"true\"", u""},
    {"SeparatorNotANumber", u"wide", u"", u""},
    {"HugeGap", u"4", u"childpadding=\"2147483647\"", u""},
    {"MostNegativeGap", u"4", u"childpadding=\"-2147483648\"", u""},
    {"GapNotANumber", u"4", u"childpadding=\"x\"", u"width=\"10\" height=\"10\""},
    {"HugeSizes", u"4", u"minwidth=\"2147483647\" minheight=\"2147483647\"",
     u"width=\"2147483647\" height=\"2147483647\" maxwidth=\"2147483647\" maxheight=\"2147483647\""},
    {"HugeMinimums", u"-4", u"",
     u"minwidth=\"2147483647\" minheight=\"2147483647\" maxwidth=\"2147483647\" maxheight=\"2147483647\""},
    {"NegativeSizes", u"4", u"width=\"-100\" height=\"-100\"",
     u"width=\"-5\" height=\"-5\" minwidth=\"-5\" maxwidth=\"-5\" minheight=\"-5\" maxheight=\"-5\""},
    {"MinimumAboveMaximum", u"4", u"minwidth=\"500\" maxwidth=\"10\" minheight=\"500\" maxheight=\"10\"",
     u"minwidth=\"500\" maxwidth=\"10\" minheight=\"500\" maxheight=\"10\""},
    {"HugePaddings", u"4", u"", u"padding=\"2147483647,2147483647,2147483647,2147483647\""},
    {"MostNegativePaddings", u"4", u"", u"padding=\"-2147483648,-2147483648,-2147483648,-2147483648\""},
    {"SizesNotNumbers", u"4", u"", u"width=\"abc\" height=\"\" padding=\"x,y\" minwidth=\"--3\""},
    {"HugeInsets", u"4", u"inset=\"2147483647,2147483647,2147483647,2147483647\"", u""},
    {"MostNegativeInsets", u"4", u"inset=\"-2147483648,-2147483648,-2147483648,-2147483648\"", u""},
    {"FloatingAcrossTheRange", u"4", u"", u"float=\"true\" pos=\"-2147483648,-2147483648,2147483647,2147483647\""},
    {"FloatingFromTheFarEdges", u"4", u"", u"float=\"true\" pos=\"-1,-1,-2147483648,-2147483648\""},
    {"RelativeAtTheEnds", u"4", u"",
     u"float=\"true\" pos=\"0,0,10,10\" relativepos=\"2147483647,-2147483648,2147483647,-2147483648\""},
    {"ScrollBarsOverHugeContent", u"4", u"vscrollbar=\"true\" hscrollbar=\"true\"",
     u"width=\"2147483647\" height=\"2147483647\""},
};

INSTANTIATE_TEST_SUITE_P(Cases, BoxLayoutBadValuesTest,
                         ::testing::Combine(::testing::ValuesIn(kBadCases),
                                            ::testing::Values(BoxAxis::kHorizontal, BoxAxis::kVertical)),
                         [](const ::testing::TestParamInfo<std::tuple<BadCase, BoxAxis>>& info) {
                           const BadCase& c = std::get<0>(info.param);
                           const bool horizontal = std::get<1>(info.param) == BoxAxis::kHorizontal;
                           return std::string(c.name) + (horizontal ? "Horizontal" : "Vertical");
                         });

}  // namespace
}  // namespace SkinUI
