// Sent and posted messages, the retrieval order, quitting, and messages
// from other threads.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using MessageQueueTest = LoggedWindowTest;

TEST_F(MessageQueueTest, SentMessageRunsAtOncePostedWaitsForRetrieval) {
  const HWND hwnd = CreateLoggedWindow();
  // Answers WM_USER with the sum of both parameters, so the 42 below shows that each arrived and
  // that the result came back to the sender.
  SetHandler([](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_USER) return static_cast<LRESULT>(wparam + lparam);
    return std::nullopt;
  });
  ClearLog();
  EXPECT_EQ(SendMessageW(hwnd, WM_USER, 40, 2), 42);
  EXPECT_EQ(MessagesOf(hwnd), std::vector<UINT>{WM_USER});

  ClearLog();
  // The clock moves before the post, and the message must carry that time, 1234, when it is
  // retrieved.
  plat::AdvanceClockForTest(1234);
  ASSERT_TRUE(PostMessageW(hwnd, WM_USER + 1, 5, 6));
  EXPECT_TRUE(Log().empty()) << "posting does not call the procedure";
  MSG msg{};
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.hwnd, hwnd);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(msg.lParam, 6);
  EXPECT_EQ(msg.time, 1234u);
  // Retrieval alone must not run the procedure either; that happens in DispatchMessageW.
  EXPECT_TRUE(Log().empty());
  DispatchMessageW(&msg);
  EXPECT_EQ(MessagesOf(hwnd), std::vector<UINT>{WM_USER + 1});
}

TEST_F(MessageQueueTest, SendIsReentrantOnTheSameThread) {
  const HWND hwnd = CreateLoggedWindow();
  SetHandler([hwnd](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    // Each call sends the next from inside the procedure: 0, 1, 2, then 3, which answers 100. On
    // the way back three callers add 1 each, giving 103 from four logged messages.
    if (message == WM_USER && wparam < 3) return 1 + SendMessageW(hwnd, WM_USER, wparam + 1, 0);
    if (message == WM_USER) return 100;
    return std::nullopt;
  });
  ClearLog();
  EXPECT_EQ(SendMessageW(hwnd, WM_USER, 0, 0), 103);
  EXPECT_EQ(MessagesOf(hwnd).size(), 4u);
}

TEST_F(MessageQueueTest, RetrievalOrderIsPostedInputQuitPaintTimer) {
  const HWND hwnd = CreateLoggedWindow(RECT{100, 100, 500, 400}, WS_POPUP | WS_VISIBLE);
  Pump();
  // The timer is due after 50 ms and the clock then moves by 60, so it is ready before the first
  // retrieval. The posted messages are raised last and must still come first, so the order cannot
  // be that of raising.
  SetTimer(hwnd, 7, 50, nullptr);
  plat::AdvanceClockForTest(60);
  InvalidateRect(hwnd, nullptr, FALSE);
  MoveMouse(200, 200);
  PostQuitMessage(9);
  PostMessageW(hwnd, WM_USER + 1, 0, 0);
  PostMessageW(hwnd, WM_USER + 2, 0, 0);

  std::vector<UINT> order;
  MSG msg;
  // PeekMessageW returns TRUE for WM_QUIT as well, unlike GetMessageW, so the loop runs on past
  // the quit to the paint and the timer.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    if (msg.message == WM_TIMER) break;
    DispatchMessageW(&msg);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_MOUSEMOVE, WM_QUIT, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageQueueTest, PaintIsMadeOnlyWhileNothingElseWaits) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  Pump();
  // A message posted while painting comes before the paint that is still due.
  SetHandler([hwnd](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Invalidates first and posts second. If paints were queued like posted messages, WM_PAINT
    // would come before WM_USER + 1.
    if (message == WM_USER) {
      InvalidateRect(hwnd, nullptr, FALSE);
      PostMessageW(hwnd, WM_USER + 1, 0, 0);
      return 0;
    }
    return std::nullopt;
  });
  PostMessageW(hwnd, WM_USER, 0, 0);
  std::vector<UINT> order;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    DispatchMessageW(&msg);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_PAINT}));
}

TEST_F(MessageQueueTest, FiltersSelectWindowAndRange) {
  const HWND a = CreateLoggedWindow();
  const HWND b = CreateLoggedWindow();
  Pump();
  PostMessageW(a, WM_USER + 1, 0, 0);
  PostMessageW(b, WM_USER + 2, 0, 0);
  PostMessageW(nullptr, WM_USER + 3, 0, 0);
  MSG msg;
  // The message for a is older but does not match the filter; it is passed over and must stay
  // queued for the later calls.
  ASSERT_TRUE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 3)) << "-1 selects thread messages";
  EXPECT_EQ(msg.hwnd, nullptr);
  // Nothing queued falls in this range. The message for a, still waiting, must neither be returned
  // nor lost.
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER + 5, WM_USER + 9, PM_REMOVE));
  // Both ends of the range are included, so WM_USER + 1 matches. The same message is then taken by
  // the next call.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 1, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 1, PM_REMOVE)) << "PM_NOREMOVE left it queued";
  EXPECT_EQ(msg.hwnd, a);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, QuitComesAfterMessagesPostedEarlierOrLater) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  PostMessageW(hwnd, WM_USER + 1, 0, 0);
  PostQuitMessage(3);
  PostMessageW(hwnd, WM_USER + 2, 0, 0);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  // GetMessageW reports the quit by returning FALSE but still fills in the message, whose wParam
  // is the code given to PostQuitMessage.
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "one quit per request";
}

TEST_F(MessageQueueTest, GetMessageBlocksUntilAnotherThreadPosts) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  // Read before the worker starts, so the worker can recognise the wait that begins in the
  // GetMessageW below.
  const int waits_before = plat::BlockingWaitsForTest();
  std::thread worker([&] {
    // Post only once the UI thread sleeps in GetMessageW.
    while (plat::BlockingWaitsForTest() == waits_before) std::this_thread::yield();
    PostMessageW(hwnd, WM_APP, 11, 0);
  });
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  worker.join();
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  EXPECT_EQ(msg.wParam, 11u);
  EXPECT_EQ(plat::BlockingWaitsForTest(), waits_before + 1) << "one wait, no polling";
}

TEST_F(MessageQueueTest, SendFromAnotherThreadRunsOnTheUiThread) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  const std::thread::id ui_thread = std::this_thread::get_id();
  // Needs no lock: if the procedure runs where it should, the variable is written and read on the
  // UI thread alone.
  std::thread::id handled_on;
  SetHandler([&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_APP + 1) {
      handled_on = std::this_thread::get_id();
      return static_cast<LRESULT>(wparam * 2);
    }
    return std::nullopt;
  });
  // The send holds the worker until the UI thread has run the procedure. The answer then travels
  // back as the wParam of a posted message, which also ends the loop below.
  std::thread worker([hwnd] {
    const LRESULT answer = SendMessageW(hwnd, WM_APP + 1, 21, 0);
    PostMessageW(hwnd, WM_APP + 2, static_cast<WPARAM>(answer), 0);
  });
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0 && msg.message != WM_APP + 2) DispatchMessageW(&msg);
  // Joining before the loop would deadlock, since the worker waits in SendMessageW for this thread
  // to retrieve messages.
  worker.join();
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP + 2));
  EXPECT_EQ(msg.wParam, 42u) << "the sender got the procedure's answer";
  EXPECT_EQ(handled_on, ui_thread);
  EXPECT_EQ(MessagesOf(hwnd, {WM_APP + 1}).size(), 1u);
}

TEST_F(MessageQueueTest, SendFromAnotherThreadToADestroyedWindowReturnsAtOnce) {
  const HWND hwnd = CreateLoggedWindow();
  DestroyWindow(hwnd);
  // Starts at -1 so that the 0 read later must be the result of the send.
  std::atomic<LRESULT> answer{-1};
  std::thread worker([&] { answer = SendMessageW(hwnd, WM_APP, 0, 0); });
  // This thread pumps nothing while it joins, so a send that waited for it would never return.
  worker.join();
  EXPECT_EQ(answer.load(), 0);
}

TEST_F(MessageQueueTest, PostsFromManyThreadsArriveOnceInOrderOnTheUiThread) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 20000;
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  const std::thread::id ui_thread = std::this_thread::get_id();
  // Holds, for each sender, the number its next message should carry. wParam names the sender and
  // lParam counts its messages from 0.
  std::vector<int> next(kThreads, 0);
  int received = 0;
  int out_of_order = 0;
  int off_thread = 0;
  SetHandler([&](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != WM_APP) return std::nullopt;
    if (std::this_thread::get_id() != ui_thread) ++off_thread;
    if (next[wparam] != lparam) ++out_of_order;
    // Continues from the number that arrived, so one gap is counted once and not again for each
    // message after it.
    next[wparam] = static_cast<int>(lparam) + 1;
    // The quit is requested at the last of 8 * 20000 = 160000 messages, which ends the loop below.
    if (++received == kThreads * kPerThread) PostQuitMessage(0);
    return 0;
  });
  // A starting gate: each worker counts itself in and spins until all eight are there, so that
  // their posts really compete.
  std::atomic<int> ready{0};
  std::atomic<int> failures{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the workers run; the rest is shared
    // by reference and outlives them through the joins.
    workers.emplace_back([&, t] {
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        if (!PostMessageW(hwnd, WM_APP, static_cast<WPARAM>(t), i)) ++failures;
      }
    });
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    DispatchMessageW(&msg);
  }
  for (std::thread& worker : workers) worker.join();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("PostMessageW stress: %d threads, %d messages, %.1f ms\n", kThreads, kThreads * kPerThread, ms);

  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(received, kThreads * kPerThread);
  EXPECT_EQ(out_of_order, 0) << "each sender's messages keep their order";
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kPerThread);
  EXPECT_EQ(off_thread, 0) << "every message was handled on the UI thread";
  // The filter looks for WM_APP alone, so a further copy of a stress message would be found here.
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE)) << "nothing arrives twice";
}

TEST_F(MessageQueueTest, WindowCallsFromAnotherThreadAreRefused) {
  const HWND hwnd = CreateLoggedWindow();
  // Written by the worker and checked after the join, so the expectations themselves run on the
  // test's own thread.
  std::atomic<bool> create_refused{false}, move_refused{false}, peek_refused{false}, exists{false};
  std::thread worker([&] {
    create_refused = CreateLoggedWindow() == nullptr;
    // The last error belongs to the calling thread, so it has to be read here in the worker,
    // straight after the failed call.
    move_refused = !SetWindowPos(hwnd, nullptr, 0, 0, 1, 1, 0) && GetLastError() == ERROR_WINDOW_OF_OTHER_THREAD;
    MSG msg;
    // The peek also counts as refused when it returns FALSE; no error code is asked for.
    peek_refused = !PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
    exists = IsWindow(hwnd) != FALSE;
  });
  worker.join();
  EXPECT_TRUE(create_refused);
  EXPECT_TRUE(move_refused);
  EXPECT_TRUE(peek_refused);
  EXPECT_TRUE(exists) << "IsWindow works from any thread";
}

}  // namespace
}  // namespace core_test
