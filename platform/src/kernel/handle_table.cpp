/*
 * Maps opaque handle values to shared objects in one process-wide table guarded by a single mutex.
 * Registering stores an object under a fresh value, and lookups hand out a further reference that
 * stays usable after the lock is released. Removal takes away only the table's reference, so an
 * object dies when its last user lets go.
 */
#include "kernel/handle_table.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "win32/kernel.h"

namespace plat {
namespace {

struct Entry {
  HandleKind kind;
  std::shared_ptr<KernelObject> object;
};

struct Table {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, Entry> entries;
  std::uintptr_t next_serial = 1;
};

// Never destroyed: handles may still be closed while the process exits.
Table& TheTable() {
  static Table* table = new Table;
  return *table;
}

// Above the range of small integers and aligned like real handles.
constexpr std::uintptr_t kFirstHandleValue = 0x10000;

// A handle of another kind is treated like an unknown one, and its entry stays even when removal
// was asked for.
std::shared_ptr<KernelObject> Find(HANDLE handle, HandleKind kind, bool remove) {
  Table& table = TheTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == table.entries.end() || it->second.kind != kind) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // The reference is taken before the erase, which would otherwise drop the table's own and could
  // destroy the object.
  std::shared_ptr<KernelObject> object = it->second.object;
  if (remove) table.entries.erase(it);
  return object;
}

}  // namespace

HANDLE RegisterHandle(HandleKind kind, std::shared_ptr<KernelObject> object) {
  Table& table = TheTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  // Serials start at 1 and only grow, so the first handle is 0x10004, the next 0x10008.
  const std::uintptr_t value = kFirstHandleValue + 4 * table.next_serial++;
  table.entries.emplace(value, Entry{kind, std::move(object)});
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> LookUpHandle(HANDLE handle, HandleKind kind) {
  return Find(handle, kind, false);
}

std::shared_ptr<KernelObject> TakeHandle(HANDLE handle, HandleKind kind) {
  return Find(handle, kind, true);
}

}  // namespace plat

BOOL CloseHandle(HANDLE object) {
  plat::Table& table = plat::TheTable();
  std::shared_ptr<plat::KernelObject> released;  // dropped after the lock
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(object));
    // Find handles belong to FindClose, as on the platform.
    if (it == table.entries.end() || it->second.kind == plat::HandleKind::kFind) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // Moving the reference out keeps the object's destructor from running under the mutex, where a
    // destructor that used the handle table would deadlock.
    released = std::move(it->second.object);
    table.entries.erase(it);
  }
  return TRUE;
}
