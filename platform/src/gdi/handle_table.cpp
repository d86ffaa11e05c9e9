/*
 * Keeps one process-wide table that owns the GDI objects: adding trades an object for a handle
 * value, and lookups lend a plain pointer that lasts only until that handle is removed.
 */
#include "gdi/handle_table.h"

namespace plat {

namespace {

std::uintptr_t ValueOf(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

GdiHandleTable& GdiHandleTable::Instance() {
  static GdiHandleTable table;
  return table;
}

void* GdiHandleTable::Add(std::unique_ptr<GdiObject> object) {
  if (!object) return nullptr;
  // Read before the call below, since the move into the table could otherwise empty `object`
  // first.
  const auto kind = static_cast<std::uint8_t>(object->kind());
  return reinterpret_cast<void*>(slots_.Add(std::move(object), kind));
}

GdiObject* GdiHandleTable::Find(const void* handle) const {
  const auto* entry = slots_.Find(ValueOf(handle));
  return entry != nullptr ? entry->object.get() : nullptr;
}

bool GdiHandleTable::Remove(const void* handle) {
  // Taken out first: the object's destructor may look at the table.
  std::unique_ptr<GdiObject> object = slots_.Take(ValueOf(handle));
  return object != nullptr;
}

std::size_t GdiHandleTable::LiveCount() const {
  std::size_t count = 0;
  slots_.ForEach([&count](const auto& entry) {
    if (!entry.object->is_stock()) ++count;
  });
  return count;
}

}  // namespace plat
