#include "ui/core/UIPtrArray.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace SkinUI {
namespace {

constexpr int kFirstCapacity = 11;

void* DefaultRealloc(void* block, std::size_t bytes) { return std::realloc(block, bytes); }

void* (*g_realloc)(void* block, std::size_t bytes) = &DefaultRealloc;

void** ReallocSlots(void** items, int slots) {
  return static_cast<void**>(g_realloc(items, static_cast<std::size_t>(slots) * sizeof(void*)));
}

}  // namespace

CUIPtrArray::ReallocFunction CUIPtrArray::ReplaceRealloc(ReallocFunction realloc_function) {
  ReallocFunction previous = g_realloc;
  g_realloc = realloc_function != nullptr ? realloc_function : &DefaultRealloc;
  return previous;
}

CUIPtrArray::CUIPtrArray(int initial_capacity) {
  if (initial_capacity > 0) {
    items_ = ReallocSlots(nullptr, initial_capacity);
    if (items_ != nullptr) capacity_ = initial_capacity;
  }
}

CUIPtrArray::CUIPtrArray(const CUIPtrArray& other) {
  for (int i = 0; i < other.count_; ++i) Add(other.items_[i]);
}

CUIPtrArray& CUIPtrArray::operator=(const CUIPtrArray& other) {
  // Clear would drop the elements before they could be copied from the same array.
  if (this != &other) {
    Clear();
    for (int i = 0; i < other.count_; ++i) Add(other.items_[i]);
  }
  return *this;
}

CUIPtrArray::CUIPtrArray(CUIPtrArray&& other) noexcept
    : items_(other.items_), count_(other.count_), capacity_(other.capacity_) {
  other.items_ = nullptr;
  other.count_ = other.capacity_ = 0;
}

CUIPtrArray& CUIPtrArray::operator=(CUIPtrArray&& other) noexcept {
  if (this != &other) {
    std::free(items_);
    items_ = other.items_;
    count_ = other.count_;
    capacity_ = other.capacity_;
    other.items_ = nullptr;
    other.count_ = other.capacity_ = 0;
  }
  return *this;
}

CUIPtrArray::~CUIPtrArray() { std::free(items_); }

void CUIPtrArray::Clear() {
  std::free(items_);
  items_ = nullptr;
  count_ = 0;
  capacity_ = 0;
}

bool CUIPtrArray::ResetToNulls(int n) {
  Clear();
  if (n <= 0) return true;
  items_ = ReallocSlots(nullptr, n);
  if (items_ == nullptr) return false;
  std::memset(items_, 0, static_cast<std::size_t>(n) * sizeof(void*));
  // No slot is left free, so the next insertion reallocates.
  count_ = capacity_ = n;
  return true;
}

bool CUIPtrArray::ReserveForOneMore() {
  // Growth comes one slot early: with capacity 11 and 10 items, 10 + 1 < 11 fails, so adding the
  // eleventh item already makes 22 slots.
  if (count_ + 1 < capacity_) return true;
  if (capacity_ > INT_MAX / 2) return false;
  const int grown = capacity_ == 0 ? kFirstCapacity : capacity_ * 2;
  void** items = ReallocSlots(items_, grown);
  // A failed realloc leaves the old block allocated, so items_ must not be overwritten before this
  // check.
  if (items == nullptr) return false;
  items_ = items;
  capacity_ = grown;
  return true;
}

bool CUIPtrArray::Add(void* item) {
  if (!ReserveForOneMore()) return false;
  items_[count_++] = item;
  return true;
}

bool CUIPtrArray::InsertAt(int index, void* item) {
  if (index == count_) return Add(item);
  if (index < 0 || index > count_) return false;
  if (!ReserveForOneMore()) return false;
  std::memmove(items_ + index + 1, items_ + index, static_cast<std::size_t>(count_ - index) * sizeof(void*));
  items_[index] = item;
  ++count_;
  return true;
}

bool CUIPtrArray::RemoveAt(int index) {
  // This also refuses the -1 of IndexOf, so removing an item that is not in the array does
  // nothing.
  if (index < 0 || index >= count_) return false;
  std::memmove(items_ + index, items_ + index + 1, static_cast<std::size_t>(count_ - index - 1) * sizeof(void*));
  --count_;
  return true;
}

int CUIPtrArray::IndexOf(const void* item) const {
  for (int i = 0; i < count_; ++i) {
    if (items_[i] == item) return i;
  }
  return -1;
}

void* CUIPtrArray::ItemAt(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  return items_[index];
}

}  // namespace SkinUI
