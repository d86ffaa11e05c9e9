/*
 * Takes posted messages in order of arrival, passing over those the filter rejects, and releases
 * waiting senders when it is cleared.
 */
#include "core/message_queue.h"

#include <algorithm>

namespace plat {

bool MessageQueue::TakePosted(const MessageFilter& filter, bool remove, MSG* out) {
  for (auto it = posted_.begin(); it != posted_.end(); ++it) {
    if (!filter.Accepts(it->hwnd, it->message)) continue;
    *out = *it;
    if (remove) posted_.erase(it);
    return true;
  }
  return false;
}

void MessageQueue::RemoveMessagesOf(HWND hwnd) {
  std::erase_if(posted_, [hwnd](const MSG& msg) { return msg.hwnd == hwnd; });
}

void MessageQueue::Clear() {
  posted_.clear();
  for (CrossThreadSend* send : sends_) {
    send->result = 0;
    send->done = true;
    // `done` is set before the wake, so a sender that tests it on waking finds its answer.
    send->finished.notify_all();
  }
  sends_.clear();
  quit_pending_ = false;
  quit_code_ = 0;
}

}  // namespace plat
