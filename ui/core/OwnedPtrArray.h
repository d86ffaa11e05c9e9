// TOwnedPtrArray<T>: a CUIPtrArray of T that owns what it holds. Items go in
// as std::unique_ptr and come out the same way; whatever is still held is
// deleted with the array. Growing can fail as CUIPtrArray's does, and a
// failed insertion leaves the item with the caller. Not thread-safe.
#pragma once

#include <memory>
#include <utility>

#include "ui/core/UIPtrArray.h"

namespace SkinUI {

template <typename T>
class TOwnedPtrArray {
 public:
  explicit TOwnedPtrArray(int initial_capacity = 0) : items_(initial_capacity) {}
  TOwnedPtrArray(const TOwnedPtrArray&) = delete;
  TOwnedPtrArray& operator=(const TOwnedPtrArray&) = delete;
  // Takes the items over; `other` is left empty.
  TOwnedPtrArray(TOwnedPtrArray&& other) noexcept = default;
  TOwnedPtrArray& operator=(TOwnedPtrArray&& other) noexcept {
    if (this != &other) {
      Clear();
      items_ = std::move(other.items_);
    }
    return *this;
  }
  ~TOwnedPtrArray() { Clear(); }

  bool IsEmpty() const { return items_.IsEmpty(); }
  int Count() const { return items_.Count(); }
  // Null when `index` is out of range.
  T* ItemAt(int index) const { return static_cast<T*>(items_.ItemAt(index)); }
  // Unchecked: `index` must be valid.
  T* operator[](int index) const { return static_cast<T*>(items_[index]); }
  // First slot holding `item`, or -1.
  int IndexOf(const T* item) const { return items_.IndexOf(item); }

  // Takes `item` when it is stored; otherwise (a bad index, or no room)
  // `item` keeps it and the array is unchanged. Null is never stored.
  bool InsertAt(int index, std::unique_ptr<T>& item) {
    if (item == nullptr || !items_.InsertAt(index, item.get())) return false;
    item.release();
    return true;
  }
  bool Add(std::unique_ptr<T>& item) { return InsertAt(Count(), item); }

  // The item at `index`, no longer held; null when out of range.
  std::unique_ptr<T> TakeAt(int index) {
    T* item = ItemAt(index);
    if (item != nullptr) items_.RemoveAt(index);
    return std::unique_ptr<T>(item);
  }

  // Empties the array first, then hands every former item in order to
  // `take(std::unique_ptr<T>)`. Items added while that runs stay held.
  template <typename Take>
  void TakeEach(Take&& take) {
    CUIPtrArray taken = std::move(items_);
    for (int i = 0; i < taken.Count(); ++i) take(std::unique_ptr<T>(static_cast<T*>(taken[i])));
  }

  // Deletes every item in order, and those that deleting adds.
  void Clear() {
    while (!IsEmpty()) TakeEach([](std::unique_ptr<T>) {});
  }

 private:
  CUIPtrArray items_;
};

}  // namespace SkinUI
