// The UI thread's queue of posted messages and of messages that other threads
// send. Guarded by the core mutex: every member is used with it held.
#pragma once

#include <condition_variable>
#include <deque>

#include "core/message_filter.h"
#include "win32/user.h"

namespace plat {

// A SendMessageW from another thread, waiting for the UI thread's answer.
struct CrossThreadSend {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  LRESULT result = 0;
  bool done = false;
  std::condition_variable finished;
};

class MessageQueue {
 public:
  void Post(const MSG& msg) { posted_.push_back(msg); }
  // For the character messages of TranslateMessage: read before anything else.
  void PostFirst(const MSG& msg) { posted_.push_front(msg); }
  bool TakePosted(const MessageFilter& filter, bool remove, MSG* out);
  void RemoveMessagesOf(HWND hwnd);
  std::size_t PostedCount() const { return posted_.size(); }

  std::deque<CrossThreadSend*>& sends() { return sends_; }

  void PostQuit(int code) {
    quit_pending_ = true;
    quit_code_ = code;
  }
  bool quit_pending() const { return quit_pending_; }
  int quit_code() const { return quit_code_; }
  void ClearQuit() { quit_pending_ = false; }

  // Drops everything; pending senders are answered 0.
  void Clear();

 private:
  std::deque<MSG> posted_;
  std::deque<CrossThreadSend*> sends_;
  bool quit_pending_ = false;
  int quit_code_ = 0;
};

}  // namespace plat
