// The checked table behind every GDI handle (contexts, bitmaps, brushes,
// pens, regions). A handle names a slot, a generation and a kind, so a
// stale handle, a handle of another kind or a made-up value finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gdi/gdi_object.h"
#include "win32/types.h"

namespace plat {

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
  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<GdiObject> object;
  };
  bool Decode(const void* handle, std::uint32_t* index) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
};

// Shorthands for the API functions.
template <class T>
T* FindGdi(const void* handle) {
  return GdiHandleTable::Instance().FindAs<T>(handle);
}

}  // namespace plat
