/*
 * Stores windows in the slot table under integer handle values, converting between HWND and
 * integer at each call. Lookups that find no entry give null.
 */
#include "core/handle_table.h"

namespace plat {

namespace {

std::uintptr_t ValueOf(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd); }

}  // namespace

HWND HandleTable::Add(std::shared_ptr<Window> window) { return reinterpret_cast<HWND>(slots_.Add(std::move(window))); }

std::shared_ptr<Window> HandleTable::Find(HWND hwnd) const {
  const auto* entry = slots_.Find(ValueOf(hwnd));
  return entry != nullptr ? entry->object : nullptr;
}

// The pointer carries no ownership, so it is good only while something else keeps the window
// alive.
Window* HandleTable::FindRaw(HWND hwnd) const {
  const auto* entry = slots_.Find(ValueOf(hwnd));
  return entry != nullptr ? entry->object.get() : nullptr;
}

std::shared_ptr<Window> HandleTable::Remove(HWND hwnd) { return slots_.Take(ValueOf(hwnd)); }

std::vector<std::shared_ptr<Window>> HandleTable::Clear() { return slots_.Clear(); }

}  // namespace plat
