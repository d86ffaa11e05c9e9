// Device contexts the core handed out for windows.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "win32/types.h"

namespace plat {

struct WindowDcRecord {
  HWND window = nullptr;
  bool from_provider = false;
  // Surface coordinates of what the DC may have touched.
  std::vector<RECT> damage;
};

class DcTable {
 public:
  HDC NewPlaceholder();
  void Add(HDC dc, const WindowDcRecord& record) { records_[dc] = record; }
  const WindowDcRecord* Find(HDC dc) const;
  void Remove(HDC dc) { records_.erase(dc); }
  void Clear() { records_.clear(); }

 private:
  std::map<HDC, WindowDcRecord> records_;
  std::uint32_t next_placeholder_ = 1;
};

}  // namespace plat
