/*
 * Keeps hooks in a list, each with a sequence number that grows with every Add, and walks them
 * from newest to oldest. CallChain starts the newest matching hook. The chain does not advance by
 * itself: a hook has to ask for the next one, and CallNext finds it from the sequence number in
 * the handle. Because position is a number rather than a pointer or an index, the list may change
 * while a hook is running.
 */
#include "core/hook_chain.h"

#include <algorithm>
#include <limits>

namespace plat {

namespace {

// Hook handles carry their sequence number under a tag.
constexpr std::uintptr_t kHookTag = 0x48000000u;
constexpr std::uint32_t kSequenceMask = 0x00FFFFFFu;

HHOOK HandleOf(std::uint32_t sequence) { return reinterpret_cast<HHOOK>(kHookTag | sequence); }

// Accepts a handle only if all bits above the low 24 equal the tag: 0x48000005 gives sequence 5.
// Sequence 0 is refused because numbering starts at 1.
bool SequenceOf(HHOOK hook, std::uint32_t* sequence) {
  const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(hook);
  if ((value & ~static_cast<std::uintptr_t>(kSequenceMask)) != kHookTag) return false;
  *sequence = static_cast<std::uint32_t>(value & kSequenceMask);
  return *sequence != 0;
}

}  // namespace

HHOOK HookChain::Add(int type, HOOKPROC proc, DWORD thread_id) {
  // A larger number would spill into the tag bits, so Add fails once all 24-bit numbers have been
  // given out. Numbers are not reused, so an old handle cannot come to mean a newer hook.
  if (next_sequence_ > kSequenceMask) return nullptr;
  const std::uint32_t sequence = next_sequence_++;
  hooks_.push_back(Hook{sequence, type, proc, thread_id});
  return HandleOf(sequence);
}

bool HookChain::Remove(HHOOK hook) {
  std::uint32_t sequence = 0;
  if (!SequenceOf(hook, &sequence)) return false;
  const auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.sequence == sequence; });
  if (it == hooks_.end()) return false;
  hooks_.erase(it);
  return true;
}

// Scans the whole list for the highest sequence below the given one. With hooks 1, 2 and 3 of one
// type, a start from 3 finds 2, or 1 if 2 has been removed.
bool HookChain::NextOlder(std::uint32_t sequence, int type, DWORD thread_id, Hook* out) const {
  const Hook* best = nullptr;
  for (const Hook& hook : hooks_) {
    if (hook.type != type || hook.sequence >= sequence) continue;
    if (hook.thread_id != 0 && hook.thread_id != thread_id) continue;
    if (!best || hook.sequence > best->sequence) best = &hook;
  }
  if (!best) return false;
  *out = *best;
  return true;
}

LRESULT HookChain::CallChain(int type, DWORD thread_id, int code, WPARAM wparam, LPARAM lparam) {
  Hook first;
  // Every real sequence is below this maximum, so the search yields the newest hook.
  if (!NextOlder(std::numeric_limits<std::uint32_t>::max(), type, thread_id, &first)) return 0;
  return first.proc(code, wparam, lparam);
}

LRESULT HookChain::CallNext(HHOOK current, DWORD thread_id, int code, WPARAM wparam, LPARAM lparam) {
  std::uint32_t sequence = 0;
  if (!SequenceOf(current, &sequence)) return 0;
  // The type comes from the current hook; a hook that removed itself before
  // passing on has no entry left, so look for any hook type it could be.
  int type = -1;
  for (const Hook& hook : hooks_) {
    if (hook.sequence == sequence) type = hook.type;
  }
  if (type < 0) type = WH_KEYBOARD;
  Hook next;
  // The end of the chain: no older hook matches, and the result is 0.
  if (!NextOlder(sequence, type, thread_id, &next)) return 0;
  return next.proc(code, wparam, lparam);
}

bool HookChain::Has(int type, DWORD thread_id) const {
  return std::any_of(hooks_.begin(), hooks_.end(), [&](const Hook& hook) {
    return hook.type == type && (hook.thread_id == 0 || hook.thread_id == thread_id);
  });
}

// The sequence counter is left alone, so handles from before the clearing do not match hooks added
// later.
void HookChain::Clear() { hooks_.clear(); }

}  // namespace plat
