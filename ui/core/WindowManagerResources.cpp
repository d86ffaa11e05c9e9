// The per-window resources of CWindowManagerUI besides fonts and images:
// default colours, default attribute lists, option and hot-key groups.
#include <new>

#include "ui/core/WindowManager.h"

namespace SkinUI {

namespace {

// Room for this many members before a group grows.
constexpr int kGroupCapacity = 6;

// The map holds bare pointers, so each array is deleted by hand before the buckets are reset; the
// reverse order would lose them. The controls listed in a group are not deleted.
void FreeGroups(CUIStringMap& groups) {
  for (int i = 0; i < groups.Count(); ++i) delete static_cast<CUIPtrArray*>(groups.Find(groups.KeyAt(i), false));
  groups.ResetBuckets(0);
}

}  // namespace

// This and the next four getters read the manager that ChainTop() returns, so a colour stored in
// another manager of the chain has no effect here.
DWORD CWindowManagerUI::DisabledTextColor() const { return ChainTop().disabled_text_color_; }
DWORD CWindowManagerUI::DefaultTextColor() const { return ChainTop().default_text_color_; }
DWORD CWindowManagerUI::LinkTextColor() const { return ChainTop().link_text_color_; }
DWORD CWindowManagerUI::LinkHoverTextColor() const { return ChainTop().link_hover_text_color_; }
DWORD CWindowManagerUI::SelectedBackColor() const { return ChainTop().selected_back_color_; }

// The first registration for an element name wins: a later one leaves the stored list as it is.
// The map keeps its own copy of the text, deleted here if the insertion fails.
void CWindowManagerUI::RegisterDefaultAttributes(LPCWSTR element_name, LPCWSTR attributes) {
  if (element_name == nullptr || default_attributes_.Find(element_name, false) != nullptr) return;
  auto* copy = new (std::nothrow) CUIString(attributes);
  if (copy != nullptr && !default_attributes_.Insert(element_name, copy)) delete copy;
}

// Searches this manager first and then its resource parents, so the nearest list hides those
// further up. The result points into the stored string and must not be used after FreeResources.
LPCWSTR CWindowManagerUI::DefaultAttributesFor(LPCWSTR element_name) {
  if (element_name == nullptr) return nullptr;
  for (CWindowManagerUI* manager = this; manager != nullptr; manager = manager->resource_parent_) {
    if (const auto* list = static_cast<const CUIString*>(manager->default_attributes_.Find(element_name))) {
      return list->Data();
    }
  }
  return nullptr;
}

// Creates the group when its first control joins. False means a null name, a failed allocation or
// insertion, or a control that is already a member.
bool CWindowManagerUI::JoinGroup(CUIStringMap& groups, LPCWSTR group, CControlUI* control) {
  if (group == nullptr) return false;
  auto* members = static_cast<CUIPtrArray*>(groups.Find(group));
  if (members == nullptr) {
    members = new (std::nothrow) CUIPtrArray(kGroupCapacity);
    if (members == nullptr) return false;
    if (!groups.Insert(group, members)) {
      delete members;
      return false;
    }
  }
  if (members->IndexOf(control) >= 0) return false;
  return members->Add(control);
}

// Expects the same name the control joined with.
void CWindowManagerUI::LeaveGroup(CUIStringMap& groups, LPCWSTR group, CControlUI* control) {
  if (group == nullptr) return;
  auto* members = static_cast<CUIPtrArray*>(groups.Find(group));
  if (members == nullptr) return;
  members->RemoveAt(members->IndexOf(control));
  // The last member takes the group with it, so a pointer obtained earlier from OptionGroup or
  // HotKeyGroup dangles from then on.
  if (members->IsEmpty()) {
    groups.Remove(group);
    delete members;
  }
}

bool CWindowManagerUI::JoinOptionGroup(LPCWSTR group, CControlUI* control) {
  return JoinGroup(option_groups_, group, control);
}

CUIPtrArray* CWindowManagerUI::OptionGroup(LPCWSTR group) {
  return group != nullptr ? static_cast<CUIPtrArray*>(option_groups_.Find(group)) : nullptr;
}

void CWindowManagerUI::LeaveOptionGroup(LPCWSTR group, CControlUI* control) {
  LeaveGroup(option_groups_, group, control);
}

bool CWindowManagerUI::JoinHotKeyGroup(LPCWSTR group, CControlUI* control) {
  return JoinGroup(hot_key_groups_, group, control);
}

CUIPtrArray* CWindowManagerUI::HotKeyGroup(LPCWSTR group) {
  return group != nullptr ? static_cast<CUIPtrArray*>(hot_key_groups_.Find(group)) : nullptr;
}

void CWindowManagerUI::LeaveHotKeyGroup(LPCWSTR group, CControlUI* control) {
  LeaveGroup(hot_key_groups_, group, control);
}

// Attribute strings and group arrays are owned through untyped pointers, so each must be cast back
// to its real type for the delete.
void CWindowManagerUI::FreeResources() {
  FreeFonts();
  FreeImages();
  for (int i = 0; i < default_attributes_.Count(); ++i) {
    delete static_cast<CUIString*>(default_attributes_.Find(default_attributes_.KeyAt(i), false));
  }
  default_attributes_.ResetBuckets(0);
  FreeGroups(option_groups_);
  FreeGroups(hot_key_groups_);
}

}  // namespace SkinUI
