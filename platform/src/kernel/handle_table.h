// The process's table of kernel handles, on the platform's handle design
// (kernel/handle_slots.h). Handle values are opaque, aligned to 4, above the
// small integers, never reused, never null or INVALID_HANDLE_VALUE; a closed
// or foreign value is refused with ERROR_INVALID_HANDLE. Thread-safe.
#pragma once

#include <memory>

#include "win32/types.h"

namespace plat {

enum class HandleKind { kFile, kFind, kThread };

// What a handle refers to. Objects are shared: an operation in progress on
// one thread keeps its object alive while another thread closes the handle.
class KernelObject {
 public:
  virtual ~KernelObject() = default;
};

HANDLE RegisterHandle(HandleKind kind, std::shared_ptr<KernelObject> object);

// Null (and ERROR_INVALID_HANDLE) when `handle` is not open or not of `kind`.
std::shared_ptr<KernelObject> LookUpHandle(HANDLE handle, HandleKind kind);
// As LookUpHandle, and removes the handle from the table.
std::shared_ptr<KernelObject> TakeHandle(HANDLE handle, HandleKind kind);

template <typename T>
std::shared_ptr<T> LookUpHandleAs(HANDLE handle, HandleKind kind) {
  return std::static_pointer_cast<T>(LookUpHandle(handle, kind));
}

}  // namespace plat
