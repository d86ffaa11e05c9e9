// TOwnedStringMap<T>: a CUIStringMap from texts to T that owns its values.
// Look-ups behave as the map's (move-to-front with `optimize`); a value goes
// in as std::unique_ptr, is deleted when its key is erased, and whatever is
// still held is deleted with the map. Not thread-safe.
#pragma once

#include <memory>

#include "ui/core/UIStringMap.h"

namespace SkinUI {

template <typename T>
class TOwnedStringMap {
 public:
  explicit TOwnedStringMap(int bucket_count = CUIStringMap::kDefaultBucketCount) : map_(bucket_count) {}
  TOwnedStringMap(const TOwnedStringMap&) = delete;
  TOwnedStringMap& operator=(const TOwnedStringMap&) = delete;
  ~TOwnedStringMap() { Clear(0); }

  int Count() const { return map_.Count(); }
  // The value stored for `key`, or null; see CUIStringMap::Find.
  T* Find(LPCWSTR key, bool optimize = true) { return static_cast<T*>(map_.Find(key, optimize)); }

  // Takes `value` when it is stored; otherwise (the key is present, or
  // memory runs out) `value` keeps it. Null is never stored.
  bool Insert(LPCWSTR key, std::unique_ptr<T>& value) {
    if (value == nullptr || !map_.Insert(key, value.get())) return false;
    value.release();
    return true;
  }

  // Deletes the value of `key`; false when the key is not there.
  bool Erase(LPCWSTR key) {
    std::unique_ptr<T> value(Find(key, false));
    return map_.Remove(key);
  }

  // Deletes every value and its key for which `drop(T&)` answers true, in
  // one walk; `drop` must not touch the map.
  template <typename Drop>
  void EraseIf(Drop drop) {
    struct Call {
      static bool DropAndDelete(void* value, void* context) {
        T* typed = static_cast<T*>(value);
        if (!(*static_cast<Drop*>(context))(*typed)) return false;
        delete typed;
        return true;
      }
    };
    map_.RemoveIf(&Call::DropAndDelete, &drop);
  }

  // Deletes every value, then makes `bucket_count` empty buckets (see
  // CUIStringMap::ResetBuckets).
  void Clear(int bucket_count) {
    EraseIf([](T&) { return true; });
    map_.ResetBuckets(bucket_count);
  }

 private:
  CUIStringMap map_;
};

}  // namespace SkinUI
