// Fuzz target for the skin builder: arbitrary layout text built into a tree
// for a window manager on a sizable headless window (as the game window
// is), attached, laid out and painted at a few window sizes, then given a
// little mouse input.
//
// Input: the layout, one code unit per byte, cut at the first 0. Markup
// starts with "<"; anything else names a skin file. An input of odd length
// is built under a root the manager already serves, one of even length
// without a parent and attached after. The skin folder holds
// layouts for ChildLayout and Language to include: "part.xml" (resources,
// window attributes and controls), "self.xml" (includes itself three times
// at every level) and "lang.xml" (language texts). Each input starts from
// fresh process settings and language flag, so its first Language loads. Checked:
// nothing crashes, hangs or grows without bound (the sanitizers and
// libFuzzer's limits), and every GDI object made is freed with the manager
// and its window.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/testing/test_hooks.h"
#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/core/testing/ProcessSettingsTesting.h"
#include "ui/skin/builder/SkinBuilder.h"
#include "ui/skin/builder/testing/SkinBuilderTesting.h"
#include "win32/win32.h"

namespace {

constexpr WCHAR kClassName[] = u"LayoutFuzzerWindow";

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "layout_fuzzer: broken invariant: %s\n", what);
  std::abort();
}

bool WriteFile(const std::string& path, const char* text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const std::string bytes(text);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

const char* const kSkinFiles[][2] = {
    {"part.xml",
     R"(<Window caption="0,0,0,30" size="200,100"><Font name="Tahoma" size="11" bold="true"/>)"
     R"(<Default name="Control" value="bkcolor=&quot;#FF00FF00&quot; bordersize=&quot;1&quot;"/>)"
     R"(<Container inset="2,2,2,2"><Control height="20"/><Control float="true" pos="5,5,40,30"/></Container>)"
     R"(</Window>)"},
    {"self.xml", R"(<Window><Container><Control/><ChildLayout xmlfile="self.xml" count="3"/></Container></Window>)"},
    {"lang.xml", R"(<Language><lang name="title" value="Velmora"/><Language xmlfile="lang.xml"/></Language>)"},
};

std::string g_skin_folder;

void RemoveSkinFolder() {
  for (const auto& file : kSkinFiles) std::remove((g_skin_folder + "/" + file[0]).c_str());
  rmdir(g_skin_folder.c_str());
}

// The skin folder with the layouts above; it goes when the run ends.
std::u16string MakeSkinFolder() {
  char folder[] = "/tmp/layout_fuzzer.XXXXXX";
  Check(mkdtemp(folder) != nullptr, "no skin folder");
  g_skin_folder = folder;
  std::atexit(RemoveSkinFolder);
  for (const auto& file : kSkinFiles) Check(WriteFile(g_skin_folder + "/" + file[0], file[1]), "no skin file");
  return std::u16string(g_skin_folder.begin(), g_skin_folder.end()) + u"/";
}

// As a skinned window: its client is the whole window (a skinned window
// draws its own frame, and the per-pixel alpha path presents the client as
// the window's picture), and every message goes to its manager first.
LRESULT CALLBACK ManagedProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCALCSIZE) return 0;
  auto* manager = reinterpret_cast<SkinUI::CWindowManagerUI*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (manager != nullptr) {
    LRESULT result = 0;
    if (manager->HandleMessage(message, wparam, lparam, result)) return result;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The headless window system and the window class, once for the run.
void SetUpOnce() {
  plat::BindUiThreadForTest();
  plat::InstallHeadlessDisplayForTest();
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = ManagedProcedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  Check(RegisterClassExW(&window_class) != 0, "no window class");
}

void Pump() {
  MSG message{};
  for (int pumped = 0; pumped < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++pumped) {
    DispatchMessageW(&message);
  }
}

std::u16string TextFrom(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size && data[i] != 0; ++i) text += static_cast<char16_t>(data[i]);
  return text;
}

// A mouse event through the platform's input path, at a pixel of the
// screen (SendInput's 0..65535 across it).
void SendMouse(DWORD flags, POINT at) {
  const auto normalised = [](int value, int extent) { return static_cast<LONG>(value * 65535LL / (extent - 1)); };
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = normalised(at.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = normalised(at.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
}

// The client area's point at `x`, `y` quarters of its size, on the screen.
POINT ClientPoint(HWND window, int x, int y) {
  RECT client{};
  GetClientRect(window, &client);
  POINT point{client.right * x / 4, client.bottom * y / 4};
  ClientToScreen(window, &point);
  return point;
}

// Into the window, a left press on its middle, a right click, a move and the
// release, so that buttons, separators and links see a press they must
// finish. Everything after the press is queued before the pump: a press on
// the caption or a sizing border starts the platform's move loop, which
// waits for the release.
void SendInputInto(HWND window) {
  SendMouse(0, ClientPoint(window, 2, 2));
  Pump();
  SendMouse(MOUSEEVENTF_LEFTDOWN, ClientPoint(window, 2, 2));
  SendMouse(MOUSEEVENTF_RIGHTDOWN, ClientPoint(window, 2, 2));
  SendMouse(MOUSEEVENTF_RIGHTUP, ClientPoint(window, 2, 2));
  SendMouse(0, ClientPoint(window, 1, 1));
  SendMouse(MOUSEEVENTF_LEFTUP, ClientPoint(window, 1, 1));
  Pump();
}

// Builds the layout, without a parent and then attached, or under a root
// the manager already serves.
void Build(const std::u16string& layout, SkinUI::CWindowManagerUI& manager, bool under_parent) {
  SkinUI::CSkinBuilder builder;
  if (!under_parent) {
    std::unique_ptr<SkinUI::CControlUI> root = builder.Create(layout.c_str(), nullptr, nullptr, &manager);
    if (root != nullptr) Check(manager.AttachRoot(std::move(root)), "the manager refused a built root");
    return;
  }
  auto root = std::make_unique<SkinUI::CContainerUI>();
  SkinUI::CContainerUI& parent = *root;
  Check(manager.AttachRoot(std::move(root)), "the manager refused a parent root");
  builder.Create(layout.c_str(), nullptr, nullptr, &manager, parent);
}

// Builds, lays out, paints and gives input to the layout on a window of its
// own; the manager and the window go at the end.
void BuildPaintAndClick(const std::u16string& layout, bool under_parent) {
  HWND window = CreateWindowExW(0, kClassName, u"layout", WS_POPUP | WS_THICKFRAME, 10, 10, 300, 200, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  Check(window != nullptr, "no window");
  {
    auto manager = std::make_unique<SkinUI::CWindowManagerUI>();
    manager->AttachWindow(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(manager.get()));
    ShowWindow(window, SW_SHOW);

    Build(layout, *manager, under_parent);
    // Nothing, small, and large: presenting a full-HD surface took most of
    // each run (15 runs a second), and 800 x 600 reaches as many layouts.
    static constexpr SIZE kSizes[] = {{0, 0}, {320, 200}, {800, 600}};
    for (const SIZE& window_size : kSizes) {
      SetWindowPos(window, nullptr, 0, 0, window_size.cx, window_size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      Pump();
    }
    SendInputInto(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  DestroyWindow(window);
  Pump();
}

}  // namespace

// fontconfig keeps its configuration until the process ends, by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::u16string skin_folder = [] {
    SetUpOnce();
    // The first manager, paint and input of the process make objects
    // that live for the whole run; they are made here, before any input is
    // counted.
    for (const bool under_parent : {false, true}) BuildPaintAndClick(u"<Window><Button/></Window>", under_parent);
    return MakeSkinFolder();
  }();
  const std::u16string layout = TextFrom(data, size);
  if (layout.empty()) return 0;

  // Language texts and the language flag from the input before.
  SkinUI::ProcessSettingsTesting::ResetForTest();
  SkinUI::SkinBuilderTesting::ResetLanguageLoadedForTest();
  SkinUI::CWindowManagerUI::SetModuleInstance(GetModuleHandleW(nullptr));
  SkinUI::CWindowManagerUI::SetSkinFolder(skin_folder.c_str());

  const std::size_t objects_before = plat::LiveGdiObjectCountForTest();
  BuildPaintAndClick(layout, (size & 1) != 0);
  Check(plat::LiveGdiObjectCountForTest() == objects_before, "GDI objects outlived the manager and its window");
  return 0;
}
