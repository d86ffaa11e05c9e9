/*
 * Builds placeholder HDC values from a fixed tag and a counter, and looks up the records of window
 * DCs.
 */
#include "core/dc_table.h"

namespace plat {

namespace {
constexpr std::uintptr_t kPlaceholderTag = 0x44000000u;
}

HDC DcTable::NewPlaceholder() {
  // Keeps the counter within 24 bits and nonzero: after 0x00FFFFFF it restarts at 1, so it never
  // reaches the tag's bits.
  next_placeholder_ = (next_placeholder_ & 0x00FFFFFFu) ? next_placeholder_ : 1;
  return reinterpret_cast<HDC>(kPlaceholderTag | next_placeholder_++);
}

const WindowDcRecord* DcTable::Find(HDC dc) const {
  const auto it = records_.find(dc);
  return it == records_.end() ? nullptr : &it->second;
}

}  // namespace plat
