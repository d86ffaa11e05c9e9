/*
 * Keeps the live icons in a set guarded by one mutex; a handle is the icon's address. An address
 * is looked up before it is followed, so one outside the set is refused.
 */
#include <mutex>
#include <unordered_set>

#include "resource/icon_image.h"

namespace plat {
namespace {

std::mutex g_icons_lock;
std::unordered_set<const IconImage*>& LiveIcons() {
  // Not deleted, so the set remains usable during static destruction.
  static auto* icons = new std::unordered_set<const IconImage*>();
  return *icons;
}

}  // namespace

HICON PublishIcon(std::unique_ptr<IconImage> icon) {
  std::lock_guard<std::mutex> lock(g_icons_lock);
  LiveIcons().insert(icon.get());
  return reinterpret_cast<HICON>(icon.release());
}

// The lock ends with the call, so the pointer is good only until the icon is destroyed.
const IconImage* IconFromHandle(HICON icon) {
  std::lock_guard<std::mutex> lock(g_icons_lock);
  const auto* image = reinterpret_cast<const IconImage*>(icon);
  return LiveIcons().count(image) != 0 ? image : nullptr;
}

bool DestroyLiveIcon(HICON icon) {
  // Declared outside the locked block, so the pixels are freed after the lock is released.
  std::unique_ptr<const IconImage> doomed;
  {
    std::lock_guard<std::mutex> lock(g_icons_lock);
    const auto* image = reinterpret_cast<const IconImage*>(icon);
    if (LiveIcons().erase(image) == 0) return false;
    doomed.reset(image);
  }
  return true;
}

}  // namespace plat
