#include "gdi/handle_table.h"

namespace plat {

namespace {

static_assert(sizeof(void*) == 8, "handles pack a generation, a slot and a kind into 64 bits");

// Slot numbers fill 24 bits above the kind byte; generations the upper 32
// bits, starting at 1, so no handle is null or a small number (FillRect
// takes system colour numbers where a brush handle would go).
constexpr std::uint32_t kMaxSlots = 1u << 24;

std::uintptr_t Encode(std::uint32_t generation, std::uint32_t index, GdiKind kind) {
  return (std::uintptr_t{generation} << 32) | (std::uintptr_t{index} << 8) | static_cast<std::uintptr_t>(kind);
}

}  // namespace

GdiHandleTable& GdiHandleTable::Instance() {
  static GdiHandleTable table;
  return table;
}

void* GdiHandleTable::Add(std::unique_ptr<GdiObject> object) {
  if (!object) return nullptr;
  std::uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    if (slots_.size() >= kMaxSlots) return nullptr;
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  const GdiKind kind = object->kind();
  slot.object = std::move(object);
  return reinterpret_cast<void*>(Encode(slot.generation, index, kind));
}

bool GdiHandleTable::Decode(const void* handle, std::uint32_t* index) const {
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  const auto generation = static_cast<std::uint32_t>(value >> 32);
  const auto slot_index = static_cast<std::uint32_t>((value >> 8) & (kMaxSlots - 1));
  const auto kind = static_cast<std::uint8_t>(value & 0xff);
  if (generation == 0 || slot_index >= slots_.size()) return false;
  const Slot& slot = slots_[slot_index];
  if (slot.generation != generation || !slot.object || static_cast<std::uint8_t>(slot.object->kind()) != kind) {
    return false;
  }
  *index = slot_index;
  return true;
}

GdiObject* GdiHandleTable::Find(const void* handle) const {
  std::uint32_t index;
  if (!Decode(handle, &index)) return nullptr;
  return slots_[index].object.get();
}

bool GdiHandleTable::Remove(const void* handle) {
  std::uint32_t index;
  if (!Decode(handle, &index)) return false;
  Slot& slot = slots_[index];
  // Take the object out first: its destructor may look at the table.
  std::unique_ptr<GdiObject> object = std::move(slot.object);
  slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
  free_slots_.push_back(index);
  object.reset();
  return true;
}

std::size_t GdiHandleTable::LiveCount() const {
  std::size_t count = 0;
  for (const Slot& slot : slots_) {
    if (slot.object && !slot.object->is_stock()) ++count;
  }
  return count;
}

}  // namespace plat
