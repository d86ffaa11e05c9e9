#include "ui/core/Delegate.h"

namespace SkinUI {

bool CDelegateBase::Equals(const CDelegateBase& other) const {
  return object_ == other.object_ && function_identity_ == other.function_identity_ && HoldsSameFunctionAs(other);
}

CDelegateList::~CDelegateList() {
  for (int i = 0; i < delegates_.Count(); ++i) delete static_cast<CDelegateBase*>(delegates_[i]);
}

bool CDelegateList::Add(const CDelegateBase& delegate) {
  for (int i = 0; i < delegates_.Count(); ++i) {
    const auto* held = static_cast<const CDelegateBase*>(delegates_[i]);
    if (held != nullptr && held->Equals(delegate)) return true;
  }
  CDelegateBase* copy = delegate.Copy();
  if (copy == nullptr) return false;
  if (!delegates_.Add(copy)) {
    delete copy;
    return false;
  }
  return true;
}

bool CDelegateList::Invoke(void* argument) {
  // The count is taken once and each slot read afresh: a delegate that adds
  // to this list may move the slots.
  const int count = delegates_.Count();
  for (int i = 0; i < count; ++i) {
    auto* delegate = static_cast<CDelegateBase*>(delegates_.ItemAt(i));
    if (delegate != nullptr && !delegate->Invoke(argument)) return false;
  }
  return true;
}

}  // namespace SkinUI
