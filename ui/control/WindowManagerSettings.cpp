// The process-wide operations of CWindowManagerUI. Most forward to the
// settings store (ui/core/ProcessSettings.h) and to the skin archive
// selection (ui/skin/SkinArchiveSelection.h); the live managers, the control
// factories and the repaint pen are the manager's own process state.
#include "ui/control/WindowManager.h"
#include "ui/core/ProcessSettings.h"
#include "ui/skin/SkinArchiveSelection.h"
#include "win32/gdi.h"

namespace SkinUI {
namespace {

struct ManagerProcessState {
  CUIPtrArray live_managers;
  CUIPtrArray control_factories;
  HPEN repaint_outline_pen = nullptr;
};

// Never destroyed, like the settings, for code running at exit.
ManagerProcessState& State() {
  static ManagerProcessState* state = new ManagerProcessState;
  return *state;
}

}  // namespace

void CWindowManagerUI::SetModuleInstance(HINSTANCE instance) { ProcessSettings::SetModuleInstance(instance); }
HINSTANCE CWindowManagerUI::ModuleInstance() { return ProcessSettings::ModuleInstance(); }
HINSTANCE CWindowManagerUI::ResourceModule() { return ProcessSettings::ResourceModule(); }
CUIString CWindowManagerUI::ModuleDirectory() { return ProcessSettings::ModuleDirectory(); }

void CWindowManagerUI::SetSkinFolder(LPCWSTR path) { ProcessSettings::SetSkinFolder(path); }
CUIString CWindowManagerUI::SkinFolder() { return ProcessSettings::SkinFolder(); }

void CWindowManagerUI::UseSkinArchiveFile(LPCWSTR file_name, bool keep_open) {
  SkinArchiveSelection::UseFile(file_name, keep_open);
}
void CWindowManagerUI::UseSkinArchiveMemory(const void* bytes, DWORD length) {
  SkinArchiveSelection::UseMemory(bytes, length);
}
void CWindowManagerUI::CloseSkinArchive() { SkinArchiveSelection::Close(); }
CUIString CWindowManagerUI::SkinArchiveName() { return SkinArchiveSelection::Name(); }
bool CWindowManagerUI::IsSkinArchiveOpen() { return SkinArchiveSelection::IsKeptOpen(); }
SkinArchive* CWindowManagerUI::SkinArchiveHandle() { return SkinArchiveSelection::Held(); }

CUIString CWindowManagerUI::DefaultFaceOverride() { return ProcessSettings::DefaultFaceOverride(); }
TColorAdjustment CWindowManagerUI::ColorAdjustment() { return TColorAdjustment{180, 100, 100}; }

LPCWSTR CWindowManagerUI::LanguageText(LPCWSTR key) { return ProcessSettings::LanguageText(key); }
void CWindowManagerUI::RegisterLanguageText(LPCWSTR key, LPCWSTR text) {
  ProcessSettings::RegisterLanguageText(key, text);
}

CUIPtrArray& CWindowManagerUI::LiveManagers() { return State().live_managers; }
CUIPtrArray& CWindowManagerUI::ControlFactories() { return State().control_factories; }

HPEN CWindowManagerUI::RepaintOutlinePen() { return State().repaint_outline_pen; }
void CWindowManagerUI::SetRepaintOutlinePen(HPEN pen) { State().repaint_outline_pen = pen; }

void CWindowManagerUI::ResetProcessState() {
  ManagerProcessState& state = State();
  state.live_managers.Clear();
  state.control_factories.Clear();
  if (state.repaint_outline_pen != nullptr) DeleteObject(state.repaint_outline_pen);
  state.repaint_outline_pen = nullptr;
}

}  // namespace SkinUI
