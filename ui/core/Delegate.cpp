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
  if (life_token_ == nullptr) life_token_ = std::make_shared<const int>(0);
  // Without room the copy goes with `copy`.
  std::unique_ptr<CDelegateBase> copy(delegate.Copy());
  return delegates_.Add(copy);
}

bool CDelegateList::Invoke(void* argument) {
  if (delegates_.IsEmpty()) return true;
  const std::weak_ptr<const int> life = life_token_;
  // The count is taken once and each slot read afresh: a delegate that adds
  // to this list may move the slots.
  const int count = delegates_.Count();
  for (int i = 0; i < count; ++i) {
    CDelegateBase* delegate = delegates_.ItemAt(i);
    if (delegate == nullptr) continue;
    const bool answer = delegate->Invoke(argument);
    // Deleted by the delegate: nothing of the list may be read any more.
    if (life.expired() || !answer) return false;
  }
  return true;
}

}  // namespace SkinUI
