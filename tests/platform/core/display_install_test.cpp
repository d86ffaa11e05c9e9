// Which displays InstallDisplay replaces: not one whose windows still need
// it, and a headless one (its windows outlive it) whatever windows exist.
#include <gtest/gtest.h>

#include <memory>

#include "display/display.h"
#include "platform/testing/test_hooks.h"
#include "win32/win32.h"

namespace {

// A display whose windows need it for as long as `needed` says.
class HeldDisplay final : public plat::Display {
 public:
  // Checks when InstallDisplay accepts a replacement and when it keeps the current display.
  // HeldDisplay answers HasWindowsThatNeedIt from a flag owned by the test, so the test still
  // controls the answer after handing the display over. The installed display is shared by the
  // whole process, so each test begins by putting the window system into a known state.
  explicit HeldDisplay(const bool* needed) : needed_(needed) {}
  const char* Name() const override { return "held"; }
  std::unique_ptr<plat::DisplayWindow> CreateWindow(void*) override { return nullptr; }
  std::vector<plat::MonitorDesc> Monitors() override { return {{{0, 0, 800, 600}, {0, 0, 800, 600}, true}}; }
  std::uint64_t NowMs() override { return 0; }
  void WaitForEvents(std::uint64_t) override {}
  void PollEvents() override {}
  void Wake() override {}
  void SetDelegate(plat::DisplayDelegate*) override {}
  bool HasWindowsThatNeedIt() const override { return *needed_; }

 private:
  // A pointer and not a copy, so that a later change of the flag is seen. The flag must outlive
  // the display.
  const bool* needed_;
};

TEST(DisplayInstall, ADisplayIsReplacedOnlyOnceItsWindowsNoLongerNeedIt) {
  plat::ResetWindowSystemForTest();
  bool needed = true;
  auto held = std::make_unique<HeldDisplay>(&needed);
  // Taken before the move below empties held. It serves to compare addresses while the display is
  // still installed.
  const plat::Display* held_display = held.get();
  ASSERT_TRUE(plat::InstallDisplay(std::move(held)));

  EXPECT_FALSE(plat::InstallDisplay(plat::CreateHeadlessDisplay()));
  EXPECT_EQ(&plat::CurrentDisplay(), held_display);
  EXPECT_FALSE(plat::InstallDisplay(nullptr));

  needed = false;
  EXPECT_TRUE(plat::InstallDisplay(plat::CreateHeadlessDisplay()));
  EXPECT_STREQ(plat::CurrentDisplay().Name(), "headless");
}

TEST(DisplayInstall, AHeadlessDisplayIsReplacedWhileItsWindowsLive) {
  plat::InstallHeadlessDisplayForTest();
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"DisplayInstallWindow";
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd = CreateWindowExW(0, u"DisplayInstallWindow", u"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                    nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  const plat::Display* before = &plat::CurrentDisplay();
  EXPECT_TRUE(plat::InstallDisplay(plat::CreateHeadlessDisplay()));
  // The replacement is built while the old display is still installed, so the two cannot share an
  // address and different pointers mean different displays.
  EXPECT_NE(&plat::CurrentDisplay(), before);
  EXPECT_TRUE(DestroyWindow(hwnd)) << "the window let go of the display it was made on";
  plat::ResetWindowSystemForTest();
}

}  // namespace
