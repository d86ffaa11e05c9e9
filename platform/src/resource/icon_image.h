// Icon objects behind HICON and the reading of .ico files.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "win32/types.h"

namespace plat {

// 32-bit pixels, B G R A in memory order, alpha premultiplied, top row first.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The image of the .ico file whose size is closest to `wanted_size` (ties:
// the higher colour depth) among those that can be decoded; false when the
// file is not well formed or holds none. Every offset and size in the file
// is checked against the bytes given.
bool DecodeIconFile(std::span<const BYTE> file, int wanted_size, IconImage* out);

// Live icons, checked like menus (resource/menu_object.h).
HICON PublishIcon(std::unique_ptr<IconImage> icon);
const IconImage* IconFromHandle(HICON icon);
bool DestroyLiveIcon(HICON icon);

}  // namespace plat
