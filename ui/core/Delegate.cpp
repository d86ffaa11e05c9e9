#include "ui/core/Delegate.h"

namespace SkinUI {

bool CDelegateBase::Equals(const CDelegateBase& other) const {
  return object_ == other.object_ && function_identity_ == other.function_identity_ && HoldsSameFunctionAs(other);
}

CDelegateList::~CDelegateList() = default;

bool CDelegateList::Add(const CDelegateBase& delegate) {
  for (int i = 0; i < delegates_.Count(); ++i) {
    if (delegates_[i]->Equals(delegate)) return true;
  }
  // Without room the copy goes with `copy`.
  std::unique_ptr<CDelegateBase> copy(delegate.Copy());
  return delegates_.Add(copy);
}

bool CDelegateList::Invoke(void* argument) {
  // The count is taken once and each slot read afresh: a delegate that adds
  // to this list may move the slots.
  const int count = delegates_.Count();
  for (int i = 0; i < count; ++i) {
    CDelegateBase* delegate = delegates_.ItemAt(i);
    if (delegate != nullptr && !delegate->Invoke(argument)) return false;
  }
  return true;
}

}  // namespace SkinUI
