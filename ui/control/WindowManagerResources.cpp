// The per-window resources of CWindowManagerUI besides fonts and images:
// default colours, default attribute lists, option and hot-key groups.
#include <new>

#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// Room for this many members before a group grows.
constexpr int kGroupCapacity = 6;

}  // namespace

DWORD CWindowManagerUI::DisabledTextColor() const { return ChainTop().disabled_text_color_; }
DWORD CWindowManagerUI::DefaultTextColor() const { return ChainTop().default_text_color_; }
DWORD CWindowManagerUI::LinkTextColor() const { return ChainTop().link_text_color_; }
DWORD CWindowManagerUI::LinkHoverTextColor() const { return ChainTop().link_hover_text_color_; }
DWORD CWindowManagerUI::SelectedBackColor() const { return ChainTop().selected_back_color_; }

void CWindowManagerUI::RegisterDefaultAttributes(LPCWSTR element_name, LPCWSTR attributes) {
  if (element_name == nullptr || default_attributes_.Find(element_name, false) != nullptr) return;
  std::unique_ptr<CUIString> copy(new (std::nothrow) CUIString(attributes));
  default_attributes_.Insert(element_name, copy);
}

LPCWSTR CWindowManagerUI::DefaultAttributesFor(LPCWSTR element_name) {
  if (element_name == nullptr) return nullptr;
  for (CWindowManagerUI* manager = this; manager != nullptr; manager = manager->resource_parent_) {
    if (const CUIString* list = manager->default_attributes_.Find(element_name)) {
      return list->Data();
    }
  }
  return nullptr;
}

bool CWindowManagerUI::JoinGroup(TOwnedStringMap<CUIPtrArray>& groups, LPCWSTR group, CControlUI* control) {
  if (group == nullptr) return false;
  CUIPtrArray* members = groups.Find(group);
  if (members == nullptr) {
    std::unique_ptr<CUIPtrArray> made(new (std::nothrow) CUIPtrArray(kGroupCapacity));
    members = made.get();
    if (!groups.Insert(group, made)) return false;
  }
  if (members->IndexOf(control) >= 0) return false;
  return members->Add(control);
}

void CWindowManagerUI::LeaveGroup(TOwnedStringMap<CUIPtrArray>& groups, LPCWSTR group, CControlUI* control) {
  if (group == nullptr) return;
  CUIPtrArray* members = groups.Find(group);
  if (members == nullptr) return;
  members->RemoveAt(members->IndexOf(control));
  if (members->IsEmpty()) groups.Erase(group);
}

void CWindowManagerUI::LeaveEveryGroup(CControlUI* control) {
  // A group left empty goes, as LeaveGroup does.
  auto leave = [control](CUIPtrArray& members) {
    members.RemoveAt(members.IndexOf(control));
    return members.IsEmpty();
  };
  option_groups_.EraseIf(leave);
  hot_key_groups_.EraseIf(leave);
}

bool CWindowManagerUI::JoinOptionGroup(LPCWSTR group, CControlUI* control) {
  return JoinGroup(option_groups_, group, control);
}

CUIPtrArray* CWindowManagerUI::OptionGroup(LPCWSTR group) {
  return group != nullptr ? option_groups_.Find(group) : nullptr;
}

void CWindowManagerUI::LeaveOptionGroup(LPCWSTR group, CControlUI* control) {
  LeaveGroup(option_groups_, group, control);
}

bool CWindowManagerUI::JoinHotKeyGroup(LPCWSTR group, CControlUI* control) {
  return JoinGroup(hot_key_groups_, group, control);
}

CUIPtrArray* CWindowManagerUI::HotKeyGroup(LPCWSTR group) {
  return group != nullptr ? hot_key_groups_.Find(group) : nullptr;
}

void CWindowManagerUI::LeaveHotKeyGroup(LPCWSTR group, CControlUI* control) {
  LeaveGroup(hot_key_groups_, group, control);
}

void CWindowManagerUI::FreeResources() {
  FreeFonts();
  FreeImages();
  default_attributes_.Clear(0);
  option_groups_.Clear(0);
  hot_key_groups_.Clear(0);
}

}  // namespace SkinUI
