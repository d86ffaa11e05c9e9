// The layout pass: "windowinit" after a root's first non-empty layout,
// incremental layout of the controls that asked, and the extra repaint when
// layout is asked for while the tree is being positioned.
#include <gtest/gtest.h>

#include "tests/ui/control/WindowManagerProbe.h"

namespace SkinUI::manager_test {
namespace {

class ManagerLayoutTest : public ManagerTest {
 protected:
  void TearDown() override {
    manager().RemoveListener(&recorder_);
    ManagerTest::TearDown();
  }

  std::vector<std::string> WindowInits() const {
    std::vector<std::string> inits;
    for (const std::string& line : recorder_.seen) {
      if (line.rfind("windowinit:", 0) == 0) inits.push_back(line);
    }
    return inits;
  }

  NotifyRecorder recorder_;
};

TEST_F(ManagerLayoutTest, WindowInitFollowsTheFirstNonEmptyLayoutOfEachRoot) {
  CreateManagedWindow(RECT{100, 50, 100, 50});
  manager().AddListener(&recorder_);
  auto first = std::make_unique<ProbeRoot>();
  first->SetControlName(u"first");
  ProbeRoot* first_root = Attach(std::move(first));
  PumpManaged();
  // Laid out with an empty client area: nothing to announce yet.
  manager().LayOutIfNeeded();
  EXPECT_TRUE(WindowInits().empty());
  EXPECT_EQ(first_root->positions, 0);

  SetWindowPos(window(), nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpManaged();
  EXPECT_EQ(WindowInits(), std::vector<std::string>{"windowinit:first"});
  const RECT client{0, 0, 200, 100};
  EXPECT_TRUE(EqualRect(&first_root->GetPosition(), &client));
  InvalidateRect(window(), nullptr, FALSE);
  PumpManaged();
  EXPECT_EQ(WindowInits().size(), 1u);

  auto second = std::make_unique<ProbeRoot>();
  second->SetControlName(u"second");
  Attach(std::move(second));
  PumpManaged();
  EXPECT_EQ(WindowInits(), (std::vector<std::string>{"windowinit:first", "windowinit:second"}));
}

TEST_F(ManagerLayoutTest, OnlyTheControlsThatAskedArePositionedAgainWithinTheirRectangle) {
  CreateManagedWindow();
  auto root = std::make_unique<ProbeRoot>();
  ProbeControl* a = AddProbe(root.get(), "a", RECT{10, 10, 60, 40});
  ProbeControl* b = AddProbe(root.get(), "b", RECT{70, 10, 120, 40});
  ProbeRoot* attached = Attach(std::move(root));
  PumpManaged();
  ASSERT_EQ(attached->positions, 1);
  ASSERT_EQ(a->positions, 1);
  // Moved by hand: the incremental pass keeps the current rectangle and
  // does not ask the parent again.
  const RECT moved{15, 15, 40, 30};
  a->SetPosition(moved);
  a->RequestLayout();
  PumpManaged();
  EXPECT_EQ(attached->positions, 1);
  EXPECT_EQ(a->positions, 3);
  EXPECT_EQ(b->positions, 1);
  EXPECT_TRUE(EqualRect(&a->GetPosition(), &moved));
  EXPECT_FALSE(a->IsLayoutDirty());

  // A hidden control that asked is left for later.
  b->MarkLayoutDirtyForTest();
  b->SetShown(false);
  manager().MarkLayoutNeeded();
  InvalidateRect(window(), nullptr, FALSE);
  PumpManaged();
  EXPECT_EQ(b->positions, 1);
}

TEST_F(ManagerLayoutTest, ControlThatNeverClearsItsMarkDoesNotHangTheLayout) {
  CreateManagedWindow();
  auto root = std::make_unique<ProbeRoot>();
  ProbeControl* stuck = AddProbe(root.get(), "stuck", RECT{10, 10, 60, 40});
  ProbeRoot* attached = Attach(std::move(root));
  PumpManaged();
  // Re-marked after the base has cleared it.
  stuck->on_position = [](ProbeControl& control) { control.MarkLayoutDirtyForTest(); };
  stuck->SetPosition(stuck->GetPosition());
  ASSERT_TRUE(stuck->IsLayoutDirty());
  const int positions = stuck->positions;
  manager().MarkLayoutNeeded();
  manager().LayOutIfNeeded();
  EXPECT_LE(stuck->positions, positions + 1);
  (void)attached;
}

TEST_F(ManagerLayoutTest, LayoutAskedForDuringPositioningBringsOneMoreFullRepaint) {
  struct Case {
    bool ask_during_layout;
    int root_paints;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
    CreateManagedWindow();
    auto root = std::make_unique<ProbeRoot>();
    ProbeControl* a = AddProbe(root.get(), "a", RECT{10, 10, 60, 40});
    if (c.ask_during_layout) {
      a->on_position = [](ProbeControl& control) {
        control.on_position = nullptr;
        control.RequestLayout();
      };
    }
    ProbeRoot* attached = Attach(std::move(root));
    PumpManaged();
    EXPECT_EQ(attached->paints, c.root_paints) << c.ask_during_layout;
    EXPECT_FALSE(GetUpdateRect(window(), nullptr, FALSE));
    SetWindowLongPtrW(window(), GWLP_USERDATA, 0);
    DestroyWindow(window());
  }
}

}  // namespace
}  // namespace SkinUI::manager_test
