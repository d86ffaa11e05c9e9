#include "tests/ui/control/WindowManagerProbe.h"

#include <algorithm>
#include <cmath>

#include "ui/control/testing/WindowManagerTesting.h"

namespace SkinUI::manager_test {

namespace {

constexpr WCHAR kManagedClass[] = u"ManagedTestWindow";

LRESULT CALLBACK ManagedProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* manager = reinterpret_cast<CWindowManagerUI*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (manager != nullptr) {
    LRESULT result = 0;
    if (manager->HandleMessage(message, wparam, lparam, result)) return result;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void SendOne(INPUT input) { ASSERT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u); }

LONG Normalised(int value, int extent) { return static_cast<LONG>(std::lround(value * 65535.0 / (extent - 1))); }

}  // namespace

std::vector<std::string> Summary(const std::vector<Seen>& seen, const std::vector<int>& kinds) {
  std::vector<std::string> lines;
  for (const Seen& entry : seen) {
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), entry.kind) == kinds.end()) continue;
    lines.push_back(entry.who + ":" + std::to_string(entry.kind));
  }
  return lines;
}

std::string Narrow(const CUIString& text) {
  std::string narrow;
  for (int i = 0; i < text.Length(); ++i) narrow.push_back(static_cast<char>(text.CharAt(i)));
  return narrow;
}

ProbeControl::ProbeControl(std::vector<Seen>* log, std::string who, const RECT& place)
    : log_(log), who_(std::move(who)) {
  SetControlName(std::u16string(who_.begin(), who_.end()).c_str());
  SetFloating(true);
  SetFloatOffset(place.left, place.top);
  SetDeclaredWidth(place.right - place.left);
  SetDeclaredHeight(place.bottom - place.top);
}

LPVOID ProbeControl::FindInterface(LPCWSTR name) {
  if (wants_tab_ && CUIString(kWantsTabInterface) == name) return this;
  return CControlUI::FindInterface(name);
}

bool ProbeControl::PerformAction() {
  if (!CControlUI::PerformAction()) return false;
  ++actions;
  if (GetWindowManager() != nullptr) GetWindowManager()->SendNotify(this, u"click", 0, 0, false);
  return true;
}

ProbeControl::~ProbeControl() {
  if (deleted != nullptr) *deleted = true;
}

void ProbeControl::SetPosition(const RECT& rect) {
  ++positions;
  CControlUI::SetPosition(rect);
  if (on_position) on_position(*this);
}

void ProbeControl::ReactToEvent(TUIEvent& event) {
  if (log_ != nullptr) {
    log_->push_back(Seen{who_, event.kind, event.mouse_point, event.key, event.key_state, event.wparam, event.lparam,
                         event.sender});
  }
  if (clicks_ && event.kind == EventButtonUp && PtInRect(&GetPosition(), event.mouse_point)) PerformAction();
  CControlUI::ReactToEvent(event);
}

void FillPart(HDC dc, const RECT& area, const RECT& paint, COLORREF colour) {
  RECT part{};
  if (!IntersectRect(&part, &paint, &area)) return;
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &part, brush);
  DeleteObject(brush);
}

void ProbeControl::Paint(HDC dc, const RECT& paint) {
  ++paints;
  if (has_fill_) FillPart(dc, GetPosition(), paint, fill_);
}

void ProbeControl::PaintOverlay(HDC dc, const RECT& paint) {
  if (has_overlay_fill_) FillPart(dc, GetPosition(), paint, overlay_fill_);
}

void ProbeRoot::SetPosition(const RECT& rect) {
  ++positions;
  CContainerUI::SetPosition(rect);
  if (on_position) on_position(*this);
}

void ProbeRoot::Paint(HDC dc, const RECT& paint) {
  ++paints;
  if (has_fill_) FillPart(dc, GetPosition(), paint, fill_);
  CContainerUI::Paint(dc, paint);
}

void NotifyRecorder::Notify(TUINotify& notification) {
  std::string line = Narrow(notification.type) + ":";
  if (notification.sender != nullptr) line += Narrow(notification.sender->GetControlName());
  seen.push_back(line);
  records.push_back(notification);
}

void ManagerTest::SetUp() {
  plat::InstallHeadlessDisplayForTest();
  WindowManagerTesting::ResetProcessSettingsForTest();
  CWindowManagerUI::SetModuleInstance(GetModuleHandleW(nullptr));
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = ManagedProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kManagedClass;
  ASSERT_NE(RegisterClassExW(&window_class), 0);
  manager_ = std::make_unique<CWindowManagerUI>();
}

void ManagerTest::TearDown() {
  if (window_ != nullptr && IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  manager_.reset();
  WindowManagerTesting::ResetProcessSettingsForTest();
  plat::ResetWindowSystemForTest();
}

HWND ManagerTest::CreateManagedWindow(const RECT& rect, DWORD style, DWORD ex_style) {
  window_ = CreateWindowExW(ex_style, kManagedClass, u"managed", style & ~WS_VISIBLE, rect.left, rect.top,
                            rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  EXPECT_NE(window_, nullptr);
  manager_->AttachWindow(window_);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(manager_.get()));
  if ((style & WS_VISIBLE) != 0) {
    ShowWindow(window_, SW_SHOW);
    SetActiveWindow(window_);
    ::SetFocus(window_);
  }
  return window_;
}

ProbeRoot* ManagerTest::Attach(std::unique_ptr<ProbeRoot> root) {
  ProbeRoot* raw = root.get();
  EXPECT_TRUE(manager_->AttachRoot(std::move(root)));
  return raw;
}

ProbeControl* ManagerTest::AddProbe(CContainerUI* parent, const std::string& who, const RECT& place) {
  auto* probe = new ProbeControl(&events_, who, place);
  EXPECT_TRUE(parent->AddChild(probe));
  return probe;
}

void ManagerTest::Pump() {
  MSG message{};
  for (int guard = 0; guard < 100000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (message.message == WM_QUIT) return;
    if (CWindowManagerUI::TranslateMessage(&message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ManagerTest::AdvanceAndPump(std::uint64_t ms) {
  plat::AdvanceClockForTest(ms);
  Pump();
}

void ManagerTest::MoveMouse(int x, int y) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalised(x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = Normalised(y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendOne(input);
}

void ManagerTest::Button(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendOne(input);
}

void ManagerTest::Click(int x, int y) {
  MoveMouse(x, y);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
}

void ManagerTest::Key(WORD vk, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendOne(input);
}

void ManagerTest::Tap(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}

void ManagerTest::Wheel(int delta) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.mouseData = static_cast<DWORD>(delta);
  input.mi.dwFlags = MOUSEEVENTF_WHEEL;
  SendOne(input);
}

std::uint32_t ManagerTest::PresentedPixel(HWND window, int x, int y) {
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  if (!plat::ReadPresentedPixelsForTest(window, &pixels, &width, &height)) return 0xDEADBEEFu;
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  RECT outer{};
  GetWindowRect(window, &outer);
  const int column = x + corner.x - outer.left;
  const int row = y + corner.y - outer.top;
  if (column < 0 || row < 0 || column >= width || row >= height) return 0xDEADBEEFu;
  return pixels[static_cast<std::size_t>(row) * width + column];
}

}  // namespace SkinUI::manager_test
