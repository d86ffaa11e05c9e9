// Delegates: an object bound to one of its member functions, callable with
// one untyped argument by code that knows nothing of the object's class,
// and CDelegateList, the event source that controls keep for their events
// and notifications. UI thread only; nothing is locked.
#pragma once

#include <memory>
#include <new>

#include "ui/core/OwnedPtrArray.h"

namespace SkinUI {

class CDelegateBase {
 public:
  virtual ~CDelegateBase() = default;
  // A new heap copy of the most derived delegate; null when memory runs out.
  virtual CDelegateBase* Copy() const = 0;
  virtual bool Invoke(void* argument) = 0;

  // The same object and the same member function.
  bool Equals(const CDelegateBase& other) const;

  void* Object() const { return object_; }

 protected:
  // `function_identity` names the delegate's kind of member function: two
  // delegates can hold the same member function only when it is equal.
  CDelegateBase(void* object, const void* function_identity)
      : object_(object), function_identity_(function_identity) {}
  CDelegateBase(const CDelegateBase&) = default;
  CDelegateBase& operator=(const CDelegateBase&) = default;

  // Called by Equals only when both delegates have the same function
  // identity, so `other` is of this delegate's own class.
  virtual bool HoldsSameFunctionAs(const CDelegateBase& other) const = 0;

 private:
  void* object_;
  const void* function_identity_;
};

// Calls `method` of `object` with the argument cast to TArgument*. The
// object is not owned and must outlive every copy of the delegate.
template <class TTarget, class TArgument = void>
class CDelegate : public CDelegateBase {
 public:
  using Method = bool (TTarget::*)(TArgument*);

  CDelegate(TTarget* object, Method method) : CDelegateBase(object, &kFunctionKind), method_(method) {}

  CDelegateBase* Copy() const override { return new (std::nothrow) CDelegate(*this); }

  bool Invoke(void* argument) override {
    TTarget* target = static_cast<TTarget*>(Object());
    return (target->*method_)(static_cast<TArgument*>(argument));
  }

 protected:
  bool HoldsSameFunctionAs(const CDelegateBase& other) const override {
    return method_ == static_cast<const CDelegate&>(other).method_;
  }

 private:
  // One distinct address per target and argument class.
  static constexpr char kFunctionKind = 0;

  Method method_;
};

class CDelegateList {
 public:
  CDelegateList() = default;
  // Deletes every delegate it holds.
  ~CDelegateList();
  CDelegateList(const CDelegateList&) = delete;
  CDelegateList& operator=(const CDelegateList&) = delete;

  // Appends a copy of `delegate` unless an equal one is held already; the
  // caller keeps its own. False only when the copy cannot be stored (memory).
  bool Add(const CDelegateBase& delegate);
  CDelegateList& operator+=(const CDelegateBase& delegate) {
    Add(delegate);
    return *this;
  }

  // Calls the delegates in the order added until one answers false, and
  // answers that; true when all answered true or there are none. A delegate
  // may add to this list while it runs; what it adds is called from the
  // next Invoke on. A delegate may also delete the list (with the object
  // that holds it): then no further delegate is called and the answer is
  // false, so the caller must check LifeToken before it touches that object.
  bool Invoke(void* argument);

  bool HasDelegates() const { return !delegates_.IsEmpty(); }
  int Count() const { return delegates_.Count(); }

  // Expires when the list is deleted. Made with the first delegate, so that
  // lists which never hold one cost nothing; empty (expired) until then.
  std::weak_ptr<const int> LifeToken() const { return life_token_; }

 private:
  TOwnedPtrArray<CDelegateBase> delegates_;
  std::shared_ptr<const int> life_token_;
};

}  // namespace SkinUI
