// Window handles, on the platform's handle design (kernel/handle_slots.h): a
// slot and its generation packed into 31 bits, so that a handle of a
// destroyed window is refused and the same value comes back only after many
// other windows have lived and died.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "kernel/handle_slots.h"
#include "win32/types.h"

namespace plat {

struct Window;

// value = generation << 16 | slot, generations 1..0x7FFF, slot 0 never used.
// The first 4096 slots are all used before a freed one is; after that the
// slot freed longest ago comes back first.
struct WindowHandleLayout {
  static constexpr std::uint32_t kFirstSlot = 1;
  static constexpr std::uint32_t kSlotLimit = 0x10000;
  static constexpr std::uint32_t kGenerationLimit = 0x7FFF;
  static constexpr bool kRetireSlots = false;
  static constexpr std::uint32_t kFreshSlotsFirst = 4096;
  static constexpr bool kReuseOldestFreed = true;
  static constexpr bool kKindInValue = false;

  static std::uintptr_t Encode(const HandleParts& parts) {
    return (std::uintptr_t{parts.generation} << 16) | parts.slot;
  }
  static std::optional<HandleParts> Decode(std::uintptr_t value) {
    if (value > 0x7FFFFFFFu) return std::nullopt;
    return HandleParts{static_cast<std::uint32_t>(value & 0xFFFF), static_cast<std::uint32_t>(value >> 16), 0};
  }
};

// Not thread-safe: the core locks around every use. Windows leave the table
// alive: the caller lets them go once it has unlocked, so that no window
// record (a layered image is megabytes) is freed under the lock other
// threads' posts wait for.
class HandleTable {
 public:
  HWND Add(std::shared_ptr<Window> window);  // null when the table is full
  std::shared_ptr<Window> Find(HWND hwnd) const;
  Window* FindRaw(HWND hwnd) const;
  // The window the handle named, now out of the table; null for none.
  [[nodiscard]] std::shared_ptr<Window> Remove(HWND hwnd);
  // Takes every window out; the generations go on, so old handles stay
  // invalid.
  [[nodiscard]] std::vector<std::shared_ptr<Window>> Clear();

 private:
  HandleSlots<std::shared_ptr<Window>, WindowHandleLayout> slots_;
};

}  // namespace plat
