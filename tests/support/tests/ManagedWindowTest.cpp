// The framework part at work: the README's first test, a managed window
// that reaches its manager until it ends and comes up as asked, the
// managers' pump that offers keys to their translation through the message
// loop's pre-translator, and fresh settings that start without one.
#include "tests/support/framework/ManagedWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/Input.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PngComparison.h"
#include "tests/support/PresentedPixels.h"
#include "tests/support/framework/ManagerPump.h"
#include "ui/control/Container.h"
#include "ui/core/MessageFilter.h"
#include "ui/core/MessageLoop.h"

namespace test_support {
namespace {

using SkinUI::CContainerUI;

class ManagedWindowExample : public ManagedWindowTest {};

TEST_F(ManagedWindowExample, PaintsTheRootsBackground) {
  CreateManagedWindow(RECT{100, 50, 400, 250});
  Attach(std::make_unique<CContainerUI>())->SetBackgroundColor(0xFF2060A0);
  PumpManaged();
  EXPECT_TRUE(MatchesPng(PresentedImage(window()), "tests/support/tests/expected/background.png", 0, Alpha::kIgnored));
}

TEST_F(ManagedWindowExample, ComesUpShownActiveAndFocusedOnlyWhenVisible) {
  HWND before = nullptr;
  for (const DWORD style : {DWORD{WS_POPUP | WS_VISIBLE}, DWORD{WS_POPUP}}) {
    const bool visible = (style & WS_VISIBLE) != 0;
    const HWND window = CreateManagedWindow(RECT{100, 50, 400, 250}, style);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(IsWindowVisible(window) != FALSE, visible);
    EXPECT_EQ(GetActiveWindow() == window, visible);
    EXPECT_EQ(GetFocus() == window, visible);
    EXPECT_EQ(manager().Window(), window) << "the same manager serves the newest window";
    if (before != nullptr) {
      EXPECT_EQ(GetWindowLongPtrW(before, GWLP_USERDATA), 0) << "and only that one";
    }
    before = window;
    SetActiveWindow(nullptr);
  }
}

TEST_F(ManagedWindowExample, AnEndedWindowNoLongerReachesItsManager) {
  CreateManagedWindow();
  Attach(std::make_unique<CContainerUI>())->SetBackgroundColor(0xFF2060A0);
  PumpManaged();
  const HWND window = this->window();
  managed_.End();
  ASSERT_TRUE(IsWindow(window));
  // Under the sanitizers a message that reached the freed manager fails here.
  InvalidateRect(window, nullptr, FALSE);
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  Pump();
  EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "DefWindowProcW validated the window";
}

// Records the key messages the manager's translation offers it.
class RecordingTranslator : public SkinUI::ITranslateAccelerator {
 public:
  HRESULT TranslateKeyMessage(const MSG* message) override {
    seen.push_back(message->message);
    return S_FALSE;
  }
  std::vector<UINT> seen;
};

TEST_F(ManagedWindowExample, OnlyTheManagersPumpOffersKeysToTheirTranslation) {
  CreateManagedWindow();
  RecordingTranslator translator;
  ASSERT_TRUE(manager().AddTranslator(&translator));
  Tap('A');
  Pump();
  EXPECT_TRUE(translator.seen.empty());
  Tap('A');
  PumpManaged();
  EXPECT_EQ(translator.seen, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  manager().RemoveTranslator(&translator);
}

std::vector<UINT>* g_offered = nullptr;

bool RecordOffered(const MSG* message) {
  if (g_offered != nullptr && message->message >= WM_APP) g_offered->push_back(message->message);
  return false;
}

TEST_F(ManagedWindowExample, TheManagersPumpOffersMessagesToWhatTheLoopWouldOfferThemTo) {
  CreateManagedWindow();
  EXPECT_EQ(SkinUI::InstalledMessagePreTranslator(), &SkinUI::CWindowManagerUI::TranslateMessage);
  std::vector<UINT> offered;
  g_offered = &offered;
  SkinUI::SetMessagePreTranslator(&RecordOffered);
  PostMessageW(window(), WM_APP, 0, 0);
  PumpManaged();
  EXPECT_EQ(offered, std::vector<UINT>{WM_APP});
  g_offered = nullptr;
}

TEST(FreshProcessSettingsTest, StartsAndEndsWithoutAPreTranslator) {
  SkinUI::SetMessagePreTranslator(&RecordOffered);
  {
    const FreshProcessSettings fresh;
    EXPECT_EQ(SkinUI::InstalledMessagePreTranslator(), nullptr);
    SkinUI::SetMessagePreTranslator(&RecordOffered);
  }
  EXPECT_EQ(SkinUI::InstalledMessagePreTranslator(), nullptr);
}

}  // namespace
}  // namespace test_support
