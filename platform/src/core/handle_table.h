// Window handles: a slot index and that slot's generation packed into one
// value, so that a handle of a destroyed window is refused and the same value
// comes back only after many other windows have lived and died.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "win32/types.h"

namespace plat {

struct Window;

// Not thread-safe: the core locks around every use.
class HandleTable {
 public:
  HWND Add(std::shared_ptr<Window> window);  // null when the table is full
  std::shared_ptr<Window> Find(HWND hwnd) const;
  Window* FindRaw(HWND hwnd) const;
  void Remove(HWND hwnd);
  std::vector<std::shared_ptr<Window>> All() const;
  // Forgets every window; the generations go on, so old handles stay invalid.
  void Clear();

 private:
  struct Slot {
    std::uint16_t generation = 1;
    std::shared_ptr<Window> window;
  };
  // Fresh slots are used first; after that the slot freed longest ago.
  static constexpr std::size_t kFreshSlotsFirst = 4096;
  static constexpr std::size_t kSlotLimit = 0xFFFF;
  static constexpr std::uint16_t kGenerationMask = 0x7FFF;

  const Slot* SlotOf(HWND hwnd) const;

  std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 is never used
  std::deque<std::uint16_t> free_;
};

}  // namespace plat
