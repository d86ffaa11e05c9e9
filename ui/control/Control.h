// CControlUI, the base of every control.
//
// Only the naming operations exist so far; the control's full set of
// operations, in their slot order, grows here as layout, painting and input
// arrive.
#pragma once

#include "ui/core/UIString.h"

namespace SkinUI {

class CControlUI {
 public:
  CControlUI() = default;
  CControlUI(const CControlUI&) = delete;
  CControlUI& operator=(const CControlUI&) = delete;

  virtual ~CControlUI() = default;
  virtual CUIString GetControlName() const { return name_; }
  virtual void SetControlName(LPCWSTR name) { name_ = name; }
  virtual LPCWSTR GetClassName() const { return u"ControlUI"; }

 private:
  CUIString name_;
};

}  // namespace SkinUI
