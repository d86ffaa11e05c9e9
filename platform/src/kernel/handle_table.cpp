/*
 * Keeps the process's kernel objects in one slot table behind one mutex and turns table entries
 * into HANDLE values and back. Registering stores a shared pointer with its kind; looking up,
 * taking and closing all decode the value, find the live entry and compare its kind under the
 * lock. Objects leave as shared pointers, so their last reference can be dropped after unlocking.
 */
#include "kernel/handle_table.h"

#include <cstdint>
#include <mutex>
#include <optional>

#include "kernel/handle_slots.h"
#include "win32/kernel.h"

namespace plat {
namespace {

// value = 0x10000 + 4 * (generation << 24 | slot). A slot whose generations
// run out is retired, so no value ever names a second object.
struct KernelHandleLayout {
  // Slot 0 is usable, since the base and a generation of at least 1 already keep every value above
  // zero.
  static constexpr std::uint32_t kFirstSlot = 0;
  static constexpr std::uint32_t kSlotLimit = 1u << 24;
  static constexpr std::uint32_t kGenerationLimit = UINT32_MAX;
  static constexpr bool kRetireSlots = true;
  static constexpr std::uint32_t kFreshSlotsFirst = 0;
  static constexpr bool kReuseOldestFreed = false;
  // The value does not carry the kind, so Find and CloseHandle compare the entry's kind
  // themselves.
  static constexpr bool kKindInValue = false;
  static constexpr std::uintptr_t kBase = 0x10000;

  static std::uintptr_t Encode(const HandleParts& parts) {
    // Slot 2 in generation 1 packs to 0x1000002, times 4 is 0x4000008, plus the base gives
    // 0x4010008; Decode reverses these steps.
    return kBase + (((std::uintptr_t{parts.generation} << 24) | parts.slot) << 2);
  }
  static std::optional<HandleParts> Decode(std::uintptr_t value) {
    if (value < kBase || (value - kBase) % 4 != 0) return std::nullopt;
    const std::uintptr_t packed = (value - kBase) >> 2;
    const std::uintptr_t generation = packed >> 24;
    // The upper bound refuses values whose generation would otherwise be cut to 32 bits and could
    // match a live slot.
    if (generation == 0 || generation > UINT32_MAX) return std::nullopt;
    return HandleParts{static_cast<std::uint32_t>(packed & (kSlotLimit - 1)), static_cast<std::uint32_t>(generation),
                       0};
  }
};

static_assert(sizeof(std::uintptr_t) == 8, "kernel handles pack a 32-bit generation and a 24-bit slot");

using Slots = HandleSlots<std::shared_ptr<KernelObject>, KernelHandleLayout>;

struct Table {
  std::mutex mutex;
  Slots slots;
};

// Never destroyed: handles may still be closed while the process exits.
Table& TheTable() {
  static Table* table = new Table;
  return *table;
}

std::uintptr_t ValueOf(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

std::uint8_t KindByte(HandleKind kind) { return static_cast<std::uint8_t>(kind); }

std::shared_ptr<KernelObject> Find(HANDLE handle, HandleKind kind, bool remove) {
  Table& table = TheTable();
  std::shared_ptr<KernelObject> object;
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    const Slots::Entry* entry = table.slots.Find(ValueOf(handle));
    if (entry != nullptr && entry->kind == KindByte(kind)) {
      // Finding and removing happen under one lock, so of two threads taking the same handle only
      // one gets the object.
      object = remove ? table.slots.Take(ValueOf(handle)) : entry->object;
    }
  }
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

}  // namespace

HANDLE RegisterHandle(HandleKind kind, std::shared_ptr<KernelObject> object) {
  Table& table = TheTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  return reinterpret_cast<HANDLE>(table.slots.Add(std::move(object), KindByte(kind)));
}

std::shared_ptr<KernelObject> LookUpHandle(HANDLE handle, HandleKind kind) { return Find(handle, kind, false); }

std::shared_ptr<KernelObject> TakeHandle(HANDLE handle, HandleKind kind) { return Find(handle, kind, true); }

}  // namespace plat

BOOL CloseHandle(HANDLE object) {
  plat::Table& table = plat::TheTable();
  // A destructor that used the table while the lock was held would deadlock, as std::mutex is not
  // recursive.
  std::shared_ptr<plat::KernelObject> released;  // dropped after the lock
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    const plat::Slots::Entry* entry = table.slots.Find(plat::ValueOf(object));
    // Find handles belong to FindClose, as on the platform.
    if (entry != nullptr && entry->kind != plat::KindByte(plat::HandleKind::kFind)) {
      released = table.slots.Take(plat::ValueOf(object));
    }
  }
  if (!released) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
