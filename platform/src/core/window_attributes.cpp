// Window state that is read and written directly: existence, visibility,
// enabling, relations, window longs, properties and text.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Builds the string by which the property calls compare names: atom 49161 becomes "#49161", while
// a text is copied as it is, so its case matters. The atom test comes first because an atom is a
// number, not a pointer that can be read.
std::u16string PropertyKey(LPCWSTR name) {
  if (IS_INTRESOURCE(name)) {
    // Atoms and texts are different keys; '#' cannot start a property text here.
    const unsigned atom = static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name));
    std::u16string key = u"#";
    for (char c : std::to_string(atom)) key.push_back(static_cast<char16_t>(c));
    return key;
  }
  return std::u16string(name);
}

// True when `size` bytes starting at `index` lie within the extra bytes. With 8 extra bytes, an
// 8-byte value fits only at index 0 and a 4-byte one at 0 to 4. The sign test is needed because
// the sum is unsigned: -1 + 8 would wrap to 7 and pass.
bool ExtraIndex(const Window* window, int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) + size <= window->extra_bytes.size();
}

void ApplyVisibilityBit(Window* window, DWORD old_style) {
  if (!window->IsTopLevel() || !window->display) return;
  // The exclusive or leaves WS_VISIBLE set only when the bit flipped, so other style changes do
  // not touch the display.
  if ((old_style ^ window->style) & WS_VISIBLE) window->display->Show((window->style & WS_VISIBLE) != 0, false);
}

// Sets GWL_STYLE or GWL_EXSTYLE with WM_STYLECHANGING and WM_STYLECHANGED.
LONG_PTR ChangeStyle(Window* window, int index, DWORD value) {
  const HWND hwnd = window->handle;
  DWORD& field = index == GWL_STYLE ? window->style : window->ex_style;
  const DWORD old_value = field;
  STYLESTRUCT change{old_value, value};
  // The window procedure gets a pointer to `change` and may edit styleNew; the edited value is
  // what gets stored below.
  SendTo(window, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  // The handler may have destroyed the window. The record is looked up again by handle, and the
  // field reference is bound anew rather than reusing `field`.
  if (!(window = LiveWindow(hwnd))) return static_cast<LONG_PTR>(old_value);
  DWORD& live_field = index == GWL_STYLE ? window->style : window->ex_style;
  // Read after the message, since the handler may have changed the style itself; the visibility
  // check must compare with the style being replaced now.
  const DWORD old_style = window->style;
  live_field = change.styleNew;
  if (index == GWL_STYLE) ApplyVisibilityBit(window, old_style);
  if (index == GWL_EXSTYLE && ((old_value ^ change.styleNew) & WS_EX_LAYERED)) LayeredStyleChanged(window);
  // Both values are in a struct the first handler could write to, so the old one is restored
  // before the second message.
  change.styleOld = old_value;
  SendTo(window, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  return static_cast<LONG_PTR>(old_value);
}

// Answers false only when the new owner would close a cycle, and then nothing has changed. A null
// or dead handle or the desktop leaves the window without an owner; a child window stands for its
// top-level window.
bool SetOwner(Window* window, HWND owner_hwnd) {
  Window* owner = nullptr;
  if (owner_hwnd) {
    owner = LiveWindow(owner_hwnd);
    if (!owner || owner->IsDesktop()) {
      owner = nullptr;
    } else {
      owner = owner->TopLevel();
    }
    // Follows the owners upwards from the proposed one. If B is owned by A, making B the owner of
    // A meets A on the second step and is refused.
    for (Window* o = owner; o; o = o->owner) {
      if (o == window) return false;  // no ownership cycles
    }
  }
  window->owner = owner;
  if (window->display) window->display->SetOwner(owner ? owner->display.get() : nullptr);
  if (owner) PlaceInZOrder(window, HWND_TOP);
  return true;
}

HWND HandleOf(const Window* window) { return window ? window->handle : nullptr; }

}  // namespace

}  // namespace plat

using plat::Core;
using plat::Window;

// Looks the handle up under the mutex and without a UI thread check, so any thread may ask. An
// unknown handle gives FALSE and sets no error.
BOOL IsWindow(HWND hwnd) {
  if (!hwnd) return FALSE;
  plat::CoreState& core = Core();
  std::lock_guard<std::mutex> lock(core.mutex);
  return core.handles.FindRaw(hwnd) ? TRUE : FALSE;
}

// Answers from any thread, like IsWindow. `process_id` may be null, and it is left unwritten when
// the handle is unknown.
DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD process_id) {
  plat::CoreState& core = Core();
  std::lock_guard<std::mutex> lock(core.mutex);
  const Window* window = core.handles.FindRaw(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (process_id) *process_id = static_cast<DWORD>(getpid());
  return window->thread_id;
}

// Depends on the ancestors too: a child with WS_VISIBLE inside a hidden parent answers FALSE.
BOOL IsWindowVisible(HWND hwnd) {
  Window* window = plat::UiWindow(hwnd);
  return window && window->IsShown() ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* window = plat::UiWindow(hwnd);
  return window && window->IsEnabled() ? TRUE : FALSE;
}

// Answers whether the window was disabled before the call, not whether the call worked: enabling a
// disabled window gives TRUE, disabling an enabled one FALSE. When the state already matches, no
// message is sent.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  const BOOL was_disabled = window->IsEnabled() ? FALSE : TRUE;
  if ((enable != FALSE) == window->IsEnabled()) return was_disabled;
  plat::CoreState& core = Core();
  if (enable) {
    window->style &= ~WS_DISABLED;
  } else {
    window->style |= WS_DISABLED;
    // Focus must not stay on a disabled window or anywhere below it; the capture is treated the
    // same way next.
    if (Window* focus = plat::LiveWindow(core.focus); focus && (focus == window || focus->IsDescendantOf(window))) {
      plat::SetFocusTo(nullptr);
    }
    if (Window* capture = plat::LiveWindow(core.capture);
        capture && (capture == window || capture->IsDescendantOf(window))) {
      plat::ReleaseCaptureFrom(core.capture);
    }
  }
  // Looked up again by handle in case the window went away while focus and capture were released.
  if ((window = plat::LiveWindow(hwnd))) plat::SendTo(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return was_disabled;
}

// Climbs from `hwnd` through its parents and stops at the first window that is not a child. So a
// window is not its own child, the desktop has none by this test, and an owned popup does not
// count as a child of its owner.
BOOL IsChild(HWND parent, HWND hwnd) {
  Window* p = plat::UiWindow(parent);
  Window* w = plat::UiWindow(hwnd);
  if (!p || !w) return FALSE;
  for (const Window* a = w; a->IsChildWindow(); a = a->parent) {
    if (a->parent == p) return TRUE;
  }
  return FALSE;
}

// A child answers its parent and a popup its owner, which may be null. Any other top-level window
// answers null, even if it has an owner.
HWND GetParent(HWND hwnd) {
  Window* window = plat::UiWindow(hwnd);
  if (!window || window->IsDesktop()) return nullptr;
  if (window->IsChildWindow()) return window->parent->handle;
  if (window->style & WS_POPUP) return plat::HandleOf(window->owner);
  return nullptr;
}

// Moves a window to another parent in a fixed order: hide, relink, create or drop the display
// side, then show again. A null `new_parent` means the desktop. The answer is the former parent;
// WS_CHILD is not altered here.
HWND SetParent(HWND child, HWND new_parent) {
  Window* window = plat::UiWindow(child);
  if (!window || window->IsDesktop()) return nullptr;
  Window* parent = new_parent ? plat::UiWindow(new_parent) : plat::Desktop();
  if (!parent) return nullptr;
  // Either case would make the tree a loop, and walks up the parents would not end.
  if (parent == window || parent->IsDescendantOf(window)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Window* old_parent = window->parent;
  const HWND previous = old_parent->handle;
  if (old_parent == parent) return previous;
  // The window's own style bit, not IsShown: a window under a hidden parent still gets its bit
  // back at the end.
  const bool was_visible = (window->style & WS_VISIBLE) != 0;
  if (was_visible) {
    plat::SetWindowPosInternal(window, nullptr, 0, 0, 0, 0,
                               SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false);
    // Hiding may let the program destroy the window, so the record is fetched again before the
    // tree is changed.
    if (!(window = plat::LiveWindow(child))) return nullptr;
  }
  std::erase(old_parent->children, window);
  window->parent = parent;
  // The front of the list is the topmost place among the siblings.
  parent->children.insert(parent->children.begin(), window);
  // A window that has just become top-level needs a surface and a display window of its own.
  // window_rect is not converted: a child at 10,20 in its old parent is now at 10,20 on the
  // screen.
  if (window->IsTopLevel() && !window->display) {
    window->surface = std::make_unique<plat::WindowSurface>();
    window->surface->Resize(window->window_rect.right - window->window_rect.left,
                            window->window_rect.bottom - window->window_rect.top);
    window->display = plat::CurrentDisplay().CreateWindow(child);
    // Creation can yield null; the window then stays in the tree without a display window.
    if (window->display) {
      window->display->SetTitle(window->text);
      window->display->SetBounds(plat::ToScreenRect(window->window_rect));
    }
    plat::ApplyAppearance(window, true);
  } else if (!window->IsTopLevel()) {
    // Display, surface and owner belong to top-level windows only, so a window that is now a child
    // gives them up.
    window->display.reset();
    window->surface.reset();
    window->owner = nullptr;
  }
  plat::LayeredStyleChanged(window);
  plat::PlaceInZOrder(window, HWND_TOP);
  if (was_visible) {
    plat::SetWindowPosInternal(window, nullptr, 0, 0, 0, 0,
                               SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false);
  }
  return previous;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  Window* window = plat::UiWindow(hwnd);
  if (!window) return nullptr;
  // Owner and first child come before the desktop test because neither needs a parent; GW_CHILD on
  // the desktop gives the topmost top-level window.
  if (relation == GW_OWNER) return plat::HandleOf(window->owner);
  if (relation == GW_CHILD) return window->children.empty() ? nullptr : window->children.front()->handle;
  if (relation == GW_ENABLEDPOPUP) return nullptr;
  // The desktop has no parent, hence no sibling list to search below.
  if (window->IsDesktop()) return nullptr;
  const std::vector<Window*>& siblings = window->parent->children;
  // Relies on every window being in its parent's list. That list runs from topmost down, so with
  // A, B, C the next of B is C, the previous is A, and the next of C is null.
  const auto it = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front()->handle;
    case GW_HWNDLAST: return siblings.back()->handle;
    case GW_HWNDNEXT: return (it + 1 != siblings.end()) ? (*(it + 1))->handle : nullptr;
    case GW_HWNDPREV: return it != siblings.begin() ? (*(it - 1))->handle : nullptr;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* window = plat::UiWindow(hwnd);
  if (!window || window->IsDesktop()) return nullptr;
  switch (flags) {
    // Unlike GetParent, this gives the desktop for a top-level window and ignores owners.
    case GA_PARENT: return window->parent->handle;
    case GA_ROOT: return window->TopLevel()->handle;
    case GA_ROOTOWNER: {
      Window* root = window->TopLevel();
      // Climbs at most 64 owners, so the loop ends whatever the links hold.
      for (int guard = 0; root->owner && guard < 64; ++guard) root = root->owner;
      return root->handle;
    }
    default: return nullptr;
  }
}

HWND GetDesktopWindow() { return plat::UiThreadOrAccessDenied() ? plat::Desktop()->handle : nullptr; }

// Negative indexes name fields of the record; the others are byte offsets into the extra bytes. As
// 0 can also be a stored value, only the last error tells a bad index from it.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  Window* window = plat::UiWindow(hwnd);
  if (!window) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(plat::HandleOf(window->owner));
    case GWLP_ID: return window->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(window->ex_style);
    case GWLP_USERDATA: return window->user_data;
    default:
      if (plat::ExtraIndex(window, index, sizeof(LONG_PTR))) {
        LONG_PTR value = 0;
        // Copied bytewise because the offset need not be aligned for a LONG_PTR.
        std::memcpy(&value, window->extra_bytes.data() + index, sizeof(value));
        return value;
      }
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

// Answers the value that was replaced, which lets a program put a former window procedure back or
// call it from its new one.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  Window* window = plat::UiWindow(hwnd);
  if (!window) return 0;
  LONG_PTR previous = 0;
  switch (index) {
    case GWLP_WNDPROC:
      previous = reinterpret_cast<LONG_PTR>(window->proc);
      // Takes effect with the next message; a null value makes SendTo use DefWindowProcW.
      window->proc = reinterpret_cast<WNDPROC>(value);
      return previous;
    case GWLP_HINSTANCE:
      previous = reinterpret_cast<LONG_PTR>(window->instance);
      window->instance = reinterpret_cast<HINSTANCE>(value);
      return previous;
    case GWLP_HWNDPARENT:
      previous = reinterpret_cast<LONG_PTR>(plat::HandleOf(window->owner));
      if (window->IsTopLevel() && !plat::SetOwner(window, reinterpret_cast<HWND>(value))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      return previous;
    case GWLP_ID:
      previous = window->id;
      window->id = value;
      return previous;
    case GWL_STYLE:
    case GWL_EXSTYLE:
      // Only the low 32 bits are kept. The answer is the style from before WM_STYLECHANGING.
      return plat::ChangeStyle(window, index, static_cast<DWORD>(value));
    case GWLP_USERDATA:
      previous = window->user_data;
      window->user_data = value;
      return previous;
    default:
      if (plat::ExtraIndex(window, index, sizeof(LONG_PTR))) {
        // The old bytes must be read before the next line overwrites them.
        std::memcpy(&previous, window->extra_bytes.data() + index, sizeof(previous));
        std::memcpy(window->extra_bytes.data() + index, &value, sizeof(value));
        return previous;
      }
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

namespace {

// Indexes whose values are pointers or handles. A 32-bit LONG could not carry them whole, so the
// LONG calls refuse them.
bool PointerSizedIndex(int index) {
  return index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT;
}

}  // namespace

LONG GetWindowLongW(HWND hwnd, int index) {
  if (PointerSizedIndex(index)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  // Extra bytes are read here, not through GetWindowLongPtrW, which needs room for a whole
  // LONG_PTR: with 8 extra bytes, a LONG at index 4 fits, but 4 + 8 would be out of range.
  if (index >= 0) {
    Window* window = plat::UiWindow(hwnd);
    if (!window) return 0;
    if (!plat::ExtraIndex(window, index, sizeof(LONG))) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    LONG value = 0;
    std::memcpy(&value, window->extra_bytes.data() + index, sizeof(value));
    return value;
  }
  // Narrowing keeps the low half, so an id or user data set through the pointer-sized call can
  // come back cut.
  return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
  if (PointerSizedIndex(index)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  if (index >= 0) {
    Window* window = plat::UiWindow(hwnd);
    if (!window) return 0;
    if (!plat::ExtraIndex(window, index, sizeof(LONG))) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    LONG previous = 0;
    std::memcpy(&previous, window->extra_bytes.data() + index, sizeof(previous));
    // Writes just the LONG, leaving the bytes next to it as they were.
    std::memcpy(window->extra_bytes.data() + index, &value, sizeof(value));
    return previous;
  }
  // Styles are 32-bit values; keep their bit pattern rather than sign-extending.
  const LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE)
                            ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                            : static_cast<LONG_PTR>(value);
  // Ids and user data were sign-extended, so -1 stored here also reads as -1 through
  // GetWindowLongPtrW.
  return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, wide));
}

// Replaces the value of a key already present, so each key occurs once and the other two calls can
// stop at the first match.
BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data) {
  Window* window = plat::UiWindow(hwnd);
  if (!window || !name) return FALSE;
  const std::u16string key = plat::PropertyKey(name);
  for (auto& property : window->properties) {
    if (property.first == key) {
      property.second = data;
      return TRUE;
    }
  }
  window->properties.emplace_back(key, data);
  return TRUE;
}

// A missing property and one stored as null both answer null.
HANDLE GetPropW(HWND hwnd, LPCWSTR name) {
  Window* window = plat::UiWindow(hwnd);
  if (!window || !name) return nullptr;
  const std::u16string key = plat::PropertyKey(name);
  for (const auto& property : window->properties) {
    if (property.first == key) return property.second;
  }
  return nullptr;
}

// Hands the stored value back to the caller; nothing is done to what the handle refers to.
HANDLE RemovePropW(HWND hwnd, LPCWSTR name) {
  Window* window = plat::UiWindow(hwnd);
  if (!window || !name) return nullptr;
  const std::u16string key = plat::PropertyKey(name);
  for (auto it = window->properties.begin(); it != window->properties.end(); ++it) {
    if (it->first == key) {
      // Taken out first, because erasing invalidates `it`.
      HANDLE data = it->second;
      window->properties.erase(it);
      return data;
    }
  }
  return nullptr;
}

// Goes through WM_SETTEXT instead of writing the record, so the window procedure decides what its
// text is and whether the call succeeded.
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  Window* window = plat::UiWindow(hwnd);
  if (!window) return FALSE;
  return plat::SendTo(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int max_count) {
  Window* window = plat::UiWindow(hwnd);
  // Tested before the cast to WPARAM, which would turn a negative count into a huge one.
  if (!window || !buffer || max_count <= 0) return 0;
  return static_cast<int>(
      plat::SendTo(window, WM_GETTEXT, static_cast<WPARAM>(max_count), reinterpret_cast<LPARAM>(buffer)));
}

// The window procedure reports the length, so a control that keeps its own text can answer for it.
int GetWindowTextLengthW(HWND hwnd) {
  Window* window = plat::UiWindow(hwnd);
  if (!window) return 0;
  return static_cast<int>(plat::SendTo(window, WM_GETTEXTLENGTH, 0, 0));
}
