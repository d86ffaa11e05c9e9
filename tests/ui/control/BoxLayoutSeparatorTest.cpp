// Dragging a box layout's separator strip with the mouse, through the
// manager: the resize cursor over the strip, the tracker that alone follows
// the mouse until the button comes up, immediate mode, a strip on either
// edge, the minimum size, the vertical layout's own ignore rule, and drags
// ended by a context menu or after their strip was removed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Input.h"
#include "tests/support/PixelCanvas.h"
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
using test_support::PresentedPixel;
using test_support::PumpManaged;
using test_support::Rgb;

// The managed window's client area starts at this screen point and is
// 300 x 200.
constexpr POINT kClientOrigin{100, 50};
constexpr std::uint32_t kRootColour = 0xFFFFFF;
constexpr std::uint32_t kLayoutColour = 0x2060A0;

struct DragCase {
  const char* name;
  BoxAxis axis;
  // The dragged layout's, besides its colour; the root (of the same axis)
  // holds it and a flexible sibling.
  LPCWSTR attributes;
  bool after_sibling;
  POINT down;  // client points
  std::vector<POINT> moves;
  CUIRect dragged_to;  // the drag rectangle after the moves
  CUIRect during;      // the layout's position then
  CUIRect after;       // its position once the button is up and the root laid out
  POINT tracked;       // a point of the strip of `dragged_to`
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// What the tracker's translucent black leaves of a colour.
std::uint32_t UnderTheTracker(std::uint32_t colour) {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t channel = (colour >> shift) & 0xFF;
    result |= (channel * (255 - 0xAA) / 255) << shift;
  }
  return result;
}

class BoxLayoutDragTest : public test_support::ManagedWindowTest, public ::testing::WithParamInterface<DragCase> {
 protected:
  void SetUp() override {
    const DragCase& c = GetParam();
    CreateManagedWindow(RECT{kClientOrigin.x, kClientOrigin.y, kClientOrigin.x + 300, kClientOrigin.y + 200});
    std::unique_ptr<CContainerUI> root;
    std::unique_ptr<CContainerUI> layout;
    if (c.axis == BoxAxis::kHorizontal) {
      root = std::make_unique<CHorizontalLayoutUI>();
      auto horizontal = std::make_unique<CHorizontalLayoutUI>();
      separator_ = &horizontal->Separator();
      layout = std::move(horizontal);
    } else {
      root = std::make_unique<CVerticalLayoutUI>();
      auto vertical = std::make_unique<CVerticalLayoutUI>();
      separator_ = &vertical->Separator();
      layout = std::move(vertical);
    }
    root->SetBackgroundColor(0xFF000000 | kRootColour);
    layout->SetBackgroundColor(0xFF000000 | kLayoutColour);
    layout->ApplyAttributeString(c.attributes);
    layout_ = layout.get();
    sibling_ = new CControlUI();
    ASSERT_TRUE(root->AddChild(layout.release()));
    ASSERT_TRUE(root->AddChildAt(sibling_, c.after_sibling ? 0 : 1));
    root_ = Attach(std::move(root));
    PumpManaged();
  }

  static void MoveTo(POINT client) {
    MoveMouse(kClientOrigin.x + client.x, kClientOrigin.y + client.y);
    PumpManaged();
  }
  std::uint32_t Pixel(POINT client) const { return Rgb(PresentedPixel(window(), client.x, client.y)); }
  // What the window shows at `point` without a tracker, the layout at
  // `layout_position`.
  static std::uint32_t Plain(POINT point, const CUIRect& layout_position) {
    return PtInRect(&layout_position, point) ? kLayoutColour : kRootColour;
  }
  int DeclaredSize() const {
    return GetParam().axis == BoxAxis::kHorizontal ? layout_->GetDeclaredWidth() : layout_->GetDeclaredHeight();
  }
  // The button down on the case's strip and the case's moves with it held.
  void Drag() {
    const DragCase& c = GetParam();
    MoveTo(c.down);
    Button(MOUSEEVENTF_LEFTDOWN);
    PumpManaged();
    ASSERT_TRUE(separator_->IsDragging());
    for (const POINT& move : c.moves) MoveTo(move);
  }
  // The drag over: the layout where it was dragged to, the root laid out
  // again around it and the tracker gone.
  void ExpectEnded() const {
    const DragCase& c = GetParam();
    EXPECT_FALSE(separator_->IsDragging());
    EXPECT_EQ(layout_->GetPosition(), c.after);
    // The sibling has what the layout left.
    CUIRect rest = root_->GetPosition();
    if (c.axis == BoxAxis::kHorizontal) {
      (c.after_sibling ? rest.right : rest.left) = c.after_sibling ? c.after.left : c.after.right;
    } else {
      (c.after_sibling ? rest.bottom : rest.top) = c.after_sibling ? c.after.top : c.after.bottom;
    }
    EXPECT_EQ(sibling_->GetPosition(), rest);
    EXPECT_TRUE(test_support::NearPixel(Pixel(c.tracked), Plain(c.tracked, c.after), 2)) << "the tracker is gone";
  }

  const CBoxLayoutSeparator* separator_ = nullptr;
  CControlUI* layout_ = nullptr;
  CControlUI* sibling_ = nullptr;
  CContainerUI* root_ = nullptr;
};

TEST_P(BoxLayoutDragTest, TheStripResizesTheLayout) {
  const DragCase& c = GetParam();
  const bool tracker = !separator_->IsImmediate();
  const CUIRect before = layout_->GetPosition();

  // The resize cursor over the strip only.
  const POINT middle{(before.left + before.right) / 2, (before.top + before.bottom) / 2};
  MoveTo(middle);
  EXPECT_EQ(SetCursor(nullptr), LoadCursorW(nullptr, IDC_ARROW));
  MoveTo(c.down);
  const LPCWSTR resize = c.axis == BoxAxis::kHorizontal ? IDC_SIZEWE : IDC_SIZENS;
  EXPECT_EQ(SetCursor(nullptr), LoadCursorW(nullptr, resize));

  ASSERT_NO_FATAL_FAILURE(Drag());
  EXPECT_EQ(separator_->DragRect(), c.dragged_to);
  EXPECT_EQ(DeclaredSize(), c.axis == BoxAxis::kHorizontal ? c.dragged_to.Width() : c.dragged_to.Height());
  EXPECT_EQ(layout_->GetPosition(), c.during);
  const std::uint32_t shown = Pixel(c.tracked);
  const std::uint32_t plain = Plain(c.tracked, c.during);
  EXPECT_TRUE(test_support::NearPixel(shown, tracker ? UnderTheTracker(plain) : plain, 2));

  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  ExpectEnded();
}

TEST_P(BoxLayoutDragTest, AStripRemovedDuringTheDragStillEndsItAtTheButtonUp) {
  ASSERT_NO_FATAL_FAILURE(Drag());
  layout_->ApplyAttribute(GetParam().axis == BoxAxis::kHorizontal ? u"sepwidth" : u"sepheight", u"0");
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  ExpectEnded();
}

// The manager sends the context menu to the pressed control and forgets
// the press, so no button-up follows.
using BoxLayoutContextMenuTest = BoxLayoutDragTest;

TEST_P(BoxLayoutContextMenuTest, AContextMenuEndsTheDragAsTheButtonUpWould) {
  const DragCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Drag());
  Button(MOUSEEVENTF_RIGHTDOWN);
  Button(MOUSEEVENTF_RIGHTUP);
  PumpManaged();
  ExpectEnded();

  Button(MOUSEEVENTF_LEFTUP);
  MoveTo(POINT{(c.after.left + c.after.right) / 2, (c.after.top + c.after.bottom) / 2});
  EXPECT_FALSE(separator_->IsDragging());
  EXPECT_EQ(layout_->GetPosition(), c.after) << "a plain hover resizes nothing";
}

const std::vector<DragCase>& AllDrags() {
  static const std::vector<DragCase> cases{
    DragCase{"RightStrip",
             BoxAxis::kHorizontal,
             u"width=\"200\" height=\"50\" sepwidth=\"4\"",
             false,
             {197, 25},
             {{227, 25}},
             {0, 0, 230, 50},
             {0, 0, 200, 50},
             {0, 0, 230, 50},
             {228, 25}},
    DragCase{"RightStripImmediate",
             BoxAxis::kHorizontal,
             u"width=\"200\" height=\"50\" sepwidth=\"4\" sepimm=\"true\"",
             false,
             {197, 25},
             {{227, 25}},
             {0, 0, 230, 50},
             {0, 0, 230, 50},
             {0, 0, 230, 50},
             {228, 25}},
    DragCase{"LeftStrip",
             BoxAxis::kHorizontal,
             u"width=\"100\" height=\"50\" sepwidth=\"-4\"",
             true,
             {201, 25},
             {{171, 25}},
             {170, 0, 300, 50},
             {200, 0, 300, 50},
             {170, 0, 300, 50},
             {172, 25}},
    // Shrinking stops at the minimum width, and once there more of it
    // is ignored.
    DragCase{"StopsAtTheMinimum",
             BoxAxis::kHorizontal,
             u"width=\"200\" height=\"50\" sepwidth=\"4\" minwidth=\"180\"",
             false,
             {197, 25},
             {{157, 25}, {140, 25}},
             {0, 0, 180, 50},
             {0, 0, 200, 50},
             {0, 0, 180, 50},
             {178, 25}},
    // A move down inside the bottom strip counts only once the mouse is
    // as far beyond the edge as the strip is wide.
    DragCase{"BottomStrip",
             BoxAxis::kVertical,
             u"width=\"200\" height=\"50\" sepheight=\"4\"",
             false,
             {100, 47},
             {{100, 49}, {100, 77}},
             {0, 0, 200, 78},
             {0, 0, 200, 50},
             {0, 0, 200, 78},
             {100, 76}},
    DragCase{"TopStripImmediate",
             BoxAxis::kVertical,
             u"width=\"200\" height=\"50\" sepheight=\"-4\" sepimm=\"true\"",
             true,
             {100, 151},
             {{100, 121}},
             {0, 120, 200, 200},
             {0, 120, 200, 200},
             {0, 120, 200, 200},
             {100, 122}}};
  return cases;
}

// A right click reaches the layout only over it: the drags whose last move
// leaves the mouse there.
std::vector<DragCase> DragsEndingOverTheLayout() {
  std::vector<DragCase> cases;
  for (const DragCase& c : AllDrags()) {
    if (PtInRect(&c.during, c.moves.back())) cases.push_back(c);
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, BoxLayoutDragTest, ::testing::ValuesIn(AllDrags()), CaseName);
INSTANTIATE_TEST_SUITE_P(Cases, BoxLayoutContextMenuTest, ::testing::ValuesIn(DragsEndingOverTheLayout()), CaseName);

}  // namespace
}  // namespace SkinUI
