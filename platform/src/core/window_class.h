// Registered window classes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win32/user.h"

namespace plat {

struct WindowClass {
  ATOM atom = 0;
  std::u16string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int class_extra_bytes = 0;
  int window_extra_bytes = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON small_icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  // The menu name as given: a number stays a number, a text is copied.
  LPCWSTR menu_name = nullptr;
  std::u16string menu_name_text;
};

// Class names compare without regard to ASCII case, as on the platform.
// Module instances are not told apart: the process has one module.
class ClassRegistry {
 public:
  // `name` may be an atom (MAKEINTATOM). A class the platform provides
  // (core/provided_classes.h) is registered the first time it is looked for.
  std::shared_ptr<WindowClass> Find(LPCWSTR name);
  // Answers the atom, or 0 with *error set.
  ATOM Register(const WNDCLASSEXW& description, DWORD* error);
  void Clear();

 private:
  std::shared_ptr<WindowClass> FindRegistered(LPCWSTR name) const;

  std::vector<std::shared_ptr<WindowClass>> classes_;
  ATOM next_atom_ = 0xC000;
};

bool EqualClassNames(const std::u16string& a, const std::u16string& b);

}  // namespace plat
