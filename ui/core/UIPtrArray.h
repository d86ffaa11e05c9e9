// CUIPtrArray: a growable array of untyped pointers. It owns its slots, not
// the objects they point to. After every successful insertion at least one
// slot is free (capacities run 11, 22, 44, ...). Not thread-safe.
#pragma once

#include <cstddef>

namespace SkinUI {

class CUIPtrArray {
 public:
  explicit CUIPtrArray(int initial_capacity = 0);
  // Filled by Add of each element in order.
  CUIPtrArray(const CUIPtrArray& other);
  CUIPtrArray& operator=(const CUIPtrArray& other);
  // Takes the slots over; `other` is left empty.
  CUIPtrArray(CUIPtrArray&& other) noexcept;
  CUIPtrArray& operator=(CUIPtrArray&& other) noexcept;
  ~CUIPtrArray();

  // Frees the slots: count and capacity 0.
  void Clear();
  // Discards the contents and makes `n` null slots: count = capacity = n.
  // False (and an empty array) when the slots cannot be allocated.
  bool ResetToNulls(int n);

  bool IsEmpty() const { return count_ == 0; }
  int Count() const { return count_; }
  int Capacity() const { return capacity_; }

  // False, with the array unchanged, when growing fails.
  bool Add(void* item);
  // `index` == Count() appends; below 0 or above Count() gives false.
  bool InsertAt(int index, void* item);
  // False when `index` is outside 0..Count()-1.
  bool RemoveAt(int index);

  // First slot equal to `item`, or -1.
  int IndexOf(const void* item) const;
  // Null when `index` is out of range.
  void* ItemAt(int index) const;
  // Unchecked: `index` must be valid.
  void* operator[](int index) const { return items_[index]; }
  void** Data() const { return items_; }

 private:
  friend struct CUIPtrArrayTesting;
  using ReallocFunction = void* (*)(void* block, std::size_t bytes);
  // Replaces the allocator's realloc (null: the default); returns the
  // previous function.
  static ReallocFunction ReplaceRealloc(ReallocFunction realloc_function);

  // Grows when one more item would fill the last free slot.
  bool ReserveForOneMore();

  void** items_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
};

}  // namespace SkinUI
