// Replacing the display while other threads post and send: each call reaches
// a display that is alive, and the display installed last is the one they
// wake.
#include <atomic>
#include <thread>
#include <vector>

#include "display/display.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using DisplayReplacement = LoggedWindowTest;

TEST_F(DisplayReplacement, PostsAndSendsFromOtherThreadsWakeWhicheverDisplayIsInstalled) {
  constexpr int kPosters = 3;
  constexpr int kPostsEach = 5000;
  constexpr int kSends = 500;
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  int sends_handled = 0;
  SetHandler([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_APP + 1) return std::nullopt;
    ++sends_handled;
    return 1;
  });

  std::atomic<int> failures{0};
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kPosters; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < kPostsEach; ++i) {
        if (!PostMessageW(hwnd, WM_APP, 0, 0)) ++failures;
      }
      ++finished;
    });
  }
  workers.emplace_back([&] {
    for (int i = 0; i < kSends; ++i) {
      if (SendMessageW(hwnd, WM_APP + 1, 0, 0) != 1) ++failures;
    }
    ++finished;
  });

  // Replace the display for as long as the workers call, taking a few
  // messages (and so the waiting sends) between replacements.
  int received = 0;
  int replacements = 0;
  MSG msg;
  while (finished.load() < static_cast<int>(workers.size())) {
    plat::InstallDisplay(plat::CreateHeadlessDisplay());
    ++replacements;
    for (int i = 0; i < 64 && PeekMessageW(&msg, hwnd, WM_APP, WM_APP, PM_REMOVE); ++i) ++received;
  }
  for (std::thread& worker : workers) worker.join();
  while (PeekMessageW(&msg, hwnd, WM_APP, WM_APP, PM_REMOVE)) ++received;
  EXPECT_GT(replacements, 1);
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(received, kPosters * kPostsEach);
  EXPECT_EQ(sends_handled, kSends);

  const int waits_before = plat::BlockingWaitsForTest();
  std::thread late([&] {
    while (plat::BlockingWaitsForTest() == waits_before) std::this_thread::yield();
    PostMessageW(hwnd, WM_APP + 2, 0, 0);
  });
  ASSERT_EQ(GetMessageW(&msg, hwnd, WM_APP + 2, WM_APP + 2), TRUE) << "the new display was woken";
  late.join();
}

}  // namespace
}  // namespace core_test
