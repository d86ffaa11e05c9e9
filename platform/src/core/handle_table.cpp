/*
 * Stores windows in numbered slots and hands out handles that name a slot together with its
 * generation. Add fills a slot, the lookups go through SlotOf, which accepts a handle only while
 * both parts match, and Remove empties the slot, raises its generation and queues it for reuse. A
 * stale handle therefore finds nothing, even when its slot holds a new window. The table holds a
 * shared reference to each window until it is removed.
 */
#include "core/handle_table.h"

namespace plat {

namespace {

std::uintptr_t ValueOf(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd); }

// Index 5 in generation 1 gives 0x00010005. Generations start at 1, so a handle is never below
// 0x10000.
HWND MakeHandle(std::uint16_t index, std::uint16_t generation) {
  return reinterpret_cast<HWND>((static_cast<std::uintptr_t>(generation) << 16) | index);
}

}  // namespace

HWND HandleTable::Add(std::shared_ptr<Window> window) {
  std::uint16_t index = 0;
  // Slots 1 to 4096 are handed out fresh even if freed ones are waiting. Beyond that the table
  // grows only when no freed slot is left, up to index 0xFFFF, the largest that fits the low word.
  if ((slots_.size() <= kFreshSlotsFirst || free_.empty()) && slots_.size() <= kSlotLimit) {
    index = static_cast<std::uint16_t>(slots_.size());
    slots_.emplace_back();
  } else if (!free_.empty()) {
    index = free_.front();
    free_.pop_front();
  } else {
    return nullptr;
  }
  Slot& slot = slots_[index];
  slot.window = std::move(window);
  return MakeHandle(index, slot.generation);
}

const HandleTable::Slot* HandleTable::SlotOf(HWND hwnd) const {
  const std::uintptr_t value = ValueOf(hwnd);
  // Generations stay within 15 bits, so no real handle is larger. The test also keeps higher bits
  // from being lost in the cast to 16 bits below.
  if (value > 0x7FFFFFFFu) return nullptr;
  const std::size_t index = value & 0xFFFF;
  const std::uint16_t generation = static_cast<std::uint16_t>(value >> 16);
  if (index == 0 || index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[index];
  if (slot.generation != generation || !slot.window) return nullptr;
  return &slot;
}

std::shared_ptr<Window> HandleTable::Find(HWND hwnd) const {
  const Slot* slot = SlotOf(hwnd);
  return slot ? slot->window : nullptr;
}

Window* HandleTable::FindRaw(HWND hwnd) const {
  const Slot* slot = SlotOf(hwnd);
  return slot ? slot->window.get() : nullptr;
}

void HandleTable::Remove(HWND hwnd) {
  if (!SlotOf(hwnd)) return;
  const std::uint16_t index = static_cast<std::uint16_t>(ValueOf(hwnd) & 0xFFFF);
  Slot& slot = slots_[index];
  slot.window.reset();
  // After 0x7FFF the sum is 0x8000, which is over the mask, and the count starts again at 1,
  // skipping 0.
  slot.generation = static_cast<std::uint16_t>((slot.generation & kGenerationMask) + 1);
  if (slot.generation > kGenerationMask) slot.generation = 1;
  free_.push_back(index);
}

std::vector<std::shared_ptr<Window>> HandleTable::All() const {
  std::vector<std::shared_ptr<Window>> all;
  for (const Slot& slot : slots_) {
    if (slot.window) all.push_back(slot.window);
  }
  return all;
}

void HandleTable::Clear() {
  for (std::size_t index = 1; index < slots_.size(); ++index) {
    // Going through Remove raises the generation of each used slot. Erasing the slots instead
    // would start them at 1 again and make old handles valid.
    if (slots_[index].window) Remove(MakeHandle(static_cast<std::uint16_t>(index), slots_[index].generation));
  }
}

}  // namespace plat
