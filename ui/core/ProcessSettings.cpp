// The process-wide settings of CWindowManagerUI.
#include <new>

#include "ui/core/OwnedStringMap.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/SkinArchive.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace SkinUI {
namespace {

constexpr CWindowManagerUI::TSkinArchiveFunctions kDefaultArchiveFunctions = {
    &OpenSkinArchiveFile, &OpenSkinArchiveMemory, &CloseSkinArchiveHandle};

struct ProcessSettings {
  HINSTANCE module_instance = nullptr;
  CUIString skin_folder;
  CUIString skin_archive_name;
  bool skin_archive_kept_open = false;
  SkinArchive* skin_archive = nullptr;
  CUIString default_face_override{u"微软雅黑"};
  CUIPtrArray live_managers;
  CUIPtrArray control_factories;
  TOwnedStringMap<CUIString> language_texts{83};
  HPEN repaint_outline_pen = nullptr;
  CWindowManagerUI::TSkinArchiveFunctions archive_functions = kDefaultArchiveFunctions;
};

// Created on first use and never destroyed, so code running during process
// exit still finds valid settings.
ProcessSettings& Settings() {
  static ProcessSettings* settings = new ProcessSettings;
  return *settings;
}

void CloseHeldArchive(ProcessSettings& settings) {
  if (settings.skin_archive != nullptr) {
    settings.archive_functions.close(settings.skin_archive);
    settings.skin_archive = nullptr;
  }
}

}  // namespace

void CWindowManagerUI::SetModuleInstance(HINSTANCE instance) { Settings().module_instance = instance; }

HINSTANCE CWindowManagerUI::ModuleInstance() { return Settings().module_instance; }

HINSTANCE CWindowManagerUI::ResourceModule() { return Settings().module_instance; }

CUIString CWindowManagerUI::ModuleDirectory() {
  HINSTANCE instance = Settings().module_instance;
  if (instance == nullptr) return CUIString();
  WCHAR path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
  // A cut file name would give a wrong folder.
  if (length == 0 || length >= MAX_PATH) return CUIString();
  for (int i = static_cast<int>(length) - 1; i >= 0; --i) {
    if (path[i] == u'\\' || path[i] == u'/') return CUIString(path, i + 1);
  }
  return CUIString();
}

void CWindowManagerUI::SetSkinFolder(LPCWSTR path) {
  CUIString& folder = Settings().skin_folder;
  folder = path;
  const int length = folder.Length();
  if (length > 0 && folder.CharAt(length - 1) != u'\\' && folder.CharAt(length - 1) != u'/') folder += u'\\';
}

CUIString CWindowManagerUI::SkinFolder() { return Settings().skin_folder; }

void CWindowManagerUI::UseSkinArchiveFile(LPCWSTR file_name, bool keep_open) {
  ProcessSettings& settings = Settings();
  if (settings.skin_archive_name == file_name && settings.skin_archive_kept_open == keep_open) return;
  CloseHeldArchive(settings);
  settings.skin_archive_name = file_name;
  settings.skin_archive_kept_open = keep_open;
  if (keep_open && !settings.skin_archive_name.IsEmpty()) {
    CUIString path = settings.skin_folder;
    path += settings.skin_archive_name;
    settings.skin_archive = settings.archive_functions.open_file(path.Data());
  }
}

void CWindowManagerUI::UseSkinArchiveMemory(const void* bytes, DWORD length) {
  ProcessSettings& settings = Settings();
  if (settings.skin_archive_name == kMemorySkinArchiveName) return;
  CloseHeldArchive(settings);
  settings.skin_archive_name = kMemorySkinArchiveName;
  settings.skin_archive_kept_open = true;
  settings.skin_archive = settings.archive_functions.open_memory(bytes, length);
}

void CWindowManagerUI::CloseSkinArchive() {
  ProcessSettings& settings = Settings();
  CloseHeldArchive(settings);
  settings.skin_archive_name.Clear();
  settings.skin_archive_kept_open = false;
}

CUIString CWindowManagerUI::SkinArchiveName() { return Settings().skin_archive_name; }

bool CWindowManagerUI::IsSkinArchiveOpen() { return Settings().skin_archive_kept_open; }

SkinArchive* CWindowManagerUI::SkinArchiveHandle() { return Settings().skin_archive; }

CUIString CWindowManagerUI::DefaultFaceOverride() { return Settings().default_face_override; }

TColorAdjustment CWindowManagerUI::ColorAdjustment() { return TColorAdjustment{180, 100, 100}; }

LPCWSTR CWindowManagerUI::LanguageText(LPCWSTR key) {
  const CUIString* text = Settings().language_texts.Find(key);
  return text != nullptr ? text->Data() : nullptr;
}

void CWindowManagerUI::RegisterLanguageText(LPCWSTR key, LPCWSTR text) {
  TOwnedStringMap<CUIString>& texts = Settings().language_texts;
  if (texts.Find(key) != nullptr) return;
  std::unique_ptr<CUIString> copy(new (std::nothrow) CUIString(text));
  texts.Insert(key, copy);
}

CUIPtrArray& CWindowManagerUI::LiveManagers() { return Settings().live_managers; }

CUIPtrArray& CWindowManagerUI::ControlFactories() { return Settings().control_factories; }

HPEN CWindowManagerUI::RepaintOutlinePen() { return Settings().repaint_outline_pen; }

void CWindowManagerUI::SetRepaintOutlinePen(HPEN pen) { Settings().repaint_outline_pen = pen; }

CWindowManagerUI::TSkinArchiveFunctions CWindowManagerUI::ReplaceSkinArchiveFunctionsForTest(
    const TSkinArchiveFunctions& functions) {
  TSkinArchiveFunctions previous = Settings().archive_functions;
  Settings().archive_functions = functions;
  return previous;
}

void CWindowManagerUI::ResetProcessSettingsForTest() {
  ProcessSettings& settings = Settings();
  CloseHeldArchive(settings);
  settings.module_instance = nullptr;
  settings.skin_folder.Clear();
  settings.skin_archive_name.Clear();
  settings.skin_archive_kept_open = false;
  settings.default_face_override = u"微软雅黑";
  settings.live_managers.Clear();
  settings.control_factories.Clear();
  settings.language_texts.Clear(83);
  if (settings.repaint_outline_pen != nullptr) DeleteObject(settings.repaint_outline_pen);
  settings.repaint_outline_pen = nullptr;
}

}  // namespace SkinUI
