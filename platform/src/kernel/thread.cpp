// Threads: CreateThread, waiting, exit codes, thread ids, Sleep.
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "kernel/handle_table.h"
#include "win32/kernel.h"

namespace {

// Starts at 1 because a thread's own copy uses 0 for "no id yet".
std::atomic<DWORD> g_next_thread_id{1};
thread_local DWORD t_thread_id = 0;

// Relaxed order is enough, since the ids only need to differ and order no other data.
DWORD NewThreadId() { return g_next_thread_id.fetch_add(1, std::memory_order_relaxed); }

// Shared by the handle and the running thread, so either may go first.
class ThreadObject final : public plat::KernelObject {
 public:
  explicit ThreadObject(DWORD id) : id_(id) {}

  DWORD id() const { return id_; }

  void Finish(DWORD exit_code) {
    {
      // Both fields change under the mutex, so a waiter cannot miss the change between testing
      // finished_ and going to sleep, and a reader that sees finished_ also sees the final code.
      std::lock_guard<std::mutex> lock(mutex_);
      exit_code_ = exit_code;
      finished_ = true;
    }
    // Notifying after the unlock lets a woken waiter take the mutex at once. All waiters are
    // woken, since several threads may wait on one handle.
    finished_changed_.notify_all();
  }

  // True when the thread finished within `milliseconds` (INFINITE: no bound).
  bool Wait(DWORD milliseconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (milliseconds == INFINITE) {
      finished_changed_.wait(lock, [this] { return finished_; });
      return true;
    }
    // The predicate guards against spurious wake-ups, and a timeout of 0 just reports the present
    // state.
    return finished_changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return finished_; });
  }

  // A thread that itself returns STILL_ACTIVE looks the same here as one still running; waiting on
  // the handle tells them apart.
  DWORD ExitCode() {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_ ? exit_code_ : STILL_ACTIVE;
  }

 private:
  const DWORD id_;
  std::mutex mutex_;
  std::condition_variable finished_changed_;
  bool finished_ = false;
  DWORD exit_code_ = STILL_ACTIVE;
};

// Carries the start arguments across pthread_create, which passes a single pointer. Its reference
// keeps the thread object alive even if the handle is closed at once.
struct StartRecord {
  std::shared_ptr<ThreadObject> thread;
  LPTHREAD_START_ROUTINE start;
  LPVOID parameter;
};

void* RunThread(void* argument) {
  // Takes ownership, so the record is freed when this function returns.
  std::unique_ptr<StartRecord> record(static_cast<StartRecord*>(argument));
  // Set before the start routine runs, so GetCurrentThreadId inside it agrees with the id
  // CreateThread reports.
  t_thread_id = record->thread->id();
  const DWORD exit_code = record->start(record->parameter);
  record->thread->Finish(exit_code);
  return nullptr;
}

// Accepted and ignored: the stack size is always a reservation here.
constexpr DWORD kStackSizeIsReservation = 0x00010000;

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, SIZE_T stack_size, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creation_flags, LPDWORD thread_id) {
  // Any flag other than the stack reservation one is refused, so a request to start suspended
  // fails instead of running at once.
  if (start == nullptr || (creation_flags & ~kStackSizeIsReservation) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto thread = std::make_shared<ThreadObject>(NewThreadId());
  auto record = std::make_unique<StartRecord>(StartRecord{thread, start, parameter});

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // Nothing joins the native thread. Waiting goes through the ThreadObject, so the system can
  // reclaim the thread as soon as it ends.
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  const auto minimum_stack = static_cast<SIZE_T>(PTHREAD_STACK_MIN);
  // Small requests are raised to the system's minimum, and 0 keeps the default size.
  if (stack_size != 0) pthread_attr_setstacksize(&attributes, stack_size < minimum_stack ? minimum_stack : stack_size);
  pthread_t native;
  const int result = pthread_create(&native, &attributes, &RunThread, record.get());
  pthread_attr_destroy(&attributes);
  if (result != 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // The new thread may already have freed the record, so this only gives up the pointer and must
  // not read through it. Had creation failed, the unique_ptr would have freed the record instead.
  record.release();  // owned by the new thread now
  // The id has to be read before the next statement moves the pointer away.
  if (thread_id != nullptr) *thread_id = thread->id();
  return plat::RegisterHandle(plat::HandleKind::kThread, std::move(thread));
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  // The local reference keeps the object alive for the whole wait. A handle of another kind fails
  // here with the last error set by the look-up.
  const auto thread = plat::LookUpHandleAs<ThreadObject>(object, plat::HandleKind::kThread);
  if (thread == nullptr) return WAIT_FAILED;
  return thread->Wait(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL GetExitCodeThread(HANDLE thread_handle, LPDWORD exit_code) {
  const auto thread = plat::LookUpHandleAs<ThreadObject>(thread_handle, plat::HandleKind::kThread);
  if (thread == nullptr) return FALSE;
  if (exit_code == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *exit_code = thread->ExitCode();
  return TRUE;
}

DWORD GetCurrentThreadId() {
  // Threads not started by CreateThread, such as the main one, get their id on the first call and
  // keep it.
  if (t_thread_id == 0) t_thread_id = NewThreadId();
  return t_thread_id;
}

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    sched_yield();
    return;
  }
  if (milliseconds == INFINITE) {
    // INFINITE taken as a plain number would end after about 49.7 days, so the sleep is repeated
    // without end.
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
