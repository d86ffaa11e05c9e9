// The base of every object in the GDI handle table.
#pragma once

#include <cstdint>

#include "win32/types.h"

namespace plat {

enum class GdiKind : std::uint8_t {
  kDeviceContext = 1,
  kBitmap,
  kBrush,
  kPen,
  kRegion,
  kFont,
};

class GdiObject {
 public:
  explicit GdiObject(GdiKind kind) : kind_(kind) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  GdiKind kind() const { return kind_; }

  // Stock objects live as long as the process; DeleteObject ignores them and
  // a bitmap among them may be selected into any number of contexts.
  bool is_stock() const { return stock_; }
  void MarkStock() { stock_ = true; }

  // How many device-context states (current or saved) hold this object,
  // and the context they belong to. An object in use cannot be deleted.
  int uses() const { return uses_; }
  HDC user() const { return user_; }
  void AddUse(HDC dc) {
    ++uses_;
    user_ = dc;
  }
  void DropUse() {
    if (uses_ > 0 && --uses_ == 0) user_ = nullptr;
  }

 private:
  GdiKind kind_;
  bool stock_ = false;
  int uses_ = 0;
  HDC user_ = nullptr;
};

}  // namespace plat
