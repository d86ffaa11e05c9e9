#include "core/window_class.h"

#include "core/provided_classes.h"
#include "win32/kernel.h"

namespace plat {

namespace {

char16_t FoldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

}  // namespace

bool EqualClassNames(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

std::shared_ptr<WindowClass> ClassRegistry::Find(LPCWSTR name) {
  if (std::shared_ptr<WindowClass> found = FindRegistered(name)) return found;
  WNDCLASSEXW provided{};
  DWORD error = ERROR_SUCCESS;
  if (!DescribeProvidedClass(name, &provided) || !Register(provided, &error)) return nullptr;
  return FindRegistered(name);
}

std::shared_ptr<WindowClass> ClassRegistry::FindRegistered(LPCWSTR name) const {
  if (!name) return nullptr;
  if (IS_INTRESOURCE(name)) {
    const ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    for (const auto& window_class : classes_) {
      if (window_class->atom == atom) return window_class;
    }
    return nullptr;
  }
  const std::u16string wanted(name);
  for (const auto& window_class : classes_) {
    if (EqualClassNames(window_class->name, wanted)) return window_class;
  }
  return nullptr;
}

ATOM ClassRegistry::Register(const WNDCLASSEXW& description, DWORD* error) {
  // The name must be a non-empty text: an atom is good for finding a class, not for registering
  // one.
  if (!description.lpszClassName || IS_INTRESOURCE(description.lpszClassName) ||
      !*description.lpszClassName || description.cbClsExtra < 0 || description.cbWndExtra < 0) {
    *error = ERROR_INVALID_PARAMETER;
    return 0;
  }
  if (FindRegistered(description.lpszClassName)) {
    *error = ERROR_CLASS_ALREADY_EXISTS;
    return 0;
  }
  // Atoms are 16 bits wide and start at 0xC000. After 0xFFFF, the 16384th, the counter wraps to 0
  // and registering stops.
  if (next_atom_ == 0) {
    *error = ERROR_NOT_ENOUGH_MEMORY;
    return 0;
  }
  auto window_class = std::make_shared<WindowClass>();
  window_class->atom = next_atom_++;
  window_class->name = description.lpszClassName;
  window_class->style = description.style;
  window_class->proc = description.lpfnWndProc;
  window_class->class_extra_bytes = description.cbClsExtra;
  window_class->window_extra_bytes = description.cbWndExtra;
  window_class->instance = description.hInstance;
  window_class->icon = description.hIcon;
  window_class->small_icon = description.hIconSm;
  window_class->cursor = description.hCursor;
  window_class->background = description.hbrBackground;
  if (description.lpszMenuName && !IS_INTRESOURCE(description.lpszMenuName)) {
    window_class->menu_name_text = description.lpszMenuName;
    // Points into this record's own text, so a copied WindowClass would still point at the
    // original's.
    window_class->menu_name = window_class->menu_name_text.c_str();
  } else {
    window_class->menu_name = description.lpszMenuName;
  }
  classes_.push_back(window_class);
  return window_class->atom;
}

// The atom counter runs on, so old atoms do not come to name new classes.
void ClassRegistry::Clear() { classes_.clear(); }

}  // namespace plat
