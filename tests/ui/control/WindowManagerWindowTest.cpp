// The window manager and its window: attaching, the window properties that
// act on the window (opacity, initial size), the corner rounding record, and
// what destruction releases.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/PresentedPixels.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/core/MessageFilter.h"
#include "ui/core/MessageLoop.h"

namespace SkinUI {
namespace {

using WindowManagerWindowTest = test_support::FrameworkTest;

// Counts its own destruction.
class CountedControl : public CControlUI {
 public:
  explicit CountedControl(int* destroyed) : destroyed_(destroyed) {}
  // Adds to the caller's counter, so a test can tell not deleted (0) from deleted once (1) and
  // deleted twice (2).
  ~CountedControl() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

// Asks the display rather than the manager, so the tests see what took effect on the window. The
// -1 for a window without display state lies outside 0 to 255 and cannot pass for an opacity.
int DisplayOpacity(HWND window) {
  const auto state = test_support::DisplayState(window);
  return state.has_value() ? state->opacity : -1;
}

bool IsLayeredWindow(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

TEST_F(WindowManagerWindowTest, AttachingJoinsTheLiveManagersOnceUntilDestruction) {
  HWND window = CreatePlainWindow();
  {
    CWindowManagerUI manager;
    // Constructing a manager does not list it; only attaching a window does.
    EXPECT_EQ(CWindowManagerUI::LiveManagers().IndexOf(&manager), -1);
    manager.AttachWindow(window);
    // Attaching the same window again must not list the manager twice, which the count of 1 below
    // checks.
    manager.AttachWindow(window);
    EXPECT_EQ(manager.Window(), window);
    EXPECT_NE(manager.PaintDC(), nullptr);
    ASSERT_EQ(CWindowManagerUI::LiveManagers().Count(), 1);
    EXPECT_EQ(CWindowManagerUI::LiveManagers().ItemAt(0), &manager);
  }
  EXPECT_EQ(CWindowManagerUI::LiveManagers().Count(), 0);
  DestroyWindow(window);
}

// One row of the opacity table: the value set, what Opacity() then answers, whether the window
// keeps its layered style, and what the display shows. Stored and shown are separate because they
// differ for -20, which is stored as 0 but shown as 255.
struct OpacityCase {
  const char* name;
  int value;
  int stored;
  bool layered;
  int shown;  // the display's constant alpha
};

class OpacityTest : public WindowManagerWindowTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(OpacityTest, ClampsAndLayersOnlyValuesInRange) {
  const OpacityCase& c = GetParam();
  HWND window = CreatePlainWindow();
  CWindowManagerUI manager;
  manager.AttachWindow(window);
  // From a translucent layered window, so a value that removes the layering
  // shows as fully opaque again.
  manager.SetOpacity(100);
  // Confirms the starting point. Without it, a window that never became layered would pass the
  // out-of-range rows for the wrong reason.
  ASSERT_EQ(DisplayOpacity(window), 100);
  manager.SetOpacity(c.value);
  EXPECT_EQ(manager.Opacity(), c.stored);
  EXPECT_EQ(IsLayeredWindow(window), c.layered);
  EXPECT_EQ(DisplayOpacity(window), c.shown);
  DestroyWindow(window);
}

// The last argument names each test after its row. GoogleTest wants these names unique and made of
// letters, digits and underscores, hence "above_range".
INSTANTIATE_TEST_SUITE_P(
    Values, OpacityTest,
    ::testing::Values(OpacityCase{"translucent", 128, 128, true, 128}, OpacityCase{"invisible", 0, 0, true, 0},
                      OpacityCase{"opaque", 255, 255, true, 255},
                      // Out of range: clamped, and the layering goes.
                      OpacityCase{"above_range", 300, 255, false, 255}, OpacityCase{"below_range", -20, 0, false, 255}),
    [](const ::testing::TestParamInfo<OpacityCase>& info) { return std::string(info.param.name); });

// The clamping does not depend on a window: 300 becomes 255 and -1 becomes 0.
TEST_F(WindowManagerWindowTest, OpacityWithoutAWindowIsOnlyStored) {
  CWindowManagerUI manager;
  manager.SetOpacity(300);
  EXPECT_EQ(manager.Opacity(), 255);
  manager.SetOpacity(-1);
  EXPECT_EQ(manager.Opacity(), 0);
}

TEST_F(WindowManagerWindowTest, InitialSizeResizesTheWindowOnlyBeforeARoot) {
  // The window starts 300 wide and 200 high, so the new size of 996 by 681 changes both measures.
  HWND window = CreatePlainWindow(RECT{100, 50, 400, 250});
  CWindowManagerUI manager;
  manager.AttachWindow(window);
  manager.SetInitialSize(996, 681);
  RECT bounds{};
  GetWindowRect(window, &bounds);
  // Only the size changes; the top left corner stays where the window was created.
  EXPECT_EQ(bounds.left, 100);
  EXPECT_EQ(bounds.top, 50);
  EXPECT_EQ(bounds.right - bounds.left, 996);
  EXPECT_EQ(bounds.bottom - bounds.top, 681);

  int destroyed = 0;
  ASSERT_TRUE(manager.AttachRoot(std::make_unique<CountedControl>(&destroyed)));
  // With a root attached, the new size is recorded but the window keeps its 996 by 681.
  manager.SetInitialSize(400, 300);
  EXPECT_EQ(manager.InitialSize().cx, 400);
  EXPECT_EQ(manager.InitialSize().cy, 300);
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 996);
  EXPECT_EQ(bounds.bottom - bounds.top, 681);
  DestroyWindow(window);
}

TEST_F(WindowManagerWindowTest, InitialSizeWithoutAWindowIsOnlyStored) {
  CWindowManagerUI manager;
  manager.SetInitialSize(160, 30);
  EXPECT_EQ(manager.InitialSize().cx, 160);
  EXPECT_EQ(manager.InitialSize().cy, 30);
}

TEST_F(WindowManagerWindowTest, CornerRoundingIsReadThirdFirstSecondFourth) {
  CWindowManagerUI manager;
  // Each argument goes to the field of its own number. Only the order of the fields in memory is
  // different: the third comes first, so 1, 2, 3, 4 lies there as 3, 1, 2, 4.
  manager.SetCornerRounding(1, 2, 3, 4);
  const TCornerRounding rounding = manager.CornerRounding();
  EXPECT_EQ(rounding.c3, 3);
  EXPECT_EQ(rounding.c1, 1);
  EXPECT_EQ(rounding.c2, 2);
  EXPECT_EQ(rounding.c4, 4);
  // The record's memory order is what the window base reads.
  const LONG* in_order = &rounding.c3;
  EXPECT_EQ((std::vector<LONG>(in_order, in_order + 4)), (std::vector<LONG>{3, 1, 2, 4}));
}

TEST_F(WindowManagerWindowTest, AReplacedRootIsDeletedLaterAndTheLastWithTheManager) {
  int first_destroyed = 0;
  int second_destroyed = 0;
  HWND window = CreatePlainWindow();
  {
    CWindowManagerUI manager;
    manager.AttachWindow(window);
    // A null root is refused, and the manager can still take a real one afterwards.
    EXPECT_FALSE(manager.AttachRoot(nullptr));
    ASSERT_TRUE(manager.AttachRoot(std::make_unique<CountedControl>(&first_destroyed)));
    ASSERT_TRUE(manager.AttachRoot(std::make_unique<CountedControl>(&second_destroyed)));
    // The old tree may still be running: it waits for the posted message.
    EXPECT_EQ(first_destroyed, 0);
    MSG message{};
    // Only looks at the message and leaves it in the queue. As it is never dispatched, the first
    // root is still waiting when the block ends.
    ASSERT_TRUE(PeekMessageW(&message, window, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, CWindowManagerUI::kDelayedDeletionMessage);
  }
  // The manager's destructor deletes both the root that was waiting and the current one, each
  // exactly once.
  EXPECT_EQ(first_destroyed, 1);
  EXPECT_EQ(second_destroyed, 1);
  DestroyWindow(window);
}

TEST_F(WindowManagerWindowTest, AttachingPutsTheManagersBeforeTheMessageLoopsDispatch) {
  // As in a process where no manager has attached yet.
  SetMessagePreTranslator(nullptr);
  // Records the messages it is offered. It is declared outside the manager's block because the
  // manager is given its address and must not outlive it.
  struct Translator : ITranslateAccelerator {
    HRESULT TranslateKeyMessage(const MSG* message) override {
      seen.push_back(message->message);
      return S_OK;
    }
    std::vector<UINT> seen;
  } translator;
  HWND window = CreatePlainWindow();
  {
    CWindowManagerUI manager;
    ASSERT_TRUE(manager.AddTranslator(&translator));
    // The step under test. The loop had no pre-translator, so the translator can only be reached
    // if attaching puts one in place.
    manager.AttachWindow(window);
    PostMessageW(window, WM_APP, 0, 0);
    // The quit message is delivered only after the posted messages, so the loop handles WM_APP
    // first and then ends with the exit code 0.
    PostQuitMessage(0);
    EXPECT_EQ(RunMessageLoop(), 0);
  }
  // WM_APP arrives once, and the quit message ends the loop without being offered to the
  // translator.
  EXPECT_EQ(translator.seen, std::vector<UINT>{WM_APP});
  DestroyWindow(window);
}

}  // namespace
}  // namespace SkinUI
