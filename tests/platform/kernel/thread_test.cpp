/*
 * Exercises threads, waiting, critical sections and the interlocked calls by starting real
 * threads. The thread functions receive a pointer to a structure on the test's stack, or a number
 * in pointer form, and report back through that structure or their exit code. A test that shares
 * such a structure must therefore wait for its threads, or for a flag they set last, before it
 * returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <vector>

#include "win32/kernel.h"

namespace {

// The test sets open and the thread sets finished, both while the other side may be looking, so
// they are atomic. seen_thread_id is a plain value because the test reads it after waiting for the
// thread to end.
struct Gate {
  std::atomic<bool> open{false};
  std::atomic<bool> finished{false};
  DWORD seen_thread_id = 0;
};

DWORD WINAPI WaitAtGate(LPVOID parameter) {
  auto* gate = static_cast<Gate*>(parameter);
  gate->seen_thread_id = GetCurrentThreadId();
  while (!gate->open.load()) Sleep(1);
  // Nothing in the thread touches the gate after this store, so a test that has seen it may let
  // the gate go out of scope.
  gate->finished = true;
  return 42;
}

TEST(KernelThreads, WaitTimesOutThenSeesTheExitCode) {
  Gate gate;
  DWORD id = 0;
  // The thread cannot end until the gate opens, which makes the STILL_ACTIVE and WAIT_TIMEOUT
  // results below certain and not a matter of timing.
  HANDLE thread = CreateThread(nullptr, 0, &WaitAtGate, &gate, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
  gate.open = true;
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);  // stays signalled
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(gate.seen_thread_id, id);
  EXPECT_TRUE(CloseHandle(thread));
  // The handle value is closed by now, so the wait must fail with an error instead of reporting
  // the finished thread.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(KernelThreads, ClosingTheHandleDetachesARunningThread) {
  Gate gate;
  HANDLE thread = CreateThread(nullptr, 0, &WaitAtGate, &gate, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(CloseHandle(thread));
  gate.open = true;
  while (!gate.finished.load()) Sleep(1);  // runs to its end without a handle
  EXPECT_TRUE(gate.finished);
}

DWORD WINAPI ReturnParameter(LPVOID parameter) {
  // The number travels as the pointer itself and comes back as the exit code; nothing is
  // dereferenced.
  return static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(parameter));
}

TEST(KernelThreads, ArgumentsAndIds) {
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(CreateThread(nullptr, 0, &ReturnParameter, nullptr, 4 /* suspended */, nullptr), nullptr);

  const DWORD caller = GetCurrentThreadId();
  // Starting with the caller's id means a new thread that shares it is caught as well. The thread
  // handles stay open until the second loop, so ids must differ even for threads that have already
  // finished.
  std::set<DWORD> ids = {caller};
  std::vector<HANDLE> threads;
  for (ULONG_PTR i = 0; i < 8; ++i) {
    DWORD id = 0;
    threads.push_back(CreateThread(nullptr, 256 * 1024, &ReturnParameter, reinterpret_cast<LPVOID>(i + 100), 0, &id));
    ASSERT_NE(threads.back(), nullptr);
    EXPECT_TRUE(ids.insert(id).second) << "id reused: " << id;
  }
  for (ULONG_PTR i = 0; i < threads.size(); ++i) {
    ASSERT_EQ(WaitForSingleObject(threads[i], INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(threads[i], &code);
    // Each thread was given its index plus 100, so threads[3] must yield 103. A mix-up of handles
    // or parameters would show here.
    EXPECT_EQ(code, i + 100);
    CloseHandle(threads[i]);
  }
  EXPECT_EQ(GetCurrentThreadId(), caller);
}

TEST(KernelThreads, NonThreadHandlesAreNotWaitable) {
  WCHAR temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  WIN32_FIND_DATAW data;
  // A search handle is valid but is not a thread, so both the wait and the exit code query must
  // refuse it.
  HANDLE find = FindFirstFileW((std::u16string(temp) + u"*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WaitForSingleObject(find, 0), WAIT_FAILED);
  DWORD code;
  EXPECT_FALSE(GetExitCodeThread(find, &code));
  FindClose(find);
}

struct Shared {
  CRITICAL_SECTION lock;
  long counter = 0;  // deliberately not atomic: the lock must protect it
  LONG volatile interlocked = 0;
};

DWORD WINAPI Hammer(LPVOID parameter) {
  auto* shared = static_cast<Shared*>(parameter);
  for (int i = 0; i < 20000; ++i) {
    // Every entry needs its own leave. With one leave missing the section would stay owned, and
    // the other threads would block for good.
    EnterCriticalSection(&shared->lock);
    EnterCriticalSection(&shared->lock);  // recursive entry by the owner
    ++shared->counter;
    LeaveCriticalSection(&shared->lock);
    LeaveCriticalSection(&shared->lock);
    InterlockedIncrement(&shared->interlocked);
  }
  return 0;
}

TEST(KernelSync, CriticalSectionIsRecursiveAndExclusive) {
  Shared shared;
  InitializeCriticalSection(&shared.lock);
  std::vector<HANDLE> threads;
  for (int i = 0; i < 4; ++i) threads.push_back(CreateThread(nullptr, 0, &Hammer, &shared, 0, nullptr));
  for (HANDLE thread : threads) {
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }
  // Four threads times 20000 rounds. A lost update in either counter would leave it below 80000.
  EXPECT_EQ(shared.counter, 80000);
  EXPECT_EQ(shared.interlocked, 80000);
  // Deleting the section is allowed here because all the threads that use it have been waited for.
  DeleteCriticalSection(&shared.lock);
}

struct TryProbe {
  CRITICAL_SECTION* lock;
  // Starts as TRUE so that the first refusal must have been written by the thread. The second run
  // starts from that FALSE, so its success must be written too.
  BOOL entered = TRUE;
};

// The attempt needs a thread of its own, since the owner of a section can always enter it again. A
// successful entry is undone at once, leaving the section free.
DWORD WINAPI TryEnterFromOtherThread(LPVOID parameter) {
  auto* probe = static_cast<TryProbe*>(parameter);
  probe->entered = TryEnterCriticalSection(probe->lock);
  if (probe->entered) LeaveCriticalSection(probe->lock);
  return 0;
}

TEST(KernelSync, HeldSectionRefusesOtherThreads) {
  CRITICAL_SECTION lock;
  InitializeCriticalSection(&lock);
  EnterCriticalSection(&lock);
  EXPECT_TRUE(TryEnterCriticalSection(&lock));  // the owner may enter again
  TryProbe probe{&lock};
  HANDLE thread = CreateThread(nullptr, 0, &TryEnterFromOtherThread, &probe, 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_FALSE(probe.entered);
  // Two leaves balance the EnterCriticalSection and the successful TryEnterCriticalSection above;
  // after one alone the section would still be held.
  LeaveCriticalSection(&lock);
  LeaveCriticalSection(&lock);
  thread = CreateThread(nullptr, 0, &TryEnterFromOtherThread, &probe, 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_TRUE(probe.entered);
  DeleteCriticalSection(&lock);
}

TEST(KernelSync, InterlockedResults) {
  // Increment and decrement return the new value, while exchange and compare-exchange return the
  // one found before the call.
  LONG volatile value = 5;
  EXPECT_EQ(InterlockedIncrement(&value), 6);
  EXPECT_EQ(InterlockedDecrement(&value), 5);
  EXPECT_EQ(InterlockedExchange(&value, 9), 5);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(InterlockedCompareExchange(&value, 1, 3), 9);  // no match: unchanged
  EXPECT_EQ(value, 9);
  EXPECT_EQ(InterlockedCompareExchange(&value, 1, 9), 9);
  EXPECT_EQ(value, 1);
  value = 0x7FFFFFFF;
  EXPECT_EQ(InterlockedIncrement(&value), static_cast<LONG>(0x80000000u));  // wraps
}

}  // namespace
