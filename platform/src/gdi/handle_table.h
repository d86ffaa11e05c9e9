// The checked table behind every GDI handle (contexts, bitmaps, brushes,
// pens, regions, fonts), on the platform's handle design
// (kernel/handle_slots.h). A handle names a slot, a generation and a kind,
// so a stale handle, a handle of another kind or a made-up value finds
// nothing. A freed slot is used again at once, under its next generation.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "gdi/gdi_object.h"
#include "kernel/handle_slots.h"
#include "win32/types.h"

namespace plat {

// value = generation << 32 | slot << 8 | kind. Generations start at 1, so no
// handle is null or a small number (FillRect takes system colour numbers
// where a brush handle would go).
struct GdiHandleLayout {
  static constexpr std::uint32_t kFirstSlot = 0;
  static constexpr std::uint32_t kSlotLimit = 1u << 24;
  static constexpr std::uint32_t kGenerationLimit = UINT32_MAX;
  static constexpr bool kRetireSlots = false;
  static constexpr std::uint32_t kFreshSlotsFirst = 0;
  static constexpr bool kReuseOldestFreed = false;
  static constexpr bool kKindInValue = true;

  static std::uintptr_t Encode(const HandleParts& parts) {
    return (std::uintptr_t{parts.generation} << 32) | (std::uintptr_t{parts.slot} << 8) | parts.kind;
  }
  static std::optional<HandleParts> Decode(std::uintptr_t value) {
    const auto generation = static_cast<std::uint32_t>(value >> 32);
    if (generation == 0) return std::nullopt;
    return HandleParts{static_cast<std::uint32_t>((value >> 8) & (kSlotLimit - 1)), generation,
                       static_cast<std::uint8_t>(value & 0xff)};
  }
};

static_assert(sizeof(void*) == 8, "GDI handles pack a generation, a slot and a kind into 64 bits");

class GdiHandleTable {
 public:
  static GdiHandleTable& Instance();

  // Null when the table is full.
  void* Add(std::unique_ptr<GdiObject> object);
  GdiObject* Find(const void* handle) const;
  template <class T>
  T* FindAs(const void* handle) const {
    GdiObject* object = Find(handle);
    return object != nullptr && object->kind() == T::kKind ? static_cast<T*>(object) : nullptr;
  }
  // Destroys the object; false when the handle names nothing.
  bool Remove(const void* handle);
  // Objects other than stock objects that are alive now.
  std::size_t LiveCount() const;

 private:
  HandleSlots<std::unique_ptr<GdiObject>, GdiHandleLayout> slots_;
};

// Shorthands for the API functions.
template <class T>
T* FindGdi(const void* handle) {
  return GdiHandleTable::Instance().FindAs<T>(handle);
}

}  // namespace plat
