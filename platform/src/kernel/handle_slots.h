// The platform's one handle design, shared by kernel objects, GDI objects and
// windows. A handle names a numbered slot and that slot's generation (and,
// where the layout packs it, the object's kind); when an object leaves its
// slot the generation moves on, so a stale handle, a made-up value or a
// handle of another kind finds nothing. Each user picks a layout: how the
// parts pack into a value, and when freed slots are used again.
//
// Not thread-safe: users lock around it where they need to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace plat {

struct HandleParts {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  std::uint8_t kind = 0;
};

// A layout is a type with these members:
//   kFirstSlot          slots below it are never used (so no handle is 0)
//   kSlotLimit          slots are numbered below it
//   kGenerationLimit    a slot's generations run from 1 up to it
//   kRetireSlots        past the limit the slot is never used again (true),
//                       or its generations start again at 1 (false)
//   kFreshSlotsFirst    new slots are made until this many have been made,
//                       however many were freed meanwhile; after that a
//                       freed slot comes first and a new one is made only
//                       when none is free (0: freed ones first from the start)
//   kReuseOldestFreed   of the freed slots, the one freed longest ago (true)
//                       or the one freed last (false)
//   kKindInValue        the value carries the kind, which must match
//   Encode(HandleParts) -> std::uintptr_t
//   Decode(std::uintptr_t) -> std::optional<HandleParts>
//
// `Object` is an owning pointer (std::unique_ptr or std::shared_ptr); a slot
// whose object is null is free. The slots never destroy an object: what
// leaves the table, or is refused by it, goes back to the caller, so that a
// caller holding a lock can let the object go after unlocking.
template <class Object, class Layout>
class HandleSlots {
 public:
  struct Entry {
    std::uint8_t kind = 0;
    Object object{};
  };

  // The value that names `object` from now on, which the table then owns;
  // 0 when `object` is null or no slot is left, and `object` stays the
  // caller's.
  std::uintptr_t Add(Object&& object, std::uint8_t kind = 0) {
    if (!object) return 0;
    std::optional<std::uint32_t> index = TakeSlot();
    if (!index) return 0;
    Slot& slot = slots_[*index];
    slot.entry.kind = kind;
    slot.entry.object = std::move(object);
    return Layout::Encode(HandleParts{*index, slot.generation, kind});
  }

  // What `value` names now, or null.
  const Entry* Find(std::uintptr_t value) const {
    const std::optional<HandleParts> parts = Layout::Decode(value);
    if (!parts || parts->slot < Layout::kFirstSlot || parts->slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[parts->slot];
    if (slot.generation == 0 || slot.generation != parts->generation || !slot.entry.object) return nullptr;
    if (Layout::kKindInValue && slot.entry.kind != parts->kind) return nullptr;
    return &slot.entry;
  }

  // Takes the object `value` names out of the table (null when it names
  // nothing). The table is consistent again before the caller drops the
  // object, whose destructor may use the table.
  Object Take(std::uintptr_t value) {
    if (Find(value) == nullptr) return Object{};
    const std::uint32_t index = Layout::Decode(value)->slot;
    return Free(index);
  }

  // Takes every object out as Take does (old handles stay invalid) and
  // hands them back.
  std::vector<Object> Clear() {
    std::vector<Object> taken;
    for (std::uint32_t index = Layout::kFirstSlot; index < slots_.size(); ++index) {
      if (slots_[index].entry.object) taken.push_back(Free(index));
    }
    return taken;
  }

  // Calls `visit(entry)` for every object in the table, in slot order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (std::size_t index = Layout::kFirstSlot; index < slots_.size(); ++index) {
      if (slots_[index].entry.object) visit(slots_[index].entry);
    }
  }

 private:
  struct Slot {
    std::uint32_t generation = 1;  // 0: retired
    Entry entry;
  };

  std::optional<std::uint32_t> TakeSlot() {
    const bool fresh_left = slots_.size() < Layout::kSlotLimit;
    const bool fresh_first = slots_.size() - Layout::kFirstSlot < Layout::kFreshSlotsFirst || free_.empty();
    if (fresh_first && fresh_left) {
      slots_.emplace_back();
      return static_cast<std::uint32_t>(slots_.size() - 1);
    }
    if (free_.empty()) return std::nullopt;
    std::uint32_t index;
    if (Layout::kReuseOldestFreed) {
      index = free_.front();
      free_.pop_front();
    } else {
      index = free_.back();
      free_.pop_back();
    }
    return index;
  }

  Object Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    Object object = std::move(slot.entry.object);
    slot.entry.object = Object{};
    if (slot.generation < Layout::kGenerationLimit) {
      ++slot.generation;
    } else {
      slot.generation = Layout::kRetireSlots ? 0 : 1;
    }
    if (slot.generation != 0) free_.push_back(index);
    return object;
  }

  std::vector<Slot> slots_ = std::vector<Slot>(Layout::kFirstSlot);
  std::deque<std::uint32_t> free_;
};

}  // namespace plat
